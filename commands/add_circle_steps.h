#pragma once
// Small steps the add-circle methods share: the point prompts with their
// cancel test, and the construction area filled in plane coordinates.
#include <utility>

#include "commands/circle_construction.h"

namespace yv::add_circle {

inline constexpr int kCancelled = 3;

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// A free or existing point after window message `message` (0: none); false
// when cancelled.
bool askPoint(int message, Point3& p);
// n points labelled "1", "2" ..., refusing a point given twice.
bool askPoints(int n, Point3* points);
// An existing point or snap position; false when cancelled.
bool pickPoint(Point3& p);
// Three points into the working plane (they become plane coordinates).
bool planeOfThree(Point3& a, Point3& b, Point3& c);
// The centre of the circle through three points of the plane; false, after
// window message `noCircleMessage`, when they lie on one line.
bool centreOfThree(const Point3* p, int noCircleMessage, double& cx, double& cy);
// The centre and start, in the plane, taken to world coordinates: the circle
// is then defined.
void defineCircle(double cx, double cy, double cz, double sx, double sy, double sz, int& defined);
// Runs the method until it defines nothing, one undo step each: every
// circle or arc it defines goes through `beforeStore` and is stored, with
// centre lines when `centreLines` is 1.
void repeatMethod(void (*method)(int&), void (*beforeStore)(), int centreLines);
// Up to three picked lines: the ends of line i at 2i and 2i + 1.
struct Picked_Lines {
  int numbers[3] = {0, 0, 0};
  double x[6] = {}, y[6] = {}, z[6] = {};

  void exchange(int i, int j) {
    std::swap(numbers[i], numbers[j]);
    for (int e = 0; e < 2; ++e) {
      std::swap(x[2 * i + e], x[2 * j + e]);
      std::swap(y[2 * i + e], y[2 * j + e]);
      std::swap(z[2 * i + e], z[2 * j + e]);
    }
  }
  // The ends of the first count lines into the plane of pair 1.
  void intoPlane(int count);
  void equation(int i, double* line) const;
};

// n lines picked and, when they lie in one plane, their ends in it (the
// construction then runs in that plane).
enum class Lines_Result { cancelled, retry, ready };
Lines_Result pickLinesInPlane(int n, Picked_Lines& l);

// The side point (message 596) in plane coordinates, dropped onto the
// plane's level; false when cancelled.
bool sidePointAtLevel(Point3& s, double level);
// The foot of (x, y) on the line through (ax, ay) and (bx, by).
void footOnLine(double ax, double ay, double bx, double by, double x, double y, double& fx,
                double& fy);

}  // namespace yv::add_circle
