// Rebars (class controlClass::rebar): rows of bands, each holding one child
// window (a toolbar, a box) placed and sized by the bar. A band starts a new
// row with rbbs::breakLine; the last band of a row stretches to the right
// edge. Rows are as high as their tallest band with rbs::variableHeight,
// else all as high as the tallest band. What the children tell their parent
// (commands, notifications, owner-drawing requests) goes on to the bar's
// parent. Unless ccs::noParentAlign, the bar spans the top of its parent.
#pragma once

#include <string>

#include "platform/controls/controls.h"
#include "platform/controls/toolbar.h"

namespace pl {

namespace rbs {
inline constexpr std::uint32_t variableHeight = 0x0200;
inline constexpr std::uint32_t bandBorders = 0x0400;  // etched lines between bands and rows
}  // namespace rbs

namespace rbbs {
inline constexpr unsigned breakLine = 0x0001;  // the band starts a new row
inline constexpr unsigned childEdge = 0x0004;  // room of two pixels around the child
inline constexpr unsigned hidden = 0x0008;
inline constexpr unsigned noGripper = 0x0100;
}  // namespace rbbs

struct RebarBand {
  Window child = kNoWindow;
  unsigned style = 0;
  int minWidth = 0;   // of the child; 0: its window width
  int minHeight = 0;  // of the child; 0: its window height
  int id = 0;
};

namespace rbm {
inline constexpr std::uint32_t insertBand =
    0x03E0;  // wparam: index (-1 the end), lparam: const RebarBand*
inline constexpr std::uint32_t deleteBand = 0x03E1;  // wparam: index
inline constexpr std::uint32_t bandCount = 0x03E2;
inline constexpr std::uint32_t getBand = 0x03E3;    // wparam: index, lparam: RebarBand*
inline constexpr std::uint32_t setBand = 0x03E4;    // wparam: index, lparam: const RebarBand*
inline constexpr std::uint32_t showBand = 0x03E5;   // wparam: index, lparam: 1 show, 0 hide
inline constexpr std::uint32_t barHeight = 0x03E6;  // result: the height the rows need
inline constexpr std::uint32_t rowCount = 0x03E7;
inline constexpr std::uint32_t getBandRect = 0x03E8;  // wparam: index, lparam: Rect* (client)
inline constexpr std::uint32_t idToIndex = 0x03E9;    // wparam: band id; result: index, -1 none
}  // namespace rbm

}  // namespace pl
