// Attribute values read back as texts, walking an entity's chain.
#include "attributes/attribute_values.h"

#include <set>
#include <string>
#include <vector>

#include "attributes/nga_chain_walk.h"
#include "console/text_buffers.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/text_store.h"

namespace yv {

int longestSoundChain() {
  // The head, then records handed out by the next-free counter only.
  const int handedOut = NGA_Index.nextFree - NGA_Index.firstOverflow;
  return handedOut >= 0 ? handedOut + 1 : nga::kLastRecord;
}

std::string recordValueText(int code, int value) {
  if (code >= nga::kNumericCode) return std::to_string(value);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(value, length, page, offset);
  if (value == 0 || length <= 0) return {};
  Get_Stored_Text(length, page, offset);
  return std::string(Text_Buffers.text.chars, static_cast<std::size_t>(length));
}

std::vector<Attribute_Value> attributeValues(int kind, int n) {
  std::vector<Attribute_Value> out;
  // A record whose code came earlier in the chain is hidden behind that one
  // (a number written over a text that had a number beside it): readers see
  // only the first, so the list leaves the later one out.
  std::set<int> seen;
  walkAttributeChain(kind, n, [&](int c, int v) {
    if (seen.insert(c).second) { out.push_back({attributeNumberOf(c), recordValueText(c, v)}); }
    return true;
  });
  return out;
}

std::string attributeText(int code, int n, int kind) {
  std::string text;
  walkAttributeChain(kind, n, [&](int c, int v) {
    if (c != code + nga::kNumericCode && c != code) return true;
    text = recordValueText(c, v);
    return false;
  });
  return text;
}

}  // namespace yv
