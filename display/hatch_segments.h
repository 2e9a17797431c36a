#pragma once
// The segments of one hatch fill, sent to the pen as the hatcher finds them.
// Solid hatch lines in a flat view whose pen takes the plain clipped path
// (no export, recording, capture, diversion, defined area or several
// viewports) go straight to the device's move and line as the pen would
// send them: the same window clip and rounding, without the pen's per-point
// state. The
// first and the last segment always go through the pen, so that the pen and
// its device buffer end as the ordinary moves and draws leave them.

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
  bool direct() const { return direct_; }

 private:
  void throughPen(const double* p, const double* q) const;
  void toDevice(const double* p, const double* q) const;

  bool styled_;
  bool direct_;
  int sent_ = 0;
  bool held_ = false;
  double p_[3] = {0, 0, 0}, q_[3] = {0, 0, 0};
};

}  // namespace yv::hatch
