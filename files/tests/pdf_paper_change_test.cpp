// A multi-page print to PDF whose middle page has another paper, through
// the print command as a compiled program drives it: the paper change ends
// the document in its work file and the next page starts the next one, each
// converted on its own and joined in order, first with a stand-in
// converter that records its runs, then with the real Ghostscript read
// back by pdfinfo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/directories.h"
#include "bridge/message_box.h"
#include "database/point_operations.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/view_window.h"
#include "gui/tests/recording_program.h"
#include "gui/typed_dialog_answer.h"
#include "output/paper_choice.h"
#include "output/pdf_print.h"
#include "output/print_job_state.h"
#include "output/printer_side.h"
#include "output/tests/pdf_print_fixture.h"
#include "output/yvdll_binding.h"

namespace {

namespace fs = std::filesystem;

using pdftest::output;

constexpr int kPrinterList = 951, kDialogOk = 1, kOptionsPrint = 1;
constexpr int kA3 = 3, kA4 = 4;

class PdfPaperChange : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    std::string pattern = (fs::temp_directory_path() / "pdfpaperXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/work");
    std::ofstream(root_ + "/loc.ini") << "[Location]\nWorkFileDir=" << root_ << "/work\n";
    setDirectoryIniFile((root_ + "/loc.ini").c_str());
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    yv::setSameSetupPrint([] {
      int same = 1;
      print_command(same);
    });
    const View_Window_Record& w = View_Window_State;
    int line = 0, status = 0;
    Add_Line_By_Coordinates(w.worldXMin, w.worldYMin, 0.0, w.worldXMax, w.worldYMax, 0.0, line,
                            status);
    yv::test::clearShownBoxes();
  }
  void TearDown() override {
    programs_.reset();
    yv::setSameSetupPrint(nullptr);
    yvdllFree();
    yv::resetDirectories();
    std::error_code ec;
    fs::remove_all(root_, ec);
    DisplayGroup::TearDown();
  }
  void useStandInConverter() {
    programs_ = std::make_unique<helptest::Recording_Programs>(root_ + "/bin");
    const std::string file = programs_->folder() + "/gs";
    std::ofstream(file) << helptest::Recording_Programs::kRecordingScript
                        << pdftest::kConverterScript;
    fs::permissions(file, fs::perms::owner_all);
  }
  // Three pages of one sequence, the middle one on other paper: the first
  // through the print dialog (the PDF printer chosen) and the options, the
  // others with the same set-up.
  void printSequence(const std::string& pdf) const {
    int status = -1;
    set_save_pdf_file(pdf, status);
    ASSERT_EQ(status, 0);
    multi_page_program_start(0);
    // The program's next-page paper for each page but the first, whose
    // paper is the settings' (A4).
    const int papers[] = {0, kA3, kA4};
    for (int page = 0; page < 3; ++page) {
      int same = page == 0 ? 0 : 1;
      if (page == 0) {
        yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
        yv::test::answerNextDialogClicking(kOptionsPrint);
      } else {
        set_next_paper_size(papers[page]);
      }
      print_command(same);
    }
    multi_page_program_end();
  }

  std::string root_;
  std::unique_ptr<helptest::Recording_Programs> programs_;
};

TEST_F(PdfPaperChange, EachPaperGoesIntoItsOwnWorkFileJoinedInOrder) {
  useStandInConverter();
  const std::string pdf = root_ + "/out.pdf";
  printSequence(pdf);
  const std::vector<std::vector<std::string>> runs = programs_->runs("gs");
  ASSERT_EQ(runs.size(), 5u) << "three conversions and two joins";
  const std::string work = root_ + "/work/";
  const std::string converted[] = {runs[0].back(), runs[1].back(), runs[3].back()};
  EXPECT_EQ(converted[0], work + "tempps0.ps");
  EXPECT_EQ(converted[1], work + "tempps1.ps");
  EXPECT_EQ(converted[2], work + "tempps2.ps");
  EXPECT_EQ(runs[2].back(), work + "temppdf2.pdf");
  std::ifstream in(pdf, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // Each work file holds one page of PostScript, converted on its own.
  std::size_t pages = 0;
  for (std::size_t at = 0; (at = text.find("pdf(%!PS", at)) != std::string::npos; ++at) ++pages;
  EXPECT_EQ(pages, 3u);
  EXPECT_EQ(Print_Job_State.printToPdf, 0);
  EXPECT_TRUE(fs::is_empty(root_ + "/work")) << "the work files are deleted";
}

TEST_F(PdfPaperChange, TheRealConverterGivesThePagesTheirPapers) {
  if (output("command -v gs pdfinfo").empty()) GTEST_SKIP() << "gs and pdfinfo are needed";
  const std::string pdf = root_ + "/out.pdf";
  printSequence(pdf);
  const std::string info = output("pdfinfo -f 1 -l 3 '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  842.04 x 594.96 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  1191 x 842.04 pts (A3)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  842.04 x 594.96 pts (A4)"), std::string::npos) << info;
  for (const yv::test::ShownBox& b : yv::test::shownBoxes()) ADD_FAILURE() << b.text;
}

}  // namespace
