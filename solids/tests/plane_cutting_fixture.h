#pragma once
// A drawing on the headless window for the plane cutting tools: plain
// planes over new points, the areas and outlines of planes, and the live
// points, lines and planes of the drawing.
#include <cmath>
#include <utility>
#include <vector>

#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/scripted_picks.h"
#include "display/plane_measurement.h"
#include "solids/plane_polygons.h"

namespace yv::test {

class PlaneCuttingTest : public ScriptedPickTest {
 protected:
  // A plain plane over new points (x, y, z) in order.
  static int polygon(const std::vector<std::array<double, 3>>& corners) {
    std::vector<int> words;
    for (const auto& c : corners) words.push_back(makePoint(c[0], c[1], c[2]));
    words.push_back(words.front());
    return makePlane(words);
  }
  static int flat(const std::vector<std::pair<double, double>>& xy) {
    std::vector<std::array<double, 3>> corners;
    for (auto [x, y] : xy) corners.push_back({x, y, 0.0});
    return polygon(corners);
  }
  static bool live(int n) {
    Load_Plane(n);
    return Current.plane.rec.w[plane::kStyle] != plane::kFree;
  }
  static double area(int n) {
    double a = 0, perimeter = 0;
    int status = 0;
    Plane_Area(n, a, perimeter, status);
    return status == 0 ? a : -1.0;
  }
  static int corners(int n) {
    std::vector<double> xyz;
    int count = 0;
    Load_Plane_Polygon(n, xyz, count);
    return count;
  }
  static std::vector<int> livePlanes() {
    std::vector<int> list;
    for (int n = 1; n <= Drawing_Counts.highest(kPlaneClass); ++n)
      if (live(n)) list.push_back(n);
    return list;
  }
  static int livePoints() {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(kPointClass); ++n)
      count += Point_Exists(n) == 0 ? 1 : 0;
    return count;
  }
  static int liveLines() {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int a = 0, b = 0;
      Get_Line_Points(n, a, b);
      count += a > 0 ? 1 : 0;
    }
    return count;
  }
};

}  // namespace yv::test
