// A text split at the first occurrence of a character.
#include <string>

#include "exchange/attribute_readers.h"

void rdwg_split_at(const std::string& text, std::string& left, std::string& right, char ch) {
  const std::size_t at = text.find(ch);
  if (at == std::string::npos) {
    left = text;
    right.clear();
    return;
  }
  // Copies first: the outputs may be the text itself.
  const std::string before = text.substr(0, at), after = text.substr(at + 1);
  left = before;
  right = after;
}
