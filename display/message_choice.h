#pragma once
// A choice among a few actions named by message texts, as a list the user
// picks from.
#include <initializer_list>

namespace yv {
// The position (from 1) of the chosen message's line; 0 when nothing was
// chosen.
int chooseAmongMessages(int title, std::initializer_list<int> messages);
}  // namespace yv
