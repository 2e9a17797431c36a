// The pens of a merged drawing: the merge's pen map and the pen colours a
// drawing saved with another colour table brings along.
#include <gtest/gtest.h>

#include "display/display_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "database/style_words.h"
#include "display/display_state.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "files/tests/drawing_fixture.h"
#include "gui/system_colours.h"
#include "symbols/merge_drawing.h"
#include "symbols/merge_pens.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

using Colours = std::array<int, kPenCount>;

Colours tableNow() {
  Colours c;
  std::copy(Pen_Colour_Table.colour, Pen_Colour_Table.colour + kPenCount, c.begin());
  return c;
}

// Writes the table alone and defines no pen on a device.
void setTable(const Colours& c) { std::copy(c.begin(), c.end(), Pen_Colour_Table.colour); }

// Gives each pen a colour of its own, so comparing whole tables also finds one that was shifted or
// copied in part: shade(100000) holds 100003 at index 3.
Colours shade(int base) {
  Colours c;
  for (int p = 0; p < kPenCount; ++p) c[static_cast<std::size_t>(p)] = base + p;
  return c;
}

// The pen map, the colour options and the instance level are globals that outlive a merge. They
// are therefore reset both before and after each test, or one test's map would recolour the next
// one's drawing.
class MergePens : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    resetMergePenMap();
    Merge_Pens.keepColours = 0;
    Merge_Pens.coloursChanged = 0;
    Reference_Read_Flags.ownColours = 0;
    Reference_Symbol_State.level = 0;
    setTable(shade(0));
    clearPendingCallLog();
  }
  void TearDown() override {
    resetMergePenMap();
    Merge_Pens.keepColours = 0;
    Reference_Read_Flags.ownColours = 0;
    Reference_Symbol_State.level = 0;
    DrawingChain::TearDown();
  }
  // penMap 1 sends the pens through Merge_Pens.map and 0 ignores it. keep 1 brings the file's
  // colours even where the keepColours option would hold them back.
  int merge(const std::string& name, int penMap, int keep = 0, int mode = yv::merge::kQuiet) {
    position(name);
    int flag = 0;
    double sx = 1, sy = 1, sz = 1, x = 0, y = 0, z = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
    int skip = 0;
    Merge_Drawing_File(mode, flag, sx, sy, sz, x, y, z, a1, a2, a3, factor, skip, penMap, keep);
    Close_Store(-1);
    return flag;
  }
  // The fixture's drawing saved with its own colour table.
  void saveWithColours(const Colours& colours) {
    buildDrawing();
    // The table must be set before the save, since the entry carries the colours that stand in it
    // at that moment.
    setTable(colours);
    save("F", true);
  }
  static int pen(int style) { return style & yv::style::kPenMask; }
  // Pens of the fixture's entities: 3 lines, the curve, 2 circles, the text,
  // the plane and the dimension (style word 0).
  static std::vector<int> pensFrom(int line, int curveN, int circleN, int symbolN, int planeN,
                                   int dimensionN) {
    // The arguments are the first number of each class, so the same code reads either copy: 1, 1,
    // 1, 1, 1, 1 for the first and 4, 2, 3, 2, 2, 2 for the second, behind 3 lines, 1 curve, 2
    // circles and one of each other class.
    std::vector<int> out;
    for (int n = line; n < line + 3; ++n) {
      std::int32_t pair[2];
      Get_Store_Pair(Stores.lineAttrs, n, pair);
      out.push_back(pen(pair[0]));
    }
    Load_Curve(curveN);
    out.push_back(pen(Current.curve.rec.w[curve::kStyle]));
    for (int n = circleN; n < circleN + 2; ++n) {
      Load_Circle(n);
      out.push_back(pen(Current.circle.rec.w[circle::kStyle]));
    }
    Load_Symbol(symbolN);
    out.push_back(pen(Current.symbol.rec.w[symbol::kStyle]));
    Load_Plane(planeN);
    out.push_back(pen(Current.plane.rec.w[plane::kStyle]));
    Load_Dimension(dimensionN);
    // Taken whole, without the pen mask, because the entire word has to stay 0.
    out.push_back(Current.dimension.rec.w[dimension::kStyle]);
    return out;
  }
};

TEST(MapStylePen, ThePenPartGoesThroughTheMap) {
  resetMergePenMap();
  Merge_Pens.map[3] = 12;
  Merge_Pens.map[5] = -1;  // no pen named: kept
  Merge_Pens.map[6] = 64;  // beyond the pens: kept
  const int code = 7 << yv::style::kCodeShift;
  const struct {
    int in, out;
  } cases[] = {
      {3, 12},                            // mapped
      {code | 3, code | 12},              // the line-style code stays
      {(40 << 16) | 3, (40 << 16) | 12},  // so does the upper half (a symbol number)
      {4, 4},                             // identity
      {5, 5},
      {6, 6},
      {100, 100},  // pen index above 63
      {-3, -3},
      {-9999, -9999},  // hidden and free records
  };
  for (const auto& c : cases) {
    int s = c.in;
    // The style word is changed in place, so each row works on a copy and keeps its input for the
    // failure message.
    Map_Style_Pen(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
  // No fixture cleans up after this test, so it puts the map back itself.
  resetMergePenMap();
}

TEST_F(MergePens, WithThePenMapEveryEntityTakesTheMappedPen) {
  buildDrawing();
  save("F", true);
  // Both rows fill the same map and differ only in the flag. With 0 the pens stay as saved; with 1
  // the lines go from 3 to 12, the curve from 7 to 20, the circles from 2 to 33, the text from 4
  // to 44 and the plane from 9 to 50.
  const struct {
    int flag;
    std::vector<int> pens;
  } cases[] = {
      {0, {3, 3, 3, 7, 2, 2, 4, 9, 0}},
      {1, {12, 12, 12, 20, 33, 33, 44, 50, 0}},
  };
  for (const auto& c : cases) {
    // Numbers must start at 1 again for each row, or pensFrom would read the entities of the row
    // before.
    freshDrawing();
    resetMergePenMap();
    Merge_Pens.map[3] = 12;
    Merge_Pens.map[7] = 20;
    Merge_Pens.map[2] = 33;
    Merge_Pens.map[4] = 44;
    Merge_Pens.map[9] = 50;
    Merge_Pens.map[0] = 60;  // a dimension's style word 0 says no tolerances follow: kept
    ASSERT_EQ(merge("F", c.flag), 0);
    EXPECT_EQ(pensFrom(1, 1, 1, 1, 1, 1), c.pens) << c.flag;
    // A second copy into the same drawing maps the same way.
    ASSERT_EQ(merge("F", c.flag), 0);
    EXPECT_EQ(pensFrom(4, 2, 3, 2, 2, 2), c.pens) << c.flag;
  }
}

TEST_F(MergePens, ADrawingWithOtherColoursBringsThemAsTheRulesSay) {
  const Colours theirs = shade(100000), ours = shade(0);
  saveWithColours(theirs);
  // Outside an instance the file's colours are taken unless keepOption is set, and keepFlag
  // overrides that option. Inside an instance, level 1, they are taken only with ownColours.
  const struct {
    const char* what;
    bool nonEmpty;
    int keepOption, keepFlag, level, ownColours;
    bool taken;
  } cases[] = {
      {"opened into an empty drawing", false, 0, 0, 0, 0, true},
      {"inserted into a drawing", true, 0, 0, 0, 0, true},
      {"the option keeps them", true, 1, 0, 0, 0, false},
      {"the caller insists", true, 1, 1, 0, 0, true},
      {"inside an instance", true, 0, 0, 1, 0, false},
      {"an instance with its own colours", true, 0, 0, 1, 1, true},
  };
  for (const auto& c : cases) {
    freshDrawing();
    setTable(ours);
    Merge_Pens.coloursChanged = 0;
    clearPendingCallLog();
    // This first merge only fills the drawing. It can bring the file's colours and set
    // coloursChanged itself, so both are put back before the merge under test.
    if (c.nonEmpty) { ASSERT_EQ(merge("F", 0), 0) << c.what; }
    setTable(ours);
    Merge_Pens.coloursChanged = 0;
    Merge_Pens.keepColours = c.keepOption;
    Reference_Symbol_State.level = c.level;
    Reference_Read_Flags.ownColours = c.ownColours;
    // The instance's display list records what its drawing brings.
    ASSERT_TRUE(yv::openDisplayList());
    // Recording is on for the merge under test alone, so the list's first item comes from that
    // merge.
    Display_State.recording = 1;
    ASSERT_EQ(merge("F", 0, c.keepFlag), 0) << c.what;
    Display_State.recording = 0;
    // Items count from 1, and the count is looked at first so that an empty list is not indexed.
    const bool recorded = Display_List_State.count > 0 && yv::displayListItem(1).code == 167;
    yv::closeDisplayList();
    // The next row's filling merge has to run outside an instance, so the level goes back to 0
    // here.
    Reference_Symbol_State.level = 0;
    EXPECT_EQ(tableNow(), c.taken ? theirs : ours) << c.what;
    // Colours brought by an insisting caller do not count as changed: in that row the table is
    // theirs but the flag stays 0.
    EXPECT_EQ(Merge_Pens.coloursChanged, c.taken && c.keepFlag == 0 ? 1 : 0) << c.what;
    // Recording depends on the level alone. The row "inside an instance" records the item although
    // it leaves the table as it was.
    EXPECT_EQ(recorded, c.level != 0) << c.what;
  }
}

TEST_F(MergePens, ARefusedChainLeavesTheColoursAsTheyWere) {
  saveWithColours(shade(100000));
  const std::vector<int> good = chainOf("F", 470);
  writeEntry(path("D.DTA"), "CUT", good);  // cut in the curves, after the colours
  freshDrawing();
  setTable(shade(0));
  EXPECT_EQ(merge("CUT", 0), yv::merge::kFailed);
  // The merge has already passed the file's colours when it reaches the cut, so a table written
  // while reading would hold shade(100000) here.
  EXPECT_EQ(tableNow(), shade(0));
}

// A frame pen in the colour of the background could not be seen, so black and white change places:
// black on a black area becomes white. kAreaPen goes the other way and takes the colour of the
// background, white becoming black on a black area.
TEST(DefinePenColour, PensStayVisibleAgainstTheBackground) {
  using namespace yv::pen_colours;
  const struct {
    int area, canvas, printView, pen, in, out, blackened;
  } cases[] = {
      // system mode, black drawing area
      {kBlack, 0, 0, kFramePen, kBlack, kWhite, 0},
      {kBlack, 0, 0, kPrintFramePen, kBlack, kWhite, 0},
      {kBlack, 0, 0, 9, kBlack, kBlack, 0},  // other pens keep their colour
      {kBlack, 0, 0, kFirstPen, kDarkYellow, kLightYellow, 0},
      {kBlack, 0, 0, kAreaPen, kWhite, kBlack, 0},
      // white drawing area
      {kWhite, 0, 0, kFramePen, kWhite, kBlack, 0},
      {kWhite, 0, 0, kFirstPen, kLightYellow, kDarkYellow, 0},
      {kWhite, 0, 0, kAreaPen, kBlack, kWhite, 0},
      // a print view: pen 61 white is black
      {kBlack, 0, 1, kPrintFramePen, kWhite, kBlack, 0},
      // a coloured drawing area swaps nothing
      {505050, 0, 0, kFramePen, 505050, 505050, 0},
      {505050, 0, 1, kPrintFramePen, kWhite, kWhite, 0},
      // canvases take the place of the drawing area
      {505050, kBlackCanvas, 0, kFramePen, kBlack, kWhite, 0},
      {505050, kWhiteCanvas, 0, kPrintFramePen, kWhite, kBlack, 1},
      {505050, kWhiteCanvas, 0, kFirstPen, kLightYellow, kLightYellow, 0},
  };
  // The system colours are shared by the whole test program, so they are saved here and put back
  // after the last row.
  const System_Colours_Record saved = System_Colours;
  for (const auto& c : cases) {
    System_Colours.drawingArea = c.area;
    // A new state for each row keeps whitePenBlackened from being carried over from the row
    // before.
    Pen_Colour_State = Pen_Colour_State_Record{};
    Pen_Colour_State.canvasWord = c.canvas;
    Pen_Colour_State.printView = c.printView;
    int colour = c.in;
    // The colour is both input and result, so it is passed as a copy of the row's value.
    Define_Pen_Colour(c.pen, colour);
    EXPECT_EQ(colour, c.out) << c.area << " " << c.canvas << " pen " << c.pen;
    EXPECT_EQ(Pen_Colour_State.whitePenBlackened, c.blackened) << c.pen;
  }
  System_Colours = saved;
  Pen_Colour_State = Pen_Colour_State_Record{};
}

}  // namespace
