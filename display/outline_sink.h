#pragma once
// Where the points of outline pieces go (yv::outline_piece targets), and
// the extents block they widen.
#include "database/word_record.h"

namespace yv {

class Outline_Sink {
 public:
  // count: the rows or vertices the target holds, raised by each point;
  // extents: the six-double block each world point widens (may be null).
  Outline_Sink(int target, int& count, double* extents)
      : target_(target), count_(count), extents_(extents) {}
  // Into an array of rows (x, y, z) in the plane's frame, at most capacity.
  Outline_Sink(double* rows, int capacity, int& count, double* extents)
      : target_(kRows), count_(count), extents_(extents), rows_(rows), capacity_(capacity) {}
  // Takes one world point; false when the target refused it.
  bool add(const double* world);
  // The points taken so far.
  int added() const { return added_; }

 private:
  static constexpr int kRows = 4;
  int target_;
  int& count_;
  double* extents_;
  double* rows_ = nullptr;
  int capacity_ = 0;
  int added_ = 0;
};

// Plane n's extents block while pieces are added, stored back afterwards;
// for n 0 or less a block of its own that nothing keeps.
class Plane_Extents_Keeper {
 public:
  explicit Plane_Extents_Keeper(int n);
  ~Plane_Extents_Keeper();
  Plane_Extents_Keeper(const Plane_Extents_Keeper&) = delete;
  Plane_Extents_Keeper& operator=(const Plane_Extents_Keeper&) = delete;
  double* block() { return box_.v; }

 private:
  int n_;
  Extents_Block box_{};
};

// The arc piece of a circle or marker reference into the sink; p (world) is
// the end point and becomes the end of a circle's arc. false when the sink
// refused a point.
bool addArcPiece(int previousWord, int& endWord, double chord, int reference, const double* q,
                 double* p, Outline_Sink& sink);
// The stretch of curve c from q to p (world) into the sink; scratch: the
// first row of the shared plane point list free for the curve's rows.
bool addCurvePiece(int curve, const double* q, const double* p, int scratch, Outline_Sink& sink);

}  // namespace yv
