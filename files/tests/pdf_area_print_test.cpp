// A program's print of the drawing into a PDF of its own: the user chooses
// the PDF printer and prints from the options the first time; the PDF is
// read back with the real converter's tools. A name that cannot be opened
// prints nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "bridge/message_box.h"
#include "database/point_operations.h"
#include "files/pdf_area_print.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/view_window.h"
#include "gui/typed_dialog_answer.h"
#include "output/print_job_state.h"
#include "output/tests/pdf_print_fixture.h"
#include "output/yvdll_binding.h"

namespace {

namespace fs = std::filesystem;

using pdftest::output;

constexpr int kPrinterList = 951, kDialogOk = 1, kOptionsPrint = 1;
constexpr double kArea[6] = {0, 0, 0, 100, 50, 0};

// Each test gets a temporary folder of its own, with the work folder in it, the print library
// loaded and one line in the drawing, so no run finds files left by another.
class PdfAreaPrint : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string that
    // ends in them.
    std::string pattern = (fs::temp_directory_path() / "pdfareaXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/work");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its name is handed on.
    std::ofstream(root_ + "/loc.ini") << "[Location]\nWorkFileDir=" << root_ << "/work\n";
    setDirectoryIniFile((root_ + "/loc.ini").c_str());
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    const View_Window_Record& w = View_Window_State;
    int line = 0, status = 0;
    // A diagonal from corner to corner of the view, so the page has something to show.
    Add_Line_By_Coordinates(w.worldXMin, w.worldYMin, 0.0, w.worldXMax, w.worldYMax, 0.0, line,
                            status);
    // Boxes from the set-up are dropped here; the first test reports every box it finds as a
    // failure.
    yv::test::clearShownBoxes();
  }
  void TearDown() override {
    yvdllFree();
    yv::resetDirectories();
    // With an error code, a folder that cannot be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
    DisplayGroup::TearDown();
  }
  std::string root_;
};

TEST_F(PdfAreaPrint, TheDrawingGoesIntoTheProgramsPdf) {
  if (output("command -v gs pdfinfo").empty()) GTEST_SKIP() << "gs and pdfinfo are needed";
  const std::string pdf = root_ + "/area.pdf";
  // Both answers are set before the call, because the dialogs open inside it: the printer list
  // first, then the options.
  yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
  yv::test::answerNextDialogClicking(kOptionsPrint);
  int status = -1;
  Print_Area_To_Pdf(pdf.c_str(), static_cast<int>(pdf.size()), status, 1, kArea);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.printToPdf, 0) << "the PDF is finished";
  const std::string info = output("pdfinfo '" + pdf + "'");
  // The line end keeps a count such as 10 from matching.
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  for (const yv::test::ShownBox& b : yv::test::shownBoxes()) ADD_FAILURE() << b.text;
}

TEST_F(PdfAreaPrint, ANameThatCannotBeOpenedPrintsNothing) {
  if (output("command -v gs").empty()) GTEST_SKIP() << "the converter is needed";
  const std::string pdf = root_ + "/no such folder/area.pdf";
  int status = -1;
  Print_Area_To_Pdf(pdf.c_str(), static_cast<int>(pdf.size()), status, 1, kArea);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Print_Job_State.printToPdf, 0);
  EXPECT_EQ(Print_Job_State.printerName, "") << "no printer was asked for";
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
