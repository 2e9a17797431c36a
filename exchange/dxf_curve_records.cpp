/*
 * Turns a run of vertices into a curve record, or a plain line for two straight points, and then
 * ties the item's attribute records to the result. The two steps meet in Last_Entity, which the
 * first sets and the second reads, so they must run in that order. Layer and style come from the
 * current attributes, which the caller has to take beforehand.
 */
#include "exchange/dxf_curve_records.h"

#include <algorithm>

#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/curve_words.h"
#include "exchange/dxf_attribute_holder.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_point_store.h"

namespace {

constexpr int kDefaultReach = 100;

// The bulge entry of the segment that starts at point i (0-based), when it
// is an arc piece's code word; 0 for a straight segment.
int bulgeWordAt(const yv::Dxf_Curve_Run& run, int i) {
  // A bulge list shorter than the run, even an empty one, means straight segments.
  if (i < 0 || i >= static_cast<int>(run.bulges.size())) return 0;
  const int word = run.bulges[i];
  return yv::curve_words::isMarker(word) ? word : 0;
}

bool anyBulge(const yv::Dxf_Curve_Run& run, int count) {
  // The last point starts no segment, so its entry is ignored: with 4 points, entries 0 to 2
  // count.
  for (int i = 0; i + 1 < count; ++i)
    if (bulgeWordAt(run, i) != 0) return true;
  return false;
}

void startCurve(int n) {
  Load_Curve(n);
  Curve_Record& rec = Current.curve.rec;
  rec.zero(0, yv::curve::kWords);
  // Must follow the zeroing, which would wipe the reset extents.
  rec.resetExtents(yv::curve::kExtents);
}

}  // namespace

namespace yv {

Dxf_Run_Made dxfMakeCurve(int kind, const Dxf_Curve_Run& run, int& status) {
  status = 0;
  // A count beyond the points held is cut to whole triples: 10 reals with count 5 give 3 points.
  const int count = std::clamp(run.count, 0, static_cast<int>(run.points.size() / 3));
  if (count < 2) {
    Last_Entity = {};
    return Dxf_Run_Made::kNothing;
  }
  const bool bulged = anyBulge(run, count);
  if (count == 2 && !bulged) {
    double ends[6];
    std::copy_n(run.points.begin(), 6, ends);
    int pair[2] = {};
    Last_Entity = {};
    Dxf_Add_Line(ends, pair, status);
    // A failed line also returns kNothing; only status tells it from a run that was too short.
    return status == 0 ? Dxf_Run_Made::kLine : Dxf_Run_Made::kNothing;
  }
  int full = 0, n = 0;
  New_Curve_Numbers(1, full, n);
  std::vector<int> numbers(count);
  // Starting from full lets one branch handle both failures, a missing number and an unstored
  // point.
  int failed = full;
  if (full == 0) Dxf_Store_Points(run.points.data(), numbers.data(), count, failed, kDefaultReach);
  if (failed != 0) {
    // No empty curve stays behind: its number is given up again.
    if (full == 0) Dxf_Drop_Curve(n);
    status = 1;
    Last_Entity = {};
    return Dxf_Run_Made::kNothing;
  }
  startCurve(n);
  Curve_Record& rec = Current.curve.rec;
  Join_Halves(rec.w[curve::kKind], kind, 0);
  for (int i = 0; i < 3; ++i) rec.setDbl(curve::kAngles + 2 * i, run.rotation[i]);
  Extents_Block box = rec.extents(curve::kExtents);
  int node = n + Chains.curveOffset;
  for (int j = 0; j < count; ++j) {
    const double* p = &run.points[3 * static_cast<std::size_t>(j)];
    Extend_Extents_3D(box.v, p[0], p[1], p[2]);
    Add_Curve_Ref_To_Point(numbers[j], n);
    // A point that ends an arc piece is written as the arc's end, with the
    // arc's bulge code after it.
    const int bulge = j > 0 ? bulgeWordAt(run, j - 1) : 0;
    // With a bulge on the first of three points the chain reads p0, p1 + kArcEndBase, bulge, p2.
    if (bulge != 0) {
      Append_Chain_Word(numbers[j] + curve_words::kArcEndBase, node);
      Append_Chain_Word(bulge, node);
    } else {
      Append_Chain_Word(numbers[j], node);
    }
  }
  // The box was widened as a separate block, so it has to be written back before Put_Curve.
  rec.setExtents(curve::kExtents, box);
  rec.w[curve::kLayer] = Current.attrLayerWord;
  rec.w[curve::kStyle] = std::max(Dxf_Style_Word(), 0);
  Last_Entity = {n, dxf_entity::kCurve};
  Put_Curve(n);
  return Dxf_Run_Made::kCurve;
}

void dxfAttachCurveAttributes(int pending) {
  if (Last_Entity.number == 0) return;
  int status = 0;
  // The holder's records win when both bits are set: 33 takes this branch.
  if ((pending & curve_flags::kHolderRecords) != 0) {
    Dxf_Copy_Drawing_NGA(Last_Entity.kind, Last_Entity.number, status);
  } else {
    Dxf_Xdata_As_NGA(pending & curve_flags::kAttributes, Last_Entity.kind, Last_Entity.number,
                     status);
  }
}

}  // namespace yv
