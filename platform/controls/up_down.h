// Up-down controls (class controlClass::upDown): two arrows that step a
// position through a range, optionally kept in a buddy edit box as its
// number, placed beside the buddy, and stepped by the buddy's Up and Down
// keys. Before each step the parent gets ctl::notify with an UpDownChange
// (a non-zero answer refuses the step), after it ctl::vScroll (ctl::hScroll
// for uds::horizontal) with (sb::thumbPosition, position).
#pragma once

#include "platform/controls/controls.h"

namespace pl {

namespace uds {
inline constexpr std::uint32_t wrap = 0x0001;
inline constexpr std::uint32_t setBuddyInt = 0x0002;
inline constexpr std::uint32_t alignRight = 0x0004;
inline constexpr std::uint32_t alignLeft = 0x0008;
inline constexpr std::uint32_t autoBuddy = 0x0010;  // the control created just before is the buddy
inline constexpr std::uint32_t arrowKeys = 0x0020;
inline constexpr std::uint32_t horizontal = 0x0040;
}  // namespace uds

namespace udm {
inline constexpr std::uint32_t setRange = 0x0365;  // lparam: (maximum, minimum) in (low, high)
inline constexpr std::uint32_t getRange = 0x0366;  // result: (maximum, minimum)
inline constexpr std::uint32_t setPos = 0x0367;    // lparam: position; result: the old one
inline constexpr std::uint32_t getPos =
    0x0368;  // result: (position, 1 when the buddy's text is no number)
inline constexpr std::uint32_t setBuddy = 0x0369;  // wparam: window; result: the old buddy
inline constexpr std::uint32_t getBuddy = 0x036A;
inline constexpr std::uint32_t setRange32 = 0x036F;  // wparam: minimum, lparam: maximum
inline constexpr std::uint32_t getRange32 = 0x0370;  // wparam, lparam: int* minimum, maximum
inline constexpr std::uint32_t setPos32 = 0x0371;
inline constexpr std::uint32_t getPos32 = 0x0372;  // lparam: bool* error (or 0)
}  // namespace udm

namespace udn {
inline constexpr int deltaPos = -722;
}

struct UpDownChange {
  NotifyHeader header;
  int pos = 0;    // before the step
  int delta = 0;  // +1 up (or right), -1 down
};

}  // namespace pl
