/*
 * Carries text strokes from the text's plane into model space and on to the pen, the snap-point
 * collector or the stroke-entity receiver. A segment is first cut against an optional clip
 * outline, and its visible pieces then go through the move and draw functions. The outline lives
 * in the shared plane point list and its row count in the shared drawing state, so both must be
 * set before segments are drawn and the list left alone until clipping ends.
 */
#include "symbols/text_pen_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/segment_polyline.h"
#include "display/snap_candidates.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "symbols/stroke_entities.h"

YV_ENGINE_RECORD(Text_Drawing_State_Record, Text_Drawing_State);

namespace {

constexpr double kSplitShare = 0.5;

void toModel(double& x, double& y, double& z) { Apply_Transform_8(x, y, z); }

bool clipping() { return Text_Drawing_State.clipRows > 0; }

// Pieces of the segment inside the clip outline, as parameter pairs along it.
std::vector<std::pair<double, double>> insidePieces(double x1, double y1, double x2, double y2) {
  const int rows = Text_Drawing_State.clipRows;
  // Rows count from 1 with three numbers each, so the list begins at element 3.
  const double* list = &Plane_Points_Common.xyz[3];
  std::vector<double> hits(2 * static_cast<std::size_t>(std::max(rows, 1)), 0.0);
  int found = 0;
  Intersect_Segment_Polyline(rows, list, x1, y1, x2, y2, hits.data(), found);
  // Both ends are always cut points, so a segment that meets no edge is still tested as one piece.
  std::vector<double> ts = {0.0, 1.0};
  const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  for (int i = 0; i < found && length2 > 0.0; ++i) {
    const double hx = hits[2 * static_cast<std::size_t>(i)] - x1;
    const double hy = hits[2 * static_cast<std::size_t>(i) + 1] - y1;
    // Projects the hit on the segment: from (0,0) to (10,0) a hit at (4,0) gives 40 / 100 = 0.4.
    // The loop condition keeps a zero-length segment from dividing by 0.
    ts.push_back(std::clamp((hx * dx + hy * dy) / length2, 0.0, 1.0));
  }
  std::sort(ts.begin(), ts.end());
  std::vector<std::pair<double, double>> pieces;
  for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
    // Hits at a corner or at a segment end can repeat a parameter; the empty piece between them is
    // dropped.
    if (ts[i + 1] - ts[i] <= 0.0) continue;
    // No cut lies between two neighbouring parameters, so the midpoint decides for the whole
    // piece.
    const double mid = (ts[i] + ts[i + 1]) / 2.0;
    int crossings = 0;
    if (Point_In_Plane_Outline(rows, x1 + mid * dx, y1 + mid * dy, crossings) == 1)
      pieces.emplace_back(ts[i], ts[i + 1]);
  }
  return pieces;
}

}  // namespace

bool Text_Snap_Collecting() { return Snap_Candidate_Collection.on != 0; }

void Offer_Snap_Point(double x, double y, double z) { Record_Snap_Candidate(x, y, z); }

void Text_Snap_Point(double x, double y, double z) {
  if (Snap_Candidate_Collection.strokeEndsOnly != 0) return;
  Text_Stroke_End(x, y, z);
}

void Text_Stroke_End(double x, double y, double z) {
  toModel(x, y, z);
  Offer_Snap_Point(x, y, z);
}

void Text_Move_To(double x, double y, double z) {
  toModel(x, y, z);
  // A nonzero return means the stroke-entity receiver took the point, which then reaches neither
  // the snap points nor the pen.
  if (Stroke_Entity_Move(x, y, z)) return;
  if (Text_Snap_Collecting()) Offer_Snap_Point(x, y, z);
  Move_To_3D(x, y, z);
}

void Text_Draw_To(double x, double y, double z) {
  toModel(x, y, z);
  if (Stroke_Entity_Draw(x, y, z)) return;
  if (Text_Snap_Collecting()) Offer_Snap_Point(x, y, z);
  Draw_To(x, y, z);
}

void Text_Draw_To_Flat(double x, double y, double /*z*/) {
  // The given z is ignored: the point is put at height 0 of the text's plane before the transform.
  double z = 0.0;
  toModel(x, y, z);
  if (Stroke_Entity_Draw(x, y, z)) return;
  if (Text_Snap_Collecting()) Offer_Snap_Point(x, y, z);
  Draw_To_3D(x, y, z);
}

void Text_Move_To_XYZ(double x, double y, double z) {
  toModel(x, y, z);
  if (Stroke_Entity_Move(x, y, z)) return;
  if (Text_Snap_Collecting()) Offer_Snap_Point(x, y, z);
  Move_To_XYZ(x, y, z);
}

void Draw_Text_Segment(double x1, double y1, double z1, double x2, double y2, double z2, int clip,
                       int& penUp) {
  if (Text_Drawing_State.trueTypeText != 0) return;
  if (clipping()) {
    const double length = std::fabs(x2 - x1) + std::fabs(y2 - y1);
    std::vector<std::pair<double, double>> pieces;
    // Only segments longer than the split size are cut at the outline; a shorter one is kept or
    // dropped whole by its midpoint.
    if (length > Text_Drawing_State.splitSize) {
      pieces = insidePieces(x1, y1, x2, y2);
    } else {
      int crossings = 0;
      if (Point_In_Plane_Outline(Text_Drawing_State.clipRows, (x1 + x2) / 2, (y1 + y2) / 2,
                                 crossings) == 1)
        pieces.emplace_back(0.0, 1.0);
    }
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    for (const auto& [a, b] : pieces) {
      // A piece starting at 0 with the pen down continues the previous stroke without a move. With
      // pieces 0-0.4 and 0.7-1, the pen draws to 0.4, moves to 0.7 and draws to the end.
      if (penUp != 0 || a > 0.0) Text_Move_To_XYZ(x1 + a * dx, y1 + a * dy, z1 + a * dz);
      Text_Draw_To_Flat(x1 + b * dx, y1 + b * dy, z1 + b * dz);
      penUp = 0;
    }
    // A piece that ends before the segment's end leaves the pen lifted.
    if (pieces.empty() || pieces.back().second < 1.0) penUp = 1;
    return;
  }
  // Window clipping of the pieces is the kernel's: its moves and draws cut
  // every segment to the output window.
  if (penUp != 0) Text_Move_To_XYZ(x1, y1, z1);
  // This is the one case where the end point keeps its own z; the flat draw replaces it with 0.
  if (Pen_State.colourCode < 1 && clip == 0)
    Text_Draw_To(x2, y2, z2);
  else
    Text_Draw_To_Flat(x2, y2, z2);
  penUp = 0;
}

void Set_Text_Clip_Outline(int count) {
  Text_Drawing_State_Record& s = Text_Drawing_State;
  s.clipRows = std::clamp(count, 0, yv::plane_points::kRows);
  // Dividing by the text scale brings the limit into the text's own units, with a scale of 0 taken
  // as 1. Size factor 2, drawing scale 10 and text scale 2 give 2 * 0.5 * 10 / 2 = 5, and 0.5 for
  // the small limit.
  const double e = Drawing_Scale_Common.sizeFactor * kSplitShare *
                   Drawing_Scale_Common.drawingScale / (s.textScale != 0.0 ? s.textScale : 1.0);
  s.splitSize = e;
  s.splitSmall = e / 10.0;
}

void Set_Text_Clip_Plane(int p) {
  if (p == 0) {
    Set_Text_Clip_Outline(0);
    return;
  }
  int count = 0, status = 0;
  Read_Plane_Points(p, yv::plane_outline::kWhole, count, Drawing_Scale_Common.displaySize, status);
  // If the outline can't be read the count becomes 0, so strokes are drawn unclipped rather than
  // hidden.
  Set_Text_Clip_Outline(status == 0 ? count : 0);
}
