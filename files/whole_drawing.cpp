// The whole drawing moved and turned in memory: every point, the entity
// records' positions, angles and extents, the reference points, and the
// model extents; journalled as one record so that undo and redo reverse and
// repeat it.
#include "files/whole_drawing.h"

#include <cmath>
#include <cstring>

#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/draw_switches.h"

using namespace yv;

namespace {

// Points are turned only above this angle in radians, whereas extents are emptied by any angle
// other than 0.
constexpr double kTurnAbove = 1e-10;
// Symbols turn their insertion point only above the single-precision 0.001.
constexpr double kSymbolTurnAbove = 0.0010000000474974513;
// 180 / pi: the move's angle is in radians, the angles kept in symbol and dimension records are in
// degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;
// In the style word of a curve or plane this marks a record to pass over; symbols and circles are
// passed over by a 0 in their code or centre instead.
constexpr int kFreeRecord = -9999;
constexpr int kExtentsReals = 6;
// Six reals of two words each: dx, dy, dz, r4, r5 and a.
constexpr int kJournalWords = 12;

void journalMove(const double (&values)[6]) {
  if (Journal_Suspended() != 0) return;
  // The values go in from index 1 on, and the count is set before Journal_Record is called.
  std::memcpy(&Journal.pending[1], values, sizeof values);
  Journal.pendingCount = kJournalWords;
  Journal_Record(kWholeDrawingJournalCode, 1);
}

// The view window computed without the frame of the defined area, the frame
// itself kept for the next Define_Area.
void viewWithoutFrame() {
  // Only the kind and the changed flag are saved, as only these two are altered for the call; the
  // frame's limits are not touched here.
  const int kind = Defined_Area.kind, changed = Defined_Area.changed;
  Defined_Area.kind = defined_area::kNone;
  Defined_Area.changed = 0;
  Define_Area(defined_area::kApplyWithoutAsking);
  Defined_Area.kind = kind;
  Defined_Area.changed = changed;
}

// One move of a position, with before giving the order. Subtracting (2, 1) from (10, 0) and then
// turning a quarter gives (8, -1) and then (1, 8). The reverse takes negated values with before
// false: turning (1, 8) back gives (8, -1), and subtracting (-2, -1) gives (10, 0).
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
      // Held in tx because the line for y still needs the old x.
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

// The extents block at word w of a record, through Shift_Extents.
template <typename Record>
void shiftRecordExtents(Record& r, int w, double dx, double dy, double dz, double a) {
  double block[kExtentsReals];
  // The record keeps each real in two words, so the block is copied into an array of doubles for
  // Shift_Extents and back afterwards.
  for (int k = 0; k < kExtentsReals; ++k) block[k] = r.dbl(w + 2 * k);
  Shift_Extents(block, dx, dy, dz, a);
  for (int k = 0; k < kExtentsReals; ++k) r.setDbl(w + 2 * k, block[k]);
}

}  // namespace

// A box along the axes does not tell what the box of the turned shape would be, so a turn empties
// the block instead of estimating one.
void Shift_Extents(double* block, double dx, double dy, double dz, double a) {
  if (a != 0.0) {
    Reset_Extents_3D(block);
    return;
  }
  const double d[3] = {dx, dy, dz};
  for (int axis = 0; axis < 3; ++axis) {
    block[2 * axis] -= d[axis];
    block[2 * axis + 1] -= d[axis];
  }
}

void Transform_Whole_Drawing(double dx, double dy, double dz, double r4, double r5, double a,
                             int mode) {
  // Negative modes journal as well; mode 0 alone leaves both the journal and the view window as
  // they are.
  if (mode != 0) {
    journalMove({dx, dy, dz, r4, r5, a});
    viewWithoutFrame();
  }
  // Emptied before the loop because each moved point extends the extents again; a later reset
  // would lose them.
  Reset_Model_Extents();
  // The cosine and sine are worked out once here and shared by all points, symbols and reference
  // points.
  const Move move{dx, dy, dz, std::cos(a), std::sin(a), mode >= 0};
  const int points = Drawing_Counts.highest(kPointClass);
  for (int p = 1; p <= points; ++p) {
    if (Point_Exists(p) != 0) continue;  // 0 when the point exists
    double x = 0.0, y = 0.0, z = 0.0;
    Get_Point_Xyz(p, x, y, z);
    move.apply(x, y, z, std::fabs(a) > kTurnAbove);
    Put_Point_Xyz(p, x, y, z);
    Extend_Model_Extents(x, y, z);
  }
  const int symbols = Drawing_Counts.highest(kSymbolClass);
  for (int n = 1; n <= symbols; ++n) {
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    // Numbers up to the highest may include unused records, which are neither changed nor put
    // back.
    if (r.w[symbol::kCode] == 0) continue;
    // The position is three reals, hence the steps of two words.
    double x = r.dbl(symbol::kPosition), y = r.dbl(symbol::kPosition + 2),
           z = r.dbl(symbol::kPosition + 4);
    const bool turn = std::fabs(a) > kSymbolTurnAbove;
    move.apply(x, y, z, turn);
    r.setDbl(symbol::kPosition, x);
    r.setDbl(symbol::kPosition + 2, y);
    r.setDbl(symbol::kPosition + 4, z);
    // A quarter turn adds 90 degrees. The sum is not brought back into one circle, so 350 becomes
    // 440.
    if (turn) r.setDbl(symbol::kAngles, r.dbl(symbol::kAngles) + a * kDegreesPerRadian);
    shiftRecordExtents(r, symbol::kExtents, dx, dy, dz, a);
    Put_Symbol(n);
  }
  const int curves = Drawing_Counts.highest(kCurveClass);
  for (int n = 1; n <= curves; ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[curve::kStyle] == kFreeRecord) continue;
    // Just the extents change for curves, circles and planes: their shape hangs on points, which
    // the first loop has already moved. Moving anything more here would apply the move twice.
    shiftRecordExtents(Current.curve.rec, curve::kExtents, dx, dy, dz, a);
    Put_Curve(n);
  }
  const int circles = Drawing_Counts.highest(kCircleClass);
  for (int n = 1; n <= circles; ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[circle::kCentre] == 0) continue;
    shiftRecordExtents(Current.circle.rec, circle::kExtents, dx, dy, dz, a);
    Put_Circle(n);
  }
  const int planes = Drawing_Counts.highest(kPlaneClass);
  for (int n = 1; n <= planes; ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[plane::kStyle] == kFreeRecord) continue;
    shiftRecordExtents(Current.plane.rec, plane::kExtents, dx, dy, dz, a);
    Put_Plane(n);
  }
  // A plain translation leaves the dimension records unread and unwritten, since their angle is
  // all that changes here.
  if (a != 0.0) {
    const int dimensions = Drawing_Counts.highest(kDimensionClass);
    for (int n = 1; n <= dimensions; ++n) {
      Load_Dimension(n);
      Dimension_Record& r = Current.dimension.rec;
      r.setDbl(dimension::kAngles, r.dbl(dimension::kAngles) + a * kDegreesPerRadian);
      Put_Dimension(n);
    }
  }
  // Extents that the points could not rebuild (frozen) are shifted instead.
  if (Draw_Switches.frozen != 0) {
    double block[kExtentsReals];
    getModelExtents(block);
    Shift_Extents(block, dx, dy, dz, a);
    setModelExtents(block);
  }
  for (int k = 0; k < whole_drawing::kReferencePoints; ++k) {
    const int real = counts::kRealReferencePoints + 3 * k;
    double x = Drawing_Counts.real(real), y = Drawing_Counts.real(real + 1),
           z = Drawing_Counts.real(real + 2);
    // Any angle other than 0 turns the reference points, without the small threshold used for the
    // drawing's points.
    move.apply(x, y, z, a != 0.0);
    Drawing_Counts.setReal(real, x);
    Drawing_Counts.setReal(real + 1, y);
    Drawing_Counts.setReal(real + 2, z);
  }
}
