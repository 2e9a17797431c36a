// Symbols a KIRN program ties to one or two points: the symbol follows its
// points when they move.
#include <cstdlib>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "geometry/plane_geometry.h"
#include "kirn/kirn_entity_builtins.h"

namespace {

namespace sym = yv::symbol;
constexpr int kMark = sym::kTieNoLengthen;  // added to a point number: a marked point
constexpr int kMarkSecond = 1, kMarkFirst = 2;
constexpr int kJournalBefore = 2, kJournalChanged = 3;

int chainPoint(int word) { return std::abs(word) % kMark; }

// The symbol out of the chains of the points it hung on; both words 0.
void untie(Symbol_Record& r, int n) {
  const int word = yv::entityWord(yv::kSymbolClass, n);
  if (r.w[sym::kTie1] != 0) {
    const int first = chainPoint(r.w[sym::kTie1]);
    Remove_Point_Refs(1, &first, word);
    if (r.w[sym::kTie2] > 0) {
      const int second = chainPoint(r.w[sym::kTie2]);
      Remove_Point_Refs(1, &second, word);
    }
  }
  r.w[sym::kTie1] = r.w[sym::kTie2] = 0;
}

void placeAt(Symbol_Record& r, double x, double y, double z) {
  r.setDbl(sym::kPosition, x);
  r.setDbl(sym::kPosition + 2, y);
  r.setDbl(sym::kPosition + 4, z);
}

// The point offset away from p2 along the line from p1 through p2.
void offsetFrom(double x1, double y1, double x2, double y2, double offset, double& x, double& y) {
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(x1, y1, x2, y2, a, b, c);
  // The line's direction is (-b, a): towards p2 or away from it.
  const double towards = -b * (x2 - x1) + a * (y2 - y1);
  Point_Along_Line_2D(a, b, towards >= 0 ? -offset : offset, x1, y1, x, y);
}

}  // namespace

void Kirn_Attach_Symbol(int& symbol, int& point1, int& point2, double& offset, double& dx,
                        double& dy, int& mode, int& keep) {
  const int n = symbol;
  if (n < 1 || point1 < 1) return;
  Load_Symbol(n);
  if (Current.symbol.rec.w[sym::kCode] == 0) return;  // a free record
  Symbol_Operation(n, yv::entity_mode::kErase);
  Load_Symbol(n);
  Put_Symbol_J(n, kJournalBefore);
  Symbol_Record& r = Current.symbol.rec;
  untie(r, n);
  double x1 = 0, y1 = 0, z1 = 0;
  Get_Point_Xyz(point1, x1, y1, z1);
  if (point2 < 1) {
    if (keep != 0) {
      r.w[sym::kTie1] = -point1;
      r.w[sym::kStyle] = -r.w[sym::kStyle];
    } else {
      placeAt(r, x1 + dx, y1 + dy, z1);
      r.w[sym::kTie1] = point1;
    }
    Put_Symbol_J(n, kJournalChanged);
    Add_Symbol_Ref_To_Point(point1, n);
    Draw_Symbol_Entity(n, 0);
    return;
  }
  double x2 = 0, y2 = 0, z2 = 0;
  Get_Point_Xyz(point2, x2, y2, z2);
  double x = x1, y = y1;
  r.setDbl(sym::kLengthening, offset);
  int mark1 = 0, mark2 = 0;
  if (offset != 0.0 && mode == kMarkSecond) mark2 = kMark;
  if (offset != 0.0 && mode == kMarkFirst) mark1 = kMark;
  if (offset != 0.0 && mode != kMarkFirst) offsetFrom(x1, y1, x2, y2, offset, x, y);
  r.w[sym::kTie1] = point1 + mark1;
  r.w[sym::kTie2] = point2 + mark2;
  placeAt(r, x, y, z1);
  Put_Symbol_J(n, kJournalChanged);
  Add_Symbol_Ref_To_Point(point1, n);
  Add_Symbol_Ref_To_Point(point2, n);
  Draw_Symbol_Entity(n, 0);
}
