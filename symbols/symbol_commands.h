#pragma once
// The symbol command group: the Symbol menu's commands by item and mode.

namespace yv::symbol_group {
inline constexpr int kDelete = 3;
}  // namespace yv::symbol_group

void Symbol_Command(int& item, int& mode);
// Whether the group's command of an item is built.
bool Symbol_Command_Built(int item);
