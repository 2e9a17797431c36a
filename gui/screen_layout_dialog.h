#pragma once
// The screen layout dialog (Set > Display Options > Display Options...): the
// bars shown, the cursor size, two pairs of tool modes and the viewport
// layout in one place, applied on OK through the code that owns each; the
// drawing window is repainted however it ends. Its answers are recorded
// with a macro and replayed from one.
void dlgScreenLayout();

namespace yv::screen_layout {
// Places of the answer record (the order of recording and replay).
enum Answer {
  kOkFlag,
  kSwitchFirst,
  kSwitchSecond,
  kCursorLarge,
  kCursorSmall,
  kStatusLine1,
  kStatusBox,
  kTextWindow,
  kSpareA,
  kToolbar,
  kStatusLine2,
  kRedrawFlag,
  kSpareB,
  kLayout,
  kModeChoice,
};
// Ids of the controls: check boxes, radio groups, buttons.
inline constexpr int kStatusLine1Box = 1, kStatusBoxBox = 2, kTextWindowBox = 3, kToolBoxBox = 4,
                     kToolbarBox = 5, kStatusLine2Box = 6;
inline constexpr int kCursorGroup = 7, kSwitchGroup = 8, kModeGroup = 9;
inline constexpr int kViewControlButton = 10, kFirstLayoutButton = 11, kLayoutCount = 8;
}  // namespace yv::screen_layout
