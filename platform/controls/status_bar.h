// Status bars (class controlClass::statusBar): a row of parts along the
// bottom of the parent, each with a text in a sunken box, or one simple
// text across; a size grip at the right with sbars::sizeGrip. The bar
// places itself at the bottom of its parent, full width, whenever it gets
// msg::size (a parent passes its own size message on).
#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace pl {

namespace sbars {
inline constexpr std::uint32_t sizeGrip = 0x0100;
}

namespace stb {
inline constexpr std::uint32_t setText =
    0x03A0;  // wparam: part (stb::simplePart for the simple text), lparam: const char*
inline constexpr std::uint32_t getText =
    0x03A1;  // wparam: part, lparam: std::string*; result: length
inline constexpr std::uint32_t setParts =
    0x03A4;  // wparam: count, lparam: const int* right edges (-1: to the end)
inline constexpr std::uint32_t getParts = 0x03A6;  // wparam: room, lparam: int*; result: the count
inline constexpr std::uint32_t getRect = 0x03AA;   // wparam: part, lparam: Rect*
inline constexpr std::uint32_t setMinHeight = 0x03A8;  // wparam: pixels
inline constexpr std::uint32_t simple = 0x03A9;        // wparam: 1 one simple text, 0 the parts
inline constexpr std::uint32_t isSimple = 0x03AE;
inline constexpr int simplePart = 255;
inline constexpr int maxParts = 256;
}  // namespace stb

// ctl::notify codes of clicks on the bar.
namespace nm {
inline constexpr int click = -2;
inline constexpr int doubleClick = -3;
inline constexpr int rightClick = -5;
}  // namespace nm

}  // namespace pl
