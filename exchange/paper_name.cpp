// The paper-space name the import hands to the engine: the name of the
// current layout of the layout table.
#include <algorithm>
#include <cstring>

#include "exchange/block_table.h"
#include "exchange/exchange_names.h"

namespace {
constexpr std::size_t kMaxChars = 80;
}  // namespace

void dwgPaperName(char* buffer, int& count) {
  count = 0;
  if (buffer == nullptr) return;
  buffer[0] = '\0';
  const auto& entries = Rdwg_Layout_Table.entries;
  const int current = Rdwg_Layout_Table.current;
  if (current < 0 || current >= static_cast<int>(entries.size())) return;
  const std::string& name = entries[static_cast<std::size_t>(current)].name;
  const std::size_t n = std::min(name.size(), kMaxChars);
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  count = static_cast<int>(n);
}
