// The drawing's extents in the current view, as a fit shows them: every
// point (lines come with their points) and the stored extents of circles,
// curves, planes, symbols and dimensions.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/drawing_counts.h"
#include "database/bitmap_symbol_record.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extent_widening.h"
#include "database/extents.h"
#include "database/model_extents_batch.h"
#include "database/plane_record.h"
#include "database/points_in_use.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/zoom_pan.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/view_window.h"

namespace {

using yv::zoom::kEntityExtentsFrom;

// How an entity class is read for its extents.
struct Entity_Kind {
  int cls;
  void (*load)(int);
  const std::int32_t* (*words)();
  int recordWord;  // the word that says the entity is in use
  bool positive;   // in use when above 0 (else when not negative)
  int extents;     // first word of the stored extents
  // The kind code the visibility test is asked with: for symbols every
  // kind of them (texts, pictures, reference symbols), not the texts alone.
  int hiddenCode;
};

const Entity_Kind kKinds[] = {
    {yv::kCircleClass, Load_Circle, []() -> const std::int32_t* { return Current.circle.rec.w; },
     yv::circle::kCentre, true, yv::circle::kExtents, yv::kCircleClass},
    {yv::kCurveClass, Load_Curve, []() -> const std::int32_t* { return Current.curve.rec.w; },
     yv::curve::kStyle, false, yv::curve::kExtents, yv::kCurveClass},
    {yv::kPlaneClass, Load_Plane, []() -> const std::int32_t* { return Current.plane.rec.w; },
     yv::plane::kStyle, false, yv::plane::kExtents, yv::kPlaneClass},
    {yv::kSymbolClass, Load_Symbol, []() -> const std::int32_t* { return Current.symbol.rec.w; },
     yv::symbol::kCode, true, yv::symbol::kExtents, yv::visibility::kAnySymbol},
    {yv::kDimensionClass, Load_Dimension,
     []() -> const std::int32_t* { return Current.dimension.rec.w; }, yv::dimension::kFirstPoint,
     true, yv::dimension::kExtents, yv::kDimensionClass},
};

void readBlock(const std::int32_t* words, int first, double* block) {
  std::memcpy(block, words + first, 6 * sizeof(double));
}

void extendByPoint(double* box, double x, double y, double z) {
  Extend_Model_Extents(x, y, z);
  View_Transform_Point(x, y, z);
  Extend_Extents_3D(box, x, y, z);
}

void extendByBlock(double* box, const double* block) {
  Merge_Model_Extents(block);
  double view[6];
  View_Box_Extents_3D(block, view);
  if (view[0] < view[1]) return;
  Extend_Extents_3D(box, view[0], view[2], view[4]);
  Extend_Extents_3D(box, view[1], view[3], view[5]);
}

// The extents block of the run's points in use (maxima -inf and minima
// +inf when there are none), in registers for the run's loop.
void runBlock(const yv::points_in_use::Run& run, double* block) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double b[6] = {-kInf, kInf, -kInf, kInf, -kInf, kInf};
  run.each([&b](double x, double y, double z) { yv::widenExtents3D(b, x, y, z); });
  std::copy(b, b + 6, block);
}

// The flat view's box and the model extents widened by the points of a
// run, through the run's block: a flat view moves every point back by the
// same depth, which keeps the order of the depths, so the block's depths
// moved back are the moved points' extremes.
void extendByRun(double* box, yv::Model_Extents_Batch& model, const yv::points_in_use::Run& run) {
  double block[6];
  runBlock(run, block);
  if (!model.addBlock(block))
    run.each([&model](double x, double y, double z) { model.add(x, y, z); });
  block[4] = yv::flatViewDepth(block[4]);
  block[5] = yv::flatViewDepth(block[5]);
  yv::widenExtentsByBlock3D(box, block);
}

void extendByPoints(double* box) {
  const int last = Drawing_Counts.highest(yv::kPointClass);
  yv::Model_Extents_Batch model;
  const bool perspective = View3D_State.perspective != 0;
  const auto extendByPoint = [&](double x, double y, double z) {
    if (perspective) {
      double u = x, v = y, depth = z;
      View_Transform_Point(u, v, depth);
      if (depth >= 0.0) return;  // behind the eye
    }
    model.add(x, y, z);
    View_Transform_Point(x, y, z);
    yv::widenExtents3D(box, x, y, z);
  };
  if (yv::viewIs3D() || perspective) {
    yv::eachPointInUse(last, extendByPoint);
    return;
  }
  yv::eachRunOfPointsInUse(
      last, [&](const yv::points_in_use::Run& run) { extendByRun(box, model, run); },
      extendByPoint);
}

void extendByEntities(double* box, bool visibleOnly) {
  for (const Entity_Kind& k : kKinds) {
    const int last = Drawing_Counts.highest(k.cls);
    for (int n = 1; n <= last; ++n) {
      k.load(n);
      const std::int32_t word = k.words()[k.recordWord];
      if (k.positive ? word <= 0 : word < 0) continue;
      if (visibleOnly && Is_Entity_Hidden(k.hiddenCode, n) != 0) continue;
      double block[6];
      readBlock(k.words(), k.extents, block);
      if (block[0] >= kEntityExtentsFrom) {
        extendByBlock(box, block);
      } else if (k.cls == yv::kSymbolClass &&
                 std::abs(Current.symbol.rec.w[yv::symbol::kCode]) == yv::symbol::kBitmapCode) {
        // A picture read back has no extents until it is first drawn, but
        // its box is in its record: a fit before any drawing shows it whole.
        Symbol_Record boxed = Current.symbol.rec;
        yv::setBitmapBoxExtents(boxed);
        readBlock(boxed.w, yv::symbol::kExtents, block);
        extendByBlock(box, block);
      } else if (k.cls == yv::kSymbolClass) {
        double x = 0, y = 0, z = 0;
        Get_Symbol_Position(n, x, y, z);
        extendByPoint(box, x, y, z);
      }
    }
  }
}

void areaBox(double* box) {
  const View_Window_Record& w = View_Window_State;
  if (w.areaKind == yv::area_kind::kCircle) {
    const double r = w.circleRadius;
    box[0] = w.circleCentre[0] + r, box[1] = w.circleCentre[0] - r;
    box[2] = w.circleCentre[1] + r, box[3] = w.circleCentre[1] - r;
  } else {
    std::copy(w.areaRect, w.areaRect + 4, box);
  }
  box[4] = box[5] = 0.0;
}

}  // namespace

void yv::orderedZoomLimits(double* out) {
  const double* b = Zoom_Limits_Box.box;
  for (int i = 0; i < 3; ++i) {
    out[2 * i] = std::max(b[2 * i], b[2 * i + 1]);
    out[2 * i + 1] = std::min(b[2 * i], b[2 * i + 1]);
  }
}

bool yv::storedWindow(double& x1, double& y1, double& x2, double& y2) {
  if (Zoom_Limits_Box.state <= 0) return false;
  double ordered[6];
  orderedZoomLimits(ordered);
  x1 = ordered[1], x2 = ordered[0];
  y1 = ordered[3], y2 = ordered[2];
  return true;
}

void Drawing_View_Extents(double* box6) {
  if (View_Window_State.areaKind != yv::area_kind::kNone) {
    areaBox(box6);
    return;
  }
  if (Zoom_State.extentsMode == 1) {
    Visible_View_Extents(box6);
    return;
  }
  Reset_Model_Extents();
  extendByPoints(box6);
  extendByEntities(box6, false);
}

void Visible_View_Extents(double* box6) {
  Reset_Model_Extents();
  extendByPoints(box6);
  extendByEntities(box6, true);
}

void Zoom_Limits_In_View(double* box6, int& status) {
  status = 0;
  if (Zoom_Limits_Box.state > 0) {
    double ordered[6];
    yv::orderedZoomLimits(ordered);
    View_Box_Extents(ordered, box6);
  } else if (yv::lastUserBoxValid()) {
    View_Box_Extents(Zoom_State.lastUserBox, box6);
  } else {
    status = 1;
  }
}
