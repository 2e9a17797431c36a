// The print job on the PostScript file printer, into files of the test's
// own: the page's order of calls and its document name, the progress line
// and Cancel of the "Printing ..." dialog, the failures of the page and
// document calls, the printer context kept across the pages of a
// multi-page print, and the screen words given back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "files/drawing_names.h"
#include "files/print_command.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/device_records.h"
#include "graphics/interrupt_polling.h"
#include "graphics/printer_device.h"
#include "graphics/view_mode.h"
#include "gui/frame_test_input.h"
#include "gui/typed_dialog_answer.h"
#include "output/print_device.h"
#include "output/print_dialogs.h"
#include "output/print_job.h"
#include "output/paper_choice.h"
#include "output/print_job_state.h"
#include "output/print_view.h"
#include "output/yvdll_binding.h"
#include "base/fixed_text.h"
#include "shell/config_paths.h"

namespace {

constexpr int kSpaceKey = 0x20;
constexpr int kOptionsPrint = 1, kOptionsCancel = 2;  // the options dialog's buttons

class PrintJob : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    // The folder carries the running test's own name, so page.ps of one test is never read by
    // another.
    folder_ = ::testing::TempDir() + "print_job_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // What an earlier run left is removed first. A page found later, or found missing, then speaks
    // for this run alone.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    jobWaits(true, 1);
    Print_Job_State.outputFile = page();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    DisplayGroup::TearDown();
  }
  std::string page() const { return folder_ + "/page.ps"; }
  // A page file that is missing or can't be opened gives an empty text, so a print that delivered
  // nothing shows as a search that finds nothing.
  std::string pageText() const {
    std::ifstream in(page());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The document and page begun as Print_Begin begins them.
  static int beginJob() {
    // Returns the first status that is not 0, so one ASSERT_EQ(beginJob(), 0) covers both the
    // printer context and the page. When the context fails, print_begin_job is not called and the
    // status is that of acquire_printer_dc.
    int status = 0;
    acquire_printer_dc(status);
    if (status != 0) return status;
    print_begin_job("Yorvane - TEST", 2, status);
    return status;
  }

  std::string folder_;
};

TEST_F(PrintJob, TheDocumentIsNamedForTheDrawingWhenADrawingFileIsNamed) {
  std::string name;
  Print_Document_Name(name);
  EXPECT_EQ(name.size(), 256u);
  EXPECT_EQ(name.substr(0, 8), "Yorvane ");
  // "Yorvane" fills positions 0 to 6, so the search from 7 finds npos only when the rest of the
  // 256 characters is blank: without a drawing file there is no " - " and no drawing name.
  EXPECT_EQ(name.find_first_not_of(' ', 7), std::string::npos);
  Current_Drawing_Names.fileName.set("C:\\PLANS\\HOUSE.DTA");
  Current_Drawing_Names.nameInStore.set("GROUND");
  Print_Document_Name(name);
  // 17 characters: 7 for "Yorvane", 3 for " - ", 6 for "GROUND" and one blank of the padding. The
  // name comes from nameInStore, not from HOUSE.DTA.
  EXPECT_EQ(name.substr(0, 17), "Yorvane - GROUND ");
}

TEST_F(PrintJob, APageIsBegunDrawnAndEndedOnceAndTheScreenGetsItsWordsBack) {
  Current_Drawing_Names.fileName.set("C:\\PLANS\\HOUSE.DTA");
  Current_Drawing_Names.nameInStore.set("GROUND");
  // The view is turned and the scale set before the print, so that the checks at the end can tell
  // whether both come back. 0.5 and 0.866 are the sine and cosine of the 30 degrees.
  yv::setViewRotation(30.0, 0.5, 0.866, yv::view_mode::kRotated);
  Drawing_Scale_Common.drawingScale = 2.5;
  const std::uint32_t screenDc = Device_State.outputDc;
  // A copy, not a reference: the print may change the table's entry, and the checks below need the
  // words as they were before it.
  const Viewport_Entry screenEntry = Viewport_Table.entry[Viewport_Table.current];
  Print_Session.printerChosen = 1;  // an earlier print dialog chose it
  int status = 0;
  Printer_Setup(status);
  ASSERT_EQ(status, -2) << "the remembered printer, no dialog";
  // The same pair, item 12 and variant 1, that printPage hands to Display_Command_Group. The -2
  // from Printer_Setup is no failure; the print goes on from it.
  run(12, 1);
  const yv::test::Print_Job_Calls& calls = yv::test::printJobCalls();
  EXPECT_EQ(calls.begin, 1);
  EXPECT_EQ(calls.end, 1);
  EXPECT_EQ(calls.abandon, 0);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1);
  EXPECT_EQ(Print_Job_State.printerDc, 0u) << "the context is let go after the page";
  EXPECT_EQ(print_dc_active(), 0);
  EXPECT_EQ(Print_View_Common.printerOutput, 0);
  EXPECT_EQ(Print_View_Common.printingActive, 0);
  EXPECT_EQ(Device_State.outputDc, screenDc);
  EXPECT_EQ(Viewport_Table.entry[Viewport_Table.current].top, screenEntry.top);
  EXPECT_EQ(Viewport_Table.entry[Viewport_Table.current].height, screenEntry.height);
  EXPECT_DOUBLE_EQ(View_Mode.angle, 30.0);
  EXPECT_EQ(View_Mode.mode, yv::view_mode::kRotated);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.drawingScale, 2.5);
  const std::string text = pageText();
  // The document name is 256 characters wide, but in the file the closing bracket follows GROUND
  // at once: the padding must not reach the title.
  EXPECT_NE(text.find("%%Title: (Yorvane - GROUND)"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("%%Pages: 1"), std::string::npos);
}

TEST_F(PrintJob, ProgressIsShownAsThreeDigitsAndAPercentSign) {
  ASSERT_EQ(beginJob(), 0);
  ASSERT_NE(Print_Job_State.abortDialog, 0u) << "the Printing dialog is shown";
  // The dialog opens with an unpadded "0%". Print_Progress writes the number right-aligned in
  // three places, so 7 becomes two blanks and "7%", and 42 one blank and "42%".
  EXPECT_EQ(yv::printer::progressText(Print_Job_State.abortDialog), "0%");
  for (const auto& [percent, shown] :
       {std::pair{7, "  7%"}, std::pair{42, " 42%"}, std::pair{100, "100%"}}) {
    Print_Progress(percent);
    EXPECT_EQ(yv::printer::progressText(Print_Job_State.abortDialog), shown);
  }
  int status = 0;
  print_end_job(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.abortDialog, 0u) << "closed with the page";
}

TEST_F(PrintJob, CancelInThePrintingDialogStopsTheDrawingAndCountsNoPage) {
  ASSERT_EQ(beginJob(), 0);
  int word = 0;
  // Asked once before the key is pressed, so that the 1 seen afterwards must come from the press
  // and not from a word left over.
  Check_Interrupt(word);
  EXPECT_EQ(word, 0) << "nothing pressed yet";
  // The focus is on Cancel: the space bar presses it.
  yv::test::pressKeyForFocus(kSpaceKey, ' ', false);
  Check_Interrupt(word);
  EXPECT_EQ(word, 1);
  EXPECT_EQ(Print_View_Common.printAbort, 1);
  int status = 0;
  // A cancelled job is still ended by the ordinary call. The cancel shows in its results: the page
  // is not counted and no file is delivered.
  print_end_job(status);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
  EXPECT_FALSE(std::filesystem::exists(page())) << "the spooler drops the job";
}

TEST_F(PrintJob, APageThatCannotStartFailsTheJobAndRestoresTheState) {
  // A multi-page sequence whose page is somehow already open: the next
  // page cannot start.
  Print_Job_State.multiPage = 1;
  int status = 0;
  acquire_printer_dc(status);
  ASSERT_EQ(status, 0);
  const std::uint32_t dc = Print_Job_State.printerDc;
  // The document and its page are opened directly on the printer, past print_begin_job, so that
  // print_begin_job meets a context whose page is already open and its own start fails.
  ASSERT_GT(yv::printer::startDoc(dc, "open", page(), false), 0);
  ASSERT_GT(yv::printer::startPage(dc), 0);
  const std::uint32_t screenDc = Device_State.outputDc;
  print_begin_job("Yorvane", 2, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Print_View_Common.printerOutput, 0);
  EXPECT_EQ(Device_State.outputDc, screenDc);
  EXPECT_EQ(Print_Job_State.abortDialog, 0u);
  EXPECT_EQ(print_dc_active(), 0);
  // multiPage is still 1 here, yet the context is let go: a failed start gives it up, while a page
  // that ends well in the same mode keeps it for the next one.
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
}

TEST_F(PrintJob, APageOrDocumentThatCannotEndGivesItsStatusAndCountsNoPage) {
  ASSERT_EQ(beginJob(), 0);
  yv::printer::endPage(Print_Job_State.printerDc);  // the page is gone
  int status = 0;
  print_end_job(status);
  // -77 is the status for a page that can't be ended. It is told apart from a failing document,
  // which the second half of the test brings about.
  EXPECT_EQ(status, -77);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);

  // A whole new job begins after the failed one, which shows that the failure left nothing behind
  // that blocks the next context or page.
  ASSERT_EQ(beginJob(), 0);
  // The page itself can still end; only the delivery at the end of the document fails. The status
  // is therefore negative but not -77. TearDown removes the folder again, which is no error when
  // it is already gone.
  std::filesystem::remove_all(folder_);  // nowhere to deliver the document
  print_end_job(status);
  EXPECT_LT(status, 0);
  EXPECT_NE(status, -77);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
}

TEST_F(PrintJob, MultiPagePrintingKeepsThePrinterContextAcrossPages) {
  Print_Job_State.multiPage = 1;
  Print_Job_State.multiPageFirst = 1;
  Print_Job_State.multiPageQuiet = 1;
  // With multiPage set, print_end_job ends the page but neither the document nor the context.
  // Between pages print_dc_active is 0 while the printer is still inside the document.
  ASSERT_EQ(beginJob(), 0);
  const std::uint32_t dc = Print_Job_State.printerDc;
  int status = 0;
  print_end_job(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.printerDc, dc) << "the context survives the page";
  EXPECT_EQ(print_dc_active(), 0);
  EXPECT_TRUE(yv::printer::inDocument(dc));
  // The second begin must take up the kept context. A new one would start another document, and
  // the file would not hold both pages.
  ASSERT_EQ(beginJob(), 0);
  EXPECT_EQ(Print_Job_State.printerDc, dc);
  // Cleared after the last page has begun and before it is ended, since print_end_job goes by the
  // value it finds then. Left at 1, the document would stay open.
  Print_Job_State.multiPage = 0;  // the last page ends the document
  print_end_job(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Print_Job_State.pagesPrinted, 2);
  EXPECT_NE(pageText().find("%%Pages: 2"), std::string::npos);
}

TEST_F(PrintJob, ANewJobStartsWithABlackSvgPen) {
  Device_Pen.svgRed = 200;
  Device_Pen.svgGreen = 100;
  Device_Pen.svgBlue = 50;
  ASSERT_EQ(beginJob(), 0);
  // One sum stands for three checks: with no channel below 0 it is 0 only when all three are.
  EXPECT_EQ(Device_Pen.svgRed + Device_Pen.svgGreen + Device_Pen.svgBlue, 0);
  // The job is ended although its status is not checked, so that no open page, context or dialog
  // is carried into the next test.
  int status = 0;
  print_end_job(status);
}

TEST_F(PrintJob, OptionsAskedBeforeAPrinterIsChosenCountAsCancelled) {
  Print_Job_State.printerName.clear();
  int status = 0;
  Print_Options_Request(status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(Print_Session.optionsDone, 1) << "as the earlier print left it";
}

TEST_F(PrintJob, AHiddenModelOffAFullPageIsRefusedAndTheOptionsShownAgain) {
  ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
  Print_Job_State.modelModeSet = 1;
  Print_Job_State.modelMode = 2;  // hidden lines
  Print_Job_State.positionSet = 1;
  Print_Job_State.paperPosition = 2;
  Print_Session.optionsDone = 0;
  yv::test::clearShownBoxes();
  // Two answers for two showings. Print on the first meets hidden lines with position 2, which
  // brings the message box, sets the position to 1 and shows the options again; Cancel on the
  // second ends the loop.
  yv::test::answerNextDialogClicking(kOptionsPrint);
  yv::test::answerNextDialogClicking(kOptionsCancel);
  print_options_loop();
  // Freed before the first ASSERT, since a failing ASSERT leaves the test at once and would skip
  // the call.
  yvdllFree();
  const std::vector<yv::test::ShownBox> boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, yv::print_command::kPaperPositionCaption);
  EXPECT_EQ(boxes[0].text, yv::print_command::kPaperPositionConflict);
  EXPECT_EQ(Print_Job_State.paperPosition, 1) << "set back to Full Page";
  EXPECT_EQ(Print_Job_State.optionsResult, 0) << "the second dialog was cancelled";
  EXPECT_EQ(Print_Job_State.pagesPrinted, 0);
}

// The page's sheet in points as the page header gives it ("W H").
std::string pageBox(const std::string& text, int page) {
  // The blank after the number keeps page 1 from matching "%%Page: 10". The colon after "Page"
  // keeps the mark from matching the "%%Pages:" count.
  const std::string mark = "%%Page: " + std::to_string(page) + " ";
  const std::size_t at = text.find(mark);
  if (at == std::string::npos) return "";
  const std::string box = "%%PageBoundingBox: 0 0 ";
  const std::size_t b = text.find(box, at);
  if (b == std::string::npos) return "";
  const std::size_t from = b + box.size();
  // Gives the rest of the line, such as "595 843". A page or box that is not found gives an empty
  // text instead, which equals none of the expected sizes.
  return text.substr(from, text.find('\n', from) - from);
}

// A print run as Print (Same Setup) runs it: the printer and options of an
// earlier print, the page set-up, the drawing, the page's end.
void printPage() {
  Print_Session.printerChosen = 1;
  int status = 0;
  Printer_Setup(status);
  // ASSERT_EQ leaves only this helper, and needs it to return void. Callers therefore wrap the
  // call in ASSERT_NO_FATAL_FAILURE, or the test would go on without a printed page.
  ASSERT_EQ(status, -2);
  int item = 12, variant = 1;
  Display_Command_Group(item, variant);
}

TEST_F(PrintJob, EachPageHasThePaperAndOrientationTheSettingsAskFor) {
  ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
  // Orientation 3 swaps the two sides that orientation 2 gives: paper 4 is "595 843" with 2 and
  // "843 595" with 3. Paper 0 gives the same sheet as paper 4.
  struct Case {
    int paper, orientation;
    const char* box;
  } cases[] = {
      {4, 2, "595 843"}, {4, 3, "843 595"}, {3, 2, "843 1191"},
      {5, 2, "420 595"}, {0, 2, "595 843"}, {3, 3, "1191 843"},
  };
  for (const Case& c : cases) {
    Print_Plot_Settings.paperSize = c.paper;
    Print_Plot_Settings.paperOrientation = c.orientation;
    ASSERT_NO_FATAL_FAILURE(printPage());
    EXPECT_EQ(pageBox(pageText(), 1), c.box) << c.paper << " " << c.orientation;
    // Repeats the last two steps of SetUp, so that each case starts its print as the first one did
    // and writes to the same path.
    jobWaits(true, 1);
    Print_Job_State.outputFile = page();
  }
  yvdllFree();
}

TEST_F(PrintJob, APaperSetBetweenPagesResetsTheOpenContextForTheNextPage) {
  Print_Job_State.multiPage = 1;
  Print_Job_State.multiPageFirst = 1;
  Print_Job_State.multiPageQuiet = 1;
  ASSERT_EQ(beginJob(), 0);
  const int a4Height = Print_Job_State.pageHeight;
  int status = 0;
  print_end_job(status);
  ASSERT_EQ(status, 0);
  // Set between two pages, while the context is kept and no page is open. The page height changes
  // at once, before the next page begins.
  set_printer_orientation(yv::paper::kLandscape);
  EXPECT_LT(Print_Job_State.pageHeight, a4Height) << "the metrics are the reset context's";
  ASSERT_EQ(beginJob(), 0);
  Print_Job_State.multiPage = 0;
  print_end_job(status);
  ASSERT_EQ(status, 0);
  const std::string text = pageText();
  EXPECT_EQ(pageBox(text, 1), "595 843");
  // Both pages are in one document, but each has its own box: the new orientation holds for page 2
  // and leaves page 1 as it was printed.
  EXPECT_EQ(pageBox(text, 2), "843 595");
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 2) << "the pages since the last reset";
}

TEST_F(PrintJob, APreviewOrAFileOfPagesLeavesTheOpenContextAsItIs) {
  Print_Job_State.multiPage = 1;
  Print_Job_State.multiPageFirst = 1;
  Print_Job_State.multiPageQuiet = 1;
  ASSERT_EQ(beginJob(), 0);
  int status = 0;
  print_end_job(status);
  const int height = Print_Job_State.pageHeight;
  // Each flag is set just around its call and cleared again, so the second page is printed as an
  // ordinary one and can show whether either call got through to the context.
  Print_Job_State.previewing = 1;
  set_printer_orientation(yv::paper::kLandscape);
  EXPECT_EQ(Print_Job_State.pageHeight, height);
  Print_Job_State.previewing = 0;
  Print_Job_State.printToFile = 1;
  set_printer_paper(8);
  EXPECT_EQ(Print_Job_State.pageHeight, height);
  // The paper record stays at A4 too, not just the context: a refused paper must not turn up at a
  // later reset.
  EXPECT_EQ(Print_Paper_State.paper, yv::paper::kPaperA4);
  Print_Job_State.printToFile = 0;
  ASSERT_EQ(beginJob(), 0);
  Print_Job_State.multiPage = 0;  // the last page ends the document
  print_end_job(status);
  EXPECT_EQ(pageBox(pageText(), 2), "595 843");
}

TEST_F(PrintJob, APrintedPageLeavesThePrinterSettingsWritten) {
  const std::string ini = folder_ + "/YORVANE.INI";
  // Points the program's settings file into the test's folder, so that the print writes there and
  // the test can read back what it wrote.
  yv::assignPadded(Config.Ini_File_Path, ini);
  Print_Plot_Settings.paperSize = 5;
  Print_Plot_Settings.printScale = 2.5;
  ASSERT_NO_FATAL_FAILURE(printPage());
  std::ifstream in(ini);
  std::stringstream s;
  s << in.rdbuf();
  const std::string text = s.str();
  EXPECT_NE(text.find("[Printer]"), std::string::npos) << text;
  EXPECT_NE(text.find("PaperSize=5"), std::string::npos) << text;
  // Only the key is looked for here. PaperSize and Print_Scale are checked with the values set
  // above.
  EXPECT_NE(text.find("FitToPage="), std::string::npos) << text;
  EXPECT_NE(text.find("Print_Scale=2.5"), std::string::npos) << text;
}

TEST_F(PrintJob, ACancelledPageWritesNoPrinterSettings) {
  const std::string ini = folder_ + "/YORVANE.INI";
  yv::assignPadded(Config.Ini_File_Path, ini);
  int status = 0;
  Print_End(status);  // no job was started
  // SetUp emptied the folder, so a file here could only have been written by this Print_End.
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(PrintOptionsModel, ModeCodesAndListIndexesMapAsTheOptionsListShowsThem) {
  using yv::print_options::modelIndexOfMode;
  using yv::print_options::modelModeOfIndex;
  // Several modes share an entry: 2, 8 and 12 all show as index 2. Modes outside the list, such as
  // 0, 13 and -4, fall back to index 1.
  const struct {
    int mode, index;
  } pairs[] = {{1, 1}, {2, 2}, {8, 2}, {12, 2}, {3, 6},  {4, 7},
               {5, 3}, {6, 4}, {7, 5}, {0, 1},  {13, 1}, {-4, 1}};
  for (const auto& p : pairs) EXPECT_EQ(modelIndexOfMode(p.mode), p.index) << p.mode;
  // The way back is not a full inverse: mode 3 gives index 6 and returns as 3, but mode 8 gives
  // index 2 and returns as 2. Indexes outside 1 to 7 give mode 1.
  const struct {
    int index, mode;
  } back[] = {{1, 1}, {2, 2}, {3, 5}, {4, 6}, {5, 7}, {6, 3}, {7, 4}, {0, 1}, {8, 1}, {-1, 1}};
  for (const auto& b : back) EXPECT_EQ(modelModeOfIndex(b.index), b.mode) << b.index;
}

}  // namespace
