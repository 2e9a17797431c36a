// A bitmap symbol printed through File > Print into the "PDF file" printer,
// headless: the picture is imported and placed by two clicks beside the
// three-pen drawing, the print's dialogs are answered as a user answers
// them, and pdftoppm renders the page like its reference, the picture's
// pixels on it. The run ends the process, so it runs in a death test; what
// it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/tests/golden_images.h"
#include "graphics/viewports.h"
#include "gui/drawing_test_input.h"
#include "gui/file_dialogs.h"
#include "gui/idle_test_step.h"
#include "links/tests/bmp_fixture.h"
#include "output/print_job_state.h"
#include "output/zbuffer_print.h"
#include "printlib/print_options_lists.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"
#include "shell/tests/command_output.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kImportBitmap = 497, kPrint = 177;
constexpr int kMiddleButton = 3;  // the locator's key 2: the height by the vertical distance
constexpr int kRangeScreen = yvdll::print_options::kRangeScreen;
constexpr std::uint32_t kPictureColour = 0xC02090;

std::string& folder() {
  static std::string f;
  return f;
}
std::string pdf() { return folder() + "/bitmap_page.pdf"; }

// The picture placed by its corners near the drawing area's top left, or
// (second) by its height with the middle button near the right edge, so
// that its right part lies beyond the area; then the step.
void importThen(bool beyondTheRight, void (*step)()) {
  static void (*s_step)() = nullptr;
  static bool s_beyond = false;
  s_step = step;
  s_beyond = beyondTheRight;
  frametest::onThreePenDrawing([] {
    const std::string picture = folder() + "/PLUM.BMP";
    bmptest::writeBitmapFile(picture, 16, 12, kPictureColour);
    yv::test::answerFileChooser(picture);
    yv::test::postMenuCommand(kImportBitmap);
    yv::test::runWhenIdle([] {
      int x = 0, y = 0, w = 0, h = 0;
      get_viewport_rect(1, x, y, w, h);
      if (s_beyond) {
        yv::test::clickInDrawingWindow(w - 200, 100);
        yv::test::clickInDrawingWindow(w - 150, 400, kMiddleButton);
      } else {
        yv::test::clickInDrawingWindow(60, 60);
        yv::test::clickInDrawingWindow(260, 120);
      }
      yv::test::runWhenIdle(s_step);
    });
  });
}

void reportPrintAndLeave() {
  const yv::Printed_Image p = yv::lastPrintedImage();
  report("pagesPrinted", Print_Job_State.pagesPrinted);
  report("sent", std::to_string(p.imageWidth) + "x" + std::to_string(p.imageHeight));
  frametest::leaveProgram();
}

void printWhole() {
  frametest::answerPrintIntoPdfFile(pdf());
  yv::test::postMenuCommand(kPrint);
  yv::test::runWhenIdle(reportPrintAndLeave);
}

// The screen's view printed (Space on its choice).
void printScreen() {
  yv::test::answerNextDialogTyping(frametest::kPrinterListEntry, "PDF file",
                                   frametest::kDialogOkButton);
  yv::test::answerNextDialogTyping(kRangeScreen, " ", yvdll::print_options::kPrintButton);
  yv::test::answerNextDialogTyping(frametest::kFileNameEntry, pdf(), frametest::kDialogOkButton);
  yv::test::postMenuCommand(kPrint);
  yv::test::runWhenIdle(reportPrintAndLeave);
}

// Pixels of the page near the picture's colour.
int pictureInk(const std::string& png) {
  devicetest::Image page;
  if (!devicetest::readPng(png, page)) return -1;
  int n = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const unsigned p = page.pixel(x, y);
      int off = 0;
      for (int shift : {0, 8, 16})
        off += std::abs(int((p >> shift) & 255) - int((kPictureColour >> shift) & 255));
      n += off < 60 ? 1 : 0;
    }
  return n;
}

class BitmapPrintRun : public frametest::ProgramRunBase {};

TEST_F(BitmapPrintRun, APlacedPictureIsPrintedOnThePdfPage) {
  if (!xserver::have("gs") || !xserver::have("pdftoppm"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, [] { importThen(false, printWhole); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the run did not come back from the print";
  EXPECT_EQ(r.at("pagesPrinted"), "1");
  EXPECT_EQ(r.at("sent"), "16x12") << "the whole picture lies on the page";
  ASSERT_TRUE(std::filesystem::exists(pdf()));
  frametest::Page_Comparison c;
  EXPECT_TRUE(frametest::pdfPageMatches(pdf(), 1, root() + "/page", "bitmap_print_page.png", c));
  EXPECT_GT(pictureInk(root() + "/page.png"), 20) << "the picture is on the page";
}

// Printed from a view that shows a part of the picture, only the pixels
// inside the printable area go to the printer, and the page shows that part.
TEST_F(BitmapPrintRun, APictureHalfOutsideThePrintedViewSendsOnlyThePixelsInside) {
  if (!xserver::have("gs") || !xserver::have("pdftoppm"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, [] { importThen(true, printScreen); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_EQ(r.count("pagesPrinted"), 1u) << "the run did not come back from the print";
  EXPECT_EQ(r.at("pagesPrinted"), "1");
  const std::string& sent = r.at("sent");
  const int w = std::stoi(sent), h = std::stoi(sent.substr(sent.find('x') + 1));
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  EXPECT_TRUE(w < 16 || h < 12) << sent << ": a part of the picture";
  frametest::Page_Comparison c;
  EXPECT_TRUE(
      frametest::pdfPageMatches(pdf(), 1, root() + "/page", "bitmap_print_part_page.png", c));
  EXPECT_GT(pictureInk(root() + "/page.png"), 20) << "the part inside is on the page";
}

}  // namespace
