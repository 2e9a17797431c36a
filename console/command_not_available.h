#pragma once
// The message line's word for a command group's item that is not part of
// the program yet: "<Group> command <item> is not available yet."
#include <string_view>

void Show_Command_Not_Available(std::string_view group, int item);
