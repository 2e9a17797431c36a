#include "database/text_shortening.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "base/pending.h"

void Shorten_Text(int limit, std::string_view text, std::string& result) {
  YV_PENDING();
  const std::size_t max = limit < 50 ? 255 : static_cast<std::size_t>(limit);
  const std::string_view used = yv::trimmedRight(text);
  std::string out;
  if (used.size() <= max) {
    out = std::string(used);
  } else {
    const std::size_t keep = max - 3;
    const std::size_t head = keep / 2;
    const std::size_t tail = keep - head;
    out = std::string(used.substr(0, head)) + "..." + std::string(used.substr(used.size() - tail));
  }
  if (result.size() < 256) result.resize(256, ' ');
  yv::assignPadded(result, out);
}
