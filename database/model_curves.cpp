// Curves built by the model readers: the layer edit check, the next curve
// number and its chain for the reader's words, then the curve stored with
// the current pen and layer, journalled so that undo takes it away, and
// drawn.
#include "base/engine_reset.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/model_entities.h"
#include "database/new_curve_words.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"

namespace {

constexpr int kPointToPointOrder = -10;

int g_kindWord = 0;  // the kind word of the curve begun
int g_begun = 0;     // the curve number Begin_Model_Curve handed out, 0 none

}  // namespace

YV_ENGINE_RESET_HOOK([] { g_kindWord = g_begun = 0; });

void Begin_Model_Curve(int order, int& curve, int& chain) {
  g_kindWord = order == kPointToPointOrder ? yv::curve::kPointToPoint : 10 * order + 4;
  curve = chain = g_begun = 0;
  int declined = 0;
  Check_Layer_Edit_Allowed(1, declined);
  if (declined != 0) return;
  curve = Drawing_Counts.highest(yv::kCurveClass) + 1;
  chain = curve + Chains.curveOffset;
  g_begun = curve;
  Load_Curve(curve);
  Curve_Record& r = Current.curve.rec;
  r.zero(0, yv::curve::kWords);
  r.resetExtents(yv::curve::kExtents);
  yv::curve::setLocalAxesAngles(r);
}

void End_Model_Curve() {
  if (g_begun == 0) return;  // refused when it began
  int failed = 0, number = 0;
  New_Curve_Numbers(1, failed, number);
  g_begun = 0;
  if (failed != 0) return;
  if (Current.curve.numberLoaded != number) Load_Curve(number);
  yv::curve::setNewCurveWords(Current.curve.rec, g_kindWord);
  Put_Curve_J(number, 0);
  Redraw_Curve(number, 0);
}
