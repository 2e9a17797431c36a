// Hatch codes decoded into line families, the spacing table, the hatch
// lines drawn over an outline (alignment, crossings, outlines without
// edges) and the names of work files.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "database/file_name_forms.h"
#include "display/draw_switches.h"
#include "display/hatch_segments.h"
#include "display/hatch_state.h"
#include "display/tests/plane_fixture.h"
#include "display/work_file_names.h"
#include "graphics/model_drawing.h"
#include "shell/engine_start.h"
#include "shell/start_records.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::test;

constexpr double kDegree = 3.141592653589793 / 180.0;
// The words hold one, one, one, two and three spacings as base 200 digits, lowest digit first:
// 4040 is 20 * 200 + 40 and gives 4 then 2, and 808060 gives 6, 4, 2.
const int kDrawingWords[5] = {20, 40, 60, 4040, 808060};

// The cases trace how a code is split: eight patterns to a group and 40 codes to a crossing
// variant. Code 25 is 3 * 8 + 1, pattern 1 in group 4, and 81 is 2 * 40 + 1, pattern 1 crossed by
// variant 3. An angle word of 0 leaves the pattern its own direction, while 450 means 45 degrees.
TEST(HatchCodes, DecodedIntoFamilies) {
  const struct {
    const char* what;
    int code, angleWord;
    int lines, crossings;
    std::vector<double> spacings;
    double degrees, crossDegrees;
  } cases[] = {
      {"pattern 1", 1, 0, 1, 0, {2}, 30, 0},
      {"pattern 8 lies level", 8, 0, 1, 0, {2}, 0, 0},
      {"pattern 4 stands upright", 4, 0, 1, 0, {2}, -90, 0},
      {"group 2", 9, 0, 1, 0, {4}, 30, 0},
      {"group 4: two lines", 25, 0, 2, 0, {4, 2}, 30, 0},
      {"group 5: three lines", 33, 0, 3, 0, {6, 4, 2}, 30, 0},
      {"crossed by variant 3", 81, 0, 1, 1, {2}, 30, 75},
      {"crossed by variant 2", 41, 0, 1, 1, {2}, 30, 60},
      {"a variant beyond the table is variant 1", 361, 0, 1, 1, {2}, 30, 30},
      {"an angle word of its own", 1, 450, 1, 0, {2}, 45, 0},
      {"only the low nine bits count", 512 + 8, 0, 1, 0, {2}, 0, 0},
  };
  // The expected spacings come out of this shared table, so it has to be loaded before the first
  // code is decoded.
  Set_Hatch_Spacings(kDrawingWords);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Decode_Hatch_Code(c.code, 0, 0, c.angleWord);
    const Hatch_State_Common_Record& h = Hatch_State_Common;
    EXPECT_EQ(h.lineCount, c.lines);
    EXPECT_EQ(h.crossingCount, c.crossings);
    // Both rows carry the group's spacings, even when no crossing family is counted.
    for (std::size_t k = 0; k < c.spacings.size(); ++k) {
      EXPECT_DOUBLE_EQ(h.spacing[0][k], c.spacings[k]) << k;
      EXPECT_DOUBLE_EQ(h.spacing[1][k], c.spacings[k]) << k;
    }
    EXPECT_NEAR(h.cosine, std::cos(c.degrees * kDegree), 1e-12);
    EXPECT_NEAR(h.sine, std::sin(c.degrees * kDegree), 1e-12);
    // Cases without a crossing hold a mere filler in crossDegrees, so the crossing direction is
    // compared only when one was decoded.
    if (c.crossings != 0) {
      EXPECT_NEAR(h.crossCosine, std::cos(c.crossDegrees * kDegree), 1e-12);
      EXPECT_NEAR(h.crossSine, std::sin(c.crossDegrees * kDegree), 1e-12);
    }
  }
}

TEST(HatchCodes, NoHatchCodeLeavesNoFamilyBehind) {
  Decode_Hatch_Code(1, 0, 0, 0);
  ASSERT_EQ(Hatch_State_Common.lineCount, 1);
  // 512 has none of its low nine bits set, so it counts as no hatch. The family decoded just
  // before makes it visible that the shared record is cleared and not merely left alone.
  Decode_Hatch_Code(512, 3, 0, 0);
  EXPECT_EQ(Hatch_State_Common.hatchCode, 0);
  EXPECT_EQ(Hatch_State_Common.lineCount, 0);
  EXPECT_EQ(Hatch_State_Common.crossingCount, 0);
  // The solid fill kind without a hatch: one family whose direction waits
  // for the outline.
  Decode_Hatch_Code(0, 1, 0, 0);
  EXPECT_EQ(Hatch_State_Common.lineCount, 1);
  EXPECT_EQ(Hatch_State_Common.cosine, yv::hatch::kSolidMarker);
}

TEST(HatchSpacings, BaseTwoHundredDigitsInTenths) {
  Set_Hatch_Spacings(kDrawingWords);
  const std::vector<double> loaded(Hatch_State_Common.spacingTable,
                                   Hatch_State_Common.spacingTable + 8);
  EXPECT_EQ(loaded, (std::vector<double>{2, 4, 6, 4, 2, 6, 4, 2}));
  // Zero and negative words fall back to built-in spacings. The last word is 0 and yields 2, 4, 6,
  // not the 6, 4, 2 loaded above, so nothing of the earlier load survives. The fourth word has the
  // digits 25 and 15, giving 2.5 and 1.5.
  const int some[5] = {35, 0, -5, 200 * 15 + 25, 0};
  Set_Hatch_Spacings(some);
  const std::vector<double> mixed(Hatch_State_Common.spacingTable,
                                  Hatch_State_Common.spacingTable + 8);
  EXPECT_EQ(mixed, (std::vector<double>{3.5, 4, 6, 2.5, 1.5, 2, 4, 6}));
}

TEST(HatchAngle, FollowsATextDirection) {
  int angle = 0;
  // The angle is written in tenths of a degree, so a direction of 20 degrees gives 200.
  Hatch_Angle_For_Direction(8, angle, std::cos(20 * kDegree), std::sin(20 * kDegree));
  EXPECT_EQ(angle, 200);
  angle = 0;
  Hatch_Angle_For_Direction(8, angle, 1.0, 0.0);
  // An angle word of 0 would be read as no angle given, so a level direction is stored as a tenth
  // of a degree instead.
  EXPECT_EQ(angle, 1) << "never 0";
  angle = 77;
  Hatch_Angle_For_Direction(8, angle, 0.0, 1.0);
  EXPECT_EQ(angle, 77) << "an angle word of its own stays";
}

class HatchLines : public PlaneTest {
 protected:
  // The device y of each level hatch line drawn.
  std::vector<int> levelLines() {
    std::vector<int> ys;
    for (const Piece& p : pieces()) {
      // Keeping only y1 loses nothing as long as the piece is level, which is checked here for
      // each piece.
      EXPECT_EQ(p.y1, p.y2);
      ys.push_back(p.y1);
    }
    return ys;
  }
};

TEST_F(HatchLines, OneLineOfEachCycleRunsThroughTheReferencePoint) {
  const int reference = point(0, 25);
  std::vector<int> words = rectangle(10, 8, 90, 90);
  // Repeating the first point's number closes the outline.
  words.push_back(words.front());
  const int n = plane(words, packed(0, 8), reference);
  Load_Plane(n);
  // The factor is changed in the loaded record, so it must be put back before draw(n) for the
  // stored plane to have it. The lines then lie at 25 + 20k; between the outline's y of 8 and 90
  // that leaves four.
  Current.plane.rec.setDbl(yv::plane::kFactor, 10.0);  // spacing 20
  Put_Plane(n);
  draw(n);
  int x = 0, y25 = 0, y45 = 0;
  // The expected rows are converted by the same view as the drawing, so the test doesn't depend on
  // the device's scale or its y direction. The x is not used.
  World_To_Device(0, 25, x, y25);
  World_To_Device(0, 45, x, y45);
  const std::vector<int> ys = levelLines();
  ASSERT_EQ(ys.size(), 4u) << "lines at 25, 45, 65, 85";
  std::set<int> at(ys.begin(), ys.end());
  EXPECT_TRUE(at.count(y25));
  EXPECT_TRUE(at.count(y45));
}

TEST_F(HatchLines, AtMostAHundredCrossingsOnALine) {
  // A comb of 70 teeth: 140 crossings on each line through the teeth.
  std::vector<int> words{point(0, 0), point(140, 0)};
  // The teeth are laid from right to left, going on from the corner at (140, 0): each turn adds a
  // tip at height 40 and a notch at height 10.
  for (int t = 69; t >= 0; --t) {
    words.push_back(point(2 * t + 2, 40));
    words.push_back(point(2 * t + 1, 10));
  }
  words.push_back(point(0, 40));
  words.push_back(words.front());
  const int n = plane(words, packed(0, 8));
  draw(n);
  std::map<int, int> perLine;
  // Hatch code 8 is level, so the pieces of one hatch line share their y and can be counted by it.
  for (const Piece& p : pieces()) ++perLine[p.y1];
  int fullest = 0;
  for (const auto& [y, k] : perLine) fullest = std::max(fullest, k);
  // Crossings are joined in pairs, so a hundred of them give 50 pieces. Lines below the notches
  // meet just the two outer sides, which is why the fullest line is the one checked.
  EXPECT_EQ(fullest, 50);
}

TEST_F(HatchLines, AnOutlineWithoutSlopingEdgesHasNoHatch) {
  // All points share y = 10, so the outline has no height to hatch. The code asks for a crossing
  // family as well, and neither family may leave a piece.
  const int n = plane({point(10, 10), point(50, 10), point(90, 10), 1}, packed(0, 8 + 40 * 2));
  draw(n);
  EXPECT_TRUE(pieces().empty());
}

TEST_F(HatchLines, CrossedHatchesDrawBothFamilies) {
  std::vector<int> words = rectangle(10, 10, 60, 60);
  words.push_back(words.front());
  draw(plane(words, packed(0, 8)));
  const std::size_t single = pieces().size();
  // The first drawing's pieces must be counted before this and removed, or they would be counted
  // again with the second drawing.
  deviceCalls().clear();
  draw(plane(words, packed(0, 8 + 40 * 4)));  // crossed at 60 degrees
  // The slanted family need not have as many pieces as the level one, so half as many again is
  // enough to show that it was drawn.
  EXPECT_GT(pieces().size(), single + single / 2);
}

TEST_F(HatchLines, SegmentsReachTheDeviceAsThePenSendsThem) {
  // Inside, across one and both sides of the 200 x 100 area, wholly outside,
  // sloping, a single pixel long, and last one inside again.
  const double segments[][4] = {{10, 10, 60, 10},     {-30, 20, 40, 20},       {150, 50, 260, 50},
                                {-20, 70, 230, 70},   {-50, -5, -10, -5},      {20, 5, 180, 95},
                                {100, 40, 100.4, 40}, {199.6, 99.6, 250, 120}, {30, 60, 90, 60}};
  // The pen's clipped way, and its way for an entity wholly inside the view
  // (the draws continue the polyline, nothing is clipped).
  const struct {
    const char* what;
    int entityVisible;
  } ways[] = {{"clipped", 0}, {"whole entity", 1}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    deviceCalls().clear();
    Draw_Switches.entityVisible = way.entityVisible;
    std::vector<Device_Call> byPen;
    for (const auto& s : segments) {
      Move_To_XYZ(s[0], s[1], 0.0);
      Draw_To(s[2], s[3], 0.0);
    }
    // The swap keeps the pen's calls and also leaves the log empty for the sink.
    byPen.swap(deviceCalls());
    {
      // The sink's scope ends before the comparison, so segments it still holds have been handed
      // over by then.
      yv::hatch::Segment_Sink sink;
      // If the sink were not direct, the comparison would not exercise the path under test.
      ASSERT_TRUE(sink.direct());
      for (const auto& s : segments) {
        const double p[3] = {s[0], s[1], 0.0}, q[3] = {s[2], s[3], 0.0};
        sink.add(p, q);
      }
    }
    // The switch is global and would otherwise carry over into later tests.
    Draw_Switches.entityVisible = 0;
    EXPECT_EQ(deviceCalls(), byPen);
    // Two empty logs would also be equal, so the pen must have sent something.
    EXPECT_FALSE(byPen.empty());
  }
}

TEST(WorkFileName, TheLoginNameEndsTheNameInTheWorkFolder) {
  const std::string folder = yv::names::workFolder();
  // The login name without its trailing blanks overwrites the end of the stem: PLOTS with WXYZ
  // becomes PWXYZ. Leading percent signs stay in front of the folder, and a name without an
  // extension gets .TMP.
  const struct {
    const char* login;
    const char* name;
    std::string expected;
  } cases[] = {
      {"AB  ", "%%YV08SCZZ.TMP", "%%" + folder + "YV08SCAB.TMP"},
      {"AB  ", "SCRATCH", folder + "SCRATAB.TMP"},
      {"WXYZ", "%PLOTS.DAT", "%" + folder + "PWXYZ.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Key_Input.loginName = c.login;
    std::string name = yv::fixedField(c.name, 256);
    Work_File_Name(name);
    EXPECT_EQ(std::string(yv::trimmedRight(name)), c.expected);
    // A name in the work folder already keeps it once.
    Work_File_Name(name);
    EXPECT_EQ(std::string(yv::trimmedRight(name)), c.expected);
  }
}

TEST(WorkFileName, TheAlternateNameTakesTheWorkstationCode) {
  const std::string folder = yv::names::workFolder();
  // The login name differs from the workstation code, so an ending in ST shows which of them was
  // used.
  Key_Input.loginName = "LOGN";
  Engine_Start.workstationCode = "ST  ";
  std::string name = yv::fixedField("%%YV08SCZZ.TMP", 256);
  Work_File_Name_Alternate(name);
  EXPECT_EQ(name.size(), 256u);
  EXPECT_EQ(std::string(yv::trimmedRight(name)), "%%" + folder + "YV08SCST.TMP");

  // The slot form renames text slot 1 in place and leaves slot 2 alone.
  Set_Text_Slot(1, "PLOTFILE", 8);
  Set_Text_Slot(2, "OTHER.TMP", 9);
  Work_File_Name_Slot();
  EXPECT_EQ(yv::textSlot(1), folder + "PLOTFIST.TMP");
  // The slot's stored length has to grow with the longer name, or readers of the slot would cut it
  // off.
  EXPECT_EQ(yv::textSlotLength(1), static_cast<int>((folder + "PLOTFIST.TMP").size()));
  EXPECT_EQ(yv::textSlot(2), "OTHER.TMP");
}

}  // namespace
