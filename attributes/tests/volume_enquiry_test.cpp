// Inquire > Volume and Surface Area of a closed box of 1000 x 1000 x 250:
// in millimetres the volume of 2.5e8 is shown in cubic metres and the
// areas in square metres, each under its note; in any other unit as
// they are. Generated cuboids and prisms off the ground measure their own
// volume however their corners were given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/measure_enquiries.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/records.h"
#include "display/tests/compound_scene.h"
#include "solids/tests/facet_fixture.h"

namespace {

using namespace yv::test;

class VolumeEnquiry : public FacetTest {
 protected:
  void SetUp() override {
    FacetTest::SetUp();
    yv::resetPromptLine();
  }
  // The box's six faces, each outline counter-clockwise seen from outside.
  void box() {
    int p[8];
    for (int i = 0; i < 8; ++i)
      p[i] = makePoint((i & 1) ? 1000 : 0, (i & 2) ? 1000 : 0, (i & 4) ? 250 : 0);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
    for (const auto& f : faces) plane({p[f[0]], p[f[1]], p[f[2]], p[f[3]], p[f[0]]}, 0);
  }
  static std::string line(int message, const char* value) {
    return yv::messageUsed(message) + " " + value;
  }
  static std::vector<std::string> shownLines() {
    std::vector<std::string> out;
    for (const std::string& l : yv::shownMessageLines())
      if (!yv::trimmedRight(l).empty()) out.emplace_back(yv::trimmedRight(l));
    return out;
  }
};

TEST_F(VolumeEnquiry, TheVolumeAndAreasAreShownInTheDrawingsUnits) {
  struct Case {
    const char* what;
    int unitIndex;
    std::vector<std::string> lines;
  } const cases[] = {
      {"millimetres",
       1,
       {yv::messageUsed(3522), line(744, "    0.250000"), yv::messageUsed(3521),
        line(3523, "    0.500000"), line(3524, "    0.500000"), line(3525, "       2.000"),
        line(3520, "       3.000")}},
      {"metres",
       2,
       {line(744, "0.250000E+09"), line(3523, "  500000.000"), line(3524, "  500000.000"),
        line(3525, "   2000000.0"), line(3520, "   3000000.0")}},
  };
  box();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    Drawing_Counts.stateWord(yv::counts::kStateUnitIndex) = c.unitIndex;
    Volume_Enquiry();
    EXPECT_EQ(shownLines(), c.lines);
  }
}

TEST_F(VolumeEnquiry, ADrawingWithoutPlanesHasNoVolume) {
  Volume_Enquiry();
  const std::vector<std::string> lines = shownLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), line(744, "    0.000000"));
}

// Each face's share is signed by the way it goes round: a bottom that went
// round as the top does would add the volume between it and the ground
// instead of taking it off (a cuboid 10 above the ground: 60000).
TEST_F(VolumeEnquiry, ARaisedCuboidOrPrismMeasuresItsOwnVolume) {
  struct Corner {
    double x, y, z;
  };
  struct Case {
    const char* what;
    int kind;
    std::vector<Corner> chain;
    const char* volume;
  } const cases[] = {
      {"a cuboid from 10 up to 40", 71, {{0, 0, 10}, {40, 30, 10}, {0, 0, 40}}, "   36000.000"},
      {"the cuboid from its opposite corner",
       71,
       {{40, 30, 10}, {0, 0, 10}, {40, 30, 40}},
       "   36000.000"},
      {"the cuboid from its top down", 71, {{0, 0, 40}, {40, 30, 40}, {0, 0, 10}}, "   36000.000"},
      {"a prism on an anticlockwise base at 5",
       72,
       {{0, 0, 5}, {20, 0, 5}, {20, 20, 5}, {0, 20, 5}, {0, 0, 15}},
       "    4000.000"},
      {"a prism on a clockwise base at 5",
       72,
       {{0, 0, 5}, {0, 20, 5}, {20, 20, 5}, {20, 0, 5}, {0, 0, 15}},
       "    4000.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Drawing(yv::clear::kFull);
    std::vector<int> words;
    for (const Corner& p : c.chain) words.push_back(makePoint(p.x, p.y, p.z));
    makeCompound(c.kind, words);
    yv::resetPromptLine();
    Volume_Enquiry();
    const std::vector<std::string> lines = shownLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), line(744, c.volume));
  }
}

}  // namespace
