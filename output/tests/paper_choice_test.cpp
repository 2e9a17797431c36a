// The paper, orientation and duplex of each page: paper codes against the
// papers of fixture queues, the next-page overrides, the fit override,
// automatic orientation, the duplex query and the blank page by parity.
#include "output/paper_choice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/engine_reset.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/yvdll_binding.h"
#include "output/print_job_state.h"
#include "output/printer_side.h"

namespace {

namespace fs = std::filesystem;
using namespace yv::paper;

constexpr int kLetter = 1, kA3 = 8;

// A queue without two sides still gets a Duplex option, but with None as its single choice, so
// finding the option's name in the text is not enough to call the printer a duplex one.
std::string ppd(const std::string& papers, bool duplex) {
  std::string text = "*PPD-Adobe: \"4.3\"\n*OpenUI *PageSize/Media Size: PickOne\n";
  text += papers;
  text += "*CloseUI: *PageSize\n";
  if (duplex)
    text +=
        "*OpenUI *Duplex/2-Sided Printing: PickOne\n*DefaultDuplex: None\n"
        "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long Edge: \"\"\n*CloseUI: *Duplex\n";
  else
    text +=
        "*OpenUI *Duplex/2-Sided Printing: PickOne\n*Duplex None/Off: \"\"\n*CloseUI: *Duplex\n";
  return text;
}

// Queues of a print service configuration of the test's own: "Office" with
// A3 to A5 and two sides, "Small" with A4 and Letter and one side.
class PaperChoice : public ::testing::Test {
 protected:
  // The environment variable and both PPD files are in place before the print library is loaded,
  // so the library finds the test's queues whenever it reads them. If the load fails, the ASSERT
  // keeps the test body from running, but TearDown still runs.
  void SetUp() override {
    yv::resetEngineState();
    // mkdtemp writes the folder's final name over the six X characters, so the pattern has to be a
    // writable string.
    std::string pattern = (fs::temp_directory_path() / "paperXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/ppd");
    // The old value is copied before setenv, which may invalidate the pointer getenv gave.
    // hadRoot_ keeps an unset variable apart from an empty one, so that TearDown can put back
    // either.
    const char* old = std::getenv("CUPS_SERVERROOT");
    hadRoot_ = old != nullptr;
    if (hadRoot_) oldRoot_ = old;
    ::setenv("CUPS_SERVERROOT", root_.c_str(), 1);
    // The stream is a temporary, closed at the end of its statement, so the whole file is on disk
    // before the library is loaded.
    std::ofstream(root_ + "/ppd/Office.ppd")
        << ppd("*PageSize A3/A3: \"\"\n*PageSize A4/A4: \"\"\n*PageSize A5/A5: \"\"\n", true);
    std::ofstream(root_ + "/ppd/Small.ppd")
        << ppd("*PageSize A4/A4 210 x 297: \"\"\n*PageSize Letter/US Letter: \"\"\n", false);
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    // The paper to fall back on. "Office" has no Letter, so a result of kLetter there can only
    // have come from this field.
    Print_Paper_State.dialogPaper = kLetter;
  }
  void TearDown() override {
    yvdllFree();
    yv::resetEngineState();
    if (hadRoot_)
      ::setenv("CUPS_SERVERROOT", oldRoot_.c_str(), 1);
    else
      ::unsetenv("CUPS_SERVERROOT");
    // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
    // be removed does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static void usePrinter(const char* name) { Print_Job_State.printerName = name; }
  std::string root_, oldRoot_;
  bool hadRoot_ = false;
};

// A code counts only when the current printer offers its paper; otherwise the dialog's paper is
// set. Paper is not reset between the cases: "Office" with code 2 follows a case that left 11, so
// its kLetter shows that the fallback is written and the previous page's paper is not kept. "PDF
// file" has no PPD here and still takes code 6.
TEST_F(PaperChoice, APaperCodeNeedsAPaperNameOfThePrinter) {
  struct Case {
    const char* printer;
    int code, paper;
  } cases[] = {
      {"Office", 3, kA3},
      {"Office", 4, 9},
      {"Office", 5, 11},
      {"Office", 2, kLetter},
      {"Office", 6, kLetter},
      {"Small", 3, kLetter},
      {"Small", 4, 9},
      {"Small", 0, kLetter},
      {"Small", 1, kLetter},
      {"Small", 7, kLetter},
      {"Small", -4, kLetter},
      {"PDF file", 6, 70},
      {"NoSuchQueue", 4, kLetter},
  };
  for (const Case& c : cases) {
    usePrinter(c.printer);
    Print_Plot_Settings.paperSize = c.code;
    Print_Choose_Paper();
    EXPECT_EQ(Print_Paper_State.paper, c.paper) << c.printer << " " << c.code;
  }
}

// TearDown calls yvdllFree again after this test, so that function has to accept being called with
// nothing loaded.
TEST_F(PaperChoice, WithoutThePrintLibraryTheDialogsPaperStays) {
  yvdllFree();
  usePrinter("Office");
  Print_Plot_Settings.paperSize = 3;
  Print_Choose_Paper();
  EXPECT_EQ(Print_Paper_State.paper, kLetter);
}

// Setting an override changes nothing yet: Print_Choose_Paper settles the paper first and then Fit
// to Page. Code 14 shows why the order matters: with paper code 4 it turns the fit off, with code
// 3 on. Code -1 is no override, and the fit stays at 0 or 1 as it was.
TEST_F(PaperChoice, TheFitOverrideDependsOnThePaperJustSet) {
  usePrinter("Office");
  struct Case {
    int override, paperCode, fitBefore, fitAfter;
  } cases[] = {
      {14, 4, 1, 0}, {14, 3, 0, 1}, {13, 3, 1, 0}, {1, 3, 1, 0},
      {2, 3, 0, 1},  {-1, 3, 0, 0}, {-1, 3, 1, 1}, {16, 5, 0, 1},
  };
  for (const Case& c : cases) {
    Print_Plot_Settings.fitToPage = c.fitBefore;
    Print_Plot_Settings.paperSize = c.paperCode;
    set_fit_override(c.override);
    Print_Choose_Paper();
    EXPECT_EQ(Print_Plot_Settings.fitToPage, c.fitAfter) << c.override << " " << c.paperCode;
    // The page's end gives Fit to Page back and drops the override.
    Print_Restore_Fit();
    EXPECT_EQ(Print_Plot_Settings.fitToPage, c.fitBefore);
    EXPECT_EQ(Print_Paper_State.fitOverride, kNone);
  }
}

TEST_F(PaperChoice, OnlyTheKnownFitOverridesAreTaken) {
  const int taken[] = {1, 2, 12, 13, 14, 15, 16};
  const int refused[] = {0, 3, 11, 17, -5, 100};
  for (int code : taken) {
    set_fit_override(code);
    EXPECT_EQ(Print_Paper_State.fitOverride, code);
  }
  // Code 16 is still stored from the loop above when the first refused code arrives, so kNone
  // shows that a refused code clears an earlier override rather than leaving it in force.
  for (int code : refused) {
    set_fit_override(code);
    EXPECT_EQ(Print_Paper_State.fitOverride, kNone) << code;
  }
}

// Three rounds with one pair of overrides: the preview uses them without spending them, the first
// real page uses them up, and the second page falls back on the settings, where paper code 4 gives
// 9 and orientation 2 gives portrait.
TEST_F(PaperChoice, ANextPageOverrideIsGoneAfterThePageButSurvivesAPreview) {
  usePrinter("Office");
  Print_Plot_Settings.paperSize = 4;
  Print_Plot_Settings.paperOrientation = 2;
  set_next_paper_size(3);
  set_next_orientation(3);
  Print_Job_State.previewing = 1;
  Print_Choose_Paper();
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.paper, kA3);
  EXPECT_EQ(Print_Paper_State.orientation, kLandscape);
  Print_Job_State.previewing = 0;
  Print_Choose_Paper();
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.paper, kA3);
  EXPECT_EQ(Print_Paper_State.orientation, kLandscape);
  Print_Choose_Paper();
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.paper, 9);
  EXPECT_EQ(Print_Paper_State.orientation, kPortrait);
}

// The count is compared with the settings, not with the last override: a next paper of 4 equals
// the setting and leaves 5 pages, while 3 differs and sets the count to 0. print_blank_page_if_odd
// takes its parity from this count.
TEST_F(PaperChoice, ANextPaperOtherThanTheSettingsStartsThePageCountAgain) {
  Print_Plot_Settings.paperSize = 4;
  Print_Paper_State.pagesPrinted = 5;
  set_next_paper_size(4);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 5);
  set_next_paper_size(3);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 0);
}

TEST_F(PaperChoice, NothingChangesWhilePrintingToAFile) {
  usePrinter("Office");
  Print_Job_State.printToFile = 1;
  Print_Plot_Settings.paperSize = 3;
  set_next_orientation(3);
  Print_Choose_Paper();
  Print_Choose_Orientation();
  // Paper 9 is neither the A3 asked for by the setting nor the dialog's Letter, so neither of
  // those two routes was taken.
  EXPECT_EQ(Print_Paper_State.paper, 9);
  EXPECT_EQ(Print_Paper_State.orientation, kPortrait);
}

// The result depends on the arguments alone, so no fixture is needed. With code 1, mode 1 compares
// the sides and a square counts as landscape; modes 3, 4 and 7 give landscape and 2, 5 and 6
// portrait, against the shape of the window. Codes 2 and 3 fix the orientation, and 0 gives
// landscape even for 10 by 20.
TEST(PaperOrientation, AutomaticOrientationFollowsTheModelModeOrTheWindow) {
  struct Case {
    int code, mode;
    double width, height;
    int orientation;
  } cases[] = {
      {1, 1, 10, 10, kLandscape}, {1, 1, 20, 10, kLandscape}, {1, 1, 10, 20, kPortrait},
      {1, 3, 10, 20, kLandscape}, {1, 4, 10, 20, kLandscape}, {1, 7, 10, 20, kLandscape},
      {1, 2, 20, 10, kPortrait},  {1, 5, 20, 10, kPortrait},  {1, 6, 20, 10, kPortrait},
      {2, 3, 20, 10, kPortrait},  {3, 2, 10, 20, kLandscape}, {0, 1, 10, 20, kLandscape},
  };
  for (const Case& c : cases)
    EXPECT_EQ(orientationFor(c.code, c.mode, c.width, c.height), c.orientation)
        << c.code << " " << c.mode << " " << c.width << "x" << c.height;
}

TEST_F(PaperChoice, ASquarePrintWindowPrintsLandscape) {
  Print_Plot_Settings.paperOrientation = 1;
  Print_Page_View.printRange = 2;
  // Read as two opposite corners, the first window is 20 by 20 and the second 10 wide by 30 high.
  const double square[] = {5, 5, 25, 25}, tall[] = {0, 0, 10, 30};
  std::copy(std::begin(square), std::end(square), Print_Page_View.printWindow);
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.orientation, kLandscape);
  std::copy(std::begin(tall), std::end(tall), Print_Page_View.printWindow);
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.orientation, kPortrait);
  // The 3D model mode counts only when it was offered and set.
  Print_Paper_State.modelMode = 3;
  Print_Paper_State.modelModeSet = 1;
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.orientation, kPortrait);
  // The window is still the tall one, so the change to landscape comes from mode 3 and needs this
  // flag as well as modelModeSet.
  Print_Paper_State.modelModeOffered = 1;
  Print_Choose_Orientation();
  EXPECT_EQ(Print_Paper_State.orientation, kLandscape);
}

TEST_F(PaperChoice, TheDuplexModeReachesOnlyAPrinterThatPrintsBothSides) {
  struct Case {
    const char* printer;
    int mode, duplex;
  } cases[] = {
      {"Office", 0, kDuplexVertical},   {"Office", 1, kSimplex},
      {"Office", 2, kDuplexHorizontal}, {"Office", 3, kDuplexVertical},
      {"Office", 9, kDuplexVertical},   {"Small", 2, kSimplex},
      {"PDF file", 2, kSimplex},
  };
  for (const Case& c : cases) {
    // Starting from simplex, a two-sided result must have been written by this very case. Mode 0
    // takes dialogDuplex, which is why "Office" gives vertical there.
    Print_Paper_State.duplex = kSimplex;
    Print_Paper_State.dialogDuplex = kDuplexVertical;
    usePrinter(c.printer);
    set_duplex_mode(c.mode);
    Print_Choose_Duplex();
    EXPECT_EQ(Print_Paper_State.duplex, c.duplex) << c.printer << " " << c.mode;
  }
}

// The function returns the mode it replaces: 0, 0 and then 2. Setting the mode already in force
// keeps the count of 3; a real change from 0 to 2 clears it.
TEST_F(PaperChoice, AChangedDuplexModeStartsThePageCountAgain) {
  Print_Paper_State.pagesPrinted = 3;
  EXPECT_EQ(set_duplex_mode(0), 0);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 3);
  EXPECT_EQ(set_duplex_mode(2), 0);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 0);
  EXPECT_EQ(set_duplex_mode(1), 2);
}

TEST_F(PaperChoice, TheDuplexQueryNamesThePrinterOrItsAbsence) {
  struct Case {
    const char* printer;
    int ask, result;
  } cases[] = {{"", 0, kNoPrinter},
               {"", 1, kNoPrinter},
               {"Office", 0, kDuplex},
               {"Small", 1, kNoDuplex},
               {"PostScript file", 0, kNoDuplex}};
  for (const Case& c : cases) {
    usePrinter(c.printer);
    // A value that matches none of the expected results, so a query that writes nothing is
    // noticed.
    int result = -7;
    query_duplex_support(result, c.ask);
    EXPECT_EQ(result, c.result) << "'" << c.printer << "' " << c.ask;
  }
}

// The print command as the page set-up reaches it: a page printed with the
// same set-up, which must be the blank one.
int blankPagesPrinted = 0;
// Stands in for the print command and, like a printed page, raises pagesPrinted. The blankPage
// flag must be 1 during this call and 0 again once print_blank_page_if_odd returns.
void printBlankPage() {
  EXPECT_EQ(Print_Job_State.blankPage, 1);
  ++blankPagesPrinted;
  ++Print_Paper_State.pagesPrinted;
}

// Mode 1 prints the blank page after an odd count: 3 gives one, 4 and 0 give none. Mode 2 does so
// only on a printer with two sides, hence "Office" but not "Small". Modes 0 and 5 print it
// whatever the parity, as with 4 and 2 pages. Without a printer name nothing is printed.
TEST_F(PaperChoice, TheBlankPageFollowsTheParityOfThePagesPrinted) {
  yv::setSameSetupPrint(printBlankPage);
  blankPagesPrinted = 0;
  struct Case {
    const char* printer;
    int mode, pages;
    bool blank;
  } cases[] = {
      {"Small", 1, 3, true},   {"Small", 1, 4, false}, {"Small", 1, 0, false},
      {"Small", 0, 4, true},   {"Small", 5, 2, true},  {"Office", 2, 3, true},
      {"Office", 2, 2, false}, {"Small", 2, 3, false}, {"", 2, 3, false},
  };
  for (const Case& c : cases) {
    usePrinter(c.printer);
    Print_Paper_State.pagesPrinted = c.pages;
    print_blank_page_if_odd(c.mode);
    EXPECT_EQ(Print_Paper_State.pagesPrinted, c.pages + (c.blank ? 1 : 0))
        << c.printer << " " << c.mode << " " << c.pages;
    EXPECT_EQ(Print_Job_State.blankPage, 0);
  }
  EXPECT_EQ(blankPagesPrinted, 4);
  // Cleared so that a blank page in a later test does not land in this test's counter.
  yv::setSameSetupPrint(nullptr);
}

}  // namespace
