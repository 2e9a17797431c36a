/*
 * Traces an outline by rays: each hit on a line starts the next ray, which runs along that line
 * towards one of its ends. The walk first needs lines left of, above and below the position, then
 * searches to the right. Hits after a search hit are stored as drawing points and entered in work
 * array 1, which must stay untouched until the walk ends. When a loop closes, a reference line not
 * yet met starts another search, so one outline can join several loops.
 */
#include "solids/closed_boundary_walk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "geometry/plane_geometry.h"
#include "geometry/view_projection.h"
#include "solids/closed_boundary_rays.h"

using namespace yv::closed_boundary;

namespace {

constexpr int kSearching = 1;
constexpr int kReferenceCount = 3;

struct Point2 {
  double x = 0, y = 0;
};

Point2 projected(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(std::abs(p), x, y, z);
  Point2 v;
  View_Project_Point(x, y, z, v.x, v.y);
  return v;
}

// Good for a single run: the result is moved out at the end.
class Walk {
 public:
  Walk(double px, double py, double rayLength) : origin_{px, py}, ray_(rayLength) {}

  Closed_Boundary_Walk_Result run() {
    if (!findReferenceLines()) return failed(kNotFoundMessage);
    startSearch({origin_.x + ray_, origin_.y});
    for (;;) {
      double hx = 0, hy = 0;
      int hits = 0, line = 0, place = 0;
      Ray_First_Line_Hit(excluded_, current_.x, current_.y, target_.x, target_.y, hx, hy, hits,
                         line, place);
      // Counted over all loops together, so a walk that never closes ends at its 2001st ray.
      if (++steps_ > kMaxSteps) return failed(kNotFoundMessage);
      for (int k = 0; k < kReferenceCount; ++k)
        if (line != 0 && line == reference_[k]) passed_[k] = true;
      int outcome = line == 0 ? nothingMet() : lineMet({hx, hy}, line, place);
      if (outcome == kLoopClosed) outcome = nextPhase();
      if (outcome == kDone) return done();
      if (outcome != kGoOn) return failed(outcome);
    }
  }

 private:
  // Negative codes and 0 leave the positive values free for message numbers, which run passes to
  // failed.
  static constexpr int kGoOn = -1, kDone = 0, kLoopClosed = -2;

  // The lines met left of, above and below the position.
  bool findReferenceLines() {
    const std::array<Point2, kReferenceCount> ends = {{{origin_.x - ray_, origin_.y},
                                                       {origin_.x, origin_.y + ray_},
                                                       {origin_.x, origin_.y - ray_}}};
    for (int k = 0; k < kReferenceCount; ++k) {
      double hx = 0, hy = 0;
      int hits = 0, place = 0;
      Ray_First_Line_Hit(0, origin_.x, origin_.y, ends[k].x, ends[k].y, hx, hy, hits, reference_[k],
                         place);
      if (reference_[k] == 0) return false;
      searchEnds_[k] = ends[k];
    }
    return true;
  }

  // base_ marks where the new loop's entries begin, so that dropping points does not reach back
  // into a finished loop.
  void startSearch(Point2 towards) {
    current_ = origin_;
    target_ = towards;
    counter_ = kSearching;
    excluded_ = 0;
    base_ = count_;
  }

  // A miss while walking sends the same ray back from its far end; a second miss in a row fails. A
  // missed search fails only while no loop has been entered.
  int nothingMet() {
    if (reversed_) return kNotFoundMessage;
    if (counter_ == kSearching) return loops_.empty() ? kNotFoundMessage : nextPhase();
    std::swap(current_, target_);
    reversed_ = true;
    if (counter_ != 0) counter_ = counter_ == -1 ? 0 : counter_ + 2;
    if (count_ > base_) --count_;
    return kGoOn;
  }

  int lineMet(Point2 hit, int line, int place) {
    target_ = farEnd(hit, line, place);
    if (counter_ != kSearching) {
      const int outcome = collect(hit, line);
      if (outcome != kGoOn) return outcome;
    }
    // The counter is 1 while searching, 0 when the loop's first point is due and negative after
    // it. The search hit itself is not entered, as it may lie anywhere along the line.
    --counter_;
    current_ = hit;
    reversed_ = false;
    return kGoOn;
  }

  // The end of the line the walk goes on to: the other end when the hit lies
  // on one, else the end of the larger counter-clockwise turn.
  Point2 farEnd(Point2 hit, int line, int place) const {
    int p1 = 0, p2 = 0;
    Get_Line_Points(line, p1, p2);
    const Point2 a = projected(p1), b = projected(p2);
    if (place == kAtFirst) return b;
    if (place == kAtSecond) return a;
    // Both turns start from the way back. A ray from (0,0) meeting a line from (5,5) to (5,-5) at
    // (5,0) turns 270 degrees to the first end and 90 to the second, so it goes on to (5,5).
    double toA = 0, toB = 0;
    Sweep_Angle(current_.x, current_.y, a.x, a.y, hit.x, hit.y, toA);
    Sweep_Angle(current_.x, current_.y, b.x, b.y, hit.x, hit.y, toB);
    return toA > toB ? a : b;
  }

  int collect(Point2 hit, int line) {
    const int point = storePoint(hit);
    // The next ray runs along this line, which must not be met again as its own hit.
    excluded_ = line;
    if (reversed_ || counter_ > 0) return kGoOn;
    // The first point met again at once is not entered twice; lineMet's decrement puts the counter
    // back to -1.
    if (counter_ == -1 && point == loopFirst_) {
      counter_ = 0;
      return kGoOn;
    }
    // With entries A B C, a hit at B drops C and leaves A B. Tested before the closing, so A B A
    // shrinks to A instead of counting as a loop.
    if (count_ - base_ > 1 && point == Get_Work_Int_1(count_ - 1)) {
      --count_;  // a step back
      return kGoOn;
    }
    if (count_ >= kMaxPoints) return kTooLongMessage;
    Set_Work_Int_1(++count_, point);
    if (Count_In_Work_1(count_, point) > kMaxVisits) return kNotFoundMessage;
    if (counter_ == 0) {
      loopFirst_ = point;
      loops_.push_back(point);
    } else if (point == loopFirst_) {
      return kLoopClosed;
    }
    return kGoOn;
  }

  // The hit as a drawn point of the drawing: an existing point there is
  // taken, a new one is noted so that a failed trace can remove it.
  int storePoint(Point2 hit) {
    double x = hit.x, y = hit.y, depth = 0.0;
    View_Unproject_Point(x, y, depth);
    const int highest = Drawing_Counts.highest(yv::kPointClass);
    int point = 0;
    Store_Point(x, y, depth, point, kStoreTolerance);
    if (Drawing_Counts.highest(yv::kPointClass) > highest) result_.newPoints.push_back(point);
    return point;
  }

  // A loop is closed, or a search after one found nothing: the next
  // reference line not yet passed is searched for, else the boundary is
  // complete.
  int nextPhase() {
    // Marked as passed before its search, so each reference line is searched for at most once and
    // the phases come to an end.
    for (int k = 0; k < kReferenceCount; ++k) {
      if (passed_[k]) continue;
      passed_[k] = true;
      startSearch(searchEnds_[k]);
      return kGoOn;
    }
    return kDone;
  }

  Closed_Boundary_Walk_Result done() {
    for (int i = 1; i <= count_; ++i) result_.words.push_back(Get_Work_Int_1(i));
    // Loops A B C A and P Q R P give A B C A P Q R P P A: the first points in reverse order lead
    // the outline back to its start.
    if (loops_.size() > 1)
      result_.words.insert(result_.words.end(), loops_.rbegin(), loops_.rend());
    return std::move(result_);
  }

  Closed_Boundary_Walk_Result failed(int message) {
    result_.message = message;
    return std::move(result_);
  }

  Point2 origin_;
  double ray_;
  std::array<int, kReferenceCount> reference_{};
  std::array<bool, kReferenceCount> passed_{};
  std::array<Point2, kReferenceCount> searchEnds_{};
  Point2 current_, target_;
  int excluded_ = 0, counter_ = kSearching, steps_ = 0;
  bool reversed_ = false;
  int count_ = 0, base_ = 0, loopFirst_ = 0;
  std::vector<int> loops_;  // the first point of each loop
  Closed_Boundary_Walk_Result result_;
};

}  // namespace

Closed_Boundary_Walk_Result Walk_Closed_Boundary(double px, double py, double rayLength) {
  return Walk(px, py, rayLength).run();
}

double Closed_Boundary_Ray_Length() {
  double box[6];
  yv::getModelExtents(box);
  // Each pair holds the larger value first. Ranges of 300 and 200 give a ray of 1500; a range of
  // 30000 would give 150000 and is cut to 100000.
  const double range = std::max(box[0] - box[1], box[2] - box[3]);
  // Extents that hold nothing (empty, or kept frozen) give the longest ray.
  return range > 0.0 ? std::min(5.0 * range, kMaxRay) : kMaxRay;
}

int Count_In_Work_1(int n, int point) {
  int occurrences = 0;
  for (int i = 1; i <= n; ++i) occurrences += Get_Work_Int_1(i) == point ? 1 : 0;
  return occurrences;
}
