// Planes and curves a KIRN program makes from the point numbers of a list.
#include <algorithm>
#include <vector>

#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/journalled_puts.h"
#include "database/new_curve_words.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "display/plane_words.h"
#include "graphics/pen_state.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_list_values.h"

namespace {
constexpr int kPlainPlane = 1;
constexpr int kTooFewPointsMessage = 63;
constexpr int kLowestDegree = 1, kHighestDegree = 9;
constexpr int kKindPolynomial = 4;
}  // namespace

void Kirn_Add_Plane(int& plane, int& list) {
  const std::vector<int> points = yv::kirn::listValues(list);
  if (points.empty()) return;
  Store_Plane_Record(points.data(), static_cast<int>(points.size()), 0, 0, plane, kPlainPlane);
  // Without a plane number there is nothing to finish, so the attribute and ending steps are
  // skipped.
  if (plane == 0) return;
  Restore_Attributes();
  End_Plane_Entity(plane, 0);
}

// Packs kind, degree and closing into the code that Kirn_Curve_Info takes apart again. Only
// polynomials carry the degree, in the tens: degree 3 gives 34 open and 35 closed, while a degree
// of 12 is first clamped to 9 and gives 94 or 95.
int Kirn_Curve_Code(int kind, int degree, int closed) {
  const int d = std::clamp(degree, kLowestDegree, kHighestDegree);
  const bool shut = closed != 0;
  switch (kind) {
    case 1: return shut ? 0 : -1;
    case 2: return 1;
    case 3: return shut ? 3 : 2;
    case kKindPolynomial: return 10 * d + (shut ? 5 : 4);
    case 5: return 6;
    case 6: return 65542;
    default: return -1;
  }
}

void Kirn_Add_Curve(int& list, int& kind, int& degree, int& closed, int& curve) {
  curve = 0;
  const int code = Kirn_Curve_Code(kind, degree, closed);
  const std::vector<int> points = yv::kirn::listValues(list);
  const int count = static_cast<int>(points.size());
  // For a polynomial, code / 10 is the degree, so degree 3 (34 or 35) needs 5 points; codes below
  // 10 divide to 0 and leave the minimum of 3.
  if (count < 3 || count < code / 10 + 2) {
    Show_Message(kTooFewPointsMessage);
    return;
  }
  int failed = 0, n = 0;
  New_Curve_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return;
  Load_Curve(n);
  Curve_Record& r = Current.curve.rec;
  r.zero(0, yv::curve::kWords);
  double box[6];
  Reset_Extents_3D(box);
  int node = Chains.curveOffset + n;
  for (int p : points) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Extend_Extents_3D(box, x, y, z);
    Add_Curve_Ref_To_Point(p, n);
    Append_Chain_Word(p, node);
  }
  // Current.curve is shared, so the point and chain calls in the loop may have left another curve
  // loaded; the writes below must land in curve n.
  if (Current.curve.numberLoaded != n) Load_Curve(n);
  yv::curve::setNewCurveWords(Current.curve.rec, 0);
  Current.curve.rec.w[yv::curve::kKind] = code;
  // Each double takes two words of the record, hence the step of 2.
  for (int k = 0; k < 6; ++k) Current.curve.rec.setDbl(yv::curve::kExtents + 2 * k, box[k]);
  Put_Curve_J(n, 0);
  Redraw_Curve(n, 0);
  curve = n;
}
