#include "solids/picture_names.h"

#include <cstdio>

namespace P = yv::pictures;

namespace {

// The name part begins after the last folder separator of either kind.
std::size_t nameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string Picture_Base_Name(const std::string& first) {
  const std::size_t start = nameStart(first);
  std::string name = first.substr(start);
  name = name.substr(0, name.find('.'));
  if (name.size() < static_cast<std::size_t>(P::kBaseLength)) name.resize(P::kBaseLength, '_');
  return first.substr(0, start) + name.substr(0, P::kBaseLength);
}

std::string Picture_File_Name(const std::string& first, int n) {
  if (n <= 1) return first;
  char number[8];
  std::snprintf(number, sizeof number, "%03d", n % 1000);
  return Picture_Base_Name(first) + number + ".TIF";
}
