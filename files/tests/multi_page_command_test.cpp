// Multi-page printing on the PostScript file printer, into a file of the
// test's own: File > Start Multi Page Print through the print dialog and
// the options dialog, further pages into the same document, the end that
// delivers it, a cancelled print dialog that ends the sequence with the
// pages so far, the page counter's parity and the compiled programs' quiet
// and preset forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "database/point_operations.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "files/tests/display_group_fixture.h"
#include "graphics/printer_device.h"
#include "graphics/view_window.h"
#include "gui/typed_dialog_answer.h"
#include "output/paper_choice.h"
#include "output/print_job_state.h"
#include "output/printer_side.h"
#include "output/yvdll_binding.h"

namespace {

constexpr int kPrinterList = 951, kDialogOk = 1, kDialogCancel = 2;
constexpr int kOptionsPrint = 1;  // the options dialog's Print
constexpr char kCaption[] = "Multi Page Print";
constexpr char kPagePrinted[] = "Multi page printing is on. This page has been printed.";

class MultiPage : public displaytest::DisplayGroup {
 protected:
  void SetUp() override {
    DisplayGroup::SetUp();
    folder_ = ::testing::TempDir() + "multi_page_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(yvdllLoad(std::string(YV_INSTALL_DIR) + "/YVDLL.dll"), 1) << yv::yvdllLoadError();
    Print_Job_State.outputFile = document();
    yv::setSameSetupPrint([] {
      int same = 1;
      print_command(same);
    });
    drawLine();
    yv::test::clearShownBoxes();
  }
  void TearDown() override {
    yv::setSameSetupPrint(nullptr);
    yvdllFree();
    std::filesystem::remove_all(folder_);
    DisplayGroup::TearDown();
  }
  std::string document() const { return folder_ + "/pages.ps"; }
  std::string documentText() const {
    std::ifstream in(document());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A line across the view window: the drawing has something to print.
  static void drawLine() {
    const View_Window_Record& w = View_Window_State;
    int line = 0, status = 0;
    Add_Line_By_Coordinates(w.worldXMin, w.worldYMin, 0.0, w.worldXMax, w.worldYMax, 0.0, line,
                            status);
  }
  // File > Start Multi Page Print with the PostScript file printer chosen
  // in the print dialog and Print clicked in the options.
  static void startFromTheMenu() {
    yv::test::answerNextDialogTyping(kPrinterList, "PostScript file", kDialogOk);
    yv::test::answerNextDialogClicking(kOptionsPrint);
    multi_page_command(0);
  }
  static void printSameSetup() {
    int same = 1;
    print_command(same);
  }
  static int boxesSaying(const std::string& text) {
    int n = 0;
    for (const yv::test::ShownBox& b : yv::test::shownBoxes())
      n += b.text == text && b.caption == kCaption ? 1 : 0;
    return n;
  }

  std::string folder_;
};

TEST_F(MultiPage, TheMenuTellsWhenItIsAlreadyOnOrNotOn) {
  const struct {
    int on, which;
    const char* text;
  } cases[] = {
      {1, 0, "Multi page printing is already on."},
      {0, 1, "Multi page printing is not on."},
  };
  for (const auto& c : cases) {
    Print_Job_State.multiPage = c.on;
    Print_Job_State.pagesPrinted = 5;
    yv::test::clearShownBoxes();
    multi_page_command(c.which);
    const std::vector<yv::test::ShownBox> boxes = yv::test::shownBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.which;
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, kCaption);
    EXPECT_EQ(Print_Job_State.multiPage, c.on) << "nothing else changes";
    EXPECT_EQ(Print_Job_State.pagesPrinted, 5) << "no page counted, none reset";
  }
}

TEST_F(MultiPage, TheActiveNoticeIsShownOnlyWhileItIsOn) {
  for (int on : {0, 1}) {
    Print_Job_State.multiPage = on;
    yv::test::clearShownBoxes();
    show_multi_page_active();
    EXPECT_EQ(boxesSaying("Multi page printing is activated."), on);
  }
}

TEST_F(MultiPage, PagesOfSeveralPrintsGoIntoOneDocumentDeliveredAtTheEnd) {
  startFromTheMenu();
  ASSERT_EQ(Print_Job_State.multiPage, 1);
  EXPECT_EQ(Print_Job_State.multiPageNew, 0) << "the first page was set up";
  EXPECT_EQ(Print_Job_State.multiPageFirst, 0) << "the document is open";
  const std::uint32_t dc = Print_Job_State.printerDc;
  ASSERT_NE(dc, 0u);
  EXPECT_TRUE(yv::printer::inDocument(dc));
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1);
  printSameSetup();
  printSameSetup();
  EXPECT_EQ(Print_Job_State.printerDc, dc) << "one context for every page";
  EXPECT_EQ(Print_Job_State.pagesPrinted, 3);
  EXPECT_EQ(boxesSaying(kPagePrinted), 3) << "each page is announced";
  EXPECT_EQ(documentText().find("%%Trailer"), std::string::npos) << "not delivered yet";

  multi_page_command(1);
  EXPECT_EQ(Print_Job_State.multiPage, 0);
  EXPECT_EQ(Print_Job_State.multiPageFirst, 0);
  EXPECT_EQ(Print_Job_State.multiPageNew, 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u) << "the context is let go";
  EXPECT_FALSE(yv::printer::inDocument(dc));
  const std::string text = documentText();
  EXPECT_NE(text.find("%%Pages: 3"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find("%%Page: 3 3"), std::string::npos);
  EXPECT_NE(text.find("%%EOF"), std::string::npos);

  // The next print is a document of its own again.
  yv::test::clearShownBoxes();
  Print_Job_State.outputFile = folder_ + "/alone.ps";
  printSameSetup();
  EXPECT_EQ(boxesSaying(kPagePrinted), 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
  std::ifstream alone(folder_ + "/alone.ps");
  std::stringstream s;
  s << alone.rdbuf();
  EXPECT_NE(s.str().find("%%Pages: 1"), std::string::npos);
}

TEST_F(MultiPage, ACancelledPrintDialogEndsTheSequenceWithThePagesSoFar) {
  startFromTheMenu();
  printSameSetup();
  ASSERT_EQ(Print_Job_State.pagesPrinted, 2);
  // File > Print asks for the printer again: the user cancels.
  yv::test::answerNextDialogClicking(kDialogCancel);
  int same = 0;
  print_command(same);
  EXPECT_EQ(Print_Job_State.multiPage, 0);
  EXPECT_EQ(Print_Job_State.multiPageFirst, 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
  const std::string text = documentText();
  EXPECT_NE(text.find("%%Pages: 2"), std::string::npos) << "both pages delivered";
  EXPECT_NE(text.find("%%EOF"), std::string::npos);
  yv::test::clearShownBoxes();
  multi_page_command(1);
  EXPECT_EQ(boxesSaying("Multi page printing is not on."), 1);
}

TEST_F(MultiPage, AnotherPrinterChosenInsideTheSequenceKeepsThePagesSoFar) {
  startFromTheMenu();
  // File > Print inside the sequence, another printer chosen.
  const std::string rest = folder_ + "/rest.pdf";
  Print_Job_State.outputFile = rest;
  yv::test::answerNextDialogTyping(kPrinterList, "PDF file", kDialogOk);
  yv::test::answerNextDialogClicking(kOptionsPrint);
  int same = 0;
  print_command(same);
  ASSERT_EQ(Print_Job_State.multiPage, 1) << "the sequence goes on";
  EXPECT_EQ(Print_Job_State.pagesPrinted, 2);
  const std::string text = documentText();
  EXPECT_NE(text.find("%%Pages: 1"), std::string::npos) << "the first page delivered";
  EXPECT_NE(text.find("%%EOF"), std::string::npos);
  multi_page_command(1);
  std::ifstream in(rest, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-") << "the second page on the printer chosen for it";
}

TEST_F(MultiPage, ThePageCountStartsWithTheSequenceAndGivesTheBlankPagesParity) {
  Print_Job_State.pagesPrinted = 3;
  Print_Paper_State.pagesPrinted = 3;
  startFromTheMenu();
  EXPECT_EQ(Print_Job_State.pagesPrinted, 1) << "counted from the sequence's start";
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 1);
  // Starting again while on counts on.
  multi_page_command(0);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 1);
  // An odd count: the blank page makes the next document start on a fresh
  // sheet; an even one needs none.
  print_blank_page_if_odd(1);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 2);
  print_blank_page_if_odd(1);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 2);
  End_Multi_page_Print();
  EXPECT_NE(documentText().find("%%Pages: 2"), std::string::npos);
}

// The compiled programs' form: the first page is printed with the last
// print's set-up when preset (else the print dialog asks, and a dialog left
// unanswered is cancelled, which ends the sequence), and no page is
// announced.
TEST_F(MultiPage, TheQuietFormAnnouncesNoPageAndThePresetOneAsksNoPrinter) {
  const struct {
    int preset;
    bool answered;
    int pages;
  } cases[] = {{1, false, 2}, {0, false, 0}, {0, true, 2}};
  for (const auto& c : cases) {
    Print_Job_State.outputFile = document();
    std::filesystem::remove(document());
    Print_Job_State.printerName = "PostScript file";
    Print_Job_State.printerOpen = 1;
    Print_Session.printerChosen = 1;
    yv::test::clearShownBoxes();
    multi_page_program_start(c.preset);
    EXPECT_EQ(Print_Job_State.multiPage, 1);
    EXPECT_EQ(Print_Job_State.multiPageQuiet, 1);
    EXPECT_EQ(Print_Job_State.multiPagePreset, c.preset);
    Print_Job_State.pagesPrinted = 0;
    if (c.answered) yv::test::answerNextDialogTyping(kPrinterList, "PostScript file", kDialogOk);
    printSameSetup();
    EXPECT_EQ(Print_Job_State.multiPage, c.pages > 0 ? 1 : 0) << c.preset << c.answered;
    if (Print_Job_State.multiPage != 0) printSameSetup();
    EXPECT_EQ(Print_Job_State.pagesPrinted, c.pages) << c.preset << c.answered;
    EXPECT_EQ(boxesSaying(kPagePrinted), 0);
    multi_page_program_end();
    EXPECT_EQ(Print_Job_State.multiPage, 0);
    EXPECT_EQ(Print_Job_State.multiPageQuiet, 0);
    EXPECT_EQ(Print_Job_State.multiPagePreset, 0);
    if (c.pages > 0) {
      EXPECT_NE(documentText().find("%%Pages: 2"), std::string::npos) << c.preset;
    }
  }
}

TEST_F(MultiPage, ADocumentThatCannotBeDeliveredIsReportedAtTheEnd) {
  startFromTheMenu();
  ASSERT_EQ(Print_Job_State.pagesPrinted, 1);
  std::filesystem::remove_all(folder_);  // nowhere to write the document
  yv::test::clearShownBoxes();
  multi_page_command(1);
  EXPECT_EQ(boxesSaying("The multi-page print could not be ended; its pages were not delivered"),
            1);
  EXPECT_EQ(Print_Job_State.multiPage, 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
}

TEST_F(MultiPage, EndingWithNoPagePrintedLeavesNothingOpen) {
  multi_page_program_start(1);
  multi_page_program_end();
  EXPECT_EQ(Print_Job_State.multiPage, 0);
  EXPECT_EQ(Print_Job_State.printerDc, 0u);
  EXPECT_FALSE(std::filesystem::exists(document()));
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

}  // namespace
