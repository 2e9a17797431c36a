// Trackbars (class controlClass::trackbar): a thumb on a channel over a
// range, with tick marks, moved by the arrow keys (a line), Page Up/Down
// (a page), Home and End, a click on the channel (a page toward it) and
// dragging the thumb. The parent gets ctl::hScroll (ctl::vScroll when
// vertical) with (tb:: code, position) and the trackbar.
#pragma once

#include "platform/controls/controls.h"

namespace pl {

namespace tbs {
inline constexpr std::uint32_t autoTicks = 0x0001;  // a tick at every tick frequency
inline constexpr std::uint32_t vertical = 0x0002;
inline constexpr std::uint32_t top = 0x0004;  // ticks above (left of) the channel
inline constexpr std::uint32_t both = 0x0008;
inline constexpr std::uint32_t noTicks = 0x0010;
inline constexpr std::uint32_t enableSelRange = 0x0020;
}  // namespace tbs

namespace tbm {
inline constexpr std::uint32_t getPos = 0x0330;
inline constexpr std::uint32_t getRangeMin = 0x0331;
inline constexpr std::uint32_t getRangeMax = 0x0332;
inline constexpr std::uint32_t setTick = 0x0334;  // lparam: position
inline constexpr std::uint32_t setPos =
    0x0335;  // wparam: 1 redraw, lparam: position (pulled into the range)
inline constexpr std::uint32_t setRange = 0x0336;     // wparam: redraw, lparam: (min, max)
inline constexpr std::uint32_t setRangeMin = 0x0337;  // wparam: redraw, lparam: min
inline constexpr std::uint32_t setRangeMax = 0x0338;
inline constexpr std::uint32_t clearTicks = 0x0339;
inline constexpr std::uint32_t setSelection = 0x033A;  // wparam: redraw, lparam: (start, end)
inline constexpr std::uint32_t getSelStart = 0x033B;
inline constexpr std::uint32_t getSelEnd = 0x033C;
inline constexpr std::uint32_t setTickFrequency = 0x033D;  // wparam: every so many positions
inline constexpr std::uint32_t setPageSize = 0x033E;       // lparam: size; result: the old one
inline constexpr std::uint32_t getPageSize = 0x033F;
inline constexpr std::uint32_t setLineSize = 0x0340;
inline constexpr std::uint32_t getLineSize = 0x0341;
inline constexpr std::uint32_t getNumTicks = 0x0342;  // with the two ends
}  // namespace tbm

namespace tb {
inline constexpr int lineUp = 0, lineDown = 1, pageUp = 2, pageDown = 3, thumbPosition = 4,
                     thumbTrack = 5, top = 6, bottom = 7, endTrack = 8;
}

}  // namespace pl
