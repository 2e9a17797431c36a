// Programs that run the menus' command groups on the user's clicks (the
// four-point grid and rectangle of the construction tools among them),
// mark a point on a line by a plane of its own, and read and set the print
// settings and the overrides of the next print.
#include <cmath>
#include <string>
#include <vector>

#include "commands/construction_tools.h"
#include "console/prompt_form.h"
#include "gui/command_path.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "output/paper_choice.h"
#include "output/print_view.h"
#include "symbols/symbol_file_names.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

constexpr int kEmpty = 19;

std::string fresh() {
  static int n = 0;
  return "P" + std::to_string(++n);
}

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

// 590 with group g, item i, value d and the option pair k, w.
std::string commandGroup(int g, int i, int d, int k, int w) {
  std::string body;
  for (int v : {g, i, d, k, w}) body += "push " + std::to_string(v) + "\n";
  return withGlobals(body + "op 590 0\n");
}

class CommandGroups : public KirnInputTest {
 protected:
  static int points() { return Drawing_Counts.inUse(kPointClass); }
  static int lines() { return Drawing_Counts.inUse(kLineClass); }
};

// Group 8, item 1 with the option pair 9: the construction tools' grid over
// four clicked points, one division each way: its four sides.
TEST_F(CommandGroups, GroupEightItemOneWithNineDrawsTheFourPointGrid) {
  clickInDialog(prompt_form::kOk);  // a grid, yes
  clicks({clickStep(20, 20), clickStep(100, 20), clickStep(100, 60), clickStep(20, 60)});
  clickInDialog(prompt_form::kNo);  // no diagonals
  for (int side = 0; side < 2; ++side) {
    answerInDialog("1");  // one division
    clickInDialog(1);     // equal spacings
  }
  ASSERT_EQ(run(commandGroup(8, 1, 0, construction_tools::kGridItem, 1), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(lines(), 4);
  EXPECT_GE(timesShownAnywhere(yv::small_tools::kGridWindow), 1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// Without an item preset the tools run the rectangle: the four clicked
// points move to a rectangle about their centroid.
TEST_F(CommandGroups, GroupEightItemOneWithoutAPresetMakesTheRectangle) {
  const double x[4] = {20, 30, 31, 21}, y[4] = {20, 21, 30, 29};
  int p[4];
  for (int k = 0; k < 4; ++k) p[k] = makePoint(x[k], y[k]);
  clicks({clickStep(20, 20), clickStep(30, 21), clickStep(31, 30), clickStep(21, 29),
          clickStep(60, 60, 2)});
  ASSERT_EQ(run(commandGroup(8, 1, 0, kNoMenuOption, kNoMenuVariant), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_GE(timesShownAnywhere(yv::small_tools::kRectangleWindow), 1);
  double r[4];
  double px[4], py[4];
  for (int k = 0; k < 4; ++k) {
    double z = 0;
    Get_Point_Xyz(p[k], px[k], py[k], z);
    r[k] = std::hypot(px[k] - 25.5, py[k] - 25);
  }
  EXPECT_GT(std::hypot(px[0] - 20, py[0] - 20), 0.01) << "the points moved";
  for (int k = 1; k < 4; ++k) EXPECT_NEAR(r[k], r[0], 1e-6) << k;
  EXPECT_EQ(points(), 4) << "the same points, moved";
}

// Group 13 is the enquiry group: group 1, item 1 reports the clicked point.
TEST_F(CommandGroups, GroupThirteenRunsTheEnquiries) {
  makePoint(40, 30);
  clicks({clickStep(40, 30), clickStep(60, 60, 2)});
  ASSERT_EQ(run(commandGroup(13, 1, 1, kNoMenuOption, kNoMenuVariant), fresh()), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_NEAR(Current.pickX, 40, 1e-6);
  EXPECT_NEAR(Current.pickY, 30, 1e-6);
}

// A group outside the table is the point group: item 2 adds clicked points.
TEST_F(CommandGroups, AnyOtherGroupIsThePointGroup) {
  for (int g : {99, 0, 1}) {
    clearDrawingState();
    clicks({clickStep(20, 30), clickStep(40, 50), clickStep(60, 60, 2)});
    ASSERT_EQ(run(commandGroup(g, 2, 1, kNoMenuOption, kNoMenuVariant), fresh()), 1) << allShown();
    EXPECT_TRUE(inputUsedUp()) << g;
    EXPECT_EQ(points(), 2) << g;
  }
}

// 591: a point 4 along the line from its first point, held by a plane of
// kind 81 whose words name the point, the first point and the line.
TEST_F(KirnDrawingRun, APointPlaneMarksThePointOnTheLine) {
  const int first = makePoint(0, 0), second = makePoint(10, 0);
  const int line = makeLine(first, second);
  const int e = yv::kirn::encodeEntityRef(yv::kirn::kLineBit, line);
  ASSERT_EQ(
      run(withGlobals("push " + std::to_string(e) + "\npushr 4.0\nleag 0\nop 591 0\n"), fresh()), 1)
      << allShown();
  const int plane = cellInt(0);
  ASSERT_GT(plane, 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  Load_Plane(plane);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], -981);
  const std::vector<int> words = chainWords(Chains.planeOffset + plane);
  // The closing 0 word ends the chain.
  ASSERT_EQ(words.size(), 3u);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(words[0], x, y, z);
  EXPECT_NEAR(x, 4, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_EQ(words[1], -first);
  EXPECT_EQ(words[2], -e);
}

// Nothing made gives 0, never a number left in the variable.
TEST_F(KirnDrawingRun, NoPointPlaneGivesZero) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int e = yv::kirn::encodeEntityRef(yv::kirn::kLineBit, line);
  struct Case {
    const char* what;
    int entity;
    const char* distance;
  } cases[] = {{"distance below 0.0001", e, "0.00005"},
               {"negative distance", e, "-3.0"},
               {"an entity without points", 0, "4.0"}};
  for (const Case& c : cases) {
    const int planesBefore = Drawing_Counts.inUse(kPlaneClass);
    ASSERT_EQ(run(withGlobals("leag 0\npush 77\nsti\npush " + std::to_string(c.entity) +
                              "\npushr " + c.distance + "\nleag 0\nop 591 0\n"),
                  fresh()),
              1);
    EXPECT_EQ(cellInt(0), 0) << c.what;
    EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), planesBefore) << c.what;
  }
}

// 594 and 595 read the settings; 596 and 597 set those not given as -1.
TEST_F(KirnDrawingRun, PrintSettingsReadAndSetInTheirOrder) {
  Print_Plot_Settings_Record& s = Print_Plot_Settings;
  s.fitToPage = 1, s.colour = 0, s.darkColours = 1, s.paperOrientation = 2, s.paperSize = 4;
  s.printScale = 2.5;
  s.printCanvas = 1, s.drawConstructionLines = 0, s.minPenThickness = 3, s.penThickness = 7;
  s.paperPosition = 2;
  ASSERT_EQ(run(withGlobals("leag 0\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nop 594 0\n"
                            "leag 10\nleag 11\nleag 12\nleag 13\nleag 14\nleag 15\nop 595 0\n"),
                fresh()),
            1)
      << allShown();
  const int first[5] = {1, 0, 1, 2, 4};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cellInt(k), first[k]) << k;
  EXPECT_DOUBLE_EQ(cellReal(5), 2.5);
  const int second[4] = {1, 0, 3, 7};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cellInt(10 + k), second[k]) << k;
  EXPECT_EQ(cellInt(15), 2);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);

  ASSERT_EQ(run(withGlobals("push 0\npush -1\npush 0\npush 3\npush -1\npushr -1.0\nop 596 0\n"
                            "push -1\npush 1\npush -1\npush 9\npush -1\npush -1\nop 597 0\n"),
                fresh()),
            1);
  EXPECT_EQ(s.fitToPage, 0);
  EXPECT_EQ(s.colour, 0);
  EXPECT_EQ(s.darkColours, 0);
  EXPECT_EQ(s.paperOrientation, 3);
  EXPECT_EQ(s.paperSize, 4) << "-1 keeps it";
  EXPECT_DOUBLE_EQ(s.printScale, 2.5) << "a scale of -1 keeps it";
  EXPECT_EQ(s.printCanvas, 1);
  EXPECT_EQ(s.drawConstructionLines, 1);
  EXPECT_EQ(s.minPenThickness, 3);
  EXPECT_EQ(s.penThickness, 9);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(run(withGlobals("push -1\npush -1\npush -1\npush -1\npush -1\npushr 0.5\nop 596 0\n"),
                fresh()),
            1);
  EXPECT_DOUBLE_EQ(s.printScale, 0.5);
}

// 598 and 599: the paper and orientation of the next print only.
TEST_F(KirnDrawingRun, NextPrintOverridesAreKeptForThePrintLayer) {
  ASSERT_EQ(run(withGlobals("push 3\nop 598 0\npush 2\nop 599 0\n"), fresh()), 1);
  EXPECT_EQ(Print_Paper_State.nextPaperSize, 3);
  EXPECT_EQ(Print_Paper_State.nextOrientation, 2);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(run(withGlobals("push -1\nop 598 0\npush -1\nop 599 0\n"), fresh()), 1);
  EXPECT_EQ(Print_Paper_State.nextPaperSize, yv::paper::kNone);
  EXPECT_EQ(Print_Paper_State.nextOrientation, yv::paper::kNone);
}

// 592: the text block goes to the text placement with 101, 1, 4 and the
// four values; the strings stay off the stack.
TEST_F(KirnDrawingRun, ATextBlockGoesToTheTextPlacement) {
  clearPendingCallLog();
  ASSERT_EQ(run(".string T \"note\"\n.string C \"one@@two\"\n" +
                    withGlobals("push T\npush C\npush 0\npush 2\npush 3\npush 4\nop 592 0\n"),
                fresh()),
            1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(pendingCallLog().size(), 1u);
  EXPECT_EQ(pendingCallLog()[0], "Place_Text_Block(101,1,4,0,2,3,4)");
}

// 593: the named symbol file becomes the current one; a file that cannot
// be read leaves the current one.
TEST_F(KirnDrawingRun, ASymbolFileIsLoadedByName) {
  ASSERT_EQ(run(".string S \"ASCIISYM\"\n" + withGlobals("push S\nop 593 0\n"), fresh()), 1);
  EXPECT_EQ(trimmedRight(Symbol_File_Names.current.view()), "ASCIISYM");
  EXPECT_NE(Text_Settings.fontNumber, 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the string stays";
  ASSERT_EQ(run(".string S \"NOSUCHSYM\"\n" + withGlobals("push S\nop 593 0\n"), fresh()), 1);
  EXPECT_EQ(trimmedRight(Symbol_File_Names.current.view()), "ASCIISYM");
}

}  // namespace
}  // namespace yv::test
