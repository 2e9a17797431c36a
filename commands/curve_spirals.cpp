// Curve > Add > Screw Thread and Transition Spiral: points turned about an
// axis and advanced along it, stored as a polyline.
#include <cmath>
#include <string>
#include <vector>

#include "commands/curve_add.h"
#include "commands/curve_records.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "geometry/transforms.h"

using namespace yv::curve_add;

namespace {

constexpr int kCancelled = 3;
constexpr int kReal = 3, kWhole = 2;
constexpr double kPointTolerance = -0.01;
// Degrees to radians; the dialogs hold degrees and the rotation takes radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kLargest = 1e12;
constexpr int kScrewLabels = 2999, kStepsLabel = 2976, kAngleLabel = 3002;

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(Vec a) { return std::sqrt(dot(a, a)); }

// False when the input was cancelled. The callers then go back to their dialog and don't end the
// command.
bool askPoint(Vec& p) {
  int number = 0, status = 0;
  Get_Point(number, p.x, p.y, p.z, status);
  return status < kCancelled;
}

// The order of the two points matters: the direction from the first to the second is the one along
// which a positive advance runs.
bool askAxis(Vec& a, Vec& b) {
  Show_Message_Int(kAxisPointMessage, 1);
  if (!askPoint(a)) return false;
  Show_Message_Int(kAxisPointMessage, 2);
  return askPoint(b);
}

// The axis from a to b, the foot of p on it and p's radial direction.
struct Axis_Frame {
  Vec origin, along, foot, radial;
  double radius = 0;
};

// False, with f untouched, when a and b coincide and so give no direction.
bool frameOf(Vec a, Vec b, Vec p, Axis_Frame& f) {
  const Vec d = b - a;
  const double l = length(d);
  if (l <= 0.0) return false;
  f.origin = a;
  f.along = d * (1.0 / l);
  // Projects p on the endless axis, so the foot may lie beyond b. With a (0,0,0), b (0,0,2) and p
  // (3,0,5), along is (0,0,1), the foot (0,0,5), the radius 3 and radial (1,0,0).
  f.foot = a + f.along * dot(p - a, f.along);
  const Vec r = p - f.foot;
  f.radius = length(r);
  if (f.radius > 0.0) {
    f.radial = r * (1.0 / f.radius);
  } else {
    // On the axis: any direction across it.
    const Vec t = std::fabs(f.along.x) < 0.9 ? Vec{1, 0, 0} : Vec{0, 1, 0};
    // The part of t along the axis is removed. t is chosen not to be nearly parallel to the axis,
    // so what remains has a length above zero and can be divided by it.
    const Vec across = t - f.along * dot(t, f.along);
    f.radial = across * (1.0 / length(across));
  }
  return true;
}

// n + 1 points turned by turn degrees and advanced by advance per step, the
// radius growing by grow per step; stored as a polyline.
void storeSpiral(const Axis_Frame& f, double radius, int n, double turn, double advance,
                 double grow) {
  std::vector<int> words;
  // Each point is worked out from its index and not from the one before, so rounding errors don't
  // add up along the spiral. Index 0 is the unturned start.
  for (int i = 0; i <= n; ++i) {
    const Vec start = f.foot + f.along * (advance * i) + f.radial * (radius + grow * i);
    const Vec centre = f.foot + f.along * (advance * i);
    Vec q;
    // The point is first placed along the radial direction at its own height and radius, then
    // turned about the axis through the centre at that height.
    Rotate_About_Axis(f.along.x, f.along.y, f.along.z, turn * i * kDegree, centre.x, centre.y,
                      centre.z, start.x, start.y, start.z, q.x, q.y, q.z);
    int number = 0;
    Store_Point(q.x, q.y, q.z, number, kPointTolerance);
    // A point that got no number is left out, and the polyline runs straight on to the next one.
    if (number > 0) words.push_back(number);
  }
  int curve = 0, status = 0;
  New_Curve_From_Points(words.data(), static_cast<int>(words.size()), kPolyline, curve, 0, 0,
                        status);
}

// The kind's dialog (its title also opens the input of its points).
bool dialog(int title, int count, const int* kinds, const int* labels, double* values,
            const double* ranges, const char* signs) {
  // The signs string holds two characters for each item, so it must be at least 2 * count long.
  std::vector<std::string> codes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    codes[static_cast<std::size_t>(i)] = std::string(signs + 2 * i, 2);
  int result = 0;
  Option_Dialog(title, count, kinds, labels, values, codes.data(), 1, ranges, result);
  return result >= 0;
}

}  // namespace

// The five values are start radius, end radius, pitch, angle in degrees and steps per full turn.
// The dialog comes back after each thread until it is cancelled.
void Screw_Thread_Command() {
  Curve_Add_State_Record& s = Curve_Add_State;
  const int kinds[5] = {kReal, kReal, kReal, kReal, kWhole};
  const int labels[5] = {kScrewLabels, kScrewLabels + 1, kScrewLabels + 2, kScrewLabels + 3,
                         kScrewLabels + 4};
  const double ranges[10] = {0, kLargest, 0, kLargest, 0, 0, 0, 0, 4, 360};
  for (;;) {
    // The dialog works on a copy, so cancelling leaves the kept answers as they were.
    double values[5];
    for (int i = 0; i < 5; ++i) values[i] = s.screw[i];
    if (!dialog(kScrewTitle, 5, kinds, labels, values, ranges, "YNYNYNYNYN")) return;
    for (int i = 0; i < 5; ++i) s.screw[i] = values[i];
    Journal_Step(0);
    Window_Message(kScrewTitle);
    Vec a, b, p;
    if (!askAxis(a, b)) continue;
    Window_Message(kStartPointMessage);
    if (!askPoint(p)) continue;
    const double angle = s.screw[3], pitch = s.screw[2];
    // Steps for the whole angle: 12 per turn over 720 degrees give 24. An angle of 10 degrees
    // gives 0.33, rounded to 0, which is refused below before anything is divided by n.
    const int n = static_cast<int>(std::lround(std::round(s.screw[4]) * angle / 360.0));
    Axis_Frame f;
    if (n == 0 || !frameOf(a, b, p, f)) {
      Prompt_Message(kTooFewMessage);
      continue;
    }
    // A negative start radius stands for the start point's own distance from the axis, and a
    // negative end radius for the start radius, which gives a thread of constant radius.
    const double start = s.screw[0] < 0.0 ? f.radius : s.screw[0];
    const double end = s.screw[1] < 0.0 ? start : s.screw[1];
    // With pitch 5, 720 degrees and 24 steps, each step turns 30 degrees and advances 5 * 2 / 24,
    // about 0.417. Radii 10 to 22 grow by 0.5 a step.
    storeSpiral(f, start, n, angle / n, pitch * angle / 360.0 / n, (end - start) / n);
  }
}

// Winds from the start point's radius and height on the axis to those of the end point, through
// the asked angle in equal steps.
void Transition_Spiral_Command() {
  Curve_Add_State_Record& s = Curve_Add_State;
  const int kinds[2] = {kReal, kWhole};
  const int labels[2] = {kAngleLabel, kStepsLabel};
  const double ranges[4] = {0, 0, 2, 360};
  for (;;) {
    double values[2] = {s.spiral[0], s.spiral[1]};
    if (!dialog(kSpiralTitle, 2, kinds, labels, values, ranges, "YNYN")) return;
    s.spiral[0] = values[0];
    s.spiral[1] = values[1];
    Journal_Step(0);
    Window_Message(kSpiralTitle);
    Vec a, b, p, e;
    if (!askAxis(a, b)) continue;
    Window_Message(kStartPointMessage);
    if (!askPoint(p)) continue;
    Window_Message(kEndPointMessage);
    if (!askPoint(e)) continue;
    const int n = static_cast<int>(std::lround(s.spiral[1]));
    Axis_Frame from, to;
    if (n < 1 || !frameOf(a, b, p, from) || !frameOf(a, b, e, to)) {
      Prompt_Message(kTooFewMessage);
      continue;
    }
    // Signed distance between the two feet, so the spiral may also run against the axis direction.
    const double advance = dot(to.foot - from.foot, from.along) / n;
    // The end point gives just a height and a radius; the direction of the last point comes from
    // the angle. With 90 degrees, 20 steps, feet 40 apart and radii 100 and 60, each step turns
    // 4.5, advances 2 and grows by -2.
    storeSpiral(from, from.radius, n, s.spiral[0] / n, advance, (to.radius - from.radius) / n);
  }
}
