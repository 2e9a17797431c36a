// List boxes (class controlClass::listbox): single, multiple and extended
// selection, sorted lists, owner-drawn items of fixed or variable height
// (drawn and measured by the owner through msg::drawItem and
// msg::measureItem), several columns, tab stops, a top index, item data, a
// horizontal extent, drawing switched off and on (ctl::setRedraw), prefix
// search by typing, and a scroll bar drawn inside the list when the items
// do not fit.
#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace pl {

namespace ctl {
inline constexpr std::uint32_t setRedraw = 0x0020;  // wparam: 0 stops drawing, 1 draws again
}

namespace lbs {
inline constexpr std::uint32_t notify = 0x0001;  // selection and double-click codes
inline constexpr std::uint32_t sort = 0x0002;
inline constexpr std::uint32_t noRedraw = 0x0004;
inline constexpr std::uint32_t multipleSel = 0x0008;  // a click toggles an item
inline constexpr std::uint32_t ownerDrawFixed = 0x0010;
inline constexpr std::uint32_t ownerDrawVariable = 0x0020;
inline constexpr std::uint32_t hasStrings = 0x0040;  // owner-drawn items keep texts
inline constexpr std::uint32_t useTabStops = 0x0080;
inline constexpr std::uint32_t noIntegralHeight = 0x0100;
inline constexpr std::uint32_t multiColumn = 0x0200;
inline constexpr std::uint32_t extendedSel = 0x0800;  // Shift and Ctrl with clicks and keys
inline constexpr std::uint32_t noSel = 0x4000;
}  // namespace lbs

// Messages. Texts go in as const char* and come out into a std::string*.
namespace lb {
inline constexpr std::uint32_t addString =
    0x0180;  // lparam: text (item data without texts); result: index
inline constexpr std::uint32_t insertString = 0x0181;  // wparam: index (-1 the end), lparam: text
inline constexpr std::uint32_t deleteString = 0x0182;  // wparam: index; result: items left
inline constexpr std::uint32_t resetContent = 0x0184;
inline constexpr std::uint32_t setSel = 0x0185;     // multiple: wparam flag, lparam index (-1 all)
inline constexpr std::uint32_t setCurSel = 0x0186;  // single: wparam index (-1 none)
inline constexpr std::uint32_t getSel = 0x0187;     // wparam: index; result: 1 selected
inline constexpr std::uint32_t getCurSel = 0x0188;  // result: index, -1 none (multiple: the caret)
inline constexpr std::uint32_t getText =
    0x0189;  // wparam: index, lparam: std::string*; result: length
inline constexpr std::uint32_t getTextLength = 0x018A;
inline constexpr std::uint32_t getCount = 0x018B;
inline constexpr std::uint32_t selectString =
    0x018C;  // wparam: start, lparam: prefix; selects, result: index
inline constexpr std::uint32_t getTopIndex = 0x018E;
inline constexpr std::uint32_t findString =
    0x018F;  // wparam: start (-1 all), lparam: prefix, ignoring case
inline constexpr std::uint32_t getSelCount = 0x0190;
inline constexpr std::uint32_t getSelItems =
    0x0191;  // wparam: room, lparam: int*; result: how many
inline constexpr std::uint32_t setTabStops = 0x0192;  // wparam: count, lparam: const int* (pixels)
inline constexpr std::uint32_t getHorizontalExtent = 0x0193;
inline constexpr std::uint32_t setHorizontalExtent = 0x0194;  // wparam: pixels
inline constexpr std::uint32_t setColumnWidth = 0x0195;       // wparam: pixels
inline constexpr std::uint32_t setTopIndex = 0x0197;
inline constexpr std::uint32_t getItemRect = 0x0198;  // wparam: index, lparam: Rect*
inline constexpr std::uint32_t getItemData = 0x0199;
inline constexpr std::uint32_t setItemData = 0x019A;   // wparam: index, lparam: data
inline constexpr std::uint32_t selItemRange = 0x019B;  // wparam: flag, lparam: (first, last)
inline constexpr std::uint32_t setAnchorIndex = 0x019C;
inline constexpr std::uint32_t getAnchorIndex = 0x019D;
inline constexpr std::uint32_t setCaretIndex = 0x019E;
inline constexpr std::uint32_t getCaretIndex = 0x019F;
inline constexpr std::uint32_t setItemHeight = 0x01A0;  // wparam: index, lparam: pixels
inline constexpr std::uint32_t getItemHeight = 0x01A1;
inline constexpr std::uint32_t findStringExact = 0x01A2;
inline constexpr std::uint32_t itemFromPoint =
    0x01A9;  // lparam: client (x, y); result: index, -1 none
inline constexpr LResult err = -1;
inline constexpr LResult errSpace = -2;
inline constexpr int maxItems = 32767;  // more gives errSpace
}  // namespace lb

// Notification codes in msg::command (with lbs::notify).
namespace lbn {
inline constexpr int errSpace = -2;
inline constexpr int selChange = 1;
inline constexpr int doubleClicked = 2;
inline constexpr int selCancel = 3;
inline constexpr int setFocus = 4;
inline constexpr int killFocus = 5;
}  // namespace lbn

}  // namespace pl
