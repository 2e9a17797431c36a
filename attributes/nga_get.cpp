// An entity's attribute read back as a fixed text field.
#include <algorithm>
#include <string>

#include "attributes/nga.h"
#include "attributes/nga_chain_walk.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/text_store.h"
#include "database/visibility.h"

namespace {

constexpr std::size_t kField = 256;
// The presence code that admits every kind of symbol and text.
constexpr int kAnySymbolPresence = 75;

}  // namespace

void Get_NGA(int kind, int number, int attr, std::string& text, int& length) {
  length = 0;
  text.assign(kField, ' ');
  const int presence = kind == yv::kSymbolClass ? kAnySymbolPresence : kind;
  if (Is_Entity_Hidden(presence, number) != 0) return;
  yv::walkAttributeChain(kind, number, [&](int code, int value) {
    if (code == attr + yv::nga::kNumericCode) {
      const std::string digits = std::to_string(value);
      length = static_cast<int>(digits.size());
      text.replace(0, digits.size(), digits);
      return false;
    }
    if (code != attr) return true;
    int stored = 0, page = 0, offset = 0;
    Unpack_Text_Ref(value, stored, page, offset);
    if (value != 0 && stored > 0) {
      // The text is fetched through the shared text buffer: a caller's text
      // in its first part survives the read.
      char saved[kField];
      std::copy_n(Text_Buffers.text.chars, kField, saved);
      Get_Stored_Text(stored, page, offset);
      // A longer text is delivered cut to the field.
      length = std::min(stored, static_cast<int>(kField));
      text.replace(0, static_cast<std::size_t>(length), Text_Buffers.text.chars,
                   static_cast<std::size_t>(length));
      std::copy_n(saved, kField, Text_Buffers.text.chars);
    }
    return false;
  });
}
