// Multi-page printing on a desktop: a drawing of two lines, File > Multi
// Page Print/Plotter Setup > Start Multi Page Print from the keyboard, the
// printer "PDF file" chosen in the print dialog's list with the keys, the
// options dialog's Print, the file name typed into the file dialog and the
// notice of the printed page; File > Print (Same Setup) adds a page with
// only its notice; End Multi Page Print delivers one PDF of two pages.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/pdf_printer_road.h"
#include "shell/tests/command_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

using xserver::have;
const auto commandOutput = xserver::output;

class Multi_Page_Road : public Pdf_Printer_Road {
 protected:
  // The notice of a page printed inside the sequence, answered with Enter.
  void answerPageNotice(std::vector<Shown_Window>& before, const std::string& step) {
    const Shown_Window notice = nextWindow(before);
    ASSERT_NE(notice.id, 0u) << "no notice of the printed page after " << step << "; screenshot "
                             << session().saveScreenshot("no_page_notice");
    EXPECT_EQ(notice.title, "Multi Page Print") << step;
    before.push_back(notice);
    ASSERT_NO_FATAL_FAILURE(answerDialog(notice, "", step));
  }
};

TEST_F(Multi_Page_Road, StartPrintSameSetupAndEndGiveOnePdfOfTwoPages) {
  if (!have("gs") || !have("pdfinfo")) GTEST_SKIP() << "Ghostscript and pdfinfo are needed";
  Desktop_Session& s = session();
  drawTwoLines();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  s.activate(s.mainWindow().id);
  s.keys("at");  // Draw > All
  s.settle();

  auto before = s.windows();
  choose("File > Multi Page Print/Plotter Setup > Start Multi Page Print");
  ASSERT_NO_FATAL_FAILURE(answerPdfPrinterDialogs(before, "Start Multi Page Print"));
  // The document's file is asked for as it starts.
  const std::string pdf = s.workFolder() + "/pages.pdf";
  const Shown_Window named = nextWindow(before);
  ASSERT_NE(named.id, 0u) << "no file dialog came up; screenshot "
                          << s.saveScreenshot("no_file_dialog");
  before.push_back(named);
  ASSERT_NO_FATAL_FAILURE(answerDialog(named, pdf, "the file dialog"));
  ASSERT_NO_FATAL_FAILURE(answerPageNotice(before, "the first page"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Start Multi Page Print"));
  EXPECT_FALSE(fs::exists(pdf) && fs::file_size(pdf) > 0) << "delivered before the end";

  // Print (Same Setup): no dialog but the page's notice.
  before = s.windows();
  choose("File > Print (Same Setup)");
  ASSERT_NO_FATAL_FAILURE(answerPageNotice(before, "Print (Same Setup)"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Print (Same Setup)"));

  choose("File > Multi Page Print/Plotter Setup > End Multi Page Print");
  EXPECT_TRUE(s.waitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; },
                          std::chrono::seconds(30)))
      << "no " << pdf << " after End Multi Page Print; screenshot " << s.saveScreenshot("no_pdf");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("End Multi Page Print"));
  const std::string info = commandOutput("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace desktop
