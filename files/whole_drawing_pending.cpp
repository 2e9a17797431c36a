/*
 * Shifts the stored points, symbols and dimensions of a drawing and turns them about the z axis,
 * one class after another. One Move built from the arguments serves points and symbols alike,
 * while dimensions have just their angle changed. The model extents are emptied first and grow
 * again from the moved points, so the reset has to stay ahead of the point loop.
 */
#include <cmath>
#include <cstring>

#include "base/pending.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/dimension_record.h"
#include "files/whole_drawing.h"

namespace {

constexpr double kTurnAbove = 1e-10;
// Symbols turn their insertion point only above the single-precision 0.001.
constexpr double kSymbolTurnAbove = 0.0010000000474974513;
constexpr double kDegreesPerRadian = 57.29577951308232;

void journal(const double (&values)[6]) {
  if (Journal_Suspended() != 0) return;
  // The parameter is a reference to the array, so sizeof covers all six reals; the count below
  // takes them as twelve, two for each.
  std::memcpy(&Journal.pending[1], values, sizeof values);
  Journal.pendingCount = 12;
  Journal_Record(yv::kWholeDrawingJournalCode, 1);
}

// The shift is subtracted, so with before set the point (dx, dy, dz) lands on the origin and the
// turn is about it. With dx 10 and a quarter turn, (12, 0) becomes (0, 2) with before set and
// (-10, 12) without.
struct Move {
  double dx, dy, dz, c, s;
  bool before;
  void apply(double& x, double& y, double& z, bool turn) const {
    if (before) {
      x -= dx;
      y -= dy;
      z -= dz;
    }
    if (turn) {
      // The new y still needs the old x, so the new x waits in tx.
      const double tx = x * c - y * s;
      y = x * s + y * c;
      x = tx;
    }
    if (!before) {
      x -= dx;
      y -= dy;
      z -= dz;
    }
  }
};

}  // namespace

// Pending: the points, the symbols' insertion points and angles and the
// dimensions' angles move; the generated points of curves, the extents of
// the entity records, the reference points and the frame of the view are not
// handled yet.
void Transform_Whole_Drawing(double dx, double dy, double dz, double r4, double r5, double a, int mode) {
  YV_PENDING();
  if (mode != 0) journal({dx, dy, dz, r4, r5, a});
  Reset_Model_Extents();
  const Move move{dx, dy, dz, std::cos(a), std::sin(a), mode >= 0};
  const int points = Drawing_Counts.highest(yv::kPointClass);
  for (int p = 1; p <= points; ++p) {
    if (Point_Exists(p) != 0) continue;  // 0 when the point exists
    double x = 0.0, y = 0.0, z = 0.0;
    Get_Point_Xyz(p, x, y, z);
    move.apply(x, y, z, std::fabs(a) > kTurnAbove);
    Put_Point_Xyz(p, x, y, z);
    Extend_Model_Extents(x, y, z);
  }
  const int symbols = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= symbols; ++n) {
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] == 0) continue;
    double x = r.dbl(yv::symbol::kPosition), y = r.dbl(yv::symbol::kPosition + 2),
           z = r.dbl(yv::symbol::kPosition + 4);
    const bool turn = std::fabs(a) > kSymbolTurnAbove;
    move.apply(x, y, z, turn);
    r.setDbl(yv::symbol::kPosition, x);
    r.setDbl(yv::symbol::kPosition + 2, y);
    r.setDbl(yv::symbol::kPosition + 4, z);
    // The turn is in radians and the stored angle in degrees: a turn of pi/2 adds 90.
    if (turn) r.setDbl(yv::symbol::kAngles, r.dbl(yv::symbol::kAngles) + a * kDegreesPerRadian);
    Put_Symbol(n);
  }
  if (a == 0.0) return;
  const int dimensions = Drawing_Counts.highest(yv::kDimensionClass);
  for (int n = 1; n <= dimensions; ++n) {
    Load_Dimension(n);
    Dimension_Record& r = Current.dimension.rec;
    r.setDbl(yv::dimension::kAngles, r.dbl(yv::dimension::kAngles) + a * kDegreesPerRadian);
    Put_Dimension(n);
  }
}
