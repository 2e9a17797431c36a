#pragma once
// The blinking wait of candidate flashing: the highlighted candidates blink
// until the user presses a button (or a playing macro answers).

namespace yv::pick {
inline constexpr int kBlinkPhaseMs = 400;  // each of the two phases of a blink
inline constexpr int kPollStepMs = 10;     // input is polled at least this often
inline constexpr int kLastButtonCode = 20;
inline constexpr int kLowColourBits = 8;  // at most this: blink by the pen colour
inline constexpr int kHighlightOn = 999999, kHighlightOff = 0;  // decimal rrggbb
inline constexpr int kShowHighlight = 7, kShowPicture = 6;      // raster modes of area 10
// The macro item of a wait whose blink limit passed unanswered.
inline constexpr int kUnansweredItem = 9;
}  // namespace yv::pick

// answer: the button (1 accept, 2 next, 3 or more cancel), or 0 when a
// non-zero limit of blinks passed unanswered (recorded as an item of kind 9,
// which a playing macro gives back as that same unanswered end). The phases are timed by the
// monotonic clock of the screen transitions, so no change of the time of day
// stretches or ends them; window messages are handled while waiting.
void Wait_Pick_Answer(int& answer, int limit);

namespace yv {
// True on a display of 8 colour bits or fewer.
bool lowColourDisplay();
}  // namespace yv
