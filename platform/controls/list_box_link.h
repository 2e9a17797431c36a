// How a combo box uses a list box window as its list: the list draws and
// measures through the combo's owner as combo-box items, tells the combo
// of picks, and in the dropped form takes no focus.
#pragma once

#include "platform/window/types.h"

namespace pl::controls {

// Codes the list sends the combo in msg::command besides lbn:: codes.
inline constexpr int kComboListPicked = 0x7001;     // a click chose the item under the pointer
inline constexpr int kComboListCancelled = 0x7002;  // a click outside the dropped list

void linkListToCombo(Window list, Window combo, bool dropped);

}  // namespace pl::controls
