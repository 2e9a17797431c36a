// The extents of a text symbol: the four corners of its frame from its own
// measure, justification and direction.
#include <algorithm>

#include "database/entities.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "exchange/dxf_text_converters.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace sym = yv::symbol;

namespace {
constexpr int kLoadWhenOther = 0;
enum Column : int { kLeft = 0, kRight = 1, kCentre = 2 };
}  // namespace

void Dxf_Symbol_Extents(int n) {
  double w = 0, h = 0, x0 = 0, y0 = 0, z = 0;
  Symbol_Text_Extent(n, kLoadWhenOther, w, h, x0, y0, z);
  int font = 0, j = 0, flag1 = 0, flag2 = 0;
  Decode_Symbol_Code(n, font, j, flag1, flag2);
  double offset = 0;
  const int column = Justify_Offset(j, offset);
  y0 -= offset;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  double c = 1, s = 0;
  Unpack_Scale_Pair(r.w[sym::kDirection], c, s);
  // Corners 1 and 3 along the base line, 2 and 4 a height above them.
  double share = 0;  // of the width before the base point
  if (column == kRight) share = 1;
  if (column == kCentre) share = 0.5;
  const double x1 = x0 - share * w * c, y1 = y0 - share * w * s;
  const double x3 = x1 + w * c, y3 = y1 + w * s;
  const double xs[4] = {x1, x1 - h * s, x3, x3 - h * s};
  const double ys[4] = {y1, y1 + h * c, y3, y3 + h * c};
  yv::Extents_Block e;
  e.v[0] = *std::max_element(xs, xs + 4);
  e.v[1] = *std::min_element(xs, xs + 4);
  e.v[2] = *std::max_element(ys, ys + 4);
  e.v[3] = *std::min_element(ys, ys + 4);
  e.v[4] = e.v[5] = z;
  r.setExtents(sym::kExtents, e);
  Put_Symbol(n);
}
