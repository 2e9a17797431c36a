// The device clip around the drawing of a viewport symbol: the symbol's
// own rectangle (words 30-37) or its boundary curve projected to the
// device, the viewport layers switched for its content, and the view
// window narrowed to a rectangle so that culling skips what lies outside.
#include <algorithm>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/device_primitives.h"
#include "graphics/view_window.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "symbols/symbol_services.h"
#include "symbols/viewport_clip.h"
#include "symbols/viewport_polygon.h"

namespace {

using namespace yv::viewport;
namespace sym = yv::symbol;

constexpr int kClipWords = 30;  // reals x, x, y, y (either order)
constexpr int kDeviceExtents = 48, kExtentsEnd = 60, kSavedWords = 8;

bool printing() { return Print_View_Common.printerOutput != 0; }

struct Box {
  double xLow, xHigh, yLow, yHigh;
};

// The clip rectangle of the symbol with each pair in order.
Box clipRectangle(const Symbol_Record& r) {
  const double x1 = r.dbl(kClipWords), x2 = r.dbl(kClipWords + 2);
  const double y1 = r.dbl(kClipWords + 4), y2 = r.dbl(kClipWords + 6);
  return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

void saveLayerStates() {
  std::vector<int>& saved = Viewport_Clip_State.savedLayerStates;
  const int count = std::min(Layer_Table.count, yv::layer::kMaxLayers);
  saved.assign(Layer_Table.state + 1, Layer_Table.state + 1 + std::max(count, 0));
}

// Gives back the states kept at the begin; layers the content added keep
// theirs.
void restoreLayerStates() {
  std::vector<int>& saved = Viewport_Clip_State.savedLayerStates;
  const int count = std::min(static_cast<int>(saved.size()), Layer_Table.count);
  for (int i = 1; i <= count; ++i) {
    if (Layer_Table.state[i] != saved[i - 1]) Set_Layer_State(i, saved[i - 1]);
  }
  saved.clear();
  Reference_Symbol_State.viewportLayers = 0;
}

// Writes the device rectangle of the symbol into its extents words, keeping
// what they held, and gives the two device corners.
void storeDeviceExtents(int n, const Box& b, int* corners) {
  World_To_Device(b.xLow, b.yLow, corners[0], corners[1]);
  World_To_Device(b.xHigh, b.yHigh, corners[2], corners[3]);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  for (int i = 0; i < 4; ++i) Viewport_Clip_State.savedExtents[i] = r.dbl(kDeviceExtents + 2 * i);
  r.setDbl(kDeviceExtents, std::max(corners[0], corners[2]));
  r.setDbl(kDeviceExtents + 2, std::min(corners[0], corners[2]));
  r.setDbl(kDeviceExtents + 4, std::max(corners[1], corners[3]));
  r.setDbl(kDeviceExtents + 6, std::min(corners[1], corners[3]));
  r.zero(kDeviceExtents + kSavedWords, kExtentsEnd);
  Put_Symbol(n);
}

void restoreDeviceExtents(int n) {
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  for (int i = 0; i < 4; ++i) r.setDbl(kDeviceExtents + 2 * i, Viewport_Clip_State.savedExtents[i]);
  r.zero(kDeviceExtents + kSavedWords, kExtentsEnd);
  Put_Symbol(n);
}

// The world window of the view as the device clip box shows it.
void windowFromDeviceBox() {
  const int* b = Viewport_Clip_State.deviceBox;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Device_To_World(b[0], b[1], x1, y1);
  Device_To_World(b[2], b[3], x2, y2);
  View_Window_Record& w = View_Window_State;
  w.worldXMin = std::min(x1, x2), w.worldXMax = std::max(x1, x2);
  w.worldYMin = std::min(y1, y2), w.worldYMax = std::max(y1, y2);
}

// Ends a begin that shows nothing: the symbol and the layers as they were.
void abandon(int n) {
  restoreDeviceExtents(n);
  restoreLayerStates();
  Viewport_Clip_State.clippingSymbol = 0;
}

}  // namespace

void Begin_Viewport_Clip(int n, int& nothing_visible) {
  Viewport_Clip_State_Record& s = Viewport_Clip_State;
  nothing_visible = 0;
  s.rectangleWindow = 0;
  // An inner viewport is drawn unclipped within the outer clip.
  if (s.clippingSymbol != 0) return;
  saveLayerStates();
  s.clippingSymbol = n;
  const int width = Current_Viewport_Rect.width, height = Current_Viewport_Rect.height;
  Read_Viewport_Layers(n, 1);
  const int symbolLayers = s.layersApplied;
  Load_Symbol(n);
  const Symbol_Record r = Current.symbol.rec;
  const int boundary = r.w[sym::kTie2];
  const bool rectangle = boundary == kRectangle;
  std::vector<int> polygon;
  if (!rectangle) {
    const int k = boundary - kCurveBase;
    Read_Curve_Viewport_Layers(k);
    s.layersApplied |= symbolLayers;  // either list switched layers
    polygon = yv::viewport::curvePolygon(k, height);
  }
  Reference_Symbol_State.viewportLayers = s.layersApplied;
  int* box = s.deviceBox;
  storeDeviceExtents(n, clipRectangle(r), box);
  if (!rectangle) {
    yv::viewport::closePolygon(polygon);
    // Distinct points: the closing one is the first again.
    if (static_cast<int>(polygon.size() / 2) - 1 < 3) nothing_visible = 1;
  } else if (!printing() && !Clip_Box_To_Window(box, width, height)) {
    nothing_visible = 1;
  }
  if (nothing_visible != 0) {
    abandon(n);
    return;
  }
  if (rectangle)
    Set_Clip_Rectangle(box[0], box[1], box[2], box[3]);
  else
    Set_Clip_Polygon(polygon.data(), static_cast<int>(polygon.size() / 2));
  ++s.clipDepth;
  s.clipSymbolNumber = n;
  if (rectangle) {
    s.rectangleWindow = 1;
    const View_Window_Record& w = View_Window_State;
    s.savedViewWindow[0] = w.worldXMin, s.savedViewWindow[1] = w.worldXMax;
    s.savedViewWindow[2] = w.worldYMin, s.savedViewWindow[3] = w.worldYMax;
    windowFromDeviceBox();
  }
  flush_polyline();
}

void Viewport_Content_Window() {
  // Now through the placement, so the window is in the content's terms.
  if (Viewport_Clip_State.rectangleWindow != 0) windowFromDeviceBox();
}

void End_Viewport_Clip(int n, int force) {
  Viewport_Clip_State_Record& s = Viewport_Clip_State;
  const bool clipping = n != 0 && n == s.clippingSymbol;
  if (!clipping && force != 1) return;
  restoreLayerStates();
  s.clipDepth = std::max(0, s.clipDepth - 1);
  // The lines still gathered into a polyline belong to the clipped content.
  flush_polyline();
  Clear_Clip_Region();
  // Forced, the end still gives the clipping symbol its extents back.
  const int owner = s.clippingSymbol;
  if (owner > 0 && owner <= Drawing_Counts.highest(yv::kSymbolClass)) restoreDeviceExtents(owner);
  if (s.rectangleWindow != 0) {
    View_Window_Record& w = View_Window_State;
    w.worldXMin = s.savedViewWindow[0], w.worldXMax = s.savedViewWindow[1];
    w.worldYMin = s.savedViewWindow[2], w.worldYMax = s.savedViewWindow[3];
    Compute_View_Window();
    s.rectangleWindow = 0;
  }
  s.clippingSymbol = 0;
}
