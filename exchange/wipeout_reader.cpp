// The WIPEOUT reader: the wiped-out area's boundary from the clip vertices
// in drawing units, drawn as a frame polyline and handed to the engine as
// a covering plane.
#include <cmath>
#include <string>

#include "exchange/block_definitions.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_converters.h"
#include "exchange/frame_polylines.h"
#include "exchange/hatch_boundary.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/later_readers.h"
#include "exchange/polyline_state.h"
#include "exchange/reader_frame.h"
#include "exchange/wipeout_reader.h"

namespace {

constexpr int kSkip = 2;
constexpr int kRectangle = 1;
constexpr int kFrameColour = 7, kContinuousStyle = 0;
constexpr int kPolylineKind = 6;
constexpr int kSolidPattern = -1;
constexpr const char* kFramesLayer = "WIPEOUT_FRAMES";
constexpr double kSamePoint = 1e-9;

// The clip vertices as the boundary's corners in pixel coordinates: a
// rectangle from its two corners, else the vertices as stored.
std::vector<adPoint> cornersOf(const adRasterRun& run) {
  if (run.cliptype != kRectangle) return run.clip;
  if (run.clip.size() < 2) return {};
  const adPoint a = run.clip[0], b = run.clip[1];
  return {{a.x, a.y, 0}, {a.x, b.y, 0}, {b.x, b.y, 0}, {b.x, a.y, 0}, {a.x, a.y, 0}};
}

// A pixel-coordinate corner in drawing units. Pixel rows count downwards
// from the top; the pixel vectors may be turned, so both of their
// components are taken.
void toDrawing(const adRasterRun& run, const double (&insertion)[3], const adPoint& c, double& x,
               double& y) {
  const double along = c.x + 0.5, up = 0.5 - c.y;
  x = insertion[0] + along * run.uvector.x + up * run.vvector.x;
  y = insertion[1] + along * run.uvector.y + up * run.vvector.y;
}

bool closedRow(const Rdwg_Clip_Row& row) {
  if (row.count < 2) return false;
  const std::size_t last = 2 * static_cast<std::size_t>(row.count - 1);
  return std::fabs(row.points[0] - row.points[last]) < kSamePoint &&
         std::fabs(row.points[1] - row.points[last + 1]) < kSamePoint;
}

// The plane takes the hatch state's words: a wipeout is a solid fill
// without the reals, pattern or line style a hatch read before it left.
void coveringHatchState() {
  Rdwg_Hatch_State_Record& h = Rdwg_Hatch;
  h.pattern = kSolidPattern;
  h.lineStyle = Rdwg_Resolved.style;
  h.angle = 0;
  h.spacing = 0;
  h.offsetRange = 0;
  h.reals[0] = h.reals[1] = h.reals[2] = 0;
}

}  // namespace

void rdwg_wipeout_frame(const Rdwg_Clip_Row& row) {
  yv::plainFrameWords();
  // A row already closed on its first point is not closed a second time.
  const int closing = closedRow(row) ? 0 : 1;
  const int vertices = row.count + closing;
  if (row.count < 2 || rdwg_vertices_alloc(vertices) == 0) return;
  Rdwg_Vertex_Array_Record& a = Rdwg_Vertices;
  for (int i = 0; i < vertices; ++i) {
    const std::size_t k = 2 * static_cast<std::size_t>(i % row.count);
    a.entries[static_cast<std::size_t>(i)] = {row.points[k], row.points[k + 1], 0, 0, 0, 0};
  }
  a.count = vertices;
  Rdwg_Polyline.segmentPosition = 0;
  const int previous = Rdwg_Resolved.layerIndex;
  rdwg_select_layer(rdwg_layer_index(kFramesLayer, Rdwg_Raster_State.wipeoutFrames != 0 ? 1 : 0));
  rdwg_resolve_colour(kFrameColour, kContinuousStyle);
  int kind = kPolylineKind, smoothing = 0, status = 0;
  Dxf_Curve(kind, smoothing, status);
  rdwg_select_layer(previous);
}

void rdwg_wipeout_points(std::vector<int>& numbers, int& count, int& pending) {
  numbers.clear();
  count = 0;
  pending = Rdwg_Entity_Words.pendingRecord;
  Rdwg_Entity_Words.pendingRecord = 0;
  if (Rdwg_Raster_State.clipRows.empty()) return;
  const Rdwg_Clip_Row& row = Rdwg_Raster_State.clipRows.back();
  const int stored = closedRow(row) ? row.count - 1 : row.count;
  for (int i = 0; i < stored; ++i) {
    const std::size_t k = 2 * static_cast<std::size_t>(i);
    Rdwg_Outputs.point[0] = row.points[k];
    Rdwg_Outputs.point[1] = row.points[k + 1];
    Rdwg_Outputs.point[2] = 0;
    int number = 0, status = 0, window = 0;
    Dxf_Point(number, status, window);
    if (status != 0) {
      numbers.clear();
      return;
    }
    numbers.push_back(number);
  }
  if (numbers.empty()) return;
  numbers.push_back(numbers.front());
  count = static_cast<int>(numbers.size());
}

int rdwg_read_wipeout(int& error) {
  int paper = 0;
  if (!yv::frame::start(paper)) return kSkip;
  adRasterRun run;
  if (!yv::frame::takeRun(adRasterGet, run)) return kSkip;
  rdwg_check_own_data();
  double insertion[3];
  yv::frame::takePoint(run.insertion, insertion);
  const std::vector<adPoint> corners = cornersOf(run);
  rdwg_clip_row_add(static_cast<int>(corners.size()));
  Rdwg_Clip_Row& row = Rdwg_Raster_State.clipRows.back();
  for (int i = 0; i < row.count; ++i) {
    const std::size_t k = 2 * static_cast<std::size_t>(i);
    toDrawing(run, insertion, corners[static_cast<std::size_t>(i)], row.points[k],
              row.points[k + 1]);
  }
  row.display = run.display & 0xff;
  row.frameLoaded = 0;
  yv::frame::end(paper);
  // The frame clears the entity's words for itself; the plane takes the
  // entity's own colour, line weight and data.
  const Rdwg_Entity_Words_Record words = Rdwg_Entity_Words;
  const double defaultWidth = Rdwg_Current_Item.base[3];
  rdwg_wipeout_frame(row);
  Rdwg_Entity_Words = words;
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  coveringHatchState();
  Rdwg_Current_Item.base[3] = 0;
  Dxf_Plane_From_Vertices(error);
  Rdwg_Current_Item.base[3] = defaultWidth;
  return 0;
}
