// The pictures of a text file shown through File > Options > View in the
// running program, headless: the listing dialog of a small file, and the
// same file laid out as a text page in the drawing window (text-page mode
// on, its lines left-aligned in the page's font and pen), each against its
// reference PNG (YV_UPDATE_REFERENCES=1 writes them anew). Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/text_file_display.h"
#include "display/text_page_settings.h"
#include "gui/dialog_script.h"
#include "gui/dialog_test_picture.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kViewCommand = 117, kExitCommand = 185;
constexpr int kTextKindItem = 3;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Typed without a folder, the name is the work folder's file. Its lines are
// wider than the title (which names the test's own folder), so the dialog
// has the same width in every run.
constexpr const char* kTextFile = "ROOMS.TXT";

void exitProgram() { yv::test::postMenuCommand(kExitCommand); }

// File > Options > View, the text kind, the file's name; the listing is
// looked at (or, with no listing, the kind question that comes again); then
// the step once the viewer was told no more.
void viewTextFile(void (*look)(int row), bool listed, void (*then)()) {
  yv::test::chooseInDialog(kTextKindItem);
  yv::test::answerInDialog(kTextFile);
  yv::test::lookAtDialog(look);
  if (listed) yv::test::clickInDialog(yv::text_file::kOkButton);
  yv::test::chooseInDialog(0);
  yv::test::postMenuCommand(kViewCommand);
  static void (*next)() = nullptr;
  next = then;
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] { yv::test::runWhenIdle(next); });
}

void pictureOfTheListing() {
  viewTextFile(
      [](int row) {
        report("dialog.picture",
               yv::test::dialogWindowDifference(row, reference("text_file_dialog.png")));
      },
      true, exitProgram);
}

void pictureOfThePage() {
  // A page from the current view with the background switch on, in pen
  // index 4, line style 3 and background colour 5.
  Text_Page_Settings = Text_Page_Settings_Record{};
  Text_Page_Settings.mode = 101;
  Text_Page_Settings.fromView = 1;
  Text_Page_Settings.pen = 4;
  Text_Page_Settings.background = 5;
  Text_Page_Settings.style = 1;
  // The page is temporary text: it is looked at while the kind is asked
  // again, before anything redraws the drawing.
  viewTextFile(
      [](int) {
        report("page.picture", yv::test::drawingWindowDifference(reference("text_page.png")));
      },
      false,
      [] {
        Text_Page_Settings = Text_Page_Settings_Record{};
        exitProgram();
      });
}

class TextFilePictures : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    std::filesystem::create_directories(work());
    std::ofstream(work() + "/" + kTextFile)
        << "Kitchen\n\twest wall\nHall and stairs, with the landing above and the cellar "
           "door below\n\nLast line\n";
  }
};

TEST_F(TextFilePictures, TheListingDialogOfASmallFile) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pictureOfTheListing); }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("dialog.picture")) << "no listing was shown";
  EXPECT_EQ(r.at("dialog.picture"), "");
}

TEST_F(TextFilePictures, TheTextPageInTheDrawingWindow) {
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pictureOfThePage); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("page.picture")) << "the run did not reach the page";
  EXPECT_EQ(r.at("page.picture"), "");
}

}  // namespace
