// A program names a PDF (580) and prints the drawing (587) into it: the
// user chooses the "PDF file" printer in the print dialog and clicks Print
// in the options; Ghostscript makes the PDF, read back with pdfinfo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "database/point_operations.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/view_window.h"
#include "gui/typed_dialog_answer.h"
#include "kirn/tests/kirn_run.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"
#include "output/yvdll_binding.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPrinterList = 951, kDialogOk = 1, kOptionsPrint = 1;

// The display fixture is the public base that TEST_F needs, while the program runner is mixed in
// as a protected helper, so its folder is opened and closed by hand here.
class ProgramPrint : public displaytest::DisplayGroup, protected yv::test::KirnPrograms {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    openFolder();
    // The work folder is made before the ini file names it, which keeps work files under the
    // test's own folder.
    fs::create_directories(folder / "work");
    std::ofstream(folder / "loc.ini")
        << "[Location]\nWorkFileDir=" << (folder / "work").string() << "\n";
    setDirectoryIniFile((folder / "loc.ini").string().c_str());
    // A failed load ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    const View_Window_Record& w = View_Window_State;
    int line = 0, status = 0;
    // One diagonal across the view window at z = 0 gives the page something to print.
    Add_Line_By_Coordinates(w.worldXMin, w.worldYMin, 0.0, w.worldXMax, w.worldYMax, 0.0, line,
                            status);
  }
  void TearDown() override {
    yvdllFree();
    yv::resetDirectories();
    closeFolder();
    DisplayGroup::TearDown();
  }
};

TEST_F(ProgramPrint, TheDrawingPrintsIntoTheNamedPdf) {
  if (pdftest::output("command -v gs pdfinfo").empty()) GTEST_SKIP() << "gs and pdfinfo needed";
  const std::string pdf = (folder / "drawing.pdf").string();
  // Both answers are queued before the run, since the dialogs open inside it, printer choice
  // first.
  yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
  yv::test::answerNextDialogClicking(kOptionsPrint);
  ASSERT_EQ(KirnPrograms::run(".string N \"" + pdf +
                              "\"\nreserve 10\npush N\nop 580 0\npush 0\nop 587 0\nend\n"),
            1)
      << allShown();
  // Ten reserved cells are 0 to 9, so the name is pushed into cell 10, where 580 leaves its
  // status; the 0 for 587 lands in cell 11.
  EXPECT_EQ(cellInt(10), 0) << "the PDF was ready";
  EXPECT_EQ(Kirn_Machine.sp, 11) << "the status and 587's option stay on the stack";
  EXPECT_EQ(Print_Job_State.printerName, "PDF file");
  EXPECT_EQ(Print_Job_State.printToPdf, 0) << "the print finished the PDF";
  const std::string info = pdftest::output("pdfinfo '" + pdf + "'");
  // The newline after the 1 keeps a count such as 10 from matching.
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
}

}  // namespace
