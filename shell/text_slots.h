#pragma once
// The numbered text slots through which the engine and the system side pass
// texts (temporary names, split paths, section and key names ...): 81 texts of
// 256 characters with their trimmed lengths.
#include <string>

#include "base/system_hooks.h"

constexpr int kTextSlotCount = 81;

// Stores the first length characters of the text (up to 256) in slot n
// (1 to 81, else 1).
void Set_Text_Slot(int n, const std::string& text, int length);
// Copies slot n (1 to 81, else 1) blank-padded into the field; its trimmed
// length out.
void Get_Text_Slot(int n, std::string& text, int& length);

namespace yv {
// The used text of slot n (1 to 81, else 1) as the system layers read it.
const std::string& textSlot(int n);
int textSlotLength(int n);
}  // namespace yv
