/*
 * Moves entity records between the stores and the one working area that each kind has in Current,
 * and builds the line and circle geometry queries on top. A load replaces what the area held, so
 * changes to a record must be put back before another number of the same kind is loaded. The
 * queries take point numbers from a record and then fetch the coordinates from the point store.
 * Free or unusable entities are reported through a zeroed number, which callers must test before
 * using the coordinates.
 */
#include "database/entities.h"

#include <cstdlib>

#include "database/chains.h"
#include "database/entity_class.h"
#include "database/line_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

// The common load: nothing when n is the number loaded; a number above the
// highest seen is a new record (newZero words zeroed, extents reset).
template <int N>
bool loadArea(Record_Area<N>& area, Store_Handle& store, int n, int newZeroWords, int extentsWord) {
  // The area may hold changes not yet put back, and asking for the same number again keeps them.
  if (n == area.numberLoaded) return false;
  Get_Store_Record(store, n, area.rec.w);
  if (n > area.highestSeen) {
    // Words past newZeroWords keep what the store gave, apart from the extents: a new dimension
    // has words 0 to 28 zeroed and its extents reset from word 29.
    area.rec.zero(0, newZeroWords);
    area.rec.resetExtents(extentsWord);
    area.highestSeen = n;
  }
  area.numberLoaded = n;
  return true;
}

template <int N>
void putArea(Record_Area<N>& area, Store_Handle& store, int n) {
  if (n < 1) return;
  // Raising the mark keeps a later load of this record from treating it as new and blanking it.
  if (n > area.highestSeen) area.highestSeen = n;
  Put_Store_Record(store, n, area.rec.w);
  area.numberLoaded = n;
}

}  // namespace

void Load_Circle(int n) {
  // Worked out before loadArea, which raises highestSeen and would make a new circle look like an
  // old one. The layer word is passed on only when an existing record was really read.
  const bool isNew = n != Current.circle.numberLoaded && n > Current.circle.highestSeen;
  if (loadArea(Current.circle, Stores.circles, n, circle::kNewZeroWords, circle::kExtents) &&
      !isNew) {
    Current.attrLayerWord = Current.circle.rec.w[circle::kLayer];
  }
}

void Load_Curve(int n) {
  if (n == Current.curve.numberLoaded) return;
  Get_Store_Record(Stores.curves, n, Current.curve.rec.w);
  if (n > Current.curve.highestSeen) {
    // Only the style and kind words are cleared for a new curve; its other words outside the
    // extents stay as read.
    Current.curve.rec.w[curve::kStyle] = 0;
    Current.curve.rec.w[curve::kKind] = 0;
    Current.curve.rec.resetExtents(curve::kExtents);
    Current.curve.highestSeen = n;
  }
  Current.curve.numberLoaded = n;
}

void Load_Plane(int n) {
  if (n < 1) return;
  loadArea(Current.plane, Stores.planes, n, plane::kNewZeroWords, plane::kExtents);
}

void Load_Symbol(int n) {
  if (n < 1) return;
  loadArea(Current.symbol, Stores.symbols, n, symbol::kNewZeroWords, symbol::kExtents);
}

void Load_Dimension(int n) {
  if (n < 1) return;
  loadArea(Current.dimension, Stores.dimensions, n, dimension::kNewZeroWords, dimension::kExtents);
}

void Put_Circle(int n) { putArea(Current.circle, Stores.circles, n); }
void Put_Curve(int n) { putArea(Current.curve, Stores.curves, n); }
void Put_Plane(int n) { putArea(Current.plane, Stores.planes, n); }
void Put_Symbol(int n) { putArea(Current.symbol, Stores.symbols, n); }
void Put_Dimension(int n) { putArea(Current.dimension, Stores.dimensions, n); }

void Get_Symbol_Position(int n, double& x, double& y, double& z) {
  // With n at 0 or below, the position comes from the symbol already in the area.
  if (n > 0) Load_Symbol(n);
  x = Current.symbol.rec.dbl(symbol::kPosition);
  // Each double takes two words, hence the steps of 2 and 4.
  y = Current.symbol.rec.dbl(symbol::kPosition + 2);
  z = Current.symbol.rec.dbl(symbol::kPosition + 4);
}

void Get_Line_Ends_Abs(int& n, int& p1, int& p2, double& x1, double& y1, double& z1, double& x2,
                       double& y2, double& z2) {
  Get_Line_Points(n, p1, p2);
  // A first point of 0 marks a free line. The z values are left as they were, so callers should
  // give them a start value.
  if (p1 == 0) {
    n = 0;
    x1 = y1 = x2 = y2 = 0.0;
    return;
  }
  // A negative first point is only a mark on the line; its absolute value is the point number.
  p1 = std::abs(p1);
  Get_Point_Xyz(p1, x1, y1, z1);
  Get_Point_Xyz(p2, x2, y2, z2);
}

void Get_Line_End_Coords(int& n, double& x1, double& y1, double& z1, double& x2, double& y2,
                         double& z2) {
  int p1 = 0, p2 = 0;
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
}

void Get_Line_Ends_In_View(int& n, int& p1, int& p2, double& x1, double& y1, double& x2,
                           double& y2) {
  double z1 = 0, z2 = 0;
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
  // For a free line the ends stay at the zeros set above.
  if (n == 0) return;
  Get_Point_In_View(p1, x1, y1);
  Get_Point_In_View(p2, x2, y2);
}

void Flip_Line_Flag(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  // The result is negative whatever the sign was, so a second call changes nothing, and the 0 of a
  // free line stays 0.
  Put_Line_Points(n, -std::abs(p1), p2);
}

int Point_Exists(int n) {
  // Numbers outside the point range count as missing without a chain read.
  if (n < 1 || n > Numbering.capacity[kPointClass]) return 1;
  int word = 0, next = 0;
  Get_Chain_Node(n, word, next);
  return word < 0 ? 1 : 0;
}

void Get_Circle_Points(int n, int& centre, int& start, int& end, int& axisPoint, int& spare,
                       double& ratio) {
  // A negative n reads the same circle but skips the point checks at the end.
  Load_Circle(std::abs(n));
  const Circle_Record& c = Current.circle.rec;
  centre = std::abs(c.w[circle::kCentre]);
  start = c.w[circle::kStart];
  // An end word of 0 means that the end is the start point.
  end = c.w[circle::kEnd] == 0 ? start : c.w[circle::kEnd];
  axisPoint = c.w[circle::kAxisPoint];
  spare = 0;
  const int r = c.w[circle::kRatio];
  // The ratio is stored as an integer in units of 1/kRatioScale: half the scale gives 0.5, while 0
  // and the full scale both give 1.0.
  ratio = (r == 0 || r == circle::kRatioScale) ? 1.0 : r / static_cast<double>(circle::kRatioScale);
  if (n > 0 && (c.w[circle::kCentre] == 0 || Point_Exists(centre) != 0 ||
                Point_Exists(start) != 0 || Point_Exists(end) != 0)) {
    // A centre of 0 tells the caller that the circle is free or has lost one of its points.
    centre = 0;
  }
}

void Get_Circle_Ends_Xyz(int n, double& ratio, double& cx, double& cy, double& cz, double& sx,
                         double& sy, double& sz, double& radius) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  Get_Circle_Geometry(n, centre, start, end, axis, spare, ratio, cx, cy, cz, sx, sy, sz, radius);
}

void Get_Circle_Geometry(int n, int& centre, int& start, int& end, int& axisPoint, int& spare,
                         double& ratio, double& cx, double& cy, double& cz, double& sx, double& sy,
                         double& sz, double& radius) {
  Get_Circle_Points(n, centre, start, end, axisPoint, spare, ratio);
  // Coordinates and radius are left untouched here, though the ratio is already set.
  if (centre <= 0) return;
  Get_Point_Xyz(centre, cx, cy, cz);
  Get_Point_Xyz(start, sx, sy, sz);
  radius = Distance_3D(cx, cy, cz, sx, sy, sz);
}
