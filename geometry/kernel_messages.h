#pragma once
// Messages of the geometry kernel go to the prompt line by number. The kernel
// keeps the numbers it showed, most recent last, so that a caller (or a test)
// can see what the user was told.
#include <string>
#include <vector>

namespace yv {
// Message numbers shown by the kernel.
inline constexpr int kMsgLinesParallel = 54;
inline constexpr int kMsgCentresCoincide = 81;
inline constexpr int kMsgNoCircleThroughPoints = 116;
inline constexpr int kMsgLineMissesCircle = 134;
inline constexpr int kMsgPointNotOnLine = 174;
inline constexpr int kMsgSortStackFull = 184;
inline constexpr int kMsgZeroNormal = 1473;

// Shows message n on the prompt line and records it.
void showKernelMessage(int n);
// The numbers shown since the last clear.
const std::vector<int>& kernelMessagesShown();
void clearKernelMessages();

// Adds a text of the kernel (a report line, not a catalogue message) to the
// text window and records it.
void showKernelText(const std::string& text);
// The texts shown since the last clear, oldest first.
const std::vector<std::string>& kernelTextsShown();
}  // namespace yv
