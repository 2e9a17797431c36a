// The print road on a desktop: a drawing of two lines, File > Print from
// the keyboard, the printer "PDF file" chosen in the print dialog's list
// with the keys, the print library's options dialog's Print, the file name
// typed into the file dialog; the PDF has one page of A4 and the drawing
// area is as it was before. File > Print (Same Setup) then prints again
// with no print dialog and no options dialog: a file printer asks only for
// the file name.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/tests/pdf_printer_road.h"
#include "shell/tests/command_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

using xserver::have;
const auto commandOutput = xserver::output;

// Empty when the pictures are the same, else how many pixels differ and
// where.
std::string pictureChange(const pl::Surface& a, const pl::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return "the size changed";
  int n = 0, left = a.width(), top = a.height(), right = -1, bottom = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++n;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (n == 0) return "";
  return std::to_string(n) + " pixels in (" + std::to_string(left) + "," + std::to_string(top) +
         ")-(" + std::to_string(right) + "," + std::to_string(bottom) + ")";
}

class Print_Road : public Pdf_Printer_Road {
 protected:
  // The file dialog of the file printer: the name typed, Enter; then the
  // file is waited for.
  void answerFileName(const std::vector<Shown_Window>& before, const std::string& pdf,
                      const std::string& step) {
    const Shown_Window named = nextWindow(before);
    ASSERT_NE(named.id, 0u) << "no file dialog came up for " << step;
    ASSERT_NO_FATAL_FAILURE(answerDialog(named, pdf, step));
    EXPECT_TRUE(session().waitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; },
                                    std::chrono::seconds(30)))
        << "no " << pdf << " after " << step;
  }
  void expectOnePageOfA4(const std::string& pdf, const std::string& step) {
    const std::string info = commandOutput("pdfinfo '" + pdf + "' 2>&1");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << step << ": " << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << step << ": " << info;
  }
};

TEST_F(Print_Road, PrintsToAPdfFileThroughTheDialogsAndAgainWithTheSameSetup) {
  if (!have("gs") || !have("pdfinfo")) GTEST_SKIP() << "Ghostscript and pdfinfo are needed";
  Desktop_Session& s = session();
  drawTwoLines();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  // Draw > All by its key (@): the drawing as a redraw shows it, without the marks the
  // line command left on the screen, which any redraw (a print too) drops.
  s.activate(s.mainWindow().id);
  s.keys("at");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > All"));
  const pl::Surface drawn = s.screen().picture(s.drawingArea());

  // File > Print by its key: the print dialog, its printer list focused.
  auto before = s.windows();
  s.activate(s.mainWindow().id);
  s.keys("ctrl+p");
  ASSERT_NO_FATAL_FAILURE(answerPdfPrinterDialogs(before, "Ctrl+P"));

  const std::string first = s.workFolder() + "/first.pdf";
  ASSERT_NO_FATAL_FAILURE(answerFileName(before, first, "File > Print"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Print"));
  expectOnePageOfA4(first, "File > Print");
  s.settle();
  EXPECT_EQ(pictureChange(drawn, s.screen().picture(s.drawingArea())), "")
      << "the drawing area changed with the print; screenshot " << s.saveScreenshot("after_print");

  // Print (Same Setup): no print dialog, no options; the file printer asks
  // for the file's name only.
  before = s.windows();
  choose("File > Print (Same Setup)");
  const Shown_Window again = nextWindow(before);
  ASSERT_NE(again.id, 0u) << "Print (Same Setup) did not ask for the file's name";
  EXPECT_NE(again.title, "Print") << "Print (Same Setup) showed the print dialog";
  const std::string second = s.workFolder() + "/second.pdf";
  ASSERT_NO_FATAL_FAILURE(answerDialog(again, second, "Print (Same Setup)"));
  EXPECT_TRUE(s.waitUntil([&] { return fs::exists(second) && fs::file_size(second) > 0; },
                          std::chrono::seconds(30)))
      << "no " << second << " after Print (Same Setup)";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Print (Same Setup)"));
  expectOnePageOfA4(second, "Print (Same Setup)");
  EXPECT_EQ(pictureChange(drawn, s.screen().picture(s.drawingArea())), "")
      << "the drawing area changed with the second print; screenshot "
      << s.saveScreenshot("after_same_setup");
}

}  // namespace
}  // namespace desktop
