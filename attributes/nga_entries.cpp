#include "attributes/nga_entries.h"

#include <algorithm>

#include "attributes/attribute_values.h"
#include "attributes/nga_chain_walk.h"

namespace yv::nga_report {

std::vector<Entry> entityEntries(int kind, int number) {
  std::vector<Entry> entries;
  walkAttributeChain(kind, number, [&](int code, int value) {
    const int attribute = attributeNumberOf(code);
    // A record numbered below 0 is never reached by the listing's order.
    if (attribute < 0) return true;
    std::string text = recordValueText(code, value);
    if (text.empty()) return true;
    if (text.size() > static_cast<std::size_t>(kMostValueChars)) text.resize(kMostValueChars);
    entries.push_back({attribute, std::move(text)});
    return true;
  });
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.attribute < b.attribute; });
  return entries;
}

}  // namespace yv::nga_report
