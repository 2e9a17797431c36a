// Clipping reference symbols and bitmaps by a closed curve or a box, and
// taking the clipping away again: the boundary word of the symbol (word 7)
// names the curve (40000000 + its number) or the box (50000000), whose
// limits the symbol keeps in words 30-37.
#include <algorithm>
#include <cstdlib>

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/nearest_symbol.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "display/rectangle_pick.h"
#include "geometry/drawing_scale.h"
#include "symbols/reference_commands.h"
#include "symbols/symbol_classes.h"

namespace {

namespace sym = yv::symbol;
constexpr int kBoxMessage = 526;
constexpr int kClipWords = 30;
constexpr int kFreeCorners = 3;  // both corners asked, no constraint
// The filter codes (sub-kind x 10 + class) of reference symbols and bitmaps.
constexpr int kReferenceFilter = 25, kBitmapFilter = 45;

bool ofKind(int code, int bitmap) {
  const int c = std::abs(code);
  return bitmap != 0 ? c == sym::kBitmapCode : Is_Refsym_Code(c);
}

// A reference symbol (a bitmap) the user points at; 0 when the pick ended,
// the key in status.
int pickSymbol(int bitmap, int& status) {
  for (;;) {
    int found = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    status = 0;
    Pick_Symbol(found, x, y, z, status, confirmed,
                bitmap != 0 ? yv::nearest_symbol::kBitmaps : yv::nearest_symbol::kSymbolsAndTexts);
    if (status != yv::pick_loop::kLeftButton || found < 1) return 0;
    Load_Symbol(found);
    if (ofKind(Current.symbol.rec.w[sym::kCode], bitmap)) return found;
  }
}

// The clip extents {x max, x min, y max, y min} of a curve boundary.
void curveExtents(int k, double* limits) {
  Load_Curve(k);
  for (int i = 0; i < 4; ++i) limits[i] = Current.curve.rec.dbl(yv::curve::kExtents + 2 * i);
}

}  // namespace

void Remove_Symbol_Clipping(int& status, int kind) {
  status = 0;
  Journal_Step(0);
  // Every symbol of the kind the layers and pens show: no area asked.
  Set_Highlight_Suppressed(1);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    if (!ofKind(r.w[sym::kCode], kind) || !Is_Curve_Reference(r.w[sym::kTie2])) continue;
    if (Entity_Passes_Filter(kind != 0 ? kBitmapFilter : kReferenceFilter, n) != 0) continue;
    Load_Symbol(n);
    Put_Symbol_J(n, 2);
    Current.symbol.rec.w[sym::kTie2] = 0;
    Put_Symbol_J(n, 3);
  }
  Set_Highlight_Suppressed(0);
  Redraw_Picture();
}

void Set_Symbol_Clipping(int curve_wanted, int box_wanted, int& status, int bitmap) {
  const int n = pickSymbol(bitmap, status);
  if (n == 0) return;
  status = 0;
  Journal_Step(0);
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  int boundary = 0;
  double limits[4] = {};
  if (curve_wanted != 0) {
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Curve(found, x, y, z, mode);
    if (found > 0) {
      boundary = yv::symbol::kCurveReferenceBase + found;
      curveExtents(found, limits);
    }
  } else if (box_wanted != 0) {
    Prompt_Message(kBoxMessage);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int answer = 0;
    Pick_Constrained_Rectangle(x1, y1, x2, y2, kFreeCorners, answer);
    if (answer >= 0) {
      boundary = yv::symbol::kClipRectangle;
      const double t = Drawing_Scale_Common.coincidenceTolerance;
      limits[0] = std::max(x1, x2) + t, limits[1] = std::min(x1, x2) - t;
      limits[2] = std::max(y1, y2) + t, limits[3] = std::min(y1, y2) - t;
    }
  }
  Load_Symbol(n);
  Put_Symbol(n);
  Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[sym::kTie2] = boundary;
  if (boundary != 0) {
    for (int i = 0; i < 4; ++i) r.setDbl(kClipWords + 2 * i, limits[i]);
  }
  Put_Symbol_J(n, 3);
  Redraw_Picture();
}
