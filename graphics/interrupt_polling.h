#pragma once
// Polling for a user interrupt between the steps of long drawing work, and
// dropping pending locator input. A locator code from 3 to 19 is an
// interrupt (the right button with the default codes); it latches until the
// next command start, so nested loops all unwind.

namespace yv {
inline constexpr int kInterruptMessage = 254;
inline constexpr int kDrainRequest = -999;
inline constexpr int kFirstInterruptCode = 3, kLastInterruptCode = 19;
// Word positions of Macro_Input_State.
inline constexpr int kMacroInterruptsOff = 37;
inline constexpr int kMacroInterruptLatch = 40;
// Answers of Check_Interrupt_Kind.
inline constexpr int kNothingPending = 0, kInterrupted = 1, kOtherEvent = 2, kMiddleEvent = 4;
}  // namespace yv

void Set_Interrupt_Off(int& flag);
// word: in -999 also drains pending input when there is no interrupt; out 1
// interrupt, 0 none.
void Check_Interrupt(int& word);
namespace yv {
// Check_Interrupt at most every 10 ms (restart polls at once): for loops of
// many small steps, where reading the event queue each time would cost more
// than the steps themselves.
void checkInterruptNowAndThen(int& word, bool restart);
}  // namespace yv
namespace yv {
// Check_Interrupt for a run that ends itself on an interrupt: the latch is
// taken back, so that the next run the user starts is not stopped at once.
bool takeInterrupt();
}  // namespace yv
// 0 nothing pending, 1 interrupt, 2 another locator event, 4 event code 2.
void Check_Interrupt_Kind(int& word);
// Drops the pending locator events, without waiting for new ones.
void Flush_Input();
