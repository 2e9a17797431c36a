// Message boxes: a text with buttons and an icon, modal to the program or
// the system, answered with the button chosen.
#pragma once

#include <string_view>

#include "platform/window/types.h"

namespace pl {

namespace mb {
// Buttons.
inline constexpr unsigned ok = 0x0000;
inline constexpr unsigned okCancel = 0x0001;
inline constexpr unsigned yesNoCancel = 0x0003;
inline constexpr unsigned yesNo = 0x0004;
inline constexpr unsigned retryCancel = 0x0005;
inline constexpr unsigned buttonsMask = 0x000F;
// Icons.
inline constexpr unsigned iconStop = 0x0010;
inline constexpr unsigned iconQuestion = 0x0020;
inline constexpr unsigned iconExclamation = 0x0030;
inline constexpr unsigned iconInformation = 0x0040;
inline constexpr unsigned iconMask = 0x00F0;
// The default button: the first, second or third.
inline constexpr unsigned defaultSecond = 0x0100;
inline constexpr unsigned defaultThird = 0x0200;
// Modality: the owner's windows (application), every window of the thread
// (task) or of the process (system) take no input while the box is up.
inline constexpr unsigned applicationModal = 0x0000;
inline constexpr unsigned systemModal = 0x1000;
inline constexpr unsigned taskModal = 0x2000;
inline constexpr unsigned modalMask = 0x3000;
}  // namespace mb

// Results: which button was chosen.
namespace id {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int retry = 4;
inline constexpr int yes = 6;
inline constexpr int no = 7;
}  // namespace id

// Shows the box and runs a modal loop on the calling thread's queue until a
// button is chosen: timers and paints of other windows keep running. Escape
// gives Cancel (or No, or OK for a box with only OK); Enter the default button.
// With nobody to answer (headless and no answer queued through pl::test), the
// text goes to standard error and the default button is the answer; the
// same box a hundredth time in a row gets the escape answer instead, so a
// retry loop with no user in it ends.
int messageBox(Window owner, std::string_view text, std::string_view caption, unsigned type);

}  // namespace pl
