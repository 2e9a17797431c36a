// Texts and symbols in the running program, headless: a drawing of texts in
// the shipped font (one a date field, the date fixed), turned, justified,
// boxed, underlined, with a degree mark and a shadow, and arrow symbols of
// ARROWS.SYM; Draw > All and then Draw > Symbols on a cleared window draw
// them, compared with reference pictures; with Set > True Type Fonts on the
// texts of two fonts mapped to TrueType faces are drawn in those faces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/user_answers.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/symbol_makers.h"
#include "display/text_fields.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kDrawAll = 663, kDrawSymbols = 676, kTrueTypeOn = 645, kExitCommand = 185;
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
  yv::clearUserAnswers();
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
