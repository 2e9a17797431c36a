#include "symbols/file_name_case.h"

#include <algorithm>

void Upcase_File_Name(std::string& text, int length) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos || first >= n) return;
  // The name part begins after the last "/" or ":" from the first non-blank
  // character on; a path with neither is upper-cased from that character.
  const std::size_t cut = text.substr(first, n - first).find_last_of("/:");
  for (std::size_t i = cut == std::string::npos ? first : first + cut + 1; i < n; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}
