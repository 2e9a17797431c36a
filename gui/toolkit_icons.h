#pragma once
// The icons the toolkit's dialogs show: the program's icon (100) and the
// exclamation icon (200). The window system has no icon resources; icons
// are bitmap resources named "icon<number>", registered at start unless the
// program gave its own.
#include <string>

inline constexpr int kProgramIcon = 100;
inline constexpr int kExclamationIcon = 200;

namespace yv {
std::string iconResourceName(int number);
// Registers the two icons that are not registered yet.
void registerToolkitIcons();
}  // namespace yv
