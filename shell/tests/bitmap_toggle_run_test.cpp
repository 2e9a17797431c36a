// A drawing of bitmap symbols in the running program, headless: the symbols
// are made (a JPEG with a drop shadow and a bitmap beside it) and kept by
// File > Save As; after File > New, File > Open brings them back with their
// pictures drawn (a golden picture); Symbol > Bitmap Operations > Toggle
// Bitmap takes the pictures away (a second golden picture) and, chosen
// again, shows them once more, from the pictures each symbol keeps.
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/new_symbol_record.h"
#include "database/records.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_decoding.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "links/bitmap_symbols.h"
#include "links/tests/bmp_fixture.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "console/prompt_form.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kNewDrawing = 100, kOpenSubDrawing = 101, kSaveAsSubDrawing = 107;
constexpr int kToggleBitmap = 498, kExitCommand = 185;
// Grey 0.5, a tenth of the picture right and a tenth down.
constexpr int kShadow = 51510490;

std::string& folder() {
  static std::string f;
  return f;
}
std::string store() { return folder() + "/PICTURES.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// A symbol of the picture over the client rectangle from (left, bottom) to
// (right, top).
void placeSymbol(const std::string& picture, int left, int bottom, int right, int top, int shadow) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(left, bottom, x1, y1);
  frametest::clientToModel(right, top, x2, y2);
  New_Symbol_With_Attrs(-1, -1, -1, -1);
  int n = 0;
  Create_Bitmap_Symbol(n, picture, x1, y1, x2 - x1, y2 - y1, 0, 0, 0.0, 0, shadow, 0, 0);
  report("made" + std::to_string(n), n > 0 ? "yes" : "no");
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool symbolsBack() { return Drawing_Counts.highest(yv::kSymbolClass) >= 2; }

void toggleTwice() {
  yv::test::postMenuCommand(kToggleBitmap);
  yv::test::runWhenIdle([] {
    report("offMode", Bitmap_Display_Mode_Word.mode);
    report("offPicture", yv::test::drawingWindowDifference(reference("bitmap_toggle_off.png")));
    report("decodesBefore", static_cast<int>(Picture_Decodes.count));
    yv::test::postMenuCommand(kToggleBitmap);
    yv::test::runWhenIdle([] {
      report("onMode", Bitmap_Display_Mode_Word.mode);
      report("decodesAfter", static_cast<int>(Picture_Decodes.count));
      report("onPicture", yv::test::drawingWindowDifference(reference("bitmap_toggle_on.png")));
      leave();
    });
  });
}

void openAgain() {
  report("cleared", Bitmap_Display_Mode_Word.mode);
  yv::test::answerInDialog(store());
  yv::test::chooseInDialog(1);  // the entry
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen(symbolsBack, [] {
    yv::test::runWhenIdle([] {
      report("openedMode", Bitmap_Display_Mode_Word.mode);
      report("openedPicture", yv::test::drawingWindowDifference(reference("bitmap_toggle_on.png")));
      toggleTwice();
    });
  });
}

void saveAs() {
  yv::test::answerInDialog(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("PICTURES");           // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         yv::test::postMenuCommand(kNewDrawing);
                         yv::test::runWhenIdle(openAgain);
                       });
                     });
}

void makeAndSave() {
  yv::test::runWhenIdle([] {
    devicetest::writeJpeg(folder() + "/HALVES.JPG", 320, 240);
    bmptest::writeBitmapFile(folder() + "/GREEN.BMP", 8, 8, 0x30C050);
    placeSymbol(folder() + "/HALVES.JPG", 100, 400, 340, 220, kShadow);
    placeSymbol(folder() + "/GREEN.BMP", 420, 400, 560, 260, 0);
    saveAs();
  });
}

class BitmapToggleRun : public frametest::ProgramRunBase {};

TEST_F(BitmapToggleRun, AnOpenedDrawingShowsItsPicturesAndTheToggleSwitchesThem) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, makeAndSave), ExitedWithCode(0), "");
  const auto r = reported();
  EXPECT_EQ(r.count("made1") ? r.at("made1") : "", "yes");
  EXPECT_EQ(r.count("made2") ? r.at("made2") : "", "yes");
  ASSERT_TRUE(r.count("openedPicture")) << "the run did not come back from the open";
  EXPECT_EQ(r.at("cleared"), "0") << "a new drawing starts with the pictures off";
  EXPECT_EQ(r.at("openedMode"), "2") << "a drawing with bitmap symbols shows their pictures";
  EXPECT_EQ(r.at("openedPicture"), "");
  ASSERT_TRUE(r.count("onPicture")) << "the run did not come back from the toggles";
  EXPECT_EQ(r.at("offMode"), "1");
  EXPECT_EQ(r.at("offPicture"), "") << "no pictures";
  EXPECT_EQ(r.at("onMode"), "2");
  EXPECT_EQ(r.at("onPicture"), "");
  EXPECT_EQ(r.at("decodesAfter"), r.at("decodesBefore")) << "the kept pictures are drawn again";
}

}  // namespace
