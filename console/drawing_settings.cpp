#include "console/drawing_settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/pending.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "database/entity_class.h"
#include "database/records.h"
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
    0.25, 0.35, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0, 0.0, 4.0, 0.13, 0.18, 0.0, 0.05, 0.09, 0.15,
    0.2,  0.3,  0.4, 0.53, 0.6, 0.8, 0.9, 1.06, 1.2, 1.4, 1.58, 2.11, 0.0, 0.0, 0.0, 0.0};

struct ScaleState {
  double scale = 1.0;
  double baseScale = 1.0;
  double ratio = 1.0;
  double displaySize = 1.0;
  double referenceSize = 1.0;
  std::array<double, 3> grid = {10.0, 10.0, 10.0};
  int unit = 1;
  int fineUnits = 0;
  double pixelSize = 0.25;
  double outputWidthScale = 1.0;
  std::array<int, kWidthCodes> deviceWidths{};
  std::array<int, kWidthCodes> deviceWidths2{};
};

ScaleState& st() {
  static ScaleState s;
  return s;
}

void setScaleAndFollowers(double newScale, int mode) {
  ScaleState& s = st();
  const double old = s.scale;
  s.scale = newScale;
  if (mode >= 0) {
    // The coordinate limit follows the scale (yv::coordinateLimit).
  }
  Set_Plot_Scale(s.scale);
  s.ratio = old != 0.0 ? s.scale / old : 1.0;
}

}  // namespace

void Set_Drawing_Scale(int mode, double value) {
  ScaleState& s = st();
  double newScale = s.scale;
  if (mode == 0 || mode == 1) {
    double answer = 0.0;
    int status = 0;
    const double factor = kUnitFactors[static_cast<std::size_t>(s.unit - 1)];
    Ask_Real(kScaleMessage, s.baseScale * factor, answer, s.baseScale * 1e-6, 1e6, status);
    if (status != 0) return;
    newScale = answer / factor;
    if (newScale <= 0.0) return;
    s.scale = s.baseScale;
    Rescale_Texts(newScale / s.baseScale);
  } else if (mode == 2) {
    newScale = value < 1e-6 ? 1.0 : value;
  } else if (mode == 3) {
    // Inside a reference symbol the value is the symbol drawing's own.
    newScale = Refsym_Level() != 0 ? value : value / kUnitFactors[static_cast<std::size_t>(s.unit - 1)];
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
    Ask_Real(kReferenceSizeAsked, s.referenceSize / s.ratio, size, s.baseScale * 1e-6, 1e6, status);
    if (status != 0) return;
    s.referenceSize = size;
  }
  s.displaySize *= s.ratio;
  if (mode >= 1) {
    Scale_Text_Height(s.scale / s.baseScale);
    for (double& g : s.grid) g *= s.ratio;
  }
  if (mode >= 2 && mode != 3) Update_Status_Line();
  s.baseScale = s.scale;
  Scale_Line_Styles(s.scale);
  s.ratio = 1.0;
}

void Set_Drawing_Scale_Value(double value) { Set_Drawing_Scale(2, value); }

void Scale_Line_Styles(double scale) {
  ScaleState& s = st();
  const double magnitude = std::fabs(scale);
  double r = s.baseScale != 0.0 ? magnitude / s.baseScale : 1.0;
  if (s.fineUnits == 1) r = std::max(r, 1.0);
  for (int code = 1; code <= kWidthCodes; ++code) {
    int w = 1;
    if (code != kNoWidthCode) {
      w = static_cast<int>(std::lround(kNominalWidths[static_cast<std::size_t>(code - 1)] / (s.pixelSize * r) *
                                       s.outputWidthScale));
      w = std::max(w, 1);
      if (code >= 3 && code <= 10 && magnitude <= s.baseScale) w = std::max(w, 2);
    }
    s.deviceWidths[static_cast<std::size_t>(code - 1)] = w;
    s.deviceWidths2[static_cast<std::size_t>(code - 1)] = w;
  }
}


void Change_Units(int newUnit, int refresh) {
  ScaleState& s = st();
  if (newUnit < 1 || newUnit > kUnits || Refsym_Level() != 0) return;
  const double ratio =
      kUnitFactors[static_cast<std::size_t>(s.unit - 1)] / kUnitFactors[static_cast<std::size_t>(newUnit - 1)];
  s.ratio = ratio;
  s.baseScale *= ratio;
  Scale_Text_Height(ratio);
  Set_Plot_Scale(s.baseScale);
  s.scale = s.baseScale;
  s.displaySize *= ratio;
  s.unit = newUnit;
  if (refresh < 1) {
    for (double& g : s.grid) g *= ratio;
    if (refresh == 0) Update_Status_Line();
  }
  Scale_Line_Styles(s.baseScale);
  s.ratio = 1.0;
}


void Apply_Text_Style() { YV_PENDING(); }

namespace yv {
double drawingScale() { return st().scale; }
double baseScale() { return st().baseScale; }
int currentUnit() { return st().unit; }
double unitFactor(int unit) {
  return unit >= 1 && unit <= kUnits ? kUnitFactors[static_cast<std::size_t>(unit - 1)] : 1.0;
}
std::string unitName(int unit) {
  const std::string names = messageText(kUnitNamesMessage);
  if (unit < 1 || unit > kUnits) return std::string(8, ' ');
  return names.substr(static_cast<std::size_t>((unit - 1) * 8), 8);
}
double displaySize() { return st().displaySize; }
double gridSpacing(int i) { return st().grid[static_cast<std::size_t>(i)]; }
int deviceLineWidth(int code) {
  return code >= 1 && code <= kWidthCodes ? st().deviceWidths[static_cast<std::size_t>(code - 1)] : 1;
}
void setPixelSize(double size) { st().pixelSize = size; }
void resetDrawingSettings() { st() = ScaleState{}; }
}  // namespace yv
