// The numbering of the drawings an import writes: deleted points close up,
// lines whose ends are dropped or merged are left out, degenerate texts are
// freed but keep their numbers, reference symbols stay, and with the
// renumber-hidden flag on hidden entities and the points only they use go;
// above the line table's bound the table is left alone. A drawing saved
// into the import's store and loaded again has the closed-up numbers.
#include "exchange/renumber_entities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/pens.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/dialog_windows.h"
#include "database/work_arrays.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "files/drawing_entities.h"
#include "files/import_save_numbering.h"
#include "files/save_numbering.h"
#include "files/tests/drawing_fixture.h"
#include "gui/dialog_script.h"

namespace {

using namespace yv;
namespace df = yv::test::drawing_fixture;
using yv::drawing::newNumber;

class RenumberEntities : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    yv::test::clearDrawingForFiles();
    Dxf_Import_State = {};
    Renumber_Line_Points = {};
    Import_Save_Numbering = {};
  }
  // n points on the x axis, numbered 1 .. n.
  static std::vector<int> points(int n) {
    std::vector<int> p(1, 0);
    for (int i = 1; i <= n; ++i) p.push_back(df::point(i, 0, 0));
    return p;
  }
  static int addLine(int a, int b, int style = 3, int layerWord = 1) {
    int st = 0;
    return yv::drawing::newLineRecord(a, b, style, layerWord, st);
  }
  // A circle about centre through start, on the layer and with the pen's
  // style word, registered with its points.
  static int addCircle(int centre, int start, int style = 2, int layerWord = 1) {
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    Load_Circle(n);
    auto& r = Current.circle.rec;
    r.w[circle::kCentre] = centre;
    r.w[circle::kStart] = start;
    r.w[circle::kEnd] = start;
    r.w[circle::kRatio] = circle::kRatioScale;
    r.w[circle::kAxisPoint] = start;
    r.w[circle::kStyle] = style;
    r.w[circle::kLayer] = layerWord;
    r.w[circle::kResolution] = 48;
    Put_Circle(n);
    for (int p : {centre, start}) df::ref(p, kCircleWordBase + n);
    return n;
  }
  static int addSymbol(int code, const std::string& text, double height = 2.5, int layerWord = 1,
                       int style = 1) {
    df::symbolWith(code, text);
    const int n = Drawing_Counts.highest(kSymbolClass);
    Load_Symbol(n);
    Current.symbol.rec.setDbl(symbol::kHeight, height);
    Current.symbol.rec.w[symbol::kLayer] = layerWord;
    Current.symbol.rec.w[symbol::kStyle] = style;
    Put_Symbol(n);
    return n;
  }
  static int hiddenLayer() {
    std::string name = yv::fixedField("HIDDEN", 32);
    Find_Or_Add_Layer(name, 1);
    return Layer_Table.inHand;
  }
  static bool shown(const std::string& text) {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(RenumberEntities, DeletedPointsCloseUpTheNumbers) {
  const std::vector<int> p = points(8);
  Delete_Point_Record(p[5]);
  Delete_Point_Record(p[7]);
  Renumber_Entities();
  const int expected[9] = {0, 1, 2, 3, 4, 0, 5, 0, 6};
  for (int old = 1; old <= 8; ++old) EXPECT_EQ(Get_Work_Int_1(old), expected[old]) << old;
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 6);
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 6);
  EXPECT_EQ(Drawing_Counts.w[40], 40);
}

// Each line against the points 1 .. 6 with point 4 deleted (new numbers
// 1, 2, 3, -, 4, 5): its new number and the table's row.
TEST_F(RenumberEntities, LinesOfDroppedOrMergedEndsAreLeftOut) {
  struct Case {
    const char* what;
    int a, b;
    int number, low, high;
  };
  const Case cases[] = {
      {"both ends kept", 1, 2, 1, 1, 2},        {"an end deleted", 3, 4, 0, 0, 0},
      {"ends merged into one", 5, 5, 0, 0, 0},  {"ends given high first", 6, 2, 2, 2, 5},
      {"the other end deleted", 4, 1, 0, 0, 0}, {"after the left-out lines", 5, 3, 3, 3, 4},
  };
  const std::vector<int> p = points(6);
  std::vector<int> n;
  for (const Case& c : cases) {
    n.push_back(addLine(p[1], p[2]));
    Put_Line_Points(n.back(), p[static_cast<std::size_t>(c.a)], p[static_cast<std::size_t>(c.b)]);
  }
  Delete_Point_Record(p[4]);
  Renumber_Entities();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Get_Work_Int_2(n[i]), c.number) << c.what;
    int low = -1, high = -1;
    yv::renumber::linePointRow(n[i], low, high);
    EXPECT_EQ(low, c.low) << c.what;
    EXPECT_EQ(high, c.high) << c.what;
  }
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 3);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 3);
}

// Texts without height or text are freed and keep a number; a free record
// takes none; reference, bitmap and other special symbols stay whatever
// their height.
TEST_F(RenumberEntities, FreedTextsKeepTheirNumbersAndSpecialSymbolsStay) {
  struct Case {
    const char* what;
    int code;
    const char* text;
    double height;
    int number, codeAfter;
  };
  const int font = (1 << 16) | 65;
  const Case cases[] = {
      {"a text", font, "GROUND", 2.5, 1, font},
      {"a text of height 0", font, "ZERO", 0.0, 2, 0},
      {"a free record", 0, "GONE", 2.5, 0, 0},
      {"a text without text", font, "", 2.5, 3, 0},
      {"a reference symbol", 998, "PLAN.DTA|MODEL", 0.0, 4, 998},
      {"a text of a tiny height", font, "TINY", -1e-21, 5, 0},
      {"a bitmap symbol", 994, "LOGO.BMP", 1.0, 6, 994},
      {"another special symbol", 995, "X", 0.0, 7, 995},
  };
  std::vector<int> n;
  for (const Case& c : cases) n.push_back(addSymbol(c.code, c.text, c.height));
  Renumber_Entities();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Get_Work_Int_6(n[i]), c.number) << c.what;
    Load_Symbol(n[i]);
    EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], c.codeAfter) << c.what;
    if (c.number != 0) { EXPECT_EQ(Get_Old_Symbol_Number(c.number), n[i]) << c.what; }
  }
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), 7);
}

// With the renumber-hidden flag on, a line hidden by its layer or its pen
// goes with the point only it uses; the point it shares with a shown circle
// stays, and so do shown symbols of every kind. With the flag off the
// hidden entities are written too.
TEST_F(RenumberEntities, HiddenEntitiesAndThePointsOnlyTheyUseGo) {
  struct Case {
    const char* what;
    int layerState;  // of the layer of the hidden entities
    bool penOff;     // their pen switched off
    bool flag;
  };
  const Case cases[] = {
      {"a layer switched off", 0, false, true},
      {"a background layer", layer::kOnBit | layer::kBackgroundBit, false, true},
      {"a pen switched off", layer::kOnBit, true, true},
      {"the flag off", 0, false, false},
  };
  constexpr int kHiddenPen = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    yv::resetPenTables();  // every pen drawn as itself, none off
    const int hidden = hiddenLayer();
    const std::vector<int> p = points(4);
    // p1 is used by the hidden line alone, p2 by it and the shown circle.
    const int hiddenLine = addLine(p[1], p[2], kHiddenPen, hidden);
    const int shownCircle = addCircle(p[2], p[3]);
    const int hiddenCircle = addCircle(p[4], p[3], kHiddenPen, hidden);
    const int hiddenText = addSymbol((1 << 16) | 65, "OFF", 2.5, hidden, kHiddenPen);
    const int reference = addSymbol(998, "PLAN.DTA|1", 1.0);
    Set_Layer_State(hidden, c.layerState);
    if (c.penOff) Set_Pen_Off_Masks(1 << Pen_Tables.penMap[kHiddenPen], 0);
    Dxf_Import_State.renumberHidden = c.flag ? 1 : 0;
    Current.attrStyleWord = 7;
    Current.attrLayerWord = 1;
    Renumber_Entities();
    Set_Pen_Off_Masks(0, 0);
    // The next entity made takes the attributes set before the numbering.
    EXPECT_EQ(Current.attrStyleWord, 7);
    EXPECT_EQ(Current.attrLayerWord, 1);
    if (c.flag) {
      EXPECT_EQ(Get_Work_Int_1(p[1]), 0);
      EXPECT_EQ(Get_Work_Int_1(p[2]), 1);
      EXPECT_EQ(Get_Work_Int_1(p[3]), 2);
      EXPECT_EQ(Get_Work_Int_1(p[4]), 0);  // only the hidden circle's centre
      EXPECT_EQ(Get_Work_Int_2(hiddenLine), 0);
      EXPECT_EQ(newNumber(kCircleClass, shownCircle), 1);
      EXPECT_EQ(newNumber(kCircleClass, hiddenCircle), 0);
      EXPECT_EQ(Get_Work_Int_6(hiddenText), 0);
      EXPECT_EQ(Get_Work_Int_6(reference), 1);
      EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
    } else {
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(Get_Work_Int_1(p[static_cast<std::size_t>(i)]), i);
      EXPECT_EQ(Get_Work_Int_2(hiddenLine), 1);
      EXPECT_EQ(newNumber(kCircleClass, hiddenCircle), 2);
      EXPECT_EQ(Get_Work_Int_6(reference), 2);
    }
  }
}

// A line or circle marked for the moment (selected, or met by a fast-draw
// pass: its first word negative) is written like the others, with the
// hidden flag off and on.
TEST_F(RenumberEntities, MarkedLinesAndCirclesAreStillWritten) {
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    yv::test::clearDrawingForFiles();
    yv::resetPenTables();
    const std::vector<int> p = points(3);
    const int marked = addLine(p[1], p[2]);
    Put_Line_Points(marked, -p[1], p[2]);
    const int ring = addCircle(p[3], p[2]);
    Load_Circle(ring);
    Current.circle.rec.w[circle::kCentre] = -p[3];
    Put_Circle(ring);
    Dxf_Import_State.renumberHidden = flag;
    Renumber_Entities();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Get_Work_Int_1(p[static_cast<std::size_t>(i)]), i);
    EXPECT_EQ(Get_Work_Int_2(marked), 1);
    int low = 0, high = 0;
    yv::renumber::linePointRow(marked, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 2);
    EXPECT_EQ(newNumber(kCircleClass, ring), 1);
  }
}

// Above the table's bound the lines are tested as they are numbered: the
// two lines at a deleted point go, the table keeps what it held.
TEST_F(RenumberEntities, AboveTheLineTableBoundTheTableIsUntouched) {
  constexpr int kLines = 200000;
  df::linesOf(kLines);
  ASSERT_GT(Drawing_Counts.highest(kLineClass), yv::renumber::kLinePointRows);
  constexpr int kGone = 1001;  // the end of line 1000 and the start of line 1001
  Delete_Point_Record(kGone);
  const std::vector<std::int32_t> before = {0, 0, 0, 1, 7, 9};
  Renumber_Line_Points.words = before;
  Renumber_Entities();
  EXPECT_EQ(Renumber_Line_Points.words, before);
  EXPECT_EQ(Get_Work_Int_2(999), 999);
  EXPECT_EQ(Get_Work_Int_2(1000), 0);
  EXPECT_EQ(Get_Work_Int_2(1001), 0);
  EXPECT_EQ(Get_Work_Int_2(1002), 1000);
  EXPECT_EQ(Get_Work_Int_2(kLines), kLines - 2);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), kLines - 2);
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), kLines - 2);
}

// The numbering names itself on the message line, except while an import
// runs; a line count it leaves as it was says so.
TEST_F(RenumberEntities, MessagesKeepQuietWhileAnImportRuns) {
  for (int translating : {0, 1}) {
    SCOPED_TRACE(translating);
    yv::test::clearDrawingForFiles();
    yv::clearTextWindowLines();
    const std::vector<int> p = points(2);
    addLine(p[1], p[2]);
    Dxf_Import_State.translating = translating;
    Renumber_Entities();
    EXPECT_EQ(shown("Numbering the entities"), translating == 0);
    EXPECT_EQ(shown("Points read"), translating == 0);
    EXPECT_EQ(shown("No lines were added"), translating == 0);
  }
}

class RenumberedStoreDrawing : public RenumberEntities {
 protected:
  void SetUp() override {
    home_.emplace("renumbered_store_drawing");
    RenumberEntities::SetUp();
    connectHooks(true);
    ASSERT_TRUE(yv::test::startDialogWindows());
    yv::test::clearDrawingForFiles();
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    RenumberEntities::TearDown();
    home_.reset();
  }
  static int store(int mode, const std::string& name) {
    int m = mode, status = -1;
    std::string s = "RENUM.DTA", n = name;
    Dxf_Store_Drawing(m, s, n, status);
    return status;
  }
  static std::vector<double> xOf(int line) {
    int a = 0, b = 0;
    Get_Line_Points(line, a, b);
    double x1 = 0, y = 0, z = 0, x2 = 0;
    Get_Point_Xyz(a, x1, y, z);
    Get_Point_Xyz(b, x2, y, z);
    return {x1, x2};
  }
  std::optional<yv::test::TempDataHome> home_;
};

// Saved into the import's store, a drawing with deleted points, a line at a
// deleted point and a freed text loads with its numbers closed up; the
// drawing in hand keeps its own numbers.
TEST_F(RenumberedStoreDrawing, ADrawingSavedByTheImportLoadsClosedUp) {
  const std::vector<int> p = points(8);
  addLine(p[6], p[8]);
  const int lost = addLine(p[5], p[1]);
  addLine(p[1], p[2]);
  addSymbol((1 << 16) | 65, "KEPT");
  addSymbol((1 << 16) | 65, "FLAT", 0.0);
  addSymbol((1 << 16) | 65, "AFTER");
  Delete_Point_Record(p[5]);
  Delete_Point_Record(p[7]);
  Put_Line_Points(lost, p[5], p[1]);  // its end is gone, the line is still there
  ASSERT_EQ(store(yv::import_stores::kSave, "MODEL"), 0);
  EXPECT_EQ(Import_Save_Numbering.renumber, 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 8);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 3);

  yv::test::clearDrawingForFiles();
  ASSERT_EQ(store(yv::import_stores::kLoad, "MODEL"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 6);
  ASSERT_EQ(Drawing_Counts.highest(kLineClass), 2);
  EXPECT_EQ(xOf(1), (std::vector<double>{6, 8}));
  EXPECT_EQ(xOf(2), (std::vector<double>{1, 2}));
  ASSERT_EQ(Drawing_Counts.highest(kSymbolClass), 3);
  Load_Symbol(2);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0);  // the freed text
  Load_Symbol(3);
  EXPECT_EQ(df::textOf(Current.symbol.rec.w[symbol::kText]), "AFTER");
}

// A layer-set drawing: saved with the renumber-hidden flag on, it holds no
// entity of a layer that is off, nor the points only they use.
TEST_F(RenumberedStoreDrawing, ALayerSetDrawingLeavesOutItsHiddenLayer) {
  const int hidden = hiddenLayer();
  const std::vector<int> p = points(4);
  addLine(p[1], p[2], 3, hidden);
  addLine(p[2], p[3]);
  addCircle(p[4], p[3], 2, hidden);
  Set_Layer_State(hidden, 0);
  Dxf_Import_State.renumberHidden = 1;
  ASSERT_EQ(store(yv::import_stores::kSave, "1"), 0);
  Dxf_Import_State.renumberHidden = 0;

  yv::test::clearDrawingForFiles();
  ASSERT_EQ(store(yv::import_stores::kLoad, "1"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
  ASSERT_EQ(Drawing_Counts.highest(kLineClass), 1);
  EXPECT_EQ(xOf(1), (std::vector<double>{2, 3}));
  EXPECT_EQ(Drawing_Counts.highest(kCircleClass), 0);
  EXPECT_EQ(Drawing_Counts.inUse(kCircleClass), 0);
}

}  // namespace
