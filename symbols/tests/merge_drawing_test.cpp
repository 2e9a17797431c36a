/*
 * Saves the fixture's drawing as an entry of a store, empties the drawing, merges the entry back
 * and checks what arrives. Data goes through buildDrawing, save, freshDrawing and merge, in that
 * order, and the checks then read the global tables the merge has filled. Since those tables add
 * up over a test, the number expected for an entity depends on the merges that ran before it. The
 * attribute tests use the same path, with a list put on one entity before the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "gui/dialog_script.h"
#include "files/tests/drawing_fixture.h"
#include "symbols/merge_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

// The merge asks its questions in dialog windows, answered as a user does.
class Merge : public DrawingChain {
 protected:
  void SetUp() override {
    // The dialogs start before the drawing fixture and stop after it, so the two are taken down in
    // reverse order.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    DrawingChain::SetUp();
  }
  void TearDown() override {
    DrawingChain::TearDown();
    yv::test::stopDialogToolkit();
  }
  // Merges entry name under the given mode and placement; the record flag.
  int merge(const std::string& name, int mode, double s = 1, double dx = 0,
            int skipDimensions = 0) {
    // Merge_Drawing_File gets no entry name; it reads from where this call has put the reader.
    position(name);
    int flag = 0, penMap = 0, keep = 0;
    double sx = s, sy = s, sz = s, x = dx, y = 0, z = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
    Merge_Drawing_File(mode, flag, sx, sy, sz, x, y, z, a1, a2, a3, factor, skipDimensions, penMap,
                       keep);
    Close_Store(-1);
    // factor starts at 0, so the merge itself must have written the 1. This is checked for refused
    // merges too.
    EXPECT_EQ(factor, 1.0);
    return flag;
  }
  static std::pair<int, int> ends(int line) {
    int a = 0, b = 0;
    Get_Line_Points(line, a, b);
    return {a, b};
  }
};

TEST_F(Merge, TheSecondCopyFollowsTheEntitiesAlreadyThere) {
  buildDrawing();
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  const Snapshot once = snapshot();
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  // One copy has 7 points and 3 lines, so point n of the second copy is n + 7 and its line n is n
  // + 3.
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 14);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(ends(n + 3).first, ends(n).first + 7) << n;
    EXPECT_EQ(ends(n + 3).second, ends(n).second + 7) << n;
  }
  EXPECT_EQ(Drawing_Counts.highest(kCircleClass), 2 * static_cast<int>(once.circles.size()));
  EXPECT_EQ(Drawing_Counts.highest(kCurveClass), 2 * static_cast<int>(once.curves.size()));
  Load_Circle(3);
  // Circle 3 is the first of the second copy, and its centre must be point 12, not point 5 of the
  // first copy.
  EXPECT_EQ(Current.circle.rec.w[circle::kCentre], 5 + 7);
  EXPECT_EQ(drawing_fixture::chain(Chains.curveOffset + 2),
            (std::vector<int>{1 + 7, 5 + 7, 7 + 7}));
}

TEST_F(Merge, LayersAreMatchedByName) {
  buildDrawing();
  save("F", true);
  freshDrawing();
  std::string doors = yv::fixedField("DOORS", 32);
  // DOORS exists before the merge, so the incoming line must take this number, while WALLS is new
  // and gets a higher one.
  Find_Or_Add_Layer(doors, 1);
  const int doorsHere = Layer_Table.inHand;
  ASSERT_EQ(merge("F", 0), 0);
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, 2, pair);  // the line on DOORS
  // The low 12 bits of the second attribute word are the layer number.
  EXPECT_EQ(pair[1] & 0xfff, doorsHere);
  Get_Store_Pair(Stores.lineAttrs, 1, pair);  // on WALLS, added after it
  EXPECT_EQ(pair[1] & 0xfff, Layer_Number_Of(yv::fixedField("WALLS", 32)));
  EXPECT_GT(pair[1] & 0xfff, doorsHere);
}

TEST_F(Merge, ThePlacementScalesAndMoves) {
  buildDrawing();
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F", yv::merge::kQuiet, 2, 1), 0);
  double x, y, z;
  Get_Point_Xyz(2, x, y, z);
  // Scaling comes before the move: 2 * 10 + 1 = 21.
  EXPECT_DOUBLE_EQ(x, 21);
  Get_Point_Xyz(3, x, y, z);
  EXPECT_DOUBLE_EQ(y, 10);
  EXPECT_DOUBLE_EQ(z, 3);
}

TEST_F(Merge, SettingsOnlyTakesTheSettingsAndNoEntity) {
  buildDrawing();
  Drawing_Counts.setReal(5, 0.25);
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F", yv::merge::kSettingsOnly), 0);
  EXPECT_EQ(Drawing_Counts.real(5), 0.25);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 0);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 0);
}

TEST_F(Merge, DimensionsCanBeLeftOut) {
  buildDrawing();
  save("F", true);
  freshDrawing();
  ASSERT_EQ(merge("F", yv::merge::kQuiet, 1, 0, 1), 0);
  EXPECT_EQ(Drawing_Counts.highest(kDimensionClass), 0);
  // The plane shows that leaving out dimensions does not end the reading of other classes.
  EXPECT_EQ(Drawing_Counts.highest(kPlaneClass), 1);
}

TEST_F(Merge, AChainThatCannotBeReadIsRefusedAndChangesNothing) {
  buildDrawing();
  save("F", true);
  const std::vector<int> good = chainOf("F", 470);
  writeEntry(path("D.DTA"), "CUT", good);  // cut in the curves
  freshDrawing();
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  const Snapshot before = snapshot();
  EXPECT_EQ(merge("CUT", yv::merge::kQuiet), yv::merge::kFailed);
  // The rest of a drawing can be read only after a settings-only merge, and none came before this
  // call.
  EXPECT_EQ(merge("F", yv::merge::kPastSettings), yv::merge::kFailed);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

class MergeAttributes : public Merge {
 protected:
  // The fixture's drawing saved with its own attribute list on entity n of
  // class cls, then a fresh drawing with no dialog steps queued.
  void saveWithList(int cls, int n, const std::vector<std::pair<int, std::string>>& list) {
    buildDrawing();
    // These two words name the entity that owns the list, so they must be set before save.
    Drawing_Counts.w[yv::drawing::kAttributeClassWord] = cls;
    Drawing_Counts.w[yv::drawing::kAttributeNumberWord] = n;
    for (const auto& [code, text] : list)
      Put_NGA(cls, n, code, text, static_cast<int>(text.size()));
    save("F", true);
    freshDrawing();
    yv::test::clearDialogScript();
  }
};

// The drawing's own attributes sit on its text (symbol 1): a merge reads
// them as a placed symbol's list, asking the values that are asked for.
TEST_F(MergeAttributes, TheDrawingsListGoesToItsSymbolAndAsksItsQuestions) {
  saveWithList(kSymbolClass, 1, {{1, "STEEL"}, {2, "#?DIAMETER"}});
  // Each merge asks once and takes the next answer: symbol 1 gets DN 50 and symbol 2 DN 80. STEEL
  // has no #? in front and is copied unasked.
  yv::test::answerInDialog("DN 50");
  yv::test::answerInDialog("DN 80");
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  const struct {
    int code, symbol;
    const char* text;
  } cases[] = {{1, 1, "STEEL"}, {2, 1, "DN 50"}, {1, 2, "STEEL"}, {2, 2, "DN 80"}};
  for (const auto& c : cases)
    EXPECT_EQ(attributeText(c.code, c.symbol, kSymbolClass), c.text) << c.symbol;
}

// The list of any other entity is taken as it stands: nothing is asked.
TEST_F(MergeAttributes, AnotherEntitysListAsksNothing) {
  saveWithList(kLineClass, 2, {{2, "#?DIAMETER"}});
  ASSERT_EQ(merge("F", yv::merge::kQuiet), 0);
  // The #? stays in the text because no question replaced it.
  EXPECT_EQ(attributeText(2, 2, kLineClass), "#?DIAMETER");
}

}  // namespace
