#include "database/bitmap_symbol_record.h"

#include <algorithm>
#include <cmath>

#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_text.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"

namespace {
namespace sym = yv::symbol;

constexpr int kJournalNew = 0;
constexpr int kOpenStep = 0;
constexpr int kWord40 = 40, kWord41 = 41;
}  // namespace

void yv::setBitmapBoxExtents(Symbol_Record& r) {
  const double x = r.dbl(sym::kPosition), y = r.dbl(sym::kPosition + 2);
  const double w = r.dbl(sym::kHeight), h = r.dbl(sym::kWidthRatio);
  const double extents[6] = {
      std::max(x, x + w), std::min(x, x + w), std::max(y, y + h), std::min(y, y + h), 0.0, 0.0};
  for (int i = 0; i < 6; ++i) r.setDbl(sym::kExtents + 2 * i, extents[i]);
}

void Create_Bitmap_Symbol(int& n, const std::string& imageFile, double x, double y, double width,
                          double height, double pixelWidth, double pixelHeight, double angle,
                          int word6, int word40, int word41, int word5) {
  n = Current.symbol.numberLoaded;
  if (n <= 0) return;
  // The area's record is rebuilt whole: it is no longer the stored one.
  Current.symbol.numberLoaded = 0;
  Restore_Attributes();
  Journal_Step(kOpenStep);
  Symbol_Record& r = Current.symbol.rec;
  r.zero(0, sym::kWords);
  r.w[sym::kCode] = sym::kBitmapCode;
  Pack_Scale_Pair(r.w[sym::kDirection], std::cos(angle), std::sin(angle));
  Current_Attribute_Word(r.w[sym::kStyle], r.w[sym::kLayer]);
  Set_Layer_Field(r.w[sym::kLayer], Current_Layer());
  r.w[sym::kSlantSpacing] = word5;
  r.w[sym::kTie1] = word6;
  r.w[sym::kTie2] = 0;
  r.setDbl(sym::kPosition, x);
  r.setDbl(sym::kPosition + 2, y);
  r.setDbl(sym::kPosition + 4, 0.0);
  r.setDbl(sym::kHeight, width);
  r.setDbl(sym::kWidthRatio, height);
  r.w[kWord40] = word40;
  r.w[kWord41] = word41;
  r.setDbl(sym::kPixelSizes, pixelWidth);
  r.setDbl(sym::kPixelSizes + 2, pixelHeight);
  yv::setBitmapBoxExtents(r);
  r.w[sym::kText] = yv::storeSymbolText(imageFile);
  Put_Symbol_J(n, kJournalNew);
}
