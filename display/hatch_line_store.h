#pragma once
// The hatch drawer's store mode: while hatching is unpacked
// (Display_State.facetConversion set: 1, or 11) every hatch segment drawn is
// also stored as two points and a line; with 11 the first segment of each
// hatch line is joined to the last end stored of the line before, so that a
// family's lines become one zigzag run. The segments are kept while the
// hatch is drawn and stored after it, so that the stores' own drawing does
// not come between the hatch's segments and the pen.
#include <vector>

namespace yv::hatch {

class Line_Store {
 public:
  Line_Store();
  bool on() const { return on_; }
  // A new family of lines: nothing to join to yet.
  void startFamily() { familyStarts_ = true; }
  // Segment p-q (world points); first says it is the first of its line.
  void add(const double* p, const double* q, bool first);
  // Stores the segments kept.
  void store();

 private:
  struct Segment {
    double p[3], q[3];
    bool first, familyStart;
  };
  bool on_;
  bool join_;
  bool familyStarts_ = true;
  std::vector<Segment> segments_;
};

}  // namespace yv::hatch
