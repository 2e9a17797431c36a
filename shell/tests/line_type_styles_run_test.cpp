// Line types that draw more than dashes, in the running program, headless:
// Set > Line Style loads a line-style file with a text style and a compound
// style (the picker's Load button, the file chosen in the file dialog), and
// lines, a polyline and a circle drawn in the compound and in the text
// style show in Draw > All as their reference pictures; Set > Line Style
// with a symbol line type takes the symbol clicked on the pick panel of a
// line-type symbol file (or the text clicked in the drawing), leaves the
// drawing under the closed panel as it was, and Draw > All repeats that
// symbol along the lines. The runs end the process, so they run in death
// tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "bridge/panels.h"
#include "console/messages.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/point_operations.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/symbol_makers.h"
#include "graphics/attribute_words.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/viewports.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/file_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/line_type_picker.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/panel_clicks.h"
#include "shell/tests/program_run.h"

namespace {

namespace P = yv::picker;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSetLineStyle = 585, kDrawAll = 663, kExitCommand = 185;
constexpr int kRightButton = 2, kMiddleButton = 3, kWheelNotch = 120;
constexpr int kSymbolLineType = 9;  // USER1_YV: repeats the symbol chosen
constexpr int kFirstFile = 1;       // LTYPE1 of the eight line-type symbol files
constexpr int kSymbolCell = 2;      // the third symbol of the file

// The styles of the fixture file: a solid and a dashed element line, a
// style with the text "GAS" in its long gap, and a compound of three
// parallel lines with caps at both ends and across every corner.
constexpr const char* kStyles =
    "; the styles of the line-type runs\n"
    "*EDGE,solid edge\n0\n1\n"
    "*DASHY,dash and gap\n12\n1,-0.5\n"
    "*GASLINE,gas line\n90\n4,-5,[\"GAS\",ASCIISYM,S=14,X=8,Y=-7]\n"
    "*PIPE,three lines with caps\nM,3,0,7\n"
    "EDGE\n5\n-1\n0\n"
    "DASHY\n0\n0\n0\n"
    "EDGE\n-5\n-1\n0\n";
constexpr int kStyleCount = 4, kPipeLine = 3, kGasLine = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string& stylesFile() {
  static std::string f;
  return f;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

double modelX(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return x;
}
double modelY(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return y;
}
int pointAt(int cx, int cy) { return yv::test::makePoint(modelX(cx, cy), modelY(cx, cy)); }

void lineAt(int cx1, int cy1, int cx2, int cy2) {
  int line = 0, status = 0;
  Add_Line_By_Coordinates(modelX(cx1, cy1), modelY(cx1, cy1), 0.0, modelX(cx2, cy2),
                          modelY(cx2, cy2), 0.0, line, status);
}

// The curve and the circle take the current pen and line type as the
// program's commands give them: the attribute words of the pen state.
void giveCurrentAttributes(int& style, int& layer) {
  int styleWord = 0, layerWord = 0;
  Current_Attribute_Word(styleWord, layerWord);
  Set_Layer_Field(layerWord, Current_Layer());
  style = styleWord;
  layer = layerWord;
}

// In the client pixels of the drawing window: two lines, a polyline with
// a right-angle and a sharp corner, a circle; all in the current line type.
void drawFixture(int dy) {
  lineAt(60, 60 + dy, 500, 60 + dy);
  lineAt(60, 120 + dy, 400, 260 + dy);
  const int curve = yv::test::makeCurve({pointAt(560, 80 + dy), pointAt(760, 80 + dy),
                                         pointAt(760, 230 + dy), pointAt(620, 150 + dy)});
  Load_Curve(curve);
  giveCurrentAttributes(Current.curve.rec.w[yv::curve::kStyle],
                        Current.curve.rec.w[yv::curve::kLayer]);
  Put_Curve(curve);
  const int circle = yv::test::makeCircle(pointAt(950, 150 + dy), pointAt(1040, 150 + dy));
  Load_Circle(circle);
  giveCurrentAttributes(Current.circle.rec.w[yv::circle::kStyle],
                        Current.circle.rec.w[yv::circle::kLayer]);
  Put_Circle(circle);
}

// The picker's Load button, the fixture file chosen through the load
// dialog's Browse button, every style of it loaded; then the style at the
// line of the user list chosen.
void loadStylesAndChoose(int userLine) {
  yv::test::clickInDialog(P::kLoadButton);
  yv::test::answerFileChooser(stylesFile());
  yv::test::clickInDialog(P::kBrowseButton);
  yv::test::lookAtDialog(
      [](int row) { dlgListSelectRange(row, P::kStyleList, 0, kStyleCount - 1, 1); });
  yv::test::clickInDialog(kDlgOkId);
  yv::test::selectInDialog(P::kUserList, userLine);
  yv::test::clickInDialog(kDlgOkId);
}

std::string currentTypeName() {
  std::string name;
  int length = 0, composite = 0;
  Line_Type_Name(Pen_State.colourCode, name, length, composite);
  return name.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

// The style at the line, loaded and chosen; the fixture drawn in it twice
// (the second time lower down), Draw > All, the picture.
void drawInLoadedStyle(int userLine, const char* picture) {
  static int s_line = 0;
  static const char* s_picture = nullptr;
  s_line = userLine;
  s_picture = picture;
  yv::test::runWhenIdle([] {
    std::ofstream(stylesFile()) << kStyles;
    loadStylesAndChoose(s_line);
    yv::test::postMenuCommand(kSetLineStyle);
    yv::test::runWhenIdle([] {
      report("steps", yv::test::dialogStepsLeft());
      report("type", currentTypeName());
      drawFixture(0);
      drawFixture(330);
      yv::test::postMenuCommand(kDrawAll);
      yv::test::runWhenIdle([] {
        report("picture", yv::test::drawingWindowDifference(reference(s_picture)));
        leave();
      });
    });
  });
}

class LineTypeStylesRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    stylesFile() = work() + "/PIPES.LNS";
  }
};

TEST_F(LineTypeStylesRun, ALoadedCompoundStyleDrawsParallelLinesWithCaps) {
  EXPECT_EXIT(run({"yorvane"}, [] { drawInLoadedStyle(kPipeLine, "line_type_compound.png"); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach Draw > All";
  EXPECT_EQ(r.at("steps"), "0") << "every dialog step was taken";
  EXPECT_EQ(r.at("type"), "PIPE");
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(LineTypeStylesRun, ALoadedTextStyleDrawsItsTextInTheGaps) {
  EXPECT_EXIT(run({"yorvane"}, [] { drawInLoadedStyle(kGasLine, "line_type_text.png"); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach Draw > All";
  EXPECT_EQ(r.at("steps"), "0") << "every dialog step was taken";
  EXPECT_EQ(r.at("type"), "GASLINE");
  EXPECT_EQ(r.at("picture"), "");
}

// --- The symbol of a symbol line type ---

// A symbol is drawn 3.5 drawing units high: notches of the wheel, one at a
// time, zoom in until a unit is four pixels. Then the step.
void zoomInToFourPixelsAUnit(void (*step)()) {
  static void (*s_step)() = nullptr;
  static int s_notches = 0;
  s_step = step;
  s_notches = 12;
  static void (*notch)() = [] {
    if (modelX(100, 0) - modelX(0, 0) < 25.5 || s_notches-- == 0) {
      s_step();
      return;
    }
    int vx = 0, vy = 0, vw = 0, vh = 0;
    get_viewport_rect(1, vx, vy, vw, vh);
    yv::test::wheelInDrawingWindow(vx + vw / 2, vy + vh / 2, kWheelNotch);
    yv::test::runWhenIdle(notch);
  };
  yv::test::runWhenIdle(notch);
}

std::vector<unsigned> drawingPixels() {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h);
}

std::vector<unsigned>& pixelsBefore() {
  static std::vector<unsigned> p;
  return p;
}

// Set > Line Style with the symbol line type typed into the picker.
void chooseSymbolLineType() {
  yv::test::typeInDialog(P::kNameEdit, yv::messageUsed(P::kFirstBuiltInName + kSymbolLineType));
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kSetLineStyle);
}

// Marks and lines outside the panel, as line-type numbers reaching the
// panel routines would give them: nothing of the panel or of the marks
// changes.
void pokeOutsideThePanel(const Screen_Panel& p) {
  const std::vector<unsigned> shown = drawingPixels();
  const auto marks = Panel_State.marks;
  for (const int cell : {0, -1, yv::panels::kMarkFlags + 1, kSymbolLineType * 1000, 29900 + 105})
    Toggle_Cell_Mark(cell);
  const int index = Panel_Index(&p);
  for (const int line : {-1, p.rows, p.shownRows + 1, 30000})
    Put_Panel_Line(index, "XXXXXXXX", 0, line, 8);
  Put_Panel_Line(index, "XXXXXXXX", -1, 0, 8);
  Put_Panel_Line(index, "XXXXXXXX", p.textBytes + 1, 0, 8);
  report("marksKept", Panel_State.marks == marks ? "yes" : "no");
  report("panelKept", drawingPixels() == shown ? "yes" : "no");
}

void symbolFromThePanel() {
  zoomInToFourPixelsAUnit([] {
    Set_Current_Attributes(0, 2, 0, 0);
    drawFixture(330);  // solid, under where the panel opens
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      pixelsBefore() = drawingPixels();
      chooseSymbolLineType();
      yv::test::chooseInDialog(kFirstFile);
      yv::test::setPanelWaitHook([](const Screen_Panel& p) {
        yv::test::setPanelWaitHook(nullptr);
        report("panelShown", "yes");
        frametest::clickPanelCell(p, kSymbolCell);
      });
      yv::test::runWhenIdle([] {
        // The symbol comes from the list: the middle button.
        yv::test::clickInDrawingWindow(600, 600, kMiddleButton);
        yv::test::runWhenIdle([] {
          report("type", Pen_State.colourCode);
          report("symbol", Pen_State.altAuxCode);
          report("chosenSymbol", Pen_State.chosenAltAuxCode);
          report("underPanel", drawingPixels() == pixelsBefore() ? "as it was" : "changed");
          drawFixture(0);
          yv::test::postMenuCommand(kDrawAll);
          yv::test::runWhenIdle([] {
            report("picture", yv::test::drawingWindowDifference(reference("line_type_symbol.png")));
            leave();
          });
        });
      });
    });
  });
}

TEST_F(LineTypeStylesRun, ASymbolClickedOnThePanelIsRepeatedAlongTheLines) {
  EXPECT_EXIT(run({"yorvane"}, symbolFromThePanel), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("panelShown")) << "no symbol panel was shown";
  ASSERT_TRUE(r.count("picture")) << "the run did not reach Draw > All";
  EXPECT_EQ(r.at("type"), std::to_string(kSymbolLineType));
  const int code = 29900 + 100 * kFirstFile + kSymbolCell + 1;
  EXPECT_EQ(r.at("symbol"), std::to_string(code));
  EXPECT_EQ(r.at("chosenSymbol"), std::to_string(code));
  EXPECT_EQ(r.at("underPanel"), "as it was");
  EXPECT_EQ(r.at("picture"), "");
}

// The panel waits: marks and lines outside it are refused, then the right
// button cancels the pick and the command keeps the line type it had.
void pokeThePanelAndCancel() {
  yv::test::runWhenIdle([] {
    chooseSymbolLineType();
    yv::test::chooseInDialog(kFirstFile);
    yv::test::setPanelWaitHook([](const Screen_Panel& p) {
      yv::test::setPanelWaitHook(nullptr);
      report("panelShown", "yes");
      pokeOutsideThePanel(p);
      yv::test::clickInDrawingWindow(p.x + 2, p.y + 2, kRightButton);
    });
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(600, 600, kMiddleButton);
      yv::test::runWhenIdle([] {
        report("type", Pen_State.colourCode);
        report("symbol", Pen_State.altAuxCode);
        leave();
      });
    });
  });
}

TEST_F(LineTypeStylesRun, TheSymbolPanelRefusesMarksAndLinesOutsideIt) {
  EXPECT_EXIT(run({"yorvane"}, pokeThePanelAndCancel), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("panelShown")) << "no symbol panel was shown";
  ASSERT_TRUE(r.count("type")) << "the run did not reach the end of the command";
  EXPECT_EQ(r.at("marksKept"), "yes");
  EXPECT_EQ(r.at("panelKept"), "yes") << "a mark or line outside the panel was drawn";
  EXPECT_EQ(r.at("type"), "0") << "the cancelled pick left the line type as it was";
  EXPECT_EQ(r.at("symbol"), "0");
}

// A text of the drawing, clicked: the symbol the lines repeat.
constexpr int kTextAt[2] = {300, 500}, kTextHeight = 30, kTextFont = 1;

void symbolFromTheDrawing() {
  zoomInToFourPixelsAUnit([] {
    const int n =
        yv::test::symbolAt(modelX(kTextAt[0], kTextAt[1]), modelY(kTextAt[0], kTextAt[1]));
    yv::test::giveSymbolText(n, "A");
    Load_Symbol(n);
    Symbol_Record& t = Current.symbol.rec;
    t.w[yv::symbol::kCode] = kTextFont << 16;
    t.w[yv::symbol::kLayer] = 1;
    t.w[yv::symbol::kStyle] = 1;
    t.setDbl(yv::symbol::kHeight, std::abs(modelX(kTextHeight, 0) - modelX(0, 0)));
    t.setDbl(yv::symbol::kWidthRatio, 1.0);
    Pack_Scale_Pair(t.w[yv::symbol::kDirection], 1.0, 0.0);
    t.resetExtents(yv::symbol::kExtents);
    Put_Symbol(n);
    report("number", n);
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      chooseSymbolLineType();
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kTextAt[0] + kTextHeight / 3, kTextAt[1] - kTextHeight / 2);
        yv::test::runWhenIdle([] {
          report("type", Pen_State.colourCode);
          report("symbol", Pen_State.altAuxCode);
          drawFixture(0);
          yv::test::postMenuCommand(kDrawAll);
          yv::test::runWhenIdle([] {
            report("picture",
                   yv::test::drawingWindowDifference(reference("line_type_picked_text.png")));
            leave();
          });
        });
      });
    });
  });
}

TEST_F(LineTypeStylesRun, ATextClickedInTheDrawingIsTheSymbolOfTheLineType) {
  EXPECT_EXIT(run({"yorvane"}, symbolFromTheDrawing), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach Draw > All";
  EXPECT_EQ(r.at("type"), std::to_string(kSymbolLineType));
  // The reference names the stored text by its number: the lines repeat its text.
  EXPECT_EQ(r.at("symbol"), r.at("number"));
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
