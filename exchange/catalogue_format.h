#pragma once
// Fills the conversions of a catalogue text with the values given. The texts
// come from installation data, so they are never handed to printf: only %d,
// %i and %s (with flags "-" and "0", a width and the length letters h and l)
// take a value, "%%" gives one percent sign, a conversion without a value and
// any other percent sign are written as they stand, and values left over are
// dropped.
#include <string>
#include <string_view>
#include <vector>

namespace yv {

struct CatalogueArg {
  CatalogueArg(int value) : isText(false), number(value) {}  // NOLINT: implicit on purpose
  CatalogueArg(const char* value) : isText(true), text(value ? value : "") {}  // NOLINT
  CatalogueArg(std::string_view value) : isText(true), text(value) {}          // NOLINT
  bool isText;
  long number = 0;
  std::string text;
};

std::string formatCatalogue(std::string_view format, const std::vector<CatalogueArg>& args);

}  // namespace yv
