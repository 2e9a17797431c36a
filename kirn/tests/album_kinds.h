#pragma once
// The album kind (attribute 5: "IMAGE", "IM_NAME", "TITLE" ...) of every
// symbol in use, with the symbol's number; empty for a symbol without one.
#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"

namespace yv::test {

inline std::vector<std::pair<int, std::string>> symbolAlbumKinds() {
  std::vector<std::pair<int, std::string>> kinds;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    std::string text;
    int length = 0;
    Get_NGA(yv::kSymbolClass, n, 5, text, length);
    kinds.emplace_back(n, length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : "");
  }
  return kinds;
}

}  // namespace yv::test
