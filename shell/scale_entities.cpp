// Edit > Scale/Shear: the points and symbols of a selection scaled about a
// base point along X, Y, Z or all three, or sheared along X; and the whole
// drawing scaled about the origin for a program. Lines, curves, circles,
// planes and dimensions follow their points.
#include "shell/scale_entities.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/point_input.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "display/entity_drawing.h"
#include "shell/scaled_points.h"
#include "shell/symbol_scaling.h"

namespace {

// The factors offered as the defaults of the next run.
struct Scale_Shear_Defaults_Record {
  double shear = 0.0;
  double scale = 1.0;
};

constexpr int kShear = 0, kScaleX = 1, kScaleY = 2, kScaleZ = 3, kUniform = 4;
constexpr int kModeMessageBase = 1157, kScalePrompt = 1161, kBasePointPrompt = 1162,
              kShearPrompt = 1165, kSelectPrompt = 825;
constexpr int kPointFilter = 1, kSymbolFilter = 75;
constexpr int kSelectionMade = 1, kPointCancelled = 3;
constexpr int kAllKinds = -1;
constexpr double kSmallestFactor = 1e-40;

}  // namespace

YV_ENGINE_RECORD(Scale_Shear_Defaults_Record, Scale_Shear_Defaults);

namespace {

// The factors of each axis that the mode scales.
yv::scaling::Axis_Factors modeFactors(int mode, double f) {
  yv::scaling::Axis_Factors a;
  if (mode == kScaleX || mode == kUniform) a.x = f;
  if (mode == kScaleY || mode == kUniform) a.y = f;
  if (mode == kScaleZ || mode == kUniform) a.z = f;
  return a;
}

// The shear or scale factor; false when the user cancelled. A scale factor
// too small to scale by is asked again.
bool askFactor(int mode, double& factor) {
  Scale_Shear_Defaults_Record& d = Scale_Shear_Defaults;
  int status = 0;
  if (mode == kShear) {
    Ask_Real(kShearPrompt, d.shear, factor, 0.0, 0.0, status);
    if (status != 0) return false;
    d.shear = factor;
    return true;
  }
  do {
    Ask_Real(kScalePrompt, d.scale, factor, 0.0, 0.0, status);
    if (status != 0) return false;
  } while (std::fabs(factor) < kSmallestFactor);
  d.scale = factor;
  return true;
}

// Every selected symbol changed by `change`, each with its undo record.
template <typename Change>
void changeSymbols(Change change) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    if (Entity_Passes_Filter(kSymbolFilter, n) != 0) continue;
    Load_Symbol(n);
    Put_Symbol_J(n, 2);
    change(Current.symbol.rec);
    Put_Symbol_J(n, 3);
  }
}

}  // namespace

void Scale_Entities_Command(int& mode) {
  if (mode >= kShear && mode <= kScaleZ) Window_Message(kModeMessageBase + mode);
  Window_Message(kSelectPrompt);
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kAllKinds, kSelectPrompt);
  End_Highlight(active);
  if (status != kSelectionMade) return;
  double factor = 1.0;
  if (!askFactor(mode, factor)) return;
  Journal_Step(0);
  Window_Message(kBasePointPrompt);
  int number = 0;
  double base[3] = {0, 0, 0};
  Get_Point(number, base[0], base[1], base[2], status);
  if (status >= kPointCancelled) return;
  const auto selected = [](int p) { return Entity_Passes_Filter(kPointFilter, p) == 0; };
  if (mode == kShear) {
    yv::shearPoints(base[1], factor, selected);
    changeSymbols([&](Symbol_Record& r) { Shear_Symbol_Record(r, base[1], factor); });
  } else {
    const yv::scaling::Axis_Factors f = modeFactors(mode, factor);
    yv::scalePoints(base, f, selected);
    changeSymbols([&](Symbol_Record& r) { Scale_Symbol_Record(r, base, f); });
  }
  Redraw_Picture();
}

void Scale_By_Factors(double& fx, double& fy, double& fz) {
  Journal_Step(0);
  const double origin[3] = {0, 0, 0};
  const yv::scaling::Axis_Factors f{fx, fy, fz};
  yv::scalePoints(origin, f, [](int) { return true; });
  changeSymbols([&](Symbol_Record& r) { Scale_Symbol_Record(r, origin, f); });
}
