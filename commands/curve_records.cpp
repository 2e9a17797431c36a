/*
 * Builds curve records and their chains of point words, from a list of words or from the rows in
 * Curve_Point_Coords. New_Curve_From_Points translates a word list into a new curve.
 * Store_Curve_Record chains a few spaced points and saves all the rows as scratch points, while
 * Rebuild_Curve_From_List chains every stored point and turns marker rows into signs and arc
 * words. All of them work through the shared Current.curve.rec, so a record must be loaded or
 * restored there before it is put.
 */
#include "display/curve_words.h"
#include "commands/curve_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database/curve_point_list.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/new_curve_words.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/curve_draw_state.h"
#include "display/curve_points.h"
#include "display/curve_scratch_points.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/local_axes.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "graphics/attribute_words.h"
#include "graphics/point_markers.h"

using namespace yv::curve_list;
namespace rows = yv::curve_rows;

namespace {

constexpr double kStoredTolerance = 0.01;
constexpr double kMarkedTolerance = -0.01;
constexpr double kSamePosition = 1e-9;
constexpr int kUsedPieceKind = 100;  // a traced line or circle

const double* rowOf(int r) { return Curve_Point_Coords.row(r); }
int rowNumber(int r) {
  // A row beyond the list's room has no number and reads as 0, which storedRowPoint takes as
  // having no point of its own.
  return r >= 0 && r <= yv::kCurvePointListRoom ? Curve_Point_List.words[r] : 0;
}
bool isSeparator(int r) { return rows::isMarker(rowOf(r)[0]); }

// The point of row r in the drawing's coordinates, stored: the row's own
// point when it still stands there (so curves built from a curve's rows
// keep sharing its points), else a point stored at the position.
int storedRowPoint(int r, double tolerance) {
  double x = rowOf(r)[0], y = rowOf(r)[1], z = rowOf(r)[2];
  // The row is transformed first because stored points are compared and kept in the drawing's
  // coordinates.
  Apply_Transform_10(x, y, z);
  const int own = rowNumber(r);
  if (own > 0 && Point_Exists(own) == 0) {
    double px = 0, py = 0, pz = 0;
    Get_Point_Xyz(own, px, py, pz);
    if (std::fabs(px - x) < kSamePosition && std::fabs(py - y) < kSamePosition &&
        std::fabs(pz - z) < kSamePosition)
      return own;
  }
  int number = 0;
  Store_Point(x, y, z, number, tolerance);
  return number;
}

// The attributes, layer, kind and plane of a curve made now.
void newRecord(int kind) {
  // The order matters: zeroing wipes the whole record, so the attributes and the empty extents
  // must be set after it.
  Curve_Record& r = Current.curve.rec;
  r.zero(0, yv::curve::kWords);
  yv::curve::setNewCurveWords(r, kind);
  r.resetExtents(yv::curve::kExtents);
}

// Marks the lines and circles a traced curve runs along as used pieces.
void consumePieces(const std::vector<int>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const int a = std::abs(chain[i - 1]), b = std::abs(chain[i]);
    if (!yv::curve_words::isPoint(chain[i]) || !yv::curve_words::isPoint(chain[i - 1])) continue;
    for (int w : yv::chainWords(a)) {
      // Positive words below kCurveWordBase are read as line numbers; others in the point's chain
      // refer to something else and are passed over.
      if (w <= 0 || w >= yv::kCurveWordBase) continue;
      int p1 = 0, p2 = 0;
      Get_Line_Points(w, p1, p2);
      // The line may run either way along the curve, and blanked ends count too, hence both orders
      // and the absolute values.
      if ((std::abs(p1) == a && std::abs(p2) == b) || (std::abs(p1) == b && std::abs(p2) == a)) {
        Line_Operation(w, yv::entity_mode::kErase);
        Apply_Attributes_To_Entity(yv::kLineClass, w, kUsedPieceKind);
      }
    }
  }
}

}  // namespace

void New_Curve_From_Points(const int* words, int count, int kind, int& number, int consume,
                           int mark, int& status) {
  int failed = 0;
  number = 0;
  // When no number is free, number comes back as 0 and status is non-zero, with nothing stored.
  New_Curve_Numbers(1, failed, number);
  status = failed;
  if (failed != 0) {
    number = 0;
    return;
  }
  std::vector<int> chain;
  chain.reserve(static_cast<std::size_t>(count));
  std::vector<int> circles;
  for (int i = 0; i < count; ++i) {
    const int w = words[i];
    // Marker words are positive too, so they must be tested before the plain points. A negative
    // word is an arc's end and takes the next word with it: 10, -20, 5, where circle 5 has centre
    // 7, is chained as 10, kArcWordBase + 20, 7. Zeros, and a negative word with nothing after it,
    // are dropped.
    if (w >= kMarkerWords) {
      chain.push_back(w);
    } else if (w < 0 && i + 1 < count && words[i + 1] >= kMarkerWords) {
      // An arc given by its bulge code: the code stands for the centre.
      chain.push_back(kArcWordBase + std::abs(w));
      chain.push_back(words[++i]);
    } else if (w < 0 && i + 1 < count) {
      const int circle = words[++i];
      int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
      double ratio = 0;
      Get_Circle_Points(circle, centre, start, end, axis, spare, ratio);
      chain.push_back(kArcWordBase + std::abs(w));
      chain.push_back(std::abs(centre));
      circles.push_back(circle);
    } else if (w > 0) {
      chain.push_back(w);
    }
  }
  if (mark != 0)
    for (int w : chain)
      if (yv::curve_words::isPoint(w)) Mark_Point_By_Number(std::abs(w), 0, 0);
  if (consume != 0) {
    consumePieces(chain);
    for (int c : circles) {
      Circle_Operation(c, yv::entity_mode::kErase);
      Apply_Attributes_To_Entity(yv::kCircleClass, c, kUsedPieceKind);
    }
  }
  Load_Curve(number);
  newRecord(kind);
  Put_Curve(number);
  Store_Curve_Words(number, chain.data(), static_cast<int>(chain.size()));
  Put_Curve_J(number, 0);
  Redraw_Curve(number, 0);
}

// Chooses the first two, the last two and two rows between them: 12 rows give 1, 2, 5, 9, 11, 12.
// A separator or a row without a point number is passed over, forwards for all but the last, which
// steps back by at most two rows.
void Pick_Spaced_Points(int n, int* indices) {
  const int third = n / 3;
  const int start[kKeptPoints] = {1, std::min(n, 2), third + 1, 2 * third + 1, std::max(n - 1, 1),
                                  n};
  const auto unusable = [](int r) { return isSeparator(r) || rowNumber(r) == 0; };
  for (int i = 0; i < kKeptPoints - 1; ++i) {
    int r = start[i];
    while (r < n && unusable(r)) ++r;
    indices[i] = r;
  }
  int last = n;
  if (last > 1 && unusable(last)) --last;
  if (last > 1 && unusable(last)) --last;
  indices[kKeptPoints - 1] = last;
}

// A positive curve is rewritten, 0 makes a new curve from the record now in Current, and a
// negative one is neither cleared nor loaded beforehand. Scratch stays 0 if no number is free.
void Store_Curve_Record(int count, int& scratch, int curve) {
  scratch = 0;
  int n = std::abs(curve);
  // Copied before a number is asked for, so that the new curve starts from the caller's record
  // whatever that call leaves in Current.
  const Curve_Record kept = Current.curve.rec;
  if (curve > 0) {
    Curve_Operation(n, yv::entity_mode::kChainsOnly + 8);
    Load_Curve(n);
  } else if (curve == 0) {
    int failed = 0;
    New_Curve_Numbers(1, failed, n);
    if (failed != 0) return;
    Current.curve.rec = kept;
    Put_Curve(n);
  }
  if (count > 0) Compact_Curve_Points(1, count, n);
  std::vector<int> chosen;
  if (count < kKeptPoints + 1) {
    for (int r = 1; r <= count; ++r)
      if (!isSeparator(r)) chosen.push_back(r);
  } else {
    int picked[kKeptPoints];
    Pick_Spaced_Points(count, picked);
    chosen.assign(picked, picked + kKeptPoints);
  }
  std::vector<int> chain;
  for (int r : chosen) {
    // The search in Pick_Spaced_Points can run out of rows and stop on a separator, so the chosen
    // rows are tested again.
    if (isSeparator(r)) continue;
    const int p = storedRowPoint(r, kStoredTolerance);
    if (p > 0) chain.push_back(p);
  }
  int first = 0;
  // All count rows are saved, not just the chosen ones. The number returned is what the caller
  // must put into the curve's scratch half.
  Save_Curve_Points(count, first);
  scratch = first;
  Load_Curve(n);
  Store_Curve_Words(n, chain.data(), static_cast<int>(chain.size()));
}

// A curve of 0 gets a new number, which is handed back through curve; if none is free, curve stays
// 0 and nothing is written.
void Rebuild_Curve_From_List(int first, int last, int& curve, int continuation) {
  int n = curve;
  if (n != 0) {
    Curve_Operation(n, yv::entity_mode::kChainsOnly + 8);
    Load_Curve(n);
  } else {
    const Curve_Record kept = Current.curve.rec;
    int failed = 0;
    New_Curve_Numbers(1, failed, n);
    if (failed != 0) return;
    Current.curve.rec = kept;
  }
  curve = n;
  Put_Curve(n);
  Compact_Curve_Points(first, last, n);
  // A continuation has to start with the blanking in force at its first row. Each separator before
  // it flips the sign, so one gives -1 and two give 1; arc markers are not counted.
  int sign = 1;
  if (continuation != 0)
    for (int r = 1; r < first; ++r)
      if (isSeparator(r) && !rows::isArcMarker(rowOf(r)[0])) sign = -sign;
  std::vector<int> chain;
  // An arc comes as a marker row, the centre and then the end, but is chained end first: 10,
  // marker, 7, 20 gives 10, 20 + kArcWordBase, 7. These flags carry the state from row to row.
  bool centreNext = false, endsArc = false;
  int centre = 0;
  for (int r = first; r <= last; ++r) {
    const double x = rowOf(r)[0];
    if (rows::isArcMarker(x)) {
      sign = 1;
      centreNext = true;
      continue;
    }
    if (rows::isMarker(x)) {
      // Separators switch blanking on and off and leave no word of their own: 10, separator, 20,
      // separator, 30 becomes 10 -20 30.
      sign = -sign;
      continue;
    }
    const double tolerance = continuation != 0 && r == first ? 0.0 : kMarkedTolerance;
    const int p = storedRowPoint(r, tolerance);
    if (p <= 0) continue;
    if (centreNext) {
      centre = p;
      centreNext = false;
      endsArc = true;
      continue;
    }
    // An arc needs a start point already in the chain; without one its end is written as a plain
    // point and the centre is dropped.
    if (endsArc && !chain.empty()) {
      chain.push_back(sign * p + kArcWordBase);
      chain.push_back(sign * centre);
    } else {
      chain.push_back(sign * p);
    }
    endsArc = false;
  }
  Load_Curve(n);
  Store_Curve_Words(n, chain.data(), static_cast<int>(chain.size()));
}
