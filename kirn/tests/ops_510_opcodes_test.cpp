// Programs that pick a symbol by a prompt, ask a symbol's kind, add picture
// areas to their dialogs, read the last position given, delete free points
// and hidden or shown entities, and build a roof from lists they filled.
#include <string>

#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/symbol_makers.h"
#include "graphics/attribute_words.h"
#include "gui/message_boxes.h"
#include "gui/picture_areas.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace ops510test {

using namespace yv::test;

constexpr int kEmpty = 19;

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

class Ops510Run : public KirnDrawingRun {
 protected:
  int runOnce(const std::string& body, const std::string& strings = "") {
    static int serial = 0;
    return run(strings + withGlobals(body), "OPS510_" + std::to_string(++serial));
  }
  static int inUse(int cls) { return Drawing_Counts.inUse(cls); }
  static bool lineLives(int n) {
    int p1 = 0, p2 = 0;
    double x1, y1, x2, y2;
    Get_Line_Ends_In_View(n, p1, p2, x1, y1, x2, y2);
    return n != 0;
  }
};

// 511: the kind replaces n.
TEST_F(Ops510Run, SymbolKindsByCode) {
  const struct {
    int code, kind;
  } cases[] = {{kBitmapCode, 4}, {kReferenceCode, 3}, {999, 2}, {995, 0},
               {990, 0},         {kTextCode, 1},      {1200, 1}};
  for (const auto& c : cases) {
    const int n = makeSymbol(0, 0, c.code);
    ASSERT_EQ(runOnce("push " + std::to_string(n) + "\nop 511 0\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << c.code;
    EXPECT_EQ(cellInt(kEmpty + 1), c.kind) << c.code;
  }
}

// 513 pushes 0; 514 fills p from the last position and leaves p.
TEST_F(Ops510Run, ZeroAndTheLastPosition) {
  Last_Point_Common.x = 12.5;
  Last_Point_Common.y = -3;
  Last_Point_Common.z = 4;
  ASSERT_EQ(runOnce("leag 0\npush 99\nsti\nldg 0\nop 513 0\nleag 3\nop 514 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 3);
  EXPECT_EQ(cellInt(kEmpty + 2), 0);
  EXPECT_EQ(cellInt(kEmpty + 3), 3);
  EXPECT_DOUBLE_EQ(cellReal(3), 12.5);
  EXPECT_DOUBLE_EQ(cellReal(4), -3);
  EXPECT_DOUBLE_EQ(cellReal(5), 4);
}

// 515 deletes the points no entity uses; the ends of a line stay.
TEST_F(Ops510Run, FreePointsGoLinesStay) {
  const int line = makeLine(makePoint(0, 0), makePoint(50, 0));
  makePoint(20, 20);
  makePoint(30, 40);
  ASSERT_EQ(inUse(yv::kPointClass), 4);
  ASSERT_EQ(runOnce("op 515 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(inUse(yv::kPointClass), 2);
  EXPECT_EQ(inUse(yv::kLineClass), 1);
  EXPECT_TRUE(lineLives(line));
}

// 516 deletes what is hidden, 517 what is shown; no question is asked.
TEST_F(Ops510Run, HiddenOrShownEntitiesAreDeleted) {
  constexpr int kHiddenLayer = 5;
  const struct {
    int opcode;
    bool hiddenStays, shownStays;
  } cases[] = {{516, false, true}, {517, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opcode);
    Reset_Pens_And_Layers();
    const int shown = makeLine(makePoint(0, 0), makePoint(50, 0));
    const int hidden = makeLine(makePoint(0, 30), makePoint(50, 30));
    const int style = Get_Line_Attr(hidden);
    Set_Layer_Field(Current.attrLayerWord, kHiddenLayer);
    Set_Line_Attr(hidden, style);
    Layer_Table.state[kHiddenLayer] = 0;
    ASSERT_EQ(runOnce("op " + std::to_string(c.opcode) + " 0\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(inUse(yv::kLineClass), 1);
    EXPECT_EQ(lineLives(shown), c.shownStays) << "shown line";
    EXPECT_EQ(lineLives(hidden), c.hiddenStays) << "hidden line";
    EXPECT_EQ(dialogBoxesShown(), 0) << "no question";
    clearDrawingState();
  }
}

// 519 appends to lists the program made (109); 518 makes the roof over a
// closed outline from them: one level, four slopes of 45 degrees.
TEST_F(Ops510Run, RoofFromListsTheProgramFilled) {
  std::vector<int> corners;
  for (auto [x, y] : {std::pair{0, 0}, {80, 0}, {80, 80}, {0, 80}})
    corners.push_back(makePoint(x, y));
  corners.push_back(corners.front());
  const int outline = makeCurve(corners);
  std::string body = "leag 3\nop 109 0\nleag 4\nop 109 0\npush 500\nleag 3\nop 519 0\n";
  for (int k = 0; k < 4; ++k) body += "push 4500\nleag 4\nop 519 0\n";
  body += "push 1\npush " + std::to_string(outline) + "\npush 0\nldg 3\nldg 4\npush 4\nop 518 0\n";
  ASSERT_EQ(runOnce(body), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(inUse(yv::kPlaneClass), 4);
}

// 512: each area's id into v, counting from 19040; the frame kind and
// display mode as given.
TEST_F(Ops510Run, PictureAreasCountTheirIdsFrom19040) {
  const std::string dialog = "leag 0\npush 1\npush 10\npush 10\npush 220\npush 160\nop 417 0\n";
  auto area = [](int kind, int variable) {
    return "ldg 0\npush PIC\npush " + std::to_string(kind) + "\nleag " + std::to_string(variable) +
           "\npush 5\npush 5\npush 60\npush 40\nop 512 0\n";
  };
  ASSERT_EQ(runOnce(dialog + area(0, 1) + area(2, 2) + area(12, 3), ".string PIC \"PHOTO.BMP\"\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(cellInt(1), 19040);
  EXPECT_EQ(cellInt(2), 19041);
  EXPECT_EQ(cellInt(3), 19042);
  EXPECT_EQ(Picture_Slot_Table.slots[40].fileName, "PHOTO.BMP");
  EXPECT_EQ(yv::picture_areas::fitCode(Picture_Slot_Table.slots[42].areaWord), 12);
  EXPECT_EQ(yv::picture_areas::fitCode(Picture_Slot_Table.slots[41].areaWord), 0);
}

// ---- 510: the symbol pick by a prompt text

class Ops510Pick : public KirnInputTest {};

TEST_F(Ops510Pick, TheSymbolAndTheOkFlag) {
  const struct {
    const char* what;
    Pick_Step step;
    int ok;
    bool symbolGiven;
  } cases[] = {{"a click on the symbol", clickStep(75, 25), 1, true},
               {"Esc", keyStep(pl::key::escape), 0, false}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int symbol = symbolOver(60, 10, 90, 40);
    clicks({c.step});
    ASSERT_EQ(run(".string ASK \"Pick the relay\"\nreserve 20\nleag 0\npush 0\nsti\n"
                  "push ASK\nleag 0\npush 3\nop 510 0\nend\n",
                  "PICK" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_TRUE(inputUsedUp());
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.ok);
    EXPECT_EQ(cellInt(0), c.symbolGiven ? symbol : 0);
    EXPECT_TRUE(shownAnywhere("Pick the relay"));
  }
}

}  // namespace ops510test
