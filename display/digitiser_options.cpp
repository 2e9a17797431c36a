// The digitiser options of the local-axes command: the digitising scale and
// the two-point calibration of the tablet.
#include <cmath>

#include "console/cursor_digitiser.h"
#include "console/digitiser_input.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "display/digitiser_options.h"
#include "geometry/plane_geometry.h"

namespace {

constexpr int kScaleMode = 5, kCalibrateMode = 6;
constexpr int kTabletPointMessage = 1335, kDrawingPointMessage = 1044;
constexpr int kTooCloseMessage = 193;
constexpr int kCancelKey = 4;
constexpr double kTurnLimit = 1e-6;

// The tablet's port is set up the first time an option needs it; false when
// it could not be (the failure was reported).
bool tabletReady() {
  if (Cursor_Digitiser_Block.port != 0) return true;
  int status = 0;
  Digitiser_Setup(status);
  return status == 0;
}

// One tablet point with the puck switched on for the read; false when the
// user ended it.
bool tabletPoint(int k, double& x, double& y) {
  Rubber_Band_Off();
  Prompt_Message(kTabletPointMessage + k);
  Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  const int was = c.active;
  c.active = 1;
  int outside = 0, key = 0;
  Read_Digitiser_Point(x, y, outside, key, 0);
  const bool ended = c.active == 0 || key == kCancelKey;
  c.active = was;
  if (ended) return false;
  Beep_If_Enabled();
  return true;
}

bool drawingPoint(int k, double& x, double& y) {
  double z = 0.0;
  int number = 0, flag = 0;
  Get_Point_Keyed(kDrawingPointMessage + k, x, y, z, number, flag);
  return number > 0;
}

}  // namespace

void Calibrate_Digitiser() {
  Cursor_Digitiser_Block_Record& c = Cursor_Digitiser_Block;
  c.level = yv::digitiser::kNotCalibrated;
  double tx[2] = {}, ty[2] = {}, dx[2] = {}, dy[2] = {};
  double tabletSine = 0, tabletCosine = 1, tabletLength = 0;
  double drawingSine = 0, drawingCosine = 1, drawingLength = 0;
  for (;;) {
    for (int k = 1; k <= 2; ++k) {
      if (!tabletPoint(k, tx[k - 1], ty[k - 1])) return;
      if (!drawingPoint(k, dx[k - 1], dy[k - 1])) return;
    }
    Unit_Direction_2D(tx[0], ty[0], tx[1], ty[1], tabletSine, tabletCosine, tabletLength);
    Unit_Direction_2D(dx[0], dy[0], dx[1], dy[1], drawingSine, drawingCosine, drawingLength);
    // Two tablet points at one place give no scale either.
    if (drawingLength >= yv::displaySize() && tabletLength > 0.0) break;
    Prompt_Message(kTooCloseMessage);
  }
  // The turn from the tablet direction to the drawing direction.
  c.sine = drawingSine * tabletCosine - drawingCosine * tabletSine;
  c.cosine = drawingCosine * tabletCosine + drawingSine * tabletSine;
  c.scale = drawingLength / tabletLength;
  c.level = std::abs(c.cosine - 1.0) >= kTurnLimit ? yv::digitiser::kShiftScaleTurn
                                                   : yv::digitiser::kShiftScale;
  c.tabletX = tx[0];
  c.tabletY = ty[0];
  c.drawingX = dx[0];
  c.drawingY = dy[0];
}

void Digitiser_Axes_Option(int mode) {
  if (mode != kScaleMode && mode != kCalibrateMode) return;
  if (!tabletReady()) return;
  if (mode == kScaleMode) {
    Cursor_Digitiser_Block.level = yv::digitiser::kScaleOnly;
    Set_Digitiser_Scale();
    return;
  }
  Calibrate_Digitiser();
}
