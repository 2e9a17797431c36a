/*
 * Answers questions about numbered symbols from two sources, their text attributes and the shared
 * record in Current.symbol. inUse, boxOf and pixelSizeOf load symbol n and leave it loaded, so a
 * caller holding another symbol there must load it again. Group lookups compare attribute 1 with a
 * stem.
 */
#include "links/album_symbols.h"

#include <cmath>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "links/album_page.h"

namespace yv::album_symbols {
namespace {
namespace sym = yv::symbol;
constexpr int kEverySymbolKind = 75;
}  // namespace

int highestSymbol() {
  int first = 0, last = 0;
  Kind_Number_Range(kSymbolClass, first, last);
  return last;
}

bool inUse(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[sym::kCode] >= 1;
}

bool shown(int n) { return Is_Entity_Hidden(kEverySymbolKind, n) == 0; }

std::string attribute(int n, int code) {
  std::string text;
  int length = 0;
  Get_NGA(kSymbolClass, n, code, text, length);
  if (length <= 0) return {};
  return usedText(text.substr(0, static_cast<std::size_t>(length)));
}

void setAttribute(int n, int code, const std::string& text) {
  Put_NGA(kSymbolClass, n, code, text, static_cast<int>(text.size()));
}

bool isKind(int n, const char* kind) { return attribute(n, album::kKindAttribute) == kind; }

bool inGroup(int n, const std::string& stem) {
  const std::string tag = attribute(n, album::kNameTagAttribute);
  // The exact length keeps longer stems out: for stem "AB", "AB01" matches but "ABC01" does not.
  return tag.size() == stem.size() + kTagChars && tag.compare(0, stem.size(), stem) == 0;
}

std::string stemOf(const std::string& tag, int stemLength) {
  return tag.substr(0, static_cast<std::size_t>(std::max(0, stemLength)));
}

// Negative for a tag under two characters; stemOf takes that as 0.
int stemLength(const std::string& tag) { return static_cast<int>(tag.size()) - kTagChars; }

int groupPicture(const std::string& stem) {
  const int last = highestSymbol();
  // The lowest matching number wins.
  for (int n = 1; n <= last; ++n)
    if (inUse(n) && isPicture(n) && inGroup(n, stem)) return n;
  return 0;
}

Box boxOf(int n) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  // A real takes two words, hence the step of 2.
  return {r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kHeight),
          r.dbl(sym::kWidthRatio)};
}

void pixelSizeOf(int n, double& width, double& height) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  width = std::trunc(r.dbl(sym::kPixelSizes));
  height = std::trunc(r.dbl(sym::kPixelSizes + 2));
}

// Column 3, row -2 gives 998 * 10000 + 1003 = 9981003. Decoding needs columns from -1000 to 8999
// and rows from -1000 up.
int cellCode(int column, int row) { return (row + kCellBase) * kRowUnit + column + kCellBase; }

void cellOfCode(int code, int& column, int& row) {
  column = code % kRowUnit - kCellBase;
  row = code / kRowUnit - kCellBase;
}
}  // namespace yv::album_symbols
