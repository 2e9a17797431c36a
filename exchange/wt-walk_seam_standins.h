#pragma once
// What the entity walk handed to the entity writers and the table steps while
// they are built elsewhere: every call, with its arguments, in order.
#include <string>
#include <vector>

namespace yv::seam {
struct Writer_Call {
  std::string name;
  std::vector<double> reals;  // the points, then the other reals
  std::vector<int> ints;      // colour, line type, layer, slot, paper, ...
  std::string text;           // text slots 1 and 2 as "name=value" (attributes)
};
std::vector<Writer_Call>& writerCalls();
// The boundary curves of clipped references, in order (index 2, 3, ...).
std::vector<int>& boundaryCurves();
}  // namespace yv::seam
