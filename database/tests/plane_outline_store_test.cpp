// Planes stored from outline words: the word after a negated point names a
// circle only when it is a circle number; a bulge code, a jump to a further
// piece or a negated curve number stays in the chain and registers the plane
// with no circle's centre.
#include <gtest/gtest.h>

#include <vector>

#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"

namespace {

using namespace yv::test;

class PlaneOutlineStore : public FreshDrawing {};

struct AfterNegated {
  const char* what;
  int word;  // after the negated point; 0: circle 1's own number
  bool centreRegistered;
};

TEST_F(PlaneOutlineStore, OnlyACircleNumberRegistersThePlaneWithItsCentre) {
  const AfterNegated cases[] = {
      {"a circle", 0, true},
      {"a bulge code", 370000000 + 10000000, false},
      {"a jump", -32000, false},
      {"a negated curve number", -1, false},
  };
  for (const AfterNegated& k : cases) {
    SCOPED_TRACE(k.what);
    clearDrawingState();
    const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10);
    const int centre = makePoint(5, 20);
    const int circle = makeCircle(centre, b, c);
    const int after = k.word == 0 ? circle : k.word;
    const std::vector<int> words = {a, b, -c, after, a};
    int plane = 0;
    Store_Plane_Record(words.data(), static_cast<int>(words.size()), 0, 0, plane, 1);
    ASSERT_GT(plane, 0);
    const int planeWord = yv::entityWord(yv::kPlaneClass, plane);
    EXPECT_EQ(chainHas(centre, planeWord), k.centreRegistered);
    EXPECT_TRUE(chainHas(c, planeWord));
    EXPECT_EQ(yv::chainWords(Chains.planeOffset + plane), words);
  }
}

}  // namespace
