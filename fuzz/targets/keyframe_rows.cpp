// Keyframe rows, trails and their counts as the animation reads them from
// a symbol's attribute texts, one text a line.
#include <cstdint>
#include <string>
#include <string_view>

#include "solids/keyframe_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t from = 0;
  while (from <= all.size()) {
    const std::size_t end = std::min(all.find('\n', from), all.size());
    const std::string_view line = all.substr(from, end - from);
    Keyframe_Row row;
    if (yv::animation::readRow(line, row)) yv::animation::rowText(row);
    Trail_Row trail;
    if (yv::animation::readTrail(line, trail)) yv::animation::trailText(trail);
    int count = 0;
    yv::animation::readCount(line, count);
    from = end + 1;
  }
  return 0;
}
