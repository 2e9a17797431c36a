#pragma once
// The segments of one hatch fill, sent to the pen as the hatcher finds them.
// Solid hatch lines in a flat view whose pen takes a plain path (no export,
// recording, capture, diversion, defined area or several viewports) go
// straight to the device as the pen would send them, without the pen's
// per-point state: a move and the window-clipped line, for an entity
// wholly inside the view a move and a draw of the rounded ends, and while
// the whole drawing lies in the view a move and the unclipped line between
// the rounded ends. The pen
// and its device buffer end as the ordinary moves and draws leave them
// (what the pen's move and draw leave depends on their own points alone):
// while the device keeps its lines in an open batch, every segment is
// handed to it with the others and the pen is then set to the last one's
// end; otherwise the last segment goes through the pen.
#include <cmath>

#include "geometry/clip_window.h"
#include "graphics/device_point_math.h"
#include "graphics/line_batch.h"
#include "graphics/pen_line_way.h"

namespace yv::hatch {

class Segment_Sink {
 public:
  Segment_Sink();
  ~Segment_Sink();
  Segment_Sink(const Segment_Sink&) = delete;
  Segment_Sink& operator=(const Segment_Sink&) = delete;

  // One segment from p to q (world points, transformed). Inline: the
  // hatcher calls it for every segment.
  void add(const double* p, const double* q) {
    if (way_ == Way::kThroughPen) {
      throughPen(p, q);
      return;
    }
    // The segment before goes direct (the first one sent tells whether the
    // device keeps its lines).
    if (keeping_ <= 0 && held_) toDevice(p_, q_);
    // While the device keeps its lines every segment is collected at once;
    // only the end of the last one is needed afterwards, for the pen.
    if (keeping_ > 0) {
      keepStep(p, q);
      for (int k = 0; k < 3; ++k) q_[k] = q[k];
      return;
    }
    // This one waits in case it is the last.
    for (int k = 0; k < 3; ++k) p_[k] = p[k], q_[k] = q[k];
    held_ = true;
  }
  // Whether the segments before the last go straight to the device.
  bool direct() const { return way_ != Way::kThroughPen; }
  // Whether those segments are collected and handed to the device together
  // (known once the first of them is sent).
  bool keepsLines() const { return keeping_ > 0; }

 private:
  void throughPen(const double* p, const double* q) const;
  void toDevice(const double* p, const double* q);
  // The move and the clipped line, or the move and the draw, of one
  // segment into the collection (an unrotated view; inline, as add). Ends
  // of a clipped line within the clip window, which lies well inside the
  // int range, round with the half moved away from zero alone: nearestInt's
  // range ends and NaN cannot meet them.
  void keepStep(const double* p, const double* q) {
    if (keptSteps_ == kKeptSteps) sendKept();
    double a = 0, b = 0, c = 0, d = 0;
    device_point::mapUnrotated(mapping_, p[0], p[1], a, b);
    device_point::mapUnrotated(mapping_, q[0], q[1], c, d);
    if (way_ == Way::kWholeEntity) {
      // The plane lies inside the view: the move and the draw of the
      // rounded ends, as toDevice sends them.
      kept_.draws[keptSteps_++] = {device_point::nearestInt(a), device_point::nearestInt(b),
                                   device_point::nearestInt(c), device_point::nearestInt(d)};
      return;
    }
    Device_Move_Line& step = kept_.lines[keptSteps_++];
    if (way_ == Way::kWholeView) {
      // The whole drawing lies in the view: the move and the unclipped
      // line between the rounded ends.
      const int ax = device_point::nearestInt(a), ay = device_point::nearestInt(b);
      step.moveX = step.x1 = ax;
      step.moveY = step.y1 = ay;
      step.line = true;
      step.x2 = device_point::nearestInt(c), step.y2 = device_point::nearestInt(d);
      return;
    }
    if (windowInRange_ && withinWindow(a, b) && withinWindow(c, d)) {
      const int ax = halfAway(a), ay = halfAway(b);
      step.moveX = ax;
      step.moveY = ay;
      step.line = true;
      step.x1 = ax, step.y1 = ay, step.x2 = halfAway(c), step.y2 = halfAway(d);
      return;
    }
    keepClipped(step, a, b, c, d);
  }
  // On the clip window or inside it; false for NaN.
  bool withinWindow(double u, double v) const {
    return u >= window_.xMin && u <= window_.xMax && v >= window_.yMin && v <= window_.yMax;
  }
  // nearestInt of a value well inside the int range.
  static int halfAway(double v) { return static_cast<int>(v + std::copysign(0.5, v)); }
  // The move and line of a kept step as the pen gives them, ends outside
  // the window included (out of line: the hatch of a plane in the view has
  // none).
  static void keepClipped(Device_Move_Line& step, double a, double b, double c, double d);
  bool keepingNow();
  // The pen left at q as its draw to q leaves it.
  static void penAt(const double* q);
  // The kept lines to the device, then the move that waits.
  void sendKept();

  enum class Way { kThroughPen, kClipped, kWholeEntity, kWholeView };
  static Way wayNow(bool styled);

  bool styled_;
  Way way_;
  bool unrotated_;  // the view is not rotated: the inline device point math
  // The unrotated view's transform and the clip window, which stay as they
  // are while one fill is drawn, taken once for the collected segments.
  device_point::Unrotated_Mapping mapping_;
  Clip_Window_Record window_;
  bool windowInRange_;  // the window lies well inside the int range
  bool held_ = false;
  double p_[3] = {0, 0, 0}, q_[3] = {0, 0, 0};
  // While the device keeps its lines (1; -1 not, 0 not yet asked, at the
  // first segment sent direct) its moves and lines (the clipped way) or
  // moves and draws (the whole entity's way) are collected here.
  int keeping_ = 0;
  static constexpr int kKeptSteps = 256;
  int keptSteps_ = 0;
  union Kept_Steps {
    Device_Move_Line lines[kKeptSteps];
    Device_Move_Draw draws[kKeptSteps];
  } kept_;
};

}  // namespace yv::hatch
