// Wire groups of a schematic: lines whose auxiliary style code lies in
// 30000-32000 belong to group (code - base) / 100 of one of two bands
// (base 30000 up to 31000, else 31000).
#include <cstdint>

#include "attributes/schematic.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "display/entity_drawing.h"

namespace {

constexpr int kFirstCode = 30000, kSecondBand = 31000, kLastCode = 32000;
constexpr int kGroupWidth = 100;

// The code with group a - 1 moved to group b - 1; other codes unchanged.
int movedCode(int code, int a, int b) {
  if (code < kFirstCode || code > kLastCode) return code;
  const int base = code <= kSecondBand ? kFirstCode : kSecondBand;
  if ((code - base) / kGroupWidth + 1 != a) return code;
  return (b - 1) * kGroupWidth + base + code % kGroupWidth;
}

}  // namespace

void Renumber_Schematic_Wires(int a, int b) {
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (p1 <= 0) continue;
    // Reading the style word leaves the line's layer word current, which
    // the store takes back with the new style word.
    const int style = Get_Line_Attr(n);
    const int code = static_cast<int>(static_cast<std::uint32_t>(style) >> 16);
    const int moved = movedCode(code, a, b);
    if (moved == code) continue;
    Set_Line_Attr(n, static_cast<int>((static_cast<std::uint32_t>(moved) << 16) |
                                      (static_cast<std::uint32_t>(style) & 0xFFFFu)));
  }
  Redraw_Picture();
}
