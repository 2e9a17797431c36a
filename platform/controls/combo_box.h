// Combo boxes (class controlClass::comboBox): simple (an edit part over a
// list that is always shown), drop-down (an edit part and a list that drops
// down) and drop-down list (the chosen item over a list that drops down);
// owner-drawn items, sorted lists, prefix search ignoring case, the dropped
// state. The keyboard focus stays on the combo box while its list is down:
// Up and Down move through the list, F4 or Alt+Down drop it or close it,
// Enter closes it keeping the choice and Escape closes it undoing it.
#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace pl {

namespace cbs {
inline constexpr std::uint32_t simple = 0x0001;
inline constexpr std::uint32_t dropDown = 0x0002;
inline constexpr std::uint32_t dropDownList = 0x0003;
inline constexpr std::uint32_t kindMask = 0x0003;
inline constexpr std::uint32_t ownerDrawFixed = 0x0010;
inline constexpr std::uint32_t ownerDrawVariable = 0x0020;
inline constexpr std::uint32_t autoHScroll = 0x0040;
inline constexpr std::uint32_t sort = 0x0100;
inline constexpr std::uint32_t hasStrings = 0x0200;
inline constexpr std::uint32_t noIntegralHeight = 0x0400;
}  // namespace cbs

// Messages; texts as for list boxes (const char* in, std::string* out).
namespace cb {
inline constexpr std::uint32_t getEditSel = 0x0140;  // result: (start, end)
inline constexpr std::uint32_t limitText = 0x0141;   // wparam: most characters
inline constexpr std::uint32_t setEditSel = 0x0142;  // lparam: (start, end); end -1: to the end
inline constexpr std::uint32_t addString = 0x0143;
inline constexpr std::uint32_t deleteString = 0x0144;
inline constexpr std::uint32_t getCount = 0x0146;
inline constexpr std::uint32_t getCurSel = 0x0147;
inline constexpr std::uint32_t getLBText = 0x0148;  // wparam: index, lparam: std::string*
inline constexpr std::uint32_t getLBTextLength = 0x0149;
inline constexpr std::uint32_t insertString = 0x014A;
inline constexpr std::uint32_t resetContent = 0x014B;
inline constexpr std::uint32_t findString = 0x014C;  // wparam: start (-1 all), lparam: prefix
inline constexpr std::uint32_t selectString = 0x014D;
inline constexpr std::uint32_t setCurSel = 0x014E;  // the edit part shows the item; no notification
inline constexpr std::uint32_t showDropDown = 0x014F;  // wparam: 1 drop, 0 close
inline constexpr std::uint32_t getItemData = 0x0150;
inline constexpr std::uint32_t setItemData = 0x0151;
inline constexpr std::uint32_t getDroppedControlRect = 0x0152;  // lparam: Rect* on the screen
inline constexpr std::uint32_t setItemHeight = 0x0153;  // wparam: -1 the edit part, else an item
inline constexpr std::uint32_t getItemHeight = 0x0154;
inline constexpr std::uint32_t getDroppedState = 0x0157;
inline constexpr std::uint32_t findStringExact = 0x0158;
inline constexpr std::uint32_t getTopIndex = 0x015B;
inline constexpr std::uint32_t setTopIndex = 0x015C;
inline constexpr std::uint32_t setHorizontalExtent = 0x015E;
inline constexpr LResult err = -1;
inline constexpr LResult errSpace = -2;
}  // namespace cb

// Notification codes in msg::command.
namespace cbn {
inline constexpr int errSpace = -1;
inline constexpr int selChange = 1;
inline constexpr int doubleClicked = 2;
inline constexpr int setFocus = 3;
inline constexpr int killFocus = 4;
inline constexpr int editChange = 5;
inline constexpr int editUpdate = 6;
inline constexpr int dropDown = 7;
inline constexpr int closeUp = 8;
inline constexpr int selEndOk = 9;
inline constexpr int selEndCancel = 10;
}  // namespace cbn

// The list window of a combo box (for tests and owner-drawn painters).
Window comboListWindow(Window combo);

}  // namespace pl
