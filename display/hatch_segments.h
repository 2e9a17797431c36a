#pragma once
// The segments of one hatch fill, sent to the pen as the hatcher finds them.
// Solid hatch lines in a flat view whose pen takes a plain path (no export,
// recording, capture, diversion, defined area or several viewports) go
// straight to the device as the pen would send them, without the pen's
// per-point state: a move and the window-clipped line, or, for an entity
// wholly inside the view, a move and a draw of the rounded ends. The first
// and the last segment always go through the pen, so that the pen and its
// device buffer end as the ordinary moves and draws leave them.

namespace yv::hatch {

class Segment_Sink {
 public:
  Segment_Sink();
  ~Segment_Sink();
  Segment_Sink(const Segment_Sink&) = delete;
  Segment_Sink& operator=(const Segment_Sink&) = delete;

  // One segment from p to q (world points, transformed).
  void add(const double* p, const double* q);
  // Whether the segments between the first and the last go straight to
  // the device.
  bool direct() const { return way_ != Way::kThroughPen; }

 private:
  void throughPen(const double* p, const double* q) const;
  void toDevice(const double* p, const double* q) const;
  // The device line of a device segment clipped to the window.
  static void clippedLine(double a, double b, double c, double d);

  enum class Way { kThroughPen, kClipped, kWholeEntity };
  static Way wayNow(bool styled);

  bool styled_;
  Way way_;
  bool unrotated_;  // the view is not rotated: the inline device point math
  int sent_ = 0;
  bool held_ = false;
  double p_[3] = {0, 0, 0}, q_[3] = {0, 0, 0};
};

}  // namespace yv::hatch
