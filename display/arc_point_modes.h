#pragma once
// Where the arc generator's chord points go besides the screen: point and
// line entities, the crossings with the selection fence.

namespace yv::arc {

// The chord points of one arc stored as points joined by lines (and, with
// the plane companion, added to the outline of the plane last reserved).
class Point_Storing {
 public:
  void add(int i, double x, double y, double z);

 private:
  int previous_ = 0;
};

// The chord from the previous point to this one (both in model
// coordinates) intersected with the fence; crossings go to Arc_Modes.
class Fence_Crossings {
 public:
  void add(int i, double x, double y, double z);

 private:
  double previous_[2] = {};
};

}  // namespace yv::arc
