/*
 * Reads the drawing's header at the start of an import pass and settles the translation offset at
 * its end, with Dxf_Header_Step carrying the values between the two. Dxf_Header turns a current
 * point away from the origin into a negated offset and keeps the point itself, then keeps limits
 * and extents from the header. Dxf_Apply_Offset later stores that kept point or, when there was
 * none, may work out an offset from the kept extents, so it has to run after Dxf_Header.
 */
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "database/records.h"
#include "display/display_factor.h"
#include "display/local_axes_command.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_settings.h"

YV_ENGINE_RECORD(Dxf_Header_Step_Record, Dxf_Header_Step);

namespace {

constexpr int kReadingHeaderMessage = 2433;
constexpr double kOffsetAbove = 1.0;
constexpr double kFarAway = 10000.0;
constexpr double kBigStepAbove = 1e6;
constexpr double kStep = 1000.0, kBigStep = 10000.0;
constexpr int kDecimalPlaces = 4;

// The paper limits themselves keep their old numbers, so they count only while paperLimitsGiven is
// 1.
void clearKept() {
  Dxf_Header_Step_Record& s = Dxf_Header_Step;
  for (int i = 0; i < 3; ++i) s.extMin[i] = s.extMax[i] = 0;
  for (double& v : s.limits) v = 0;
  s.limitsGiven = 0;
  s.paperLimitsGiven = 0;
}

// A coordinate cut toward zero to a multiple of the step (10000 when its
// magnitude exceeds 1e6, else 1000).
double cutToStep(double v) {
  // The larger step starts only above 1e6: 1234567 becomes 1230000, while -12345 becomes -12000,
  // toward zero and not down to -13000.
  const double step = std::fabs(v) > kBigStepAbove ? kBigStep : kStep;
  return std::trunc(v / step) * step;
}

}  // namespace

bool yv::dxf::takeOffsetFromCurrentPoint() {
  Dxf_Header_Step_Record& s = Dxf_Header_Step;
  const double p[3] = {Current.pointX, Current.pointY, Current.pointZ};
  const bool far = std::fabs(p[0]) > kOffsetAbove || std::fabs(p[1]) > kOffsetAbove ||
                   std::fabs(p[2]) > kOffsetAbove;
  s.offsetFlag = far ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    s.basePoint[i] = far ? p[i] : 0;
    s.offset[i] = far ? -p[i] : 0;
  }
  return far;
}

void Set_Dxf_Offset() {
  if (yv::dxf::takeOffsetFromCurrentPoint()) Store_Dxf_Offset(Dxf_Header_Step.offset);
}

void Store_Dxf_Offset(const double (&offset)[3]) {
  for (int i = 0; i < 3; ++i) Current.further[i] = offset[i];
  int changed = 0;
  Local_Axes_Command(yv::local_axes_command::kPermanentUnasked, changed);
}

void Dxf_Header(int& status) {
  Dxf_Header_Step_Record& s = Dxf_Header_Step;
  status = 0;
  // A reference's pass keeps the main drawing's header values and offset.
  s.xrefPass = Dxf_Import_State.xrefTranslating != 0 ? 1 : 0;
  Set_Dxf_Offset();
  Put_Dxf_Message(kReadingHeaderMessage);
  clearKept();
  Dwg_Header_Values h;
  rdwg_read_header(h);
  // The drawing's decimal places are always 4 (the header's value is not used).
  h.values16[1] = kDecimalPlaces;
  if (s.xrefPass == 0) {
    s.header = h;
    if (h.limitsGiven != 0) {
      s.limits[0] = h.limMin[0];
      s.limits[1] = h.limMin[1];
      s.limits[2] = h.limMax[0];
      s.limits[3] = h.limMax[1];
      s.limitsGiven = 1;
    }
    if (h.paperLimitsGiven != 0) {
      s.paperLimits[0] = h.pLimMin[0];
      s.paperLimits[1] = h.pLimMin[1];
      s.paperLimits[2] = h.pLimMax[0];
      s.paperLimits[3] = h.pLimMax[1];
      s.paperLimitsGiven = 1;
    }
  }
  // Extents with a minimum above the maximum in x or y are not taken, nor are those of an import
  // into a drawing that already has content. The zeros from clearKept then remain, and
  // Dxf_Apply_Offset finds nothing far away.
  const bool inverted = h.extMin[0] > h.extMax[0] || h.extMin[1] > h.extMax[1];
  if (!inverted && Is_Drawing_Empty() == 1) {
    for (int i = 0; i < 3; ++i) {
      s.extMin[i] = h.extMin[i];
      s.extMax[i] = h.extMax[i];
    }
  }
  const double factor[2] = {1.0, 1.0};
  Dxf_Display_Factor(factor);
}

void Dxf_Apply_Offset() {
  Dxf_Header_Step_Record& s = Dxf_Header_Step;
  // The kept base point goes before any offset from the extents, and clearing the flag keeps it
  // from being stored twice.
  if (s.offsetFlag != 0) {
    Store_Dxf_Offset(s.basePoint);
    s.offsetFlag = 0;
    return;
  }
  if (Dxf_Import_Settings.useOffset == 0 || s.xrefPass != 0) return;
  // Only x and y decide, and the whole extent must lie beyond the bound on one side; a drawing
  // that reaches back within 10000 on both axes stays where it is.
  const bool far = s.extMax[0] < -kFarAway || s.extMax[1] < -kFarAway || s.extMin[0] > kFarAway ||
                   s.extMin[1] > kFarAway;
  if (!far) return;
  // A minimum corner of 25300, 4200, 0 gives the offset 25000, 4000, 0.
  const double offset[3] = {cutToStep(s.extMin[0]), cutToStep(s.extMin[1]), cutToStep(s.extMin[2])};
  Store_Dxf_Offset(offset);
}

void Dxf_Display_Factor(const double (&values)[2]) {
  Set_Display_Factor(values[0]);
  Set_Drawing_Scale(2, 1.0);
}
