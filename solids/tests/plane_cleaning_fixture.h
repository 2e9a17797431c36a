#pragma once
// Small drawings of planes for the outline cleaning and whole-drawing plane
// tests: points and planes stored as the commands store them, a journal to
// undo with, and the outline words read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"

namespace planetest {

struct Xyz {
  double x, y, z;
};

class PlaneDrawing : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    yv::resetLayerTable();
    Point_Switches.pointMerge = 0;
  }
  // A plane through new points at the corners given, closed on the first.
  static int plane(const std::vector<Xyz>& corners) {
    std::vector<int> words;
    for (const Xyz& c : corners) words.push_back(yv::test::makePoint(c.x, c.y, c.z));
    words.push_back(words.front());
    return yv::test::makePlane(words);
  }
  // An axis-parallel square of the side at height z, anticlockwise seen from
  // above (clockwise with down set: it faces downwards).
  static int square(double x, double y, double side, double z = 0.0, bool down = false) {
    if (down)
      return plane({{x, y, z}, {x, y + side, z}, {x + side, y + side, z}, {x + side, y, z}});
    return plane({{x, y, z}, {x + side, y, z}, {x + side, y + side, z}, {x, y + side, z}});
  }
  // An upright rectangle in the plane x = constant, across y from y0 to y1
  // and z from z0 to z1.
  static int upright(double x, double y0, double y1, double z0, double z1) {
    return plane({{x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}});
  }
  static std::vector<int> chain(int n) { return yv::chainWords(Chains.planeOffset + n); }
  static bool live(int n) {
    Load_Plane(n);
    return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
  }
  static int livePlanes() { return Drawing_Counts.inUse(yv::kPlaneClass); }
  static Xyz at(int p) {
    Xyz q{};
    Get_Point_Xyz(p, q.x, q.y, q.z);
    return q;
  }
  static int planeWord(int n) { return yv::entityWord(yv::kPlaneClass, n); }
  std::vector<int> codes() const { return yv::test::journalCodes(path_); }
};

}  // namespace planetest
