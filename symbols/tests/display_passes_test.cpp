// The display passes on a memory display of one pixel per drawing unit:
// the point markers with their interrupt polling, the reference-point
// marks, the extents box, the order and the pen tests of the symbol pass,
// the attribute labels and the sheet fitted into the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/chains.h"
#include "database/style_words.h"
#include "database/pens.h"
#include "database/sub_drawing_table.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "display/display_state.h"
#include "display/regeneration.h"
#include "display/tests/kept_lines.h"
#include "display/tests/memory_display.h"
#include "files/loaded_settings.h"
#include "graphics/device_internal.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/kernel_aliases.h"
#include "graphics/interrupt_polling.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "links/link_actions.h"
#include "symbols/attribute_labels.h"
#include "symbols/symbol_drawing.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kWidth = 160, kHeight = 100;

class DisplayPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::clearDrawingState();
    yv::test::startMemoryDisplay(kWidth, kHeight);
    for (int& state : Layer_Table.state) state = 1;
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
  }
  void TearDown() override {
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    Regeneration_State.symbolPass = yv::regen::kSymbolPassOff;
    if (Device_State.initialised != 0) closeg();
  }

  static std::vector<unsigned> pixels() {
    flushg();
    return yv::test::windowPixels(kWidth, kHeight);
  }
  // Whether device pixel (x, y) differs from the background.
  static bool lit(const std::vector<unsigned>& p, int dx, int dy) {
    const int x = yv::device::outputX(dx), y = yv::device::outputY(dy);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    return p[static_cast<std::size_t>(y * kWidth + x)] != p.back();
  }
  static void deviceOf(double x, double y, int& px, int& py) {
    double dx = 0, dy = 0;
    Model_To_Device(x, y, 0.0, dx, dy);
    px = Nearest_Int(dx);
    py = Nearest_Int(dy);
  }
};

// An inverse line leaves out its last pixel: the inverse pen's strokes,
// one pixel longer at their lower ends, cover the same seven pixels as the
// solid pen's.
TEST_F(DisplayPasses, TheInverseMarkerCrossIsAsLongAsTheSolidOne) {
  const int p = yv::test::makePoint(50, 50);
  int px = 0, py = 0;
  deviceOf(50, 50, px, py);
  for (int pen : {0, 2}) {
    Clear_Output_Area(1);
    Redraw_Viewports(p, p, pen);
    const std::vector<unsigned> shown = pixels();
    for (int sx : {-1, 1}) {
      for (int sy : {-1, 1}) {
        EXPECT_TRUE(lit(shown, px + 3 * sx, py + 3 * sy)) << pen << ": " << sx << "," << sy;
        EXPECT_FALSE(lit(shown, px + 4 * sx, py + 4 * sy)) << pen << ": " << sx << "," << sy;
      }
    }
    EXPECT_EQ(Get_Pen_Colour(), 0) << "the pen colour is given back";
  }
}

TEST_F(DisplayPasses, MarkersLeaveOutMissingHiddenAndOffScreenPoints) {
  const int shown = yv::test::makePoint(20, 20);
  const int gone = yv::test::makePoint(40, 20);
  const int hidden = yv::test::makePoint(60, 20), other = yv::test::makePoint(80, 20);
  yv::test::makePoint(500, 20);  // off the screen
  // A point whose coordinate is no number (a damaged file): passed over.
  const int damaged = yv::test::makePoint(100, 20);
  Put_Point_Xyz(damaged, 100, std::nan(""), 0);
  Delete_Point_Record(gone);
  // The only line at the hidden point lies on a layer that is off.
  const int line = yv::test::makeLine(hidden, other);
  int style = 0, colour = 0, layerWord = 0;
  Get_Line_Attr_Full(line, style, colour, layerWord);
  // Layer 0 is kept as layer 1.
  Layer_Table.state[std::max(yv::layerOfWord(layerWord), 1)] = 0;
  Clear_Output_Area(1);
  Redraw_Viewports(shown, damaged, 0);
  const std::vector<unsigned> p = pixels();
  struct Case {
    double x;
    bool marked;
  } cases[] = {{20, true}, {40, false}, {60, false}};
  for (const Case& c : cases) {
    int px = 0, py = 0;
    deviceOf(c.x, 20, px, py);
    EXPECT_EQ(lit(p, px - 2, py - 2), c.marked) << c.x;
  }
}

TEST_F(DisplayPasses, TheMarkerPassPollsForTheInterruptAtEveryTwentiethPointOnly) {
  // Forty points in rows of ten, 12 pixels apart.
  for (int i = 0; i < 40; ++i) yv::test::makePoint(10 + 12 * (i % 10), 12 + 20 * (i / 10));
  struct Case {
    int first, last;
    int marked;         // markers drawn before the interrupt was seen
    bool stillPending;  // the interrupt was never polled
  } cases[] = {{1, 19, 19, true}, {1, 40, 19, false}, {21, 40, 19, false}, {21, 39, 19, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 100 + c.last);
    Clear_Output_Area(1);
    Clear_Input_Rings();
    yv::macroWord(yv::kMacroInterruptLatch) = 0;
    queue_locator_event(yv::kFirstInterruptCode, 0, 0);
    Redraw_Viewports(c.first, c.last, 0);
    const std::vector<unsigned> p = pixels();
    int marked = 0;
    for (int n = c.first; n <= c.last; ++n) {
      int px = 0, py = 0;
      deviceOf(10 + 12 * ((n - 1) % 10), 12 + 20 * ((n - 1) / 10), px, py);
      marked += lit(p, px - 2, py - 2) ? 1 : 0;
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(peek_locator_event() != yv::kRingEmpty, c.stillPending);
  }
}

TEST_F(DisplayPasses, ReferencePointsAreMarkedUpToTheTwoKept) {
  namespace st = yv::settings;
  const double points[2][3] = {{30, 40, 0}, {110, 60, 0}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j)
      Drawing_Counts.setReal(yv::counts::kRealReferencePoints + 3 * i + j, points[i][j]);
  struct Case {
    int count;
    bool first, second;
  } cases[] = {
      {0, false, false}, {1, true, false}, {2, true, true}, {7, true, true}, {-3, false, false}};
  for (const Case& c : cases) {
    Drawing_Counts.w[st::kReferenceCountWord] = c.count;
    Clear_Output_Area(1);
    Mark_Reference_Points(0);
    const std::vector<unsigned> p = pixels();
    const bool expected[2] = {c.first, c.second};
    for (int i = 0; i < 2; ++i) {
      int px = 0, py = 0;
      deviceOf(points[i][0], points[i][1], px, py);
      // The square's corner: the crossed square, not the plain cross.
      EXPECT_EQ(lit(p, px - 3, py + 3), expected[i]) << c.count << " point " << i + 1;
      EXPECT_EQ(lit(p, px, py + 3), expected[i]) << c.count << " point " << i + 1;
    }
  }
}

TEST_F(DisplayPasses, TheExtentsBoxIsDrawnAndItsCornersWritten) {
  struct Case {
    double box[6];  // x max, x min, y max, y min, z max, z min
    bool shown;
  } cases[] = {
      {{120, 40, 80, 20, 3, -1.5}, true},
      {{-1e14, 1e14, -1e14, 1e14, -1e14, 1e14}, false},  // nothing drawn yet
      {{2020, 1900, 2080, 2020, 0, 0}, false},           // off the screen
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    yv::setModelExtents(c.box);
    Clear_Output_Area(1);
    Show_Drawing_Extents();
    const std::vector<unsigned> p = pixels();
    int px = 0, py = 0;
    deviceOf(40, 50, px, py);
    int edge = 0;
    for (int dy = -10; dy <= 10; ++dy) edge += lit(p, px, py + dy) ? 1 : 0;
    EXPECT_EQ(edge > 0, c.shown) << c.box[0];
    EXPECT_LT(edge, 21) << "the box is dotted";
    // Each corner is written after the extents message.
    std::vector<std::string> corners;
    for (const std::string& l : yv::textWindowLines())
      if (l.find("MIN ") != std::string::npos || l.find("MAX ") != std::string::npos)
        corners.push_back(l);
    ASSERT_EQ(corners.size(), c.shown ? 2u : 0u) << c.box[0];
    if (!c.shown) continue;
    EXPECT_NE(corners[0].find(" MIN        40.00           20.00          -1.500"),
              std::string::npos)
        << corners[0];
    EXPECT_NE(corners[1].find(" MAX        120.0           80.00           3.000"),
              std::string::npos)
        << corners[1];
  }
}

// Symbols of code 999 (which draw nothing) whose style asks for a pen test:
// the recorded pen tests show which symbols the pass took, in which order.
std::vector<int> pensTested(int first, int last) {
  yv::openDisplayList();
  Display_State.recording = 1;
  int interrupt = 0;
  Draw_Symbol_Range(first, last, interrupt);
  Display_State.recording = 0;
  std::vector<int> pens;
  for (const yv::Display_Item& item : yv::displayListItems()) {
    if (item.code == 346) pens.push_back(static_cast<int>(item.a));
    if (item.code == 347) pens.push_back(-1);
  }
  yv::closeDisplayList();
  return pens;
}

void penTestedSymbols(int count) {
  for (int k = 1; k <= count; ++k) {
    const int n = yv::test::symbolAt(10.0 * k, 50, 999);
    yv::test::giveSymbolText(n, "X");
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kStyle] = 2 * 65536 + k;
    Current.symbol.rec.setExtents(yv::symbol::kExtents,
                                  yv::Extents_Block{{-1e14, 1e14, -1e14, 1e14, -1e14, 1e14}});
    Put_Symbol(n);
  }
}

TEST_F(DisplayPasses, TheSymbolPassRunsDownwardsUnlessTheDrawingOrderAsksUpwards) {
  penTestedSymbols(9);
  struct Case {
    int order, first, last;
    std::vector<int> pens;  // pen k for symbol k, -1 for the end of its test
  } cases[] = {
      {0, 5, -9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
      {0, 5, 9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
      {1, 5, 9, {5, -1, 6, -1, 7, -1, 8, -1, 9, -1}},
      {1, 9, 5, {}},
      {1, 5, -9, {9, -1, 8, -1, 7, -1, 6, -1, 5, -1}},
  };
  for (const Case& c : cases) {
    Session_Flags.drawingOrder = c.order;
    EXPECT_EQ(pensTested(c.first, c.last), c.pens) << c.order << ": " << c.first << ", " << c.last;
  }
  Session_Flags.drawingOrder = 0;
}

TEST_F(DisplayPasses, ThePassSwitchParts3ViewportSymbolsFromTheOthers) {
  penTestedSymbols(3);
  Load_Symbol(2);
  Current.symbol.rec.w[yv::symbol::kTie2] = yv::symbol::kCurveReferenceBase + 4;
  Put_Symbol(2);
  Load_Symbol(3);
  Current.symbol.rec.w[yv::symbol::kTie2] = yv::symbol::kClipRectangle;
  Put_Symbol(3);
  Session_Flags.drawingOrder = 1;
  struct Case {
    int pass;
    std::vector<int> pens;
  } cases[] = {{yv::regen::kBoundedReferences, {2, -1, 3, -1}},
               {yv::regen::kOtherSymbols, {1, -1}},
               {yv::regen::kSymbolPassOff, {1, -1, 2, -1, 3, -1}}};
  for (const Case& c : cases) {
    Regeneration_State.symbolPass = c.pass;
    EXPECT_EQ(pensTested(1, 3), c.pens) << c.pass;
  }
  Session_Flags.drawingOrder = 0;
}

TEST_F(DisplayPasses, APenTestedSymbolOnAPenThatIsOffIsLeftOutWithoutATest) {
  penTestedSymbols(2);
  Session_Flags.drawingOrder = 1;
  // The low half names the pen of the hidden test: pen 2 switched off.
  Pen_Tables.penOff[3] = 1;
  EXPECT_EQ(pensTested(1, 2), (std::vector<int>{1, -1}));
  Pen_Tables.penOff[3] = 0;
  Session_Flags.drawingOrder = 0;
}

TEST_F(DisplayPasses, ASheetIsFittedIntoTheWindowByItsWiderShare) {
  struct Case {
    int width, height;
    double sheetW, sheetH;
    double ux;
    int w, h;
  } cases[] = {
      {805, 400, 400, 100, 0.5, 801, 201},          // the width decides
      {805, 205, 400, 400, 400.0 / 198, 199, 199},  // the height decides (2 pixels above)
  };
  for (const Case& c : cases) {
    if (Device_State.initialised != 0) closeg();
    yv::test::startMemoryDisplay(c.width, c.height);
    Sub_Drawing_Table.sheetWidth = c.sheetW;
    Sub_Drawing_Table.sheetHeight = c.sheetH;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    double ux = 0, uy = 0;
    Fit_View_To_Window(x0, y0, ux, uy, w, h);
    EXPECT_EQ(x0, 2);
    EXPECT_EQ(y0, 2);
    EXPECT_DOUBLE_EQ(ux, c.ux);
    EXPECT_DOUBLE_EQ(uy, c.ux);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
  }
  Sub_Drawing_Table = {};
}

TEST_F(DisplayPasses, WhileTheLinkBlinkPreparesItsPictureOnlyItsLinksAreDrawn) {
  penTestedSymbols(3);
  // Symbol 2 leads to a reference symbol, symbol 3 back to the last view.
  Put_NGA(yv::kSymbolClass, 2, yv::link_action::kActionAttribute, "GO_REFSYM", 9);
  Put_NGA(yv::kSymbolClass, 3, yv::link_action::kActionAttribute, "GO_BACK1", 8);
  Session_Flags.drawingOrder = 1;
  struct Case {
    int linkPass;
    std::vector<int> pens;
  } cases[] = {{0, {1, -1, 2, -1, 3, -1}}, {1, {2, -1}}};
  for (const Case& c : cases) {
    Regeneration_State.symbolsOnly = c.linkPass;
    EXPECT_EQ(pensTested(1, 3), c.pens) << c.linkPass;
  }
  Regeneration_State.symbolsOnly = 0;
  Session_Flags.drawingOrder = 0;
}

// The label font: the shipped stroke font as symbol file 1.
void labelFontInstalled() {
  Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
  Symbol_File_Table.count = 1;
}

// Attributes 5 (a text) and 6 (a number) on entity n of the kind.
void twoAttributes(int kind, int n) {
  Put_NGA(kind, n, 5, "ALPHA", 5);
  Put_NGA(kind, n, 6, "42", 2);
}

TEST_F(DisplayPasses, AttributeLabelsMadeIntoTextsStandBesideTheirAnchors) {
  labelFontInstalled();
  constexpr double kSize = 4.0;
  const int point = yv::test::makePoint(20, 80);
  const int line = yv::test::makeLine(yv::test::makePoint(40, 60), yv::test::makePoint(80, 66));
  const int circle =
      yv::test::makeCircle(yv::test::makePoint(120, 40), yv::test::makePoint(140, 44));
  const int text = yv::test::symbolAt(30, 30);
  yv::test::giveSymbolText(text, "T");
  struct Case {
    int kind, n;
    double x, y;  // the anchor: where the first line starts, less one size to the right
  } cases[] = {
      {yv::kPointClass, point, 20, 80},                // the point
      {yv::kLineClass, line, 60, 63},                  // the middle of the line
      {yv::kCircleClass, circle, 140, 44},             // the point after the centre
      {yv::kSymbolClass, text, 30, 30 - 1.5 * kSize},  // the insertion point, lowered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    twoAttributes(c.kind, c.n);
    const int before = Drawing_Counts.highest(yv::kSymbolClass);
    int interrupt = 0;
    Attribute_Label_Entity(1, c.kind, c.n, kSize, interrupt);
    EXPECT_EQ(interrupt, 0);
    ASSERT_EQ(Drawing_Counts.highest(yv::kSymbolClass), before + 2);
    const char* texts[] = {"ALPHA", "42"};
    for (int i = 0; i < 2; ++i) {
      const int label = before + 1 + i;
      std::string shown;
      int notFound = 0;
      Symbol_Name(label, shown, notFound);
      EXPECT_EQ(yv::usedText(shown), texts[i]);
      Load_Symbol(label);
      const Symbol_Record& r = Current.symbol.rec;
      EXPECT_NEAR(r.dbl(yv::symbol::kPosition), c.x + kSize, 1e-9);
      EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 2), c.y - 1.5 * kSize * i, 1e-9);
    }
  }
}

TEST_F(DisplayPasses, AttributeLabelsAreDrawnOnlyWhileSwitchedOnAndMakeNothing) {
  labelFontInstalled();
  Attribute_Label_Settings.height = 10.0;
  const int labelled = yv::test::makePoint(20, 60);
  yv::test::makePoint(20, 20);  // without attributes
  twoAttributes(yv::kPointClass, labelled);
  for (int on : {0, 1}) {
    Regeneration_State.entityLabels = on;
    Clear_Output_Area(1);
    Draw_Attribute_Labels();
    const std::vector<unsigned> p = pixels();
    auto litIn = [&](double x0, double y0, double x1, double y1) {
      int n = 0;
      for (double x = x0; x <= x1; x += 1)
        for (double y = y0; y <= y1; y += 1) {
          int px = 0, py = 0;
          deviceOf(x, y, px, py);
          n += lit(p, px, py) ? 1 : 0;
        }
      return n;
    };
    // The first line from one size right of the point, the second one and
    // a half sizes lower.
    EXPECT_EQ(litIn(30, 60, 90, 70) > 0, on == 1) << on;
    EXPECT_EQ(litIn(30, 45, 60, 55) > 0, on == 1) << on;
    EXPECT_EQ(litIn(21, 5, 159, 35), 0) << "nothing beside the point without attributes";
    EXPECT_EQ(Drawing_Counts.highest(yv::kSymbolClass), 0) << "drawn, not made";
  }
  Regeneration_State.entityLabels = 0;
}

}  // namespace
