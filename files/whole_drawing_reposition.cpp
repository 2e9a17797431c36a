// A drawing just brought in placed on its sheet: the sheet frame of its
// settings applied to the view, the drawing moved to the frame's lower-left
// corner, the frame outline drawn, and its settings made the drawing's own.
#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "console/typed_input.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "files/loaded_settings.h"
#include "files/whole_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_state.h"
#include "graphics/rotated_box.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Frame_Outline_Offset_Record, Frame_Outline_Offset);

namespace {

using namespace yv::settings;
namespace rp = yv::reposition;

constexpr int kBox = 1, kCircle = 2;
constexpr int kOutlineStyle = 0, kStyleBack = -1;
// Frame values and the frame window: x max, x min, y max, y min.
constexpr int kXMax = 0, kXMin = 1, kYMax = 2, kYMin = 3;
// Circle values: centre x, centre y, radius, radius squared.
constexpr int kCentreX = 0, kCentreY = 1, kRadius = 2, kRadius2 = 3;
constexpr int kExtentsReals = 6;

int magnitude(int kind) { return std::abs(kind); }
// A kind that names neither a box nor a circle is no frame at all.
bool isFrame(int kind) { return magnitude(kind) == kBox || kind == kCircle; }

double tolerance() { return Drawing_Scale_Common.coincidenceTolerance; }

// The outline of the current frame state, moved by the outline offset.
void drawOutline() {
  const View_Window_Record& v = View_Window_State;
  const double ox = Frame_Outline_Offset.x, oy = Frame_Outline_Offset.y, tol = tolerance();
  if (magnitude(v.areaKind) == kBox) {
    int& kind = Drawing_Settings.w[kFrameKindWord];
    const int held = kind;
    kind = 0;
    Set_Line_Style(kOutlineStyle);
    Draw_Rotated_Box(v.areaRect[kXMin] + tol + ox, v.areaRect[kYMin] + tol + oy,
                     (v.areaRect[kXMax] - v.areaRect[kXMin]) - 2 * tol,
                     (v.areaRect[kYMax] - v.areaRect[kYMin]) - 2 * tol, 0.0, 1.0, 0.0);
    Set_Line_Style(kStyleBack);
    kind = held;
  } else if (v.areaKind == kCircle) {
    const double centre[3] = {v.circleCentre[0] + ox, v.circleCentre[1] + oy, 0.0};
    const double through[3] = {v.circleCentre[0] + v.circleRadius - tol + ox,
                               v.circleCentre[1] + oy, 0.0};
    Draw_Arc_Geometry(0, 2.0 * std::acos(-1.0), 1.0, centre, through, through, through, 0, 0, 1);
  }
}

// The frame of the loaded settings applied to the view (answer -1).
void applyLoadedFrame(int s) {
  auto& loaded = Drawing_Settings;
  View_Window_Record& v = View_Window_State;
  const int kind = loaded.w[kFrameKindWord];
  double* frame = &loaded.r[kRealFrame];
  double* box = &loaded.r[yv::counts::kRealModelExtents];
  v.areaKind = magnitude(kind) == kBox ? kind : kCircle;
  loaded.w[kAppliedFrameWord] = magnitude(kind);
  if (magnitude(kind) == kBox) {
    for (int i = 0; i < kFrameValues; ++i) {
      v.areaRect[i] = frame[i];
      box[i] = frame[i];
      if (s <= rp::kSubDrawingByView) loaded.r[kRealSheetBox + i] = frame[i];
    }
    box[4] = box[5] = 0.0;
    return;
  }
  if (s <= rp::kSubDrawingByView) {
    double x = frame[kCentreX], y = frame[kCentreY], z = 0.0;
    View_Transform_Point(x, y, z);
    const double r = frame[kRadius];
    box[kXMax] = x + r;
    box[kXMin] = x - r;
    box[kYMax] = y + r;
    box[kYMin] = y - r;
  }
  for (int i = 0; i < kFrameValues; ++i) v.areaRect[i] = box[i];
  v.circleCentre[0] = frame[kCentreX];
  v.circleCentre[1] = frame[kCentreY];
  v.circleRadius = frame[kRadius];
  v.circleRadius2 = frame[kRadius2];
}

// The lower-left corner of the frame window; without a frame that of the
// stored extents, the corner the other modes move to the origin (the world
// window's corner would be that of whatever view was shown before the
// caller set the sheet's view scale); the world window's when the extents
// are empty too.
void frameCorner(double& x, double& y) {
  const View_Window_Record& v = View_Window_State;
  const double* box = &Drawing_Settings.r[yv::counts::kRealModelExtents];
  if (magnitude(v.areaKind) == kBox || v.areaKind == kCircle) {
    x = v.areaRect[kXMin];
    y = v.areaRect[kYMin];
  } else if (std::isfinite(box[kXMin]) && std::isfinite(box[kYMin]) && box[kXMax] >= box[kXMin] &&
             box[kYMax] >= box[kYMin]) {
    x = box[kXMin];
    y = box[kYMin];
  } else {
    x = v.worldXMin;
    y = v.worldYMin;
  }
}

// Moves the drawing so that the lower-left corner of the stored extents
// lies at the origin. The loaded frame values and the extents move with it,
// so that the settings published afterwards describe the drawing where it
// now lies (a later save and load finds it at the origin again). Empty
// extents move nothing.
void moveToOrigin() {
  auto& loaded = Drawing_Settings;
  double* box = &loaded.r[yv::counts::kRealModelExtents];
  double d[3] = {0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    const double hi = box[2 * axis], lo = box[2 * axis + 1];
    if (std::isfinite(hi) && std::isfinite(lo) && hi >= lo) d[axis] = lo;
  }
  Transform_Whole_Drawing(d[0], d[1], d[2], 0.0, 0.0, 0.0, 0);
  if (box[0] >= box[1]) Shift_Extents(box, d[0], d[1], d[2], 0.0);
  double* frame = &loaded.r[kRealFrame];
  const int kind = loaded.w[kFrameKindWord];
  if (kind == kCircle) {
    frame[kCentreX] -= d[0];
    frame[kCentreY] -= d[1];
  } else if (magnitude(kind) == kBox) {
    frame[kXMax] -= d[0];
    frame[kXMin] -= d[0];
    frame[kYMax] -= d[1];
    frame[kYMin] -= d[1];
  }
  // The frame window starts at the origin.
  View_Window_Record& v = View_Window_State;
  if (magnitude(v.areaKind) == kBox || v.areaKind == kCircle) {
    v.areaRect[kXMax] -= v.areaRect[kXMin];
    v.areaRect[kXMin] = 0.0;
    v.areaRect[kYMax] -= v.areaRect[kYMin];
    v.areaRect[kYMin] = 0.0;
    if (v.areaKind == kCircle) v.circleCentre[0] = v.circleCentre[1] = v.circleRadius;
  }
}

bool unpublished(int word) {
  return std::find(std::begin(kUnpublishedWords), std::end(kUnpublishedWords), word) !=
         std::end(kUnpublishedWords);
}

bool frameValue(int real) { return real >= kRealFrame && real < kRealFrame + kFrameValues; }

// The loaded settings become the drawing's own. The model extents take in
// the stored ones rather than being replaced by them: entities the drawing
// already holds stay inside its extents. A drawing read without a frame (or
// whose frame was declined) leaves the drawing's own frame as it is.
void publish() {
  const auto& loaded = Drawing_Settings;
  const bool frame = loaded.w[kFrameKindWord] != 0;
  for (int i = kPublishedWordsFirst; i <= kPublishedWordsLast; ++i) {
    if (unpublished(i) || (!frame && (i == kFrameKindWord || i == kAppliedFrameWord))) continue;
    Drawing_Counts.w[i] = loaded.w[i];
  }
  double live[kExtentsReals];
  yv::getModelExtents(live);
  for (const Real_Range& range : kPublishedReals)
    for (int i = range.first; i <= range.last; ++i)
      if (frame || !frameValue(i)) Drawing_Counts.setReal(i, loaded.r[i]);
  const double* box = &loaded.r[yv::counts::kRealModelExtents];
  for (int axis = 0; axis < 3; ++axis) {
    live[2 * axis] = std::max(live[2 * axis], box[2 * axis]);
    live[2 * axis + 1] = std::min(live[2 * axis + 1], box[2 * axis + 1]);
  }
  yv::setModelExtents(live);
  if (frame) yv::frameFromSettings();
}

}  // namespace

namespace yv {

void frameToSettings() {
  const Defined_Area_Record& a = Defined_Area;
  Drawing_Counts.w[kFrameKindWord] = a.kind;
  Drawing_Counts.w[kAppliedFrameWord] = a.changed;
  const bool circle = magnitude(a.kind) == kCircle;
  const double values[kFrameValues] = {circle ? a.centreX : a.xMax, circle ? a.centreY : a.xMin,
                                       circle ? a.radius : a.yMax, circle ? a.radius2 : a.yMin};
  for (int i = 0; i < kFrameValues; ++i) Drawing_Counts.setReal(kRealFrame + i, values[i]);
}

void frameFromSettings() {
  Defined_Area_Record& a = Defined_Area;
  const int kind = Drawing_Counts.w[kFrameKindWord];
  a = Defined_Area_Record{};
  if (!isFrame(kind)) return;
  a.kind = kind;
  a.changed = Drawing_Counts.w[kAppliedFrameWord];
  double v[kFrameValues];
  for (int i = 0; i < kFrameValues; ++i) v[i] = Drawing_Counts.real(kRealFrame + i);
  if (kind == kCircle) {
    a.centreX = v[kCentreX];
    a.centreY = v[kCentreY];
    a.radius = v[kRadius];
    a.radius2 = v[kRadius2];
  } else {
    a.xMax = v[kXMax];
    a.xMin = v[kXMin];
    a.yMax = v[kYMax];
    a.yMin = v[kYMin];
  }
}

}  // namespace yv

void Reposition_Drawing(int mode, int& answer, int& state) {
  View_Window_Record& v = View_Window_State;
  if (mode == rp::kOutlineOnly) {
    drawOutline();
    state = v.areaKind;
    return;
  }
  const int s = mode == rp::kAfterStoredView ? 0 : std::abs(mode);
  Define_Area(yv::defined_area::kApplyWithoutAsking);
  auto& loaded = Drawing_Settings;
  int& kind = loaded.w[kFrameKindWord];
  if (!isFrame(kind)) kind = 0;
  if (kind != 0) {
    if (s != rp::kSubDrawing && s != rp::kSubDrawingByView) {
      answer = rp::kApply;
      if (mode != rp::kAfterStoredView && Refsym_Level() == 0 &&
          Ask_Yes_No(rp::kUseFrameQuestion, 1) == 0)
        answer = rp::kDrop;
    }
    if (answer == rp::kApply) {
      applyLoadedFrame(s);
    } else {
      v.areaKind = 0;
      if (answer == rp::kDrop) kind = 0;
    }
  }
  if (s == rp::kSubDrawingByView) {
    double x = 0, y = 0;
    frameCorner(x, y);
    Shift_View_Origin(x, y);
  }
  if (s < rp::kSubDrawingByView) moveToOrigin();
  Compute_View_Window();
  if (s == rp::kSubDrawing || s == rp::kSubDrawingByView) {
    Restore_Attributes();
    if (Print_View_Common.printerOutput == 0) drawOutline();
  }
  state = v.areaKind;
  publish();
}
