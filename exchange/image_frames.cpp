// The frame polyline of an IMAGE's clip boundary, on the layer that shows
// or hides image frames, and a rectangle made the last clip row's frame.
#include <string>

#include "exchange/block_definitions.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/frame_polylines.h"
#include "exchange/image_entities.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/raster_entities.h"

namespace {

constexpr int kPolylineKind = 6;
constexpr int kContinuousStyle = 0;
constexpr int kRectPoints = 5;

// The row's points offset by (x, y), and the first again, as the polyline
// vertex array; false when there is no room.
bool rowAsVertices(const Rdwg_Clip_Row& row, int count, double x, double y) {
  rdwg_vertices_free();
  if (rdwg_vertices_alloc(count + 1) == 0) return false;
  for (int i = 0; i <= count; ++i) {
    const int k = i < count ? i : 0;
    Rdwg_Vertex& v = Rdwg_Vertices.entries[static_cast<std::size_t>(i)];
    v = {};
    v.x = row.points[static_cast<std::size_t>(2 * k)] + x;
    v.y = row.points[static_cast<std::size_t>(2 * k + 1)] + y;
  }
  Rdwg_Vertices.count = count + 1;
  return true;
}

// The usable point count of a row (its count, as far as its points go).
int pointsOf(const Rdwg_Clip_Row& row) {
  const int held = static_cast<int>(row.points.size() / 2);
  return row.count < held ? row.count : held;
}

void drawPolyline() {
  int kind = kPolylineKind, smoothing = 0, status = 0;
  Dxf_Curve(kind, smoothing, status);
}

// The import's current layer, kept while a frame takes another.
struct Kept_Layer {
  int index, layer;
  std::string name;
};
Kept_Layer keepLayer() {
  const Rdwg_Resolved_Record& r = Rdwg_Resolved;
  return {r.layerIndex, r.layer, r.layerName};
}
void restoreLayer(const Kept_Layer& k) {
  Rdwg_Resolved.layerIndex = k.index;
  Rdwg_Resolved.layer = k.layer;
  Rdwg_Resolved.layerName = k.name;
}

}  // namespace

void rdwg_image_frame(const Rdwg_Clip_Row& row, double x, double y, int framesOn) {
  const int count = pointsOf(row);
  if (count < 2 || !rowAsVertices(row, count, x, y)) return;
  const Kept_Layer kept = keepLayer();
  const char* name = framesOn != 0 ? kImageFramesOnLayer : kImageClipLayer;
  const int state = framesOn != 0 ? 1 : 0;
  rdwg_image_frame_layer(name, state);
  rdwg_select_layer(rdwg_layer_index(name, state));
  yv::plainFrameWords();
  rdwg_resolve_colour(-1, kContinuousStyle);
  drawPolyline();
  restoreLayer(kept);
}

void rdwg_rect_frame(const double (&points)[10], int flag) {
  if (Rdwg_Raster_State.clipRows.empty()) return;
  Rdwg_Clip_Row& row = Rdwg_Raster_State.clipRows.back();
  row.points.assign(points, points + 2 * kRectPoints);
  row.count = kRectPoints;
  row.display = flag;
  row.frameLoaded = 1;
  Rdwg_Raster_State.imageFrames = 0;
  Rdwg_Traversal.modelSpaceList = 1;
  if (!rowAsVertices(row, kRectPoints - 1, 0.0, 0.0)) return;
  const Kept_Layer kept = keepLayer();
  yv::plainFrameWords();
  drawPolyline();
  restoreLayer(kept);
}
