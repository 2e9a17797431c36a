/*
 * Both searches clamp the lengths, then compare the pattern at one start after another, from the
 * left or the right, and return the first match.
 */
#include "geometry/text_search.h"

#include <algorithm>

namespace {
// Lengths limited to the fields actually given.
bool usable(std::string_view text, int& n, std::string_view pattern, int& m) {
  n = std::min(n, static_cast<int>(text.size()));
  m = std::min(m, static_cast<int>(pattern.size()));
  // This also rejects negative lengths, which pass through the min unchanged.
  return m >= 1 && m <= n;
}

bool matchesAt(std::string_view text, int p, std::string_view pattern, int m) {
  return text.compare(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(m),
                      pattern.substr(0, static_cast<std::size_t>(m))) == 0;
}
}  // namespace

int Find_Text_Forward(std::string_view text, int n, std::string_view pattern, int m) {
  if (!usable(text, n, pattern, m)) return 0;
  // The last start is n - m + 1: n = 5 and m = 2 give 4.
  for (int p = 1; p <= n - m + 1; ++p) {
    if (matchesAt(text, p, pattern, m)) return p;
  }
  return 0;
}

int Find_Text_Backward(std::string_view text, int n, std::string_view pattern, int m) {
  if (!usable(text, n, pattern, m)) return 0;
  for (int p = n - m + 1; p >= 1; --p) {
    if (matchesAt(text, p, pattern, m)) return p;
  }
  return 0;
}
