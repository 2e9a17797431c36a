#pragma once
// The values of a program's value list, first to last.
#include <vector>

namespace yv::kirn {
// The values of list handle (none for a handle naming no list).
std::vector<int> listValues(int handle);
}  // namespace yv::kirn
