// A viewport of a layout as a reference symbol on layer "_MODEL_SPACE": the
// drawing it shows ("MODEL" or its layer-set drawing), placed and scaled so
// that the viewport's view centre lands on the viewport's centre, turned to
// the viewport's view, and clipped by its border or clipping entity.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/directories.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_names.h"
#include "geometry/local_axes.h"
#include "geometry/view_projection.h"
#include "symbols/symbol_record_store.h"

namespace {

namespace vp = yv::viewports;
namespace db = yv::dxf_blocks;

constexpr double kLeastRatio = 1e-6, kLargestRatio = 1e20;
constexpr double kAlongZ = 0.99;
constexpr double kGimbalLimit = 1e-9;
constexpr int kNewJournalled = 1, kCurrentAttributes = -1;
constexpr int kWindowWords = 30;
constexpr int kLayerPen = 1, kLayerStyle = 1, kLayerColour = 1, kOn = 1, kNoBackground = 0;
constexpr std::size_t kExtensionAt = 4;

// "_MODEL_SPACE" made (or set back to) pen 1, styles 1 and on; its number.
int modelSpaceLayer() {
  std::string name = vp::kModelSpaceLayer;
  int n = 0;
  Define_Layer(n, name, kLayerPen, kLayerStyle, kLayerColour, kOn, kNoBackground);
  return n;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The symbol's angles (about z, then x, then y, as the local axes take
// them: the turn is Rz(a1) Rx(a2) Ry(a3)) of the turn the view matrix gives
// the model; a plan view gives no turn at all.
void anglesOfTurn(const double (&m)[16], double (&angles)[3]) {
  const auto r = [&m](int row, int column) { return m[4 * row + column]; };
  const double sinX = std::clamp(r(2, 1), -1.0, 1.0);
  const double x = std::asin(sinX);
  double z = 0, y = 0;
  if (std::cos(x) > kGimbalLimit) {
    z = std::atan2(-r(0, 1), r(1, 1));
    y = std::atan2(-r(2, 0), r(2, 2));
  } else {
    z = std::atan2(r(1, 0), r(0, 0));
  }
  angles[0] = degrees(z);
  angles[1] = degrees(x);
  angles[2] = degrees(y);
}

}  // namespace

void yv::viewports::upVector(const double (&d)[3], double (&up)[3]) {
  const bool alongZ =
      std::fabs(d[2]) > kAlongZ && std::fabs(d[0]) <= kAlongZ && std::fabs(d[1]) <= kAlongZ;
  up[0] = 0;
  up[1] = alongZ ? 1 : 0;
  up[2] = alongZ ? 0 : 1;
}

void Dxf_Viewport_Frame(int i, double (&point)[3], double (&scale)[3], double (&angles)[3],
                        int& failed) {
  failed = 1;
  const Dxf_Viewport_Entry* e = vp::entry(i);
  if (e == nullptr || e->height == 0) return;
  const double ratio = e->viewHeight / e->height;
  if (!(ratio >= kLeastRatio && ratio <= kLargestRatio)) return;
  failed = 0;
  const double s = 1.0 / ratio;
  scale[0] = scale[1] = scale[2] = s;
  point[0] = e->centre[0] - s * e->viewCentre[0];
  point[1] = e->centre[1] - s * e->viewCentre[1];
  point[2] = e->centre[2];
  double up[3];
  vp::upVector(e->direction, up);
  double matrix[16];
  double distance = 0;
  Build_View_Matrix(e->direction[0], e->direction[1], e->direction[2], 0, 0, 0, up[0], up[1], up[2],
                    matrix, distance);
  anglesOfTurn(matrix, angles);
  angles[0] += degrees(e->twist);
  // The view target, turned as the symbol is, is what the symbol's point
  // must move by so that the target lies where the view centre says.
  double t[3] = {e->target[0], e->target[1], e->target[2]};
  if (t[0] != 0 || t[1] != 0 || t[2] != 0) {
    Set_Local_Axes(0, 0, 0, angles[0], angles[1], angles[2], nullptr, yv::kAxesFromAngles);
    Local_To_World(t[0], t[1], t[2]);
    Save_Local_Axes(2);
    yv::resetLocalAxes();
  }
  for (int k = 0; k < 3; ++k) point[k] -= s * t[k];
}

void Dxf_Viewport_Name(int i, std::string& name) {
  const Dxf_Viewport_Entry* e = vp::entry(i);
  std::string drawing = vp::kModelName;
  std::string store = Dxf_Import_Names.storeName;
  if (e != nullptr && Dxf_Import_State.oneSubdrawing == 0 && e->frozenCount > 0)
    Dxf_Layer_Set_Name(store, drawing, i);
  store = yv::workDir() + store;
  if (store.size() >= kExtensionAt && store[store.size() - kExtensionAt] == '.')
    store.resize(store.size() - kExtensionAt);
  name = store + "|" + drawing;
}

void Dxf_Viewport_Window(int i, int symbol) {
  const Dxf_Viewport_Entry* e = vp::entry(i);
  if (e == nullptr || symbol <= 0) return;
  Load_Symbol(symbol);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kTie2] = e->clipEntity != 0 ? e->clipEntity : vp::kNoClip;
  const double x1 = e->centre[0] - e->width / 2, y1 = e->centre[1] - e->height / 2;
  r.setDbl(kWindowWords, x1);
  r.setDbl(kWindowWords + 2, x1 + e->width);
  r.setDbl(kWindowWords + 4, y1);
  r.setDbl(kWindowWords + 6, y1 + e->height);
  Put_Symbol(symbol);
}

void Dxf_Viewport_Symbol(int i) {
  double point[3]{}, scale[3]{}, angles[3]{};
  int failed = 0;
  Dxf_Viewport_Frame(i, point, scale, angles, failed);
  if (failed != 0) return;
  std::string name;
  Dxf_Viewport_Name(i, name);
  const int layer = modelSpaceLayer();
  const int keptLayer = Current_Layer();
  yv::dxfTakeAttributes(layer, kLayerPen, 0, 0);
  Set_Current_Layer(layer);
  Set_Pen_And_Style(kLayerPen, kLayerStyle);
  int n = 0;
  Store_Symbol_Record(n, name, point[0], point[1], point[2], scale[0], scale[1], scale[2],
                      angles[0], angles[1], angles[2], kCurrentAttributes, db::kReferenceCode,
                      kNewJournalled, db::kOwnPenMode);
  Set_Current_Layer(keptLayer);
  if (n <= 0) return;
  double largest = std::max({scale[0], scale[1], scale[2]});
  Dxf_Set_Symbol_Scale(n, largest);
  Last_Entity = {n, yv::dxf_entity::kSymbol};
  Dxf_Viewport_Window(i, n);
}
