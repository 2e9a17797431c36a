#pragma once
// The surface command group: the Surface menu's commands by item and
// sub-option, as the menu tree and KIRN programs call them.

namespace yv::surface_group {
inline constexpr int kOptions = 1, kAdd = 2, kDelete = 3, kNormal = 4, kLineType = 5,
                     kAttributes = 6, kPen = 7, kUnpack = 8, kHatching = 9, kFill = 10,
                     kVisibility = 11, kTrace = 12, kAdjustOrModify = 13;
// Sub-options.
inline constexpr int kUnpackHatch = 1;  // of kUnpack (else into planes)
inline constexpr int kMultiplier = 4;   // of kHatching
inline constexpr int kSolidFill = 1;    // of kFill
inline constexpr int kAutoTrace = 3;    // of kTrace
inline constexpr int kModify = 1;       // of kAdjustOrModify
inline constexpr int kAdjust = 2;       // of kAdjustOrModify
// Compound kinds by the Add submenu's kind index 1 to 18 (1: a plain plane).
inline constexpr int kKindCount = 18;
inline constexpr int kKinds[kKindCount] = {1,  71, 72, 41, 51, 11, 12, 21, 27,
                                           31, 61, 62, 43, 44, 81, 82, 84, 91};
}  // namespace yv::surface_group

// item 1 to 13 (any other value: the option list); sub by reference, the
// option list's status for the list.
void Surface_Command(int& item, int& sub);
// Whether the group's command of an item is built.
bool Surface_Command_Built(int item);
