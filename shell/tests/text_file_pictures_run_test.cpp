// The pictures of a text file shown through File > Options > View in the
// running program, headless: the listing dialog of a small file, and the
// same file laid out as a text page in the drawing window (text-page mode
// on, its lines on the page's background, left-aligned, or right-aligned
// and raised), each against its reference PNG (YV_UPDATE_REFERENCES=1 writes them anew). Each run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/text_file_display.h"
#include "database/text_page_background.h"
#include "display/text_page_settings.h"
#include "graphics/device_internal.h"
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

// The page the run lays out, the reference picture it is compared with,
// and what pen 18 (the background's pen) shows: before the page, and while
// the kind is asked again after it.
Text_Page_Settings_Record g_page;
const char* g_pageReference = nullptr;

std::string backgroundPenColour() {
  return std::to_string(yv::device::entryColour(yv::text_page::kBackgroundPen + 3));
}

void pictureOfThePage() {
  Text_Page_Settings = g_page;
  report("pen18.before", backgroundPenColour());
  // The page is temporary text: it is looked at while the kind is asked
  // again, before anything redraws the drawing.
  viewTextFile(
      [](int) {
        report("page.picture", yv::test::drawingWindowDifference(reference(g_pageReference)));
        report("pen18.after", backgroundPenColour());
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

// A page from the current view with the background switch on, in pen
// index 4, line style 3 and background colour 5 (green), left-aligned.
TEST_F(TextFilePictures, TheTextPageInTheDrawingWindow) {
  g_page = Text_Page_Settings_Record{};
  g_page.mode = 101;
  g_page.fromView = 1;
  g_page.pen = 4;
  g_page.background = 5;
  g_page.style = 1;
  g_pageReference = "text_page.png";
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pictureOfThePage); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("page.picture")) << "the run did not reach the page";
  EXPECT_EQ(r.at("page.picture"), "");
}

// Placement 5 moves the framed page right and up into the view's upper
// right corner; its background is blue (colour 4) and its lines are in the
// Helvetica font and pen index 6. Pen 18, which drew the background, shows
// its own colour again once the page is drawn.
TEST_F(TextFilePictures, AFramedPageRaisedAndRightAlignedOnItsBackground) {
  g_page = Text_Page_Settings_Record{};
  g_page.mode = 105;
  g_page.fromView = 1;
  g_page.font = 7;
  g_page.pen = 6;
  g_page.background = 4;
  g_pageReference = "text_page_framed.png";
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pictureOfThePage); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("page.picture")) << "the run did not reach the page";
  EXPECT_EQ(r.at("page.picture"), "");
  ASSERT_TRUE(r.count("pen18.before") && r.count("pen18.after"));
  EXPECT_EQ(r.at("pen18.after"), r.at("pen18.before"));
}

// Without the background a right-aligned page's lines wait for their frame
// too: they are drawn once, at the right, and not first at the left.
TEST_F(TextFilePictures, ARightAlignedPageWithoutBackgroundIsDrawnOnce) {
  g_page = Text_Page_Settings_Record{};
  g_page.mode = 3;
  g_page.fromView = 1;
  g_page.pen = 4;
  g_pageReference = "text_page_right.png";
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(pictureOfThePage); }), ExitedWithCode(0),
              "");
  const auto r = reported();
  ASSERT_TRUE(r.count("page.picture")) << "the run did not reach the page";
  EXPECT_EQ(r.at("page.picture"), "");
}

}  // namespace
