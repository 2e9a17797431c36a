// Texts and symbols in the running program, headless: a drawing of texts in
// the shipped font (one a date field, the date fixed), turned, justified,
// boxed, underlined, with a degree mark and a shadow, and arrow symbols of
// ARROWS.SYM; Draw > All and then Draw > Symbols on a cleared window draw
// them, compared with reference pictures; with Set > True Type Fonts on the
// texts of two fonts mapped to TrueType faces are drawn in those faces.
// A second run adds a curve of every kind: Draw > All draws everything,
// Draw > Curves on a cleared area the curves alone, View > Pan, with the
// symbol snap's key typed while it waits, pans over a text, and Point > Add
// with the same key puts a point on the text's snap point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/packed_pairs.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "display/text_fields.h"
#include "graphics/device_output.h"
#include "graphics/pen_state.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/curve_kinds.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kDrawAll = 663, kDrawSymbols = 676, kTrueTypeOn = 645, kExitCommand = 185;
constexpr int kDrawCurves = 673, kPan = 535, kPointAdd = 252, kRightButton = 2;
constexpr char kBreak = 127;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

struct Text {
  std::string text;
  int cx, cy;  // client position of the insertion point
  int font, justification, flag1, flag2;
  double degrees;
  int shadow = 0;
};

// One symbol string of the drawing at the client point.
void place(const Text& t, double height) {
  double x = 0, y = 0;
  frametest::clientToModel(t.cx, t.cy, x, y);
  const int n = yv::test::symbolAt(x, y);
  yv::test::giveSymbolText(n, t.text);
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.w[yv::symbol::kCode] = (t.font << 16) | (t.justification * 100 + t.flag1 * 10 + t.flag2);
  r.w[yv::symbol::kLayer] = 1;
  r.w[yv::symbol::kStyle] = 1;
  r.setDbl(yv::symbol::kHeight, height);
  r.setDbl(yv::symbol::kWidthRatio, 1.0);
  const double a = t.degrees * 3.141592653589793 / 180.0;
  Pack_Scale_Pair(r.w[yv::symbol::kDirection], std::cos(a), std::sin(a));
  r.w[yv::symbol::kSlantSpacing] = 0;
  r.w[40] = t.shadow;
  r.resetExtents(yv::symbol::kExtents);
  Put_Symbol(n);
}

void buildDrawing() {
  Text_Field_Clock = {1, 5, 3, 7, 9, 4, 30};
  // Fonts 3 and 4 map to TrueType faces (Liberation Sans and DejaVu Sans).
  const char* fonts[] = {"ARROWS", "HELVET", "OPTIMA"};
  for (int k = 0; k < 3; ++k)
    Symbol_File_Table.names[k + 2] = yv::fixedField(fonts[k], yv::names::kNameChars);
  Symbol_File_Table.count = 4;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(0, 0, x0, y0);
  frametest::clientToModel(20, 0, x1, y1);
  const double h = std::abs(x1 - x0);  // twenty pixels
  const Text texts[] = {
      {"Yorvane", 30, 60, 1, 0, 0, 0, 0.0},
      {"$$DATE", 30, 110, 1, 0, 1, 0, 0.0},
      {std::string("RIGHT") + kBreak + "25%%d", 380, 60, 1, 1, 0, 0, 0.0},
      {"%%UTURNED", 200, 250, 1, 2, 0, 0, 30.0},
      {"SHADOW", 30, 200, 1, 0, 0, 0, 0.0, 51530470},
      {"A[[UB[[C", 300, 180, 1, 0, 0, 0, 0.0},
      {"!\"#", 60, 280, 2, 0, 0, 0, 0.0},
      {"Helvet 25%%d", 450, 320, 3, 0, 0, 0, 0.0},
      {"Optima", 450, 380, 4, 2, 0, 0, 15.0},
      {"Boxed", 700, 320, 3, 0, 1, 0, 0.0},
  };
  for (const Text& t : texts) place(t, h);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void drawTexts() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      report("all", yv::test::drawingWindowDifference(reference("texts_draw_all.png")));
      yv::test::postMenuCommand(kDrawSymbols);
      yv::test::runWhenIdle([] {
        report("symbols", yv::test::drawingWindowDifference(reference("texts_draw_all.png")));
        yv::test::postMenuCommand(kTrueTypeOn);
        yv::test::runWhenIdle([] {
          yv::test::postMenuCommand(kDrawAll);
          yv::test::runWhenIdle([] {
            report("truetype",
                   yv::test::drawingWindowDifference(reference("texts_draw_truetype.png")));
            leave();
          });
        });
      });
    });
  });
}

// The run's installation holds the shipped fonts the drawing uses (the
// fixture copies every symbol file of the installation).
class TextsDrawRun : public frametest::ProgramRunBase {};

TEST_F(TextsDrawRun, DrawAllAndDrawSymbolsShowTheTextsAndSymbols) {
  EXPECT_EXIT(run({"yorvane"}, drawTexts), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("truetype")) << "the run did not reach the TrueType redraw";
  EXPECT_EQ(r.at("all"), "");
  EXPECT_EQ(r.at("symbols"), "");
  EXPECT_EQ(r.at("truetype"), "");
}

}  // namespace

namespace {

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

// The text "Yorvane" of the drawing is inserted at client (30, 60), model
// (20, 806); the arms of its "Y" meet at model (28.57, 816.475): a snap
// point of the text (the points of its strokes are), which a click at
// client (39, 50) lies within the snap radius of. The pan is given there
// and then 40 pixels right and 25 down.
constexpr int kNearText[2] = {39, 50}, kPanTo[2] = {79, 75};
constexpr double kSnapPoint[2] = {28.57, 816.475};
double g_origin[2], g_first[2], g_second[2];

// Point > Add with the symbol snap's key typed and a click a little off the
// fork of the "Y" where the pan left it: the point lands on that snap point.
void addPointOnTheText() {
  yv::test::postMenuCommand(kPointAdd);
  yv::test::runWhenIdle([] {
    yv::test::typeInDrawingWindow("s");
    yv::test::runWhenIdle([] {
      // The pan brought the point of its first click to kPanTo.
      yv::test::clickInDrawingWindow(kPanTo[0], kPanTo[1]);
      yv::test::clickInDrawingWindow(kPanTo[0], kPanTo[1] + 200, kRightButton);
      yv::test::runWhenIdle([] {
        report("pointX", number(Last_Point_Common.x));
        report("pointY", number(Last_Point_Common.y));
        leave();
      });
    });
  });
}

void panOverTheText() {
  frametest::clientToModel(kNearText[0], kNearText[1], g_first[0], g_first[1]);
  frametest::clientToModel(kPanTo[0], kPanTo[1], g_second[0], g_second[1]);
  report("snapPointX", number(kSnapPoint[0]));
  report("snapPointY", number(kSnapPoint[1]));
  g_origin[0] = View_Transform.xOrigin;
  g_origin[1] = View_Transform.yOrigin;
  yv::test::postMenuCommand(kPan);
  yv::test::runWhenIdle([] {
    // The key as the user presses it, without Shift.
    yv::test::typeInDrawingWindow("s");
    yv::test::runWhenIdle([] {
      report("snapMode", Pen_State.snapMode);
      yv::test::clickInDrawingWindow(kNearText[0], kNearText[1]);
      yv::test::clickInDrawingWindow(kPanTo[0], kPanTo[1]);
      yv::test::runWhenIdle([] {
        // The first point given moves to where the second was.
        report("movedX", number(View_Transform.xOrigin - g_origin[0]));
        report("movedY", number(View_Transform.yOrigin - g_origin[1]));
        report("byClicksX", number(g_first[0] - g_second[0]));
        report("byClicksY", number(g_first[1] - g_second[1]));
        report("fromSnapX", number(kSnapPoint[0] - g_second[0]));
        report("snapAfter", Pen_State.snapMode);
        report("panned", yv::test::drawingWindowDifference(reference("texts_curves_pan.png")));
        yv::test::clickInDrawingWindow(kPanTo[0], kPanTo[1], kRightButton);
        yv::test::runWhenIdle(addPointOnTheText);
      });
    });
  });
}

void drawTextsAndCurves() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    frametest::addCurveOfEveryKind();
    frametest::roundTripThroughStore();
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      report("all", yv::test::drawingWindowDifference(reference("texts_curves_draw_all.png")));
      Clear_Output_Area(1);
      flushg();
      yv::test::postMenuCommand(kDrawCurves);
      yv::test::runWhenIdle([] {
        // The curves alone: the picture of the curve run's Draw > Curves.
        report("curves", yv::test::drawingWindowDifference(reference("curves_draw_curves.png")));
        panOverTheText();
      });
    });
  });
}

// The symbol snap's key chooses its mode while the pan waits for its first
// point; the pan reads both its points as given (its point reader takes no
// snaps), so the view moves by the two clicks, not from the text's snap
// point. A point input that snaps, Point > Add's, takes the key to the
// text's snap point nearest the click.
TEST_F(TextsDrawRun, TextsSymbolsAndCurvesDrawnThenPannedWithTheSymbolSnapKey) {
  EXPECT_EXIT(run({"yorvane"}, drawTextsAndCurves), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("panned")) << "the run did not reach the pan";
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("curvesRead"), "8") << "every curve came back through the reader";
  EXPECT_EQ(r.at("all"), "");
  EXPECT_EQ(r.at("curves"), "");
  EXPECT_EQ(r.at("snapMode"), "12") << "the typed key chose the symbol snap";
  EXPECT_EQ(r.at("movedX"), r.at("byClicksX"));
  EXPECT_EQ(r.at("movedY"), r.at("byClicksY"));
  EXPECT_NE(r.at("fromSnapX"), r.at("byClicksX")) << "the two starts are told apart";
  EXPECT_EQ(r.at("snapAfter"), "12");
  EXPECT_EQ(r.at("panned"), "");
  ASSERT_TRUE(r.count("pointX")) << "the run did not reach Point > Add";
  EXPECT_EQ(r.at("pointX"), r.at("snapPointX")) << "the snap took the fork of the Y";
  EXPECT_EQ(r.at("pointY"), r.at("snapPointY"));
}

}  // namespace
