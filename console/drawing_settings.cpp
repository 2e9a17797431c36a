#include "console/drawing_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/engine_reset.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "output/output_pass.h"
#include "symbols/symbol_services.h"
#include "graphics/view_window.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"

namespace {

constexpr int kUnits = 5;
constexpr std::array<double, kUnits> kUnitFactors = {1.0, 1000.0, 25.4, 304.8, 25.4};
constexpr int kUnitNamesMessage = 1093;
constexpr int kScaleMessage = 1013;
constexpr int kReferenceSizeShown = 3653;
constexpr int kReferenceSizeAsked = 3655;
constexpr int kWidthCodes = 32;
constexpr int kNoWidthCode = 9;

// Nominal widths of the line-thickness codes 1 to 32 (code 9: none).
constexpr std::array<double, kWidthCodes> kNominalWidths = {
    0.25, 0.35, 0.5, 0.7,  1.0, 1.5, 2.0, 3.0,  0.0, 4.0, 0.13, 0.18, 0.0, 0.05, 0.09, 0.15,
    0.2,  0.3,  0.4, 0.53, 0.6, 0.8, 0.9, 1.06, 1.2, 1.4, 1.58, 2.11, 0.0, 0.0,  0.0,  0.0};

// The scale, base scale, display size and unit live in Drawing_Scale_Common
// and the grid spacing in the counts block (reals 46 to 48), which the
// drawing files keep; only the working values of the command stay here.
struct ScaleState {
  double ratio = 1.0;
  double referenceSize = 1.0;
  int fineUnits = 0;
  double pixelSize = 0.25;
  std::array<int, kWidthCodes> deviceWidths{};
  std::array<int, kWidthCodes> deviceWidths2{};
};

ScaleState& st() {
  static ScaleState s;
  return s;
}

constexpr int kGridReals = 3;
constexpr double kNewGridSpacing = 10.0;

Drawing_Scale_Common_Record& shared() { return Drawing_Scale_Common; }

double unitFactorOf(int unit) {
  return unit >= 1 && unit <= kUnits ? kUnitFactors[static_cast<std::size_t>(unit - 1)] : 1.0;
}

void setDisplaySize(double size) {
  shared().displaySize = size;
  shared().twiceDisplaySize = 2.0 * size;
}

void scaleGrid(double ratio) {
  for (int i = 0; i < kGridReals; ++i) {
    const int k = yv::counts::kRealGridX + i;
    Drawing_Counts.setReal(k, Drawing_Counts.real(k) * ratio);
  }
}

void setScaleAndFollowers(double newScale, int mode) {
  ScaleState& s = st();
  const double old = shared().drawingScale;
  shared().drawingScale = newScale;
  if (mode >= 0) {
    // The coordinate limit follows the scale (yv::coordinateLimit).
  }
  Set_Plot_Scale(newScale);
  s.ratio = old != 0.0 ? newScale / old : 1.0;
}

}  // namespace

void Set_Drawing_Scale(int mode, double value) {
  ScaleState& s = st();
  Drawing_Scale_Common_Record& d = shared();
  const double factor = unitFactorOf(d.unitIndex);
  double newScale = d.drawingScale;
  if (mode == 0 || mode == 1) {
    double answer = 0.0;
    int status = 0;
    Ask_Real(kScaleMessage, d.baseScale * factor, answer, d.baseScale * 1e-6, 1e6, status);
    if (status != 0) return;
    newScale = answer / factor;
    if (newScale <= 0.0) return;
    d.drawingScale = d.baseScale;
    Rescale_Texts(newScale / d.baseScale);
  } else if (mode == 2) {
    newScale = value < 1e-6 ? 1.0 : value;
  } else if (mode == 3) {
    // Inside a reference symbol the value is the symbol drawing's own.
    newScale = Refsym_Level() != 0 ? value : value / factor;
    if (newScale < 1e-6) newScale = 1.0;
  } else if (mode < 0) {
    newScale = value != 0.0 ? 1.0 / s.pixelSize / value : 1.0;
  }
  setScaleAndFollowers(newScale, mode);
  if (mode == 1 && s.ratio != 1.0 && s.referenceSize != 1.0) {
    Open_Message_Window();
    Show_Message_Real(kReferenceSizeShown, s.referenceSize);
    double size = 0.0;
    int status = 0;
    Ask_Real(kReferenceSizeAsked, s.referenceSize / s.ratio, size, d.baseScale * 1e-6, 1e6, status);
    if (status != 0) return;
    s.referenceSize = size;
  }
  setDisplaySize(d.displaySize * s.ratio);
  if (mode >= 1) {
    Scale_Text_Height(d.drawingScale / d.baseScale);
    scaleGrid(s.ratio);
  }
  if (mode >= 2 && mode != 3) Update_Status_Line();
  d.baseScale = d.drawingScale;
  Scale_Line_Styles(d.drawingScale);
  s.ratio = 1.0;
}

void Set_Drawing_Scale_Value(double value) { Set_Drawing_Scale(2, value); }

void Scale_Line_Styles(double scale) {
  ScaleState& s = st();
  const double magnitude = std::fabs(scale);
  const double base = shared().baseScale;
  double r = base != 0.0 ? magnitude / base : 1.0;
  if (s.fineUnits == 1) r = std::max(r, 1.0);
  for (int code = 1; code <= kWidthCodes; ++code) {
    int w = 1;
    if (code != kNoWidthCode) {
      w = static_cast<int>(std::lround(kNominalWidths[static_cast<std::size_t>(code - 1)] /
                                       (s.pixelSize * r) * Output_Width_Scale));
      w = std::max(w, 1);
      if (code >= 3 && code <= 10 && magnitude <= base) w = std::max(w, 2);
    }
    s.deviceWidths[static_cast<std::size_t>(code - 1)] = w;
    s.deviceWidths2[static_cast<std::size_t>(code - 1)] = w;
  }
}

void Change_Units(int newUnit, int refresh) {
  ScaleState& s = st();
  Drawing_Scale_Common_Record& d = shared();
  if (newUnit < 1 || newUnit > kUnits || Refsym_Level() != 0) return;
  const double ratio = unitFactorOf(d.unitIndex) / unitFactorOf(newUnit);
  s.ratio = ratio;
  d.baseScale *= ratio;
  Scale_Text_Height(ratio);
  Set_Plot_Scale(d.baseScale);
  d.drawingScale = d.baseScale;
  setDisplaySize(d.displaySize * ratio);
  d.unitIndex = newUnit;
  Drawing_Counts.stateWord(yv::counts::kStateUnitIndex) = newUnit;
  if (refresh < 1) {
    scaleGrid(ratio);
    if (refresh == 0) Update_Status_Line();
  }
  Scale_Line_Styles(d.baseScale);
  s.ratio = 1.0;
}

namespace yv {
double drawingScale() { return shared().drawingScale; }
double baseScale() { return shared().baseScale; }
int currentUnit() { return shared().unitIndex; }
double unitFactor(int unit) { return unitFactorOf(unit); }
std::string unitName(int unit) {
  const std::string names = messageText(kUnitNamesMessage);
  if (unit < 1 || unit > kUnits) return std::string(8, ' ');
  return names.substr(static_cast<std::size_t>((unit - 1) * 8), 8);
}
double displaySize() { return shared().displaySize; }
double gridSpacing(int i) { return Drawing_Counts.real(counts::kRealGridX + i); }
int deviceLineWidth(int code) {
  return code >= 1 && code <= kWidthCodes ? st().deviceWidths[static_cast<std::size_t>(code - 1)]
                                          : 1;
}
void setPixelSize(double size) { st().pixelSize = size; }
double pixelSize() { return st().pixelSize; }
void resetDrawingSettings() {
  st() = ScaleState{};
  Drawing_Scale_Common_Record& d = shared();
  d.drawingScale = d.baseScale = 1.0;
  d.unitIndex = 1;
  setDisplaySize(kNewDisplaySize);
  Drawing_Counts.stateWord(counts::kStateUnitIndex) = 1;
  for (int i = 0; i < kGridReals; ++i)
    Drawing_Counts.setReal(counts::kRealGridX + i, kNewGridSpacing);
}
YV_ENGINE_RESET_HOOK(resetDrawingSettings);
}  // namespace yv
