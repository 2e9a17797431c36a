// The curve search of a pick: every shown curve whose stored extents, seen in
// the view and widened by three pick sizes, hold the pick (a curve without
// extents is always tried) is drawn in pick mode; the curves the drawer
// reports hit are the candidates, in number order.
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/curve_record.h"
#include "database/curve_search.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/nearest_entities.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"

using namespace yv;

namespace {

constexpr int kOutside = 1;

// False only when the curve's stored extents lie clear of the pick by more
// than three pick sizes.
bool extentsMayHold(int n, double u, double v) {
  Load_Curve(n);
  const Extents_Block box = Current.curve.rec.extents(curve::kExtents);
  double& size = Drawing_Scale_Common.displaySize;
  const double kept = size;
  size = kept * curve_search::kExtentsMarginFactor;
  const int where = Point_In_View_Extents(box.v, u, v);
  size = kept;
  return where != kOutside;
}

bool drawnThroughPick(int n, double u, double v) {
  Set_Pick_Drawing(1, u, v);
  Redraw_Curve(n, 0);
  const bool hit = Pick_Mode_Drawing.hit != 0;
  Set_Pick_Drawing(0, 0.0, 0.0);
  return hit;
}

// The curves under the pick into the candidate list from word 1; their
// number.
int collectCandidates(int leaveOut, double u, double v) {
  int count = 0;
  int first = 0, last = 0;
  Kind_Number_Range(kCurveClass, first, last);
  for (int n = first < 1 ? 1 : first; n <= last; ++n) {
    if (n == leaveOut || Is_Entity_Hidden(kCurveClass, n) != 0) continue;
    if (!extentsMayHold(n, u, v) || !drawnThroughPick(n, u, v)) continue;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    Pick_Candidate_List.w[++count] = entityWord(kCurveClass, n);
  }
  return count;
}

}  // namespace

void Find_Nearest_Curve_Counted(int& found, double x, double y, double z, int& mode,
                                int& candidates) {
  const int leaveOut = found;
  const int asked = mode;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  candidates = collectCandidates(leaveOut, u, v);
  mode = nearest::kStatusFound;
  found = 0;
  if (asked == curve_search::kCountOnly) {
    found = candidates;
    return;
  }
  if (candidates == 0) return;
  if (candidates == 1 && asked != curve_search::kAlwaysAsk) {
    found = Pick_Candidate_List.w[1] - kCurveWordBase;
    return;
  }
  for (int i = 1; i <= candidates; ++i) {
    int answer = 0;
    Flash_Candidate_Entities(Pick_Candidate_List.w, candidates, i, i, pick::kChoosePrompt, answer);
    if (answer == pick::kAccept) {
      found = Pick_Candidate_List.w[i] - kCurveWordBase;
      return;
    }
    if (answer >= pick::kCancelFrom) {
      mode = answer;
      return;
    }
  }
}

void Find_Nearest_Curve(int& found, double& x, double& y, double& z, int& mode) {
  int candidates = 0;
  Find_Nearest_Curve_Counted(found, x, y, z, mode, candidates);
}
