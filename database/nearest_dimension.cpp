// The dimension search of a pick: every shown dimension whose extents, seen
// in the view and widened by the pick size, hold the pick; the one with the
// smallest extents goes first.
#include <algorithm>
#include <cmath>
#include <utility>

#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/candidate_choice.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/nearest_entities.h"
#include "database/plane_dimension_search.h"
#include "database/records.h"
#include "database/visibility.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

constexpr int kAlwaysAsk = 999;
constexpr int kDrawingArea = 1;

struct Candidate {
  int dimension;
  float size;  // the extents' spans, each widened by the pick size
};

// True when the pick (u, v) lies inside the block's corners as seen in the
// view, widened by s on every side.
bool pickInExtents(const Extents_Block& b, double u, double v, double s) {
  if (b.v[0] < b.v[1]) return false;  // no extents stored
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (int corner = 0; corner < 8; ++corner) {
    double pu = 0, pv = 0;
    View_Project_Point(b.v[(corner & 1) ? 0 : 1], b.v[(corner & 2) ? 2 : 3],
                       b.v[(corner & 4) ? 4 : 5], pu, pv);
    lo[0] = std::min(lo[0], pu), hi[0] = std::max(hi[0], pu);
    lo[1] = std::min(lo[1], pv), hi[1] = std::max(hi[1], pv);
  }
  return u >= lo[0] - s && u <= hi[0] + s && v >= lo[1] - s && v <= hi[1] + s;
}

float extentsSize(const Extents_Block& b, double s) {
  return static_cast<float>((std::fabs(b.v[0] - b.v[1]) + s) + (std::fabs(b.v[2] - b.v[3]) + s) +
                            (std::fabs(b.v[4] - b.v[5]) + s));
}

}  // namespace

void yv::nearest::searchDimensions(int& found, double x, double y, double z, int& mode,
                                   int& candidates) {
  const double s = Drawing_Scale_Common.displaySize;
  const int leaveOut = found;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  Candidate list[pick::kMaxCandidates];
  int count = 0;
  int best = 0;
  float bestSize = 1.0e18f;
  int first = 0, last = 0;
  Kind_Number_Range(kDimensionClass, first, last);
  for (int n = std::max(first, 1); n <= last; ++n) {
    if (n == leaveOut || Is_Entity_Hidden(kDimensionClass, n) != 0) continue;
    Load_Dimension(n);
    const Extents_Block b = Current.dimension.rec.extents(dimension::kExtents);
    if (!pickInExtents(b, u, v, s)) continue;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    list[count] = Candidate{n, extentsSize(b, s)};
    if (list[count].size < bestSize) {
      bestSize = list[count].size;
      best = count;
    }
    ++count;
  }
  candidates = count;
  const int asked = mode;
  mode = nearest::kStatusFound;
  found = 0;
  if (asked == nearest::kCountOnly) {
    found = count;
    return;
  }
  if (count == 0) return;
  if (count == 1 && asked != kAlwaysAsk) {
    found = list[0].dimension;
    return;
  }
  std::swap(list[0], list[best]);
  int numbers[pick::kMaxCandidates];
  for (int i = 0; i < count; ++i) numbers[i] = list[i].dimension;
  bool cancelled = false;
  offerCandidates(kDimensionClass, numbers, count, nearest::kDimensionCountMessage, found,
                  cancelled);
  if (cancelled) mode = nearest::kStatusCancelled;
  if (found == 0 && !cancelled) Window_Message(pick::kNonePickedMessage);
  Select_Output_Area(kDrawingArea);
}

void Find_Nearest_Dimension(int& found, double x, double y, double z, int& mode) {
  int candidates = 0;
  nearest::searchDimensions(found, x, y, z, mode, candidates);
}
