// Programs that set the paper of the next print, per-layer values, PDF
// output names and merges (read back with poppler's tools), two-sided
// printing on queues of a print service configuration of the test's own,
// and read the line two planes meet in and a plane's facts.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "database/layer_values.h"
#include "database/layers.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "output/paper_choice.h"
#include "output/print_job_state.h"
#include "output/printer_side.h"
#include "output/yvdll_binding.h"

namespace yv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kEmpty = 19;

std::string fresh() {
  static int n = 0;
  return "P" + std::to_string(++n);
}

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

bool have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string output(const std::string& command) {
  std::string text;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    ::pclose(p);
  }
  return text;
}

// 600: the paper codes 1, 2 and 12 to 16 are kept; anything else clears it.
TEST_F(KirnDrawingRun, NextPaperOverrideKeepsOnlyItsCodes) {
  struct Case {
    int v, kept;
  } cases[] = {{1, 1}, {2, 2}, {12, 12}, {16, 16}, {3, -1}, {11, -1}, {17, -1}, {-1, -1}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(withGlobals("push " + std::to_string(c.v) + "\nop 600 0\n"), fresh()), 1);
    EXPECT_EQ(Print_Paper_State.fitOverride, c.kept) << c.v;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.v;
  }
}

// 601: the layer named in any case takes the value; an unknown name none.
TEST_F(KirnDrawingRun, LayerValuesGoToTheNamedLayer) {
  resetLayerTable();
  std::string field = fixedField("WALLS", 32);
  Find_Or_Add_Layer(field, 1);
  const int walls = Layer_Table.inHand;
  ASSERT_GE(walls, 1);
  ASSERT_EQ(run(".string W \"walls\"\n.string U \"NOSUCH\"\n" +
                    withGlobals("push W\npush 42\nop 601 0\npush U\npush 9\nop 601 0\n"),
                fresh()),
            1);
  EXPECT_EQ(Layer_Value_Table.values[walls], 42);
  int others = 0;
  for (int n = 0; n <= layer::kMaxLayers; ++n) others += n != walls && Layer_Value_Table.values[n];
  EXPECT_EQ(others, 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 602 and 603: print to PDF under the print layer's name or the program's;
// the status replaces the top cell.
TEST_F(KirnDrawingRun, PdfOutputNamesGiveTheirStatus) {
  if (!have("gs")) GTEST_SKIP() << "Ghostscript is needed";
  Print_Job_State = Print_Job_State_Record{};
  ASSERT_EQ(run(withGlobals("push 77\nop 602 0\n"), fresh()), 1);
  EXPECT_EQ(cellInt(kEmpty + 1), 0);
  EXPECT_EQ(Print_Job_State.printViaPdf, 1);
  const std::string named = (folder / "named.pdf").string();
  const std::string bad = (folder / "missing" / "named.pdf").string();
  for (const auto& [path, status] : {std::pair{named, 0}, std::pair{bad, 1}}) {
    Print_Job_State = Print_Job_State_Record{};
    ASSERT_EQ(run(".string N \"" + path + "\"\n" + withGlobals("push N\nop 603 0\n"), fresh()), 1);
    EXPECT_EQ(cellInt(kEmpty + 1), status) << path;
    EXPECT_EQ(Print_Job_State.savePdfFile, status == 0 ? path : "") << path;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  }
  Print_Job_State = Print_Job_State_Record{};
}

// 607: two PDFs joined into a third, read back; an input that cannot be
// read gives its status.
TEST_F(KirnDrawingRun, TwoPdfsMergeIntoTheOutput) {
  if (!have("gs") || !have("pdfinfo")) GTEST_SKIP() << "Ghostscript and pdfinfo are needed";
  const std::string fixture = std::string(YV_SOURCE_DIR) + "/output/tests/data/fixture_pages.pdf";
  const std::string pages = output("pdfinfo '" + fixture + "' | grep '^Pages:'");
  const int fixturePages = std::atoi(pages.substr(pages.find_first_of("0123456789")).c_str());
  ASSERT_GT(fixturePages, 0);
  const std::string out = (folder / "joined.pdf").string();
  const std::string missing = (folder / "none.pdf").string();
  struct Case {
    std::string in1, in2;
    int status;
  } cases[] = {{fixture, fixture, 0}, {missing, fixture, 2}, {fixture, missing, 3}};
  for (const Case& c : cases) {
    ASSERT_EQ(run(".string O \"" + out + "\"\n.string A \"" + c.in1 + "\"\n.string B \"" + c.in2 +
                      "\"\n" + withGlobals("push O\npush A\npush B\nop 607 0\n"),
                  fresh()),
              1);
    EXPECT_EQ(cellInt(kEmpty + 1), c.status) << c.in1 << " " << c.in2;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  }
  const std::string info = output("pdfinfo '" + out + "'");
  EXPECT_NE(info.find("Pages:           " + std::to_string(2 * fixturePages) + "\n"),
            std::string::npos)
      << info;
  // Read back by the PostScript interpreter the print layer converts with.
  const std::string counted = output("gs -q -dNODISPLAY -dNOSAFER -c \"(" + out +
                                     ") (r) file runpdfbegin pdfpagecount = quit\"");
  EXPECT_EQ(std::atoi(counted.c_str()), 2 * fixturePages) << counted;
}

std::string ppd(bool duplex) {
  std::string text =
      "*PPD-Adobe: \"4.3\"\n*OpenUI *PageSize/Media Size: PickOne\n*PageSize A4/A4: \"\"\n"
      "*CloseUI: *PageSize\n*OpenUI *Duplex/2-Sided Printing: PickOne\n";
  text += duplex ? "*DefaultDuplex: None\n*Duplex None/Off: \"\"\n"
                   "*Duplex DuplexNoTumble/Long Edge: \"\"\n"
                 : "*Duplex None/Off: \"\"\n";
  return text + "*CloseUI: *Duplex\n";
}

// Queues of the test's own: "Office" prints both sides, "Small" one.
class TwoSidedPrinting : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    std::string pattern = (fs::temp_directory_path() / "twosidedXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/ppd");
    const char* old = std::getenv("CUPS_SERVERROOT");
    hadRoot_ = old != nullptr;
    if (hadRoot_) oldRoot_ = old;
    ::setenv("CUPS_SERVERROOT", root_.c_str(), 1);
    std::ofstream(root_ + "/ppd/Office.ppd") << ppd(true);
    std::ofstream(root_ + "/ppd/Small.ppd") << ppd(false);
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    setSameSetupPrint(printPage);
    pagesPrinted() = 0;
  }
  void TearDown() override {
    setSameSetupPrint(nullptr);
    yvdllFree();
    Print_Job_State = Print_Job_State_Record{};
    Print_Paper_State = Print_Paper_State_Record{};
    if (hadRoot_)
      ::setenv("CUPS_SERVERROOT", oldRoot_.c_str(), 1);
    else
      ::unsetenv("CUPS_SERVERROOT");
    std::error_code ec;
    fs::remove_all(root_, ec);
    KirnDrawingRun::TearDown();
  }
  // The page the print layer prints for the other side: the blank one.
  static int& pagesPrinted() {
    static int n = 0;
    return n;
  }
  static void printPage() {
    EXPECT_EQ(Print_Job_State.blankPage, 1);
    ++pagesPrinted();
    ++Print_Paper_State.pagesPrinted;
  }
  std::string root_, oldRoot_;
  bool hadRoot_ = false;
};

// 604: 1 both sides, 0 one side, 2 no printer (a is the variable's value).
TEST_F(TwoSidedPrinting, TheQueryNamesWhatThePrinterCanDo) {
  struct Case {
    const char* printer;
    int result;
  } cases[] = {{"Office", 1}, {"Small", 0}, {"", 2}};
  for (const Case& c : cases) {
    Print_Job_State.printerName = c.printer;
    ASSERT_EQ(run(withGlobals("leag 0\npush 0\nop 604 0\n"), fresh()), 1);
    EXPECT_EQ(cellInt(0), c.result) << c.printer;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the variable stays";
  }
}

// 605 sets the mode (a new mode counts pages again); 606 prints the other
// side's blank page after an odd number of pages.
TEST_F(TwoSidedPrinting, TheOtherSideFollowsTheModeAndThePages) {
  Print_Job_State.printerName = "Office";
  Print_Paper_State.pagesPrinted = 5;
  ASSERT_EQ(run(withGlobals("push 2\nop 605 0\n"), fresh()), 1);
  EXPECT_EQ(Print_Paper_State.duplexMode, 2);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 0) << "a new mode counts again";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  struct Case {
    const char* printer;
    int mode, pages;
    bool blank;
  } cases[] = {{"Office", 2, 3, true},
               {"Office", 2, 4, false},
               {"Small", 2, 3, false},
               {"Small", 1, 3, true}};
  int blanks = 0;
  for (const Case& c : cases) {
    Print_Job_State.printerName = c.printer;
    Print_Paper_State.pagesPrinted = c.pages;
    ASSERT_EQ(run(withGlobals("push " + std::to_string(c.mode) + "\nop 606 0\n"), fresh()), 1);
    blanks += c.blank ? 1 : 0;
    EXPECT_EQ(pagesPrinted(), blanks) << c.printer << " " << c.mode << " " << c.pages;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  }
}

// Two squares: one in z = 0, one in x = 5.
class PlaneGeometry : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    floor_ = makePlane({makePoint(0, 0), makePoint(10, 0), makePoint(10, 10), makePoint(0, 10)});
    wall_ =
        makePlane({makePoint(5, 0), makePoint(5, 10), makePoint(5, 10, 10), makePoint(5, 0, 10)});
  }
  int floor_ = 0, wall_ = 0;
};

// 608: the line the planes meet in: along y through x = 5, z = 0.
TEST_F(PlaneGeometry, TwoPlanesMeetInTheirCommonLine) {
  ASSERT_EQ(run(withGlobals("push " + std::to_string(floor_) + "\npush " + std::to_string(wall_) +
                            "\nleag 0\nleag 1\nleag 2\nleag 3\nop 608 0\n"),
                fresh()),
            1)
      << allShown();
  EXPECT_EQ(cellInt(kEmpty + 1), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_NEAR(std::abs(cellReal(1)), 1, 1e-9);
  EXPECT_NEAR(cellReal(0), 0, 1e-9);
  EXPECT_NEAR(cellReal(2), 0, 1e-9);
  EXPECT_NEAR(cellReal(3), 5, 1e-9);
  EXPECT_NEAR(cellReal(5), 0, 1e-9);
  // A plane that does not exist: a status, nothing written.
  ASSERT_EQ(run(withGlobals("push " + std::to_string(floor_) +
                            "\npush 999\nleag 0\nleag 1\nleag 2\nleag 3\nop 608 0\n"),
                fresh()),
            1);
  EXPECT_NE(cellInt(kEmpty + 1), 0);
}

// 609: first point, centre, the extent box's corners, normal and constant.
TEST_F(PlaneGeometry, APlanesFactsGoToTheVariables) {
  ASSERT_EQ(run(withGlobals("push " + std::to_string(floor_) +
                            "\nleag 0\nleag 3\nleag 6\nleag 9\nleag 12\nleag 13\nleag 14\n"
                            "leag 15\nop 609 0\n"),
                fresh()),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const double want[] = {0, 0, 0, 5, 5, 0, 10, 10, 0, 0, 0, 0};
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(cellReal(k), want[k], 1e-9) << k;
  EXPECT_NEAR(cellReal(12), 0, 1e-9);
  EXPECT_NEAR(cellReal(13), 0, 1e-9);
  EXPECT_NEAR(std::abs(cellReal(14)), 1, 1e-9);
  EXPECT_NEAR(cellReal(15), 0, 1e-9);
}

}  // namespace
}  // namespace yv::test
