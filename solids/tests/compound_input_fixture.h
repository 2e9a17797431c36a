#pragma once
// Surface > Add on a fresh drawing: the user's clicks and answers given as
// the command asks for them, and the plane it stores read back word by word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/tests/line_input_fixture.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/tests/entity_makers.h"
#include "display/view_transforms.h"
#include "solids/compound_input.h"
#include "solids/compound_input_defaults.h"
#include "solids/compound_kind.h"

namespace compoundtest {

class CompoundInput : public constructiontest::LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    Compound_Input_Defaults = Compound_Input_Defaults_Record{};
  }
  void TearDown() override {
    Compound_Kind_Pending.kind = 1;
    Compound_Input_Defaults = Compound_Input_Defaults_Record{};
    LineInput::TearDown();
  }
  // Surface > Add of the kind, as the Surface command calls it.
  static void runAdd(int kind) {
    Compound_Kind_Pending.kind = kind;
    Add_Compound_Surface();
    Compound_Kind_Pending.kind = 1;
  }
  static int highestPlane() { return Drawing_Counts.highest(yv::kPlaneClass); }
  static bool inUse(int n) {
    if (n < 1 || n > highestPlane()) return false;
    Load_Plane(n);
    return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
  }
  static int kindOf(int n) {
    Load_Plane(n);
    return yv::plane::kGeneratedBase - Current.plane.rec.w[yv::plane::kKindHatch];
  }
  static std::vector<int> wordsOf(int n) { return yv::chainWords(n + Chains.planeOffset); }
  // Whether point p's chain names plane n.
  static bool registered(int p, int n) { return yv::test::chainHas(p, yv::kPlaneWordBase + n); }
  static double extent(int n, int i) {
    Load_Plane(n);
    return Current.plane.rec.extents(yv::plane::kExtents).v[i];
  }
  // Clicks on these positions (one pixel per unit).
  void clickAll(const std::vector<std::pair<double, double>>& at) const {
    for (const auto& p : at) click(p.first, p.second);
  }
  static void choose(int n) { yv::test::chooseInDialog(n); }
};

}  // namespace compoundtest
