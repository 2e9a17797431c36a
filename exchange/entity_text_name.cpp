// The text (group 1) of the entity the import has in hand, for the engine.
#include <algorithm>
#include <cstring>
#include <string>

#include "exchange/exchange_names.h"
#include "exchange/import_item_state.h"

namespace {
constexpr std::size_t kBufferChars = 257;  // 256 characters and the terminator
}  // namespace

void dwgEntityText(char* buffer, int& count, int& out) {
  count = 0;
  out = 0;
  if (!buffer) return;
  buffer[0] = '\0';
  const adEntityRecord* r = rdwg_entity_record();
  if (!r) return;
  const std::string& text = r->text[1];
  const std::size_t n = std::min(text.size(), kBufferChars - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  count = static_cast<int>(n);
  out = count > 0 ? 1 : 0;
}
