// The window and layers a viewport symbol shows, prepared before the
// drawing it names is opened by itself (a hot link, a file command) and
// applied once that drawing is loaded, so that it opens as the viewport
// shows it.
#include <algorithm>
#include <cmath>

#include "database/entities.h"
#include "database/extents.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/display_state.h"
#include "symbols/viewport_clip.h"

namespace {
namespace sym = yv::symbol;
constexpr int kClipWords = 30, kTextFactor = 28;
constexpr double kSmallest = 1e-6;
constexpr double kDegree = 3.14159265358979323846 / 180.0;
}  // namespace

void Prepare_Viewport_View(int n) {
  Viewport_Clip_State_Record& s = Viewport_Clip_State;
  Load_Symbol(n);
  const Symbol_Record r = Current.symbol.rec;
  if (Is_Curve_Reference(r.w[sym::kTie2])) {
    const double f = r.dbl(kTextFactor) > kSmallest ? r.dbl(kTextFactor) : 1.0;
    const double ex = r.dbl(sym::kWidthRatio) * f, ey = r.dbl(sym::kHeight) * f;
    const double px = r.dbl(sym::kPosition), py = r.dbl(sym::kPosition + 2);
    // Corners (x max, y max) and (x min, y min) of the referenced drawing.
    double corner[2][2] = {{(r.dbl(kClipWords) - px) / ex, (r.dbl(kClipWords + 4) - py) / ey},
                           {(r.dbl(kClipWords + 2) - px) / ex, (r.dbl(kClipWords + 6) - py) / ey}};
    const double angle = r.dbl(sym::kAngles);
    if (angle != 0.0) {
      const double c = std::cos(angle * kDegree), sn = std::sin(angle * kDegree);
      for (auto& p : corner) {
        const double x = p[0], y = p[1];
        p[0] = x * c + y * sn;
        p[1] = y * c - x * sn;
      }
    }
    double* w = s.preparedWindow;
    w[0] = std::max(corner[0][0], corner[1][0]), w[1] = std::min(corner[0][0], corner[1][0]);
    w[2] = std::max(corner[0][1], corner[1][1]), w[3] = std::min(corner[0][1], corner[1][1]);
    w[4] = 0.0, w[5] = 0.0;
    s.preparedPending = 1;
  }
  Read_Viewport_Layers(n, 0);
}

void Apply_Viewport_View() {
  Viewport_Clip_State_Record& s = Viewport_Clip_State;
  if (s.preparedPending != 0) {
    yv::setModelExtents(s.preparedWindow);
    s.viewFromExtents = 1;
    s.preparedPending = 0;
  }
  if (Viewport_Layer_Table.count <= 0) return;
  Display_State.layersChanged = 1;
  for (int i = 0; i < Viewport_Layer_Table.count; ++i) {
    const Viewport_Layer_Entry& e = Viewport_Layer_Table.entries[i];
    const int layer = Find_Layer(e.name.str(), 0);
    if (layer >= 1) Set_Layer_State(layer, e.state);
  }
}
