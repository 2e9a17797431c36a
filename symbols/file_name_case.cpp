#include "symbols/file_name_case.h"

#include <algorithm>

#include "base/pending.h"

void Upcase_File_Name(std::string& text, int length) {
  YV_PENDING();
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::size_t cut = text.substr(0, n).find_last_of("/:");
  for (std::size_t i = cut == std::string::npos ? 0 : cut + 1; i < n; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}
