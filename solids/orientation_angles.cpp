// Edit > Change Orientation Angles: three values asked, then set as the
// orientation angles of every selected curve, circle, symbol (its rotation
// angles), plane and dimension, in one undo step.
#include "solids/orientation_angles.h"

#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"

namespace {

constexpr int kValuesPrompt = 1716, kSelectPrompt = 825;
constexpr int kSelectionOwner = 825;
constexpr int kAnyEntity = -1;
constexpr int kBeforeImage = 2, kChanged = 3;

// The three angles sit two indexes apart, not side by side: with `at` 10 they go to 10, 12 and 14.
// The indexes between are left as they were.
template <typename Rec>
void setAngles(Rec& r, int at, const double* a) {
  for (int i = 0; i < 3; ++i) r.setDbl(at + 2 * i, a[i]);
}

// One kind: load, before image, angles, journalled store.
struct Kind {
  int cls;
  void (*load)(int);
  void (*put)(int, int);
  void (*set)(const double*);
};

// The row order is the order in which the kinds are changed. Each setter works on the current
// record of its own class, so load must have run for the same entity first. The lambdas capture
// nothing, which lets them convert to plain function pointers.
const Kind kKinds[] = {
    {yv::kCurveClass, Load_Curve, Put_Curve_J,
     [](const double* a) { setAngles(Current.curve.rec, yv::curve::kAngles, a); }},
    {yv::kCircleClass, Load_Circle, Put_Circle_J,
     [](const double* a) { setAngles(Current.circle.rec, yv::circle::kAngles, a); }},
    {yv::kSymbolClass, Load_Symbol, Put_Symbol_J,
     [](const double* a) { setAngles(Current.symbol.rec, yv::symbol::kAngles, a); }},
    {yv::kPlaneClass, Load_Plane, Put_Plane_J,
     [](const double* a) { setAngles(Current.plane.rec, yv::plane::kAngles, a); }},
    {yv::kDimensionClass, Load_Dimension, Put_Dimension_J,
     [](const double* a) { setAngles(Current.dimension.rec, yv::dimension::kAngles, a); }},
};

}  // namespace

void Set_Orientation_Of_Selection() {
  double a[3] = {0, 0, 0};
  int status = 0;
  Prompt_Message(kValuesPrompt);
  Ask_XYZ_Dialog(0, a[0], a[1], a[2], status);
  // Leaving here needs no cleanup: no selection has begun and no journal step is open.
  if (status != 0) return;
  Prompt_Message(kSelectPrompt);
  int active = 0;
  status = 0;
  Begin_Selection(active, status, 0, kAnyEntity, kSelectionOwner);
  // Only status 1 goes on to the change; any other ends the highlight and leaves the drawing and
  // the journal untouched.
  if (status != 1) {
    End_Highlight(active);
    return;
  }
  // Called once, ahead of both loops, so that the changes of all five kinds share the step; inside
  // a loop it would be called per kind or entity.
  Journal_Step(0);
  for (const Kind& k : kKinds) {
    const int highest = Drawing_Counts.highest(k.cls);
    for (int n = 1; n <= highest; ++n) {
      // Free records read as hidden and are passed over.
      if (Entity_Passes_Filter(k.cls, n) != 0) continue;
      k.load(n);
      // The before image is put while the current record still holds the old angles. Putting it
      // after the setter would journal the new angles as the old state, and undo could not bring
      // the old ones back.
      k.put(n, kBeforeImage);
      k.set(a);
      k.put(n, kChanged);
    }
  }
  End_Highlight(active);
  Redraw_Picture();
}
