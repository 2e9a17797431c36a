// Scroll bars (class controlClass::scrollBar): a range, a position and a
// page; arrows, the track and the thumb by mouse (arrows repeat while held),
// arrow keys and Page Up/Down, Home and End while focused. The parent gets
// ctl::hScroll or ctl::vScroll with (sb:: code, position) and the bar, and
// moves the bar itself with sbm::setPos.
#pragma once

#include "platform/controls/controls.h"

namespace pl {

namespace sbs {
inline constexpr std::uint32_t horizontal = 0x0000;
inline constexpr std::uint32_t vertical = 0x0001;
}  // namespace sbs

// What setScrollInfo sets and getScrollInfo fills (all fields).
struct ScrollInfo {
  int min = 0;
  int max = 100;
  int page = 0;
  int pos = 0;
  int trackPos = 0;  // while the thumb is dragged
};

namespace sbm {
inline constexpr std::uint32_t setPos =
    0x00E0;  // wparam: position, lparam: 1 redraw; result: the old one
inline constexpr std::uint32_t getPos = 0x00E1;
inline constexpr std::uint32_t setRange = 0x00E2;  // wparam: min, lparam: max
inline constexpr std::uint32_t getRange = 0x00E3;  // wparam, lparam: int* min, max
inline constexpr std::uint32_t setScrollInfo =
    0x00E9;  // lparam: const ScrollInfo*; result: the position
inline constexpr std::uint32_t getScrollInfo = 0x00EA;  // lparam: ScrollInfo*
}  // namespace sbm

}  // namespace pl
