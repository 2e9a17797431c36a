// Questions asked of an entity's attribute chain: which numbers it holds,
// whether a value matches, whether a record is there. None of them applies
// the presence test: they answer for deleted and hidden entities too.
#include <cstdlib>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/nga_chain_walk.h"
#include "geometry/text_search.h"

void List_NGA_Codes(int kind, int number, std::vector<int>& list, int& count) {
  list.clear();
  yv::walkAttributeChain(kind, number, [&](int code, int) {
    list.push_back(yv::attributeNumberOf(code));
    return true;
  });
  count = static_cast<int>(list.size());
}

void Match_NGA_Value(int kind, int number, int attr, const std::string& text, int length,
                     int& flag) {
  const int wanted = std::abs(attr);
  const int given = flag;
  const std::string_view sought(
      text.data(), std::min(text.size(), static_cast<std::size_t>(std::max(length, 0))));
  flag = 0;
  yv::walkAttributeChain(kind, number, [&](int code, int value) {
    if (code != wanted) return true;
    bool match = false;
    if (attr > yv::nga::kNumericCode) {
      match = value == given;
    } else if (length > 0) {
      const std::string stored = yv::recordValueText(code, value);
      if (attr > 0)
        match = static_cast<int>(stored.size()) == length && stored == sought;
      else
        match = static_cast<int>(stored.size()) >= length &&
                Find_Text_Forward(stored, static_cast<int>(stored.size()), sought, length) > 0;
    }
    if (match) flag = 1;
    return !match;
  });
}

void Has_NGA_Record(int kind, int number, int code, int& value) {
  const int wanted = value;
  value = 0;
  yv::walkAttributeChain(kind, number, [&](int c, int v) {
    if (c != code || v != wanted) return true;
    value = 1;
    return false;
  });
}
