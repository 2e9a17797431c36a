#include <cctype>
#include <cstring>

#include "exchange/export_setup.h"

namespace {

// Letters, digits and the kept marks stay; every other character becomes
// the replacement.
std::string cleaned(const std::string& name, const char* kept, char replacement) {
  std::string out = name;
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    const bool keep = (u < 0x80 && std::isalnum(u)) || (c != '\0' && std::strchr(kept, c));
    if (!keep) c = replacement;
  }
  return out;
}

}  // namespace

std::string dwg_layer_name(const std::string& name) { return cleaned(name, "$-_", '_'); }

std::string dwg_block_name(const std::string& name) { return cleaned(name, " $-_", '$'); }
