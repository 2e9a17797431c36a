// The records kept on the attribute holder go to the entity the item became
// (the curve of a POLYLINE whose header carried them).
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "exchange/dxf_attribute_holder.h"

namespace {
constexpr int kPointClass = 1;
}  // namespace

void Dxf_Copy_Drawing_NGA(int kind, int number, int& status) {
  status = 0;
  const int holder = Dxf_Attribute_Holder.point;
  if (holder == 0) return;
  std::vector<int> codes;
  int count = 0;
  List_NGA_Codes(kPointClass, holder, codes, count);
  for (int i = 0; i < count; ++i) {
    std::string value(256, ' ');
    int length = 0;
    Get_NGA(kPointClass, holder, codes[static_cast<std::size_t>(i)], value, length);
    // Emptied records of the chain carry nothing over.
    if (length <= 0 || yv::trimmedRight(value.substr(0, static_cast<std::size_t>(length))).empty())
      continue;
    Put_NGA(kind, number, codes[static_cast<std::size_t>(i)], value, length);
  }
}
