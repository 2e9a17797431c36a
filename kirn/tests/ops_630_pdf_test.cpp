// A program prints the drawing into a PDF of its own through the area
// print: the user chooses the PDF printer and prints from the options; the
// PDF is read back with the converter's tools and the kept status is the
// print's.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "database/point_operations.h"
#include "database/tests/drawing_state_reset.h"
#include "display/tests/memory_display.h"
#include "graphics/device_records.h"
#include "graphics/device_startup.h"
#include "graphics/view_window.h"
#include "gui/typed_dialog_answer.h"
#include "kirn/tests/kirn_run.h"
#include "output/print_device.h"
#include "output/yvdll_binding.h"

namespace yv::test {
namespace {

// "reserve 10" takes cells 0 to 9 for the globals, so sp is 9 while nothing is pushed and the
// first value pushed lands in cell 10.
constexpr int kEmpty = 9;
constexpr int kPrinterList = 951, kDialogOk = 1, kOptionsPrint = 1;

// Collects the command's standard output in chunks until fread returns 0. A pipe that cannot be
// opened gives an empty string, and the exit status is dropped, so callers can judge only by the
// text.
std::string commandOutput(const std::string& command) {
  std::string text;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    ::pclose(p);
  }
  return text;
}

class AreaPdfProgram : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    clearDrawingState();
    startMemoryDisplay(160, 100);
    std::filesystem::create_directories(folder / "work");
    // The ini file is a temporary that closes at the end of this statement, so its text is on disk
    // before setDirectoryIniFile is given the path.
    std::ofstream(folder / "loc.ini")
        << "[Location]\nWorkFileDir=" << (folder / "work").string() << "\n";
    setDirectoryIniFile((folder / "loc.ini").c_str());
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    // One line along the diagonal of the view window gives the print something to draw.
    const View_Window_Record& w = View_Window_State;
    int line = 0, status = 0;
    Add_Line_By_Coordinates(w.worldXMin, w.worldYMin, 0.0, w.worldXMax, w.worldYMax, 0.0, line,
                            status);
  }
  void TearDown() override {
    yvdllFree();
    release_printer_dc();
    // closeg runs only if a device was initialised, which a skipped test or a failed SetUp may not
    // have reached.
    if (Device_State.initialised != 0) closeg();
    yv::resetDirectories();
    KirnRun::TearDown();
  }
};

TEST_F(AreaPdfProgram, TheDrawingGoesIntoTheProgramsPdfAndItsStatusIsKept) {
  if (commandOutput("command -v gs pdfinfo").empty()) GTEST_SKIP() << "gs and pdfinfo are needed";
  const std::string pdf = (folder / "area.pdf").string();
  // Both answers are set up before the run, because the dialogs open while the program is still
  // inside op 633.
  answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
  answerNextDialogClicking(kOptionsPrint);
  ASSERT_EQ(run("reserve 10\n.string N \"" + pdf +
                "\"\n.string M \"m\"\npush N\npush 1\npushr 0.0\npushr 0.0\npushr 0.0\n"
                "pushr 100.0\npushr 50.0\npushr 0.0\nop 633 0\npush N\npush M\npush 0\n"
                "op 634 0\nend\n"),
            1)
      << allShown();
  // 633 takes its eight values down to one status in cell 10. N, M and 0 then fill cells 11 to 13,
  // and 634 leaves its status in cell 11, so sp ends at 9 + 2.
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
  EXPECT_EQ(cellInt(kEmpty + 1), 0) << "633's status";
  EXPECT_EQ(cellInt(kEmpty + 2), 0) << "the status 634 gives";
  const std::string info = commandOutput("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace yv::test
