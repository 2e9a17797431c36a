#include "base/string_table.h"

#include <utility>

namespace yv {
namespace {
constexpr std::pair<int, const char*> kStrings[] = {
    {3, "Error: Couldn't initialise graphics"},
    {4, "Error: Couldn't initialise dialog boxes"},
    {5, "Error: Couldn't initialise GUI"},
    {1041, "Error"},
    {1493, "No program is set to open documents of this type."},
    {1494, "The document could not be opened."},
};
}  // namespace

const char* stringTableText(int number) {
  for (const auto& [n, text] : kStrings) {
    if (n == number) return text;
  }
  return nullptr;
}
}  // namespace yv
