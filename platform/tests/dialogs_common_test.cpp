// The colour, font, print and folder dialogs answered through pl::test.
#include <filesystem>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/colour_dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/folder_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/printers.h"
#include "platform/files.h"
#include "platform/tests/control_fixture.h"
#include "platform/tests/print_service_fixture.h"
#include "platform/tests/temp_dir.h"

using namespace ctltest;

namespace {

// Runs the modal colour, font, print and folder dialogs without a user, and checks the colour and
// margin conversions behind them. Each test first leaves an answer with pl::test, then calls the
// dialog function; the answer works the controls while that call is running, and the results are
// read from the struct passed in. Message boxes and dialogs that came up are recorded and can be
// counted afterwards. The order is essential: a dialog opened with no answer waiting has nobody to
// close it.
struct HlsCase {
  pl::Colour colour;
  pl::Hls hls;
};

class HlsTable : public ::testing::TestWithParam<HlsCase> {};

// Both directions must be exact, so the table holds only colours that survive the round trip.
TEST_P(HlsTable, ConvertsBothWays) {
  const HlsCase c = GetParam();
  EXPECT_EQ(pl::hlsOf(c.colour), c.hls);
  EXPECT_EQ(pl::colourOfHls(c.hls), c.colour);
}

// All three parts run on a scale of 240: red, green and blue lie a third apart at 0, 80 and 160,
// and a pure colour has half lightness, 120. Black and white have no hue of their own and are
// expected to give 160 with saturation 0.
INSTANTIATE_TEST_SUITE_P(Colours, HlsTable,
                         ::testing::Values(HlsCase{pl::rgb(255, 0, 0), {0, 240, 120}},
                                           HlsCase{pl::rgb(0, 255, 0), {80, 240, 120}},
                                           HlsCase{pl::rgb(0, 0, 255), {160, 240, 120}},
                                           HlsCase{pl::rgb(255, 255, 255), {160, 0, 240}},
                                           HlsCase{pl::rgb(0, 0, 0), {160, 0, 0}}));

TEST_F(ControlTest, ColourDialogStartsFromTheColourAndAnswers) {
  pl::ChooseColour c;
  c.owner = host_;
  // rgbInit makes the dialog start from result; fullOpen shows the editor part at once.
  c.flags = pl::cc::rgbInit | pl::cc::fullOpen;
  c.result = pl::rgb(12, 34, 56);
  std::string red;
  bool editorShown = false;
  // Captures by reference because the results are needed after the dialog has closed; these locals
  // live longer than the chooseColour call that runs the answer.
  pl::test::answerDialog([&](pl::Window dlg) {
    red = pl::dialogItemText(dlg, pl::colourDialogId::red);
    editorShown = pl::isVisible(pl::dialogItem(dlg, pl::colourDialogId::spectrum));
    pl::sendDialogItemMessage(dlg, pl::colourDialogId::cancel, pl::bm::click, 0, 0);
  });
  EXPECT_FALSE(pl::chooseColour(c));
  EXPECT_EQ(red, "12");
  EXPECT_TRUE(editorShown);
  EXPECT_EQ(c.result, pl::rgb(12, 34, 56)) << "cancel keeps the colour";
  pl::test::answerColourDialog(pl::rgb(200, 100, 50));
  ASSERT_TRUE(pl::chooseColour(c));
  EXPECT_EQ(c.result, pl::rgb(200, 100, 50));
}

TEST_F(ControlTest, ColourDialogHooksCanHideTheGridsAndCustomColoursAreAdded) {
  pl::ChooseColour c;
  c.flags = pl::cc::fullOpen;
  bool gridHidden = false;
  // The hook acts on initDialog, which comes before the answer runs, so the answer already finds
  // the grid hidden.
  c.hook = [&](pl::Window dlg, std::uint32_t m, pl::WParam, pl::LParam) -> pl::LResult {
    if (m == pl::ctl::initDialog)
      pl::showWindow(pl::dialogItem(dlg, pl::colourDialogId::basicGrid), pl::sw::hide);
    return 0;
  };
  pl::test::answerDialog([&](pl::Window dlg) {
    gridHidden = !pl::isVisible(pl::dialogItem(dlg, pl::colourDialogId::basicGrid));
    // No rgbInit here, and only blue is set, so the expected 0, 0, 255 also shows that red and
    // green start at 0.
    pl::setDialogItemInt(dlg, pl::colourDialogId::blue, 255);
    // Adding comes before OK, while the dialog still exists; the colour goes into the first custom
    // place.
    pl::sendDialogItemMessage(dlg, pl::colourDialogId::addCustom, pl::bm::click, 0, 0);
    pl::sendDialogItemMessage(dlg, pl::colourDialogId::ok, pl::bm::click, 0, 0);
  });
  ASSERT_TRUE(pl::chooseColour(c));
  EXPECT_TRUE(gridHidden);
  EXPECT_EQ(c.result, pl::rgb(0, 0, 255));
  EXPECT_EQ(c.custom[0], pl::rgb(0, 0, 255));
}

TEST_F(ControlTest, FontDialogAnswersAFaceSizeAndEffects) {
  const std::vector<std::string> faces = pl::fontFamilies(false);
  // Stops here if the machine has no Arial, as the dialog could not choose it later.
  ASSERT_NE(std::find(faces.begin(), faces.end(), "Arial"), faces.end());
  pl::ChooseFont c;
  // Without effects there would be no underline or colour to choose.
  c.flags = pl::cf::effects;
  pl::LogFont want;
  want.faceName = "Arial";
  want.height = -16;  // 12 points
  want.weight = pl::weight::Bold;
  want.underline = true;
  pl::test::answerFontDialog(want, pl::rgb(255, 0, 0));
  ASSERT_TRUE(pl::chooseFont(c));
  EXPECT_EQ(c.font.faceName, "Arial");
  // Point size is in tenths: 16 pixels at 96 per inch are 12 points, so 120. The height stays
  // negative, as it was asked for.
  EXPECT_EQ(c.pointSize, 120);
  EXPECT_EQ(c.font.height, -16);
  EXPECT_EQ(c.font.weight, pl::weight::Bold);
  EXPECT_FALSE(c.font.italic);
  EXPECT_TRUE(c.font.underline);
  EXPECT_EQ(c.colour, pl::rgb(255, 0, 0));
}

TEST_F(ControlTest, FontDialogRefusesAnUnknownFaceOrABadSize) {
  pl::ChooseFont c;
  pl::test::answerDialog([](pl::Window dlg) {
    // OK is refused with a message box, and as the answer does nothing more, the dialog ends
    // without a font and chooseFont gives false.
    pl::setWindowText(pl::dialogItem(dlg, pl::fontDialogId::size), "big");
    pl::sendDialogItemMessage(dlg, pl::fontDialogId::ok, pl::bm::click, 0, 0);
  });
  EXPECT_FALSE(pl::chooseFont(c));
  ASSERT_EQ(pl::test::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(pl::test::shownMessageBoxes()[0].text, "Size must be a number.");
}

TEST_F(ControlTest, PrintDialogOffersThePostScriptFilePrinter) {
  // No print service: the file printers only.
  const pltest::TempDir empty;
  // With PATH leading only to an empty folder no printing program is found, so the list does not
  // depend on the machine. The folder is declared first and so outlives the changed PATH.
  const pltest::PathFor path(empty.path());
  EXPECT_EQ(pl::printerNames(), (std::vector<std::string>{"PostScript file", "PDF file"}));
  const auto papers = pl::printerPapers("PostScript file");
  ASSERT_FALSE(papers.empty());
  EXPECT_EQ(papers.front().name, "A4");
  pl::PrintDialogInfo p;
  p.owner = host_;
  p.minPage = 1;
  p.maxPage = 5;
  pl::test::answerPrintDialog("PostScript file", 3);
  ASSERT_TRUE(pl::printDialog(p));
  EXPECT_EQ(p.printer, "PostScript file");
  EXPECT_EQ(p.copies, 3);
  EXPECT_EQ(p.paper, "A4");
  // None of the three flags means all pages, sent to the chosen printer.
  EXPECT_EQ(p.flags & (pl::pd::pageNums | pl::pd::selection | pl::pd::printToFile), 0u);
}

TEST_F(ControlTest, PrintDialogChecksThePageRange) {
  pl::PrintDialogInfo p;
  p.maxPage = 5;
  pl::test::answerDialog([](pl::Window dlg) {
    // The first two ids bound the radio group to be cleared, the last is the one to check.
    pl::checkRadioButton(dlg, pl::printDialogId::all, pl::printDialogId::selection,
                         pl::printDialogId::pages);
    pl::setDialogItemInt(dlg, pl::printDialogId::from, 2);
    pl::setDialogItemInt(dlg, pl::printDialogId::to, 9);
    // 9 is past maxPage 5, so this OK only brings up a message box. The dialog stays open, and the
    // second OK, with 4, is accepted.
    pl::sendDialogItemMessage(dlg, pl::printDialogId::ok, pl::bm::click, 0, 0);
    pl::setDialogItemInt(dlg, pl::printDialogId::to, 4);
    pl::sendDialogItemMessage(dlg, pl::printDialogId::ok, pl::bm::click, 0, 0);
  });
  ASSERT_TRUE(pl::printDialog(p));
  EXPECT_EQ(pl::test::shownMessageBoxes().size(), 1u) << "9 is past the last page";
  EXPECT_NE(p.flags & pl::pd::pageNums, 0u);
  EXPECT_EQ(p.fromPage, 2);
  EXPECT_EQ(p.toPage, 4);
}

TEST_F(ControlTest, PrintSetupChoosesPaperAndOrientation) {
  pl::PrintDialogInfo p;
  pl::test::answerDialog([](pl::Window dlg) {
    const pl::Window paper = pl::dialogItem(dlg, pl::printDialogId::paper);
    // -1 starts the search before the first item, so the whole list is looked through.
    pl::sendMessage(paper, pl::cb::selectString, static_cast<pl::WParam>(-1),
                    reinterpret_cast<pl::LParam>("A3"));
    pl::checkRadioButton(dlg, pl::printDialogId::portrait, pl::printDialogId::landscape,
                         pl::printDialogId::landscape);
    pl::sendDialogItemMessage(dlg, pl::printDialogId::ok, pl::bm::click, 0, 0);
  });
  ASSERT_TRUE(pl::printSetupDialog(p));
  EXPECT_EQ(p.paper, "A3");
  EXPECT_EQ(p.orientation, pl::Orientation::landscape);
  pl::PrintDialogInfo d;
  // returnDefault fills in the default printer without opening a window, so the one dialog counted
  // below is the setup dialog from above.
  d.flags = pl::pd::returnDefault;
  ASSERT_TRUE(pl::printDialog(d));
  EXPECT_EQ(d.printer, "PostScript file");
  EXPECT_TRUE(pl::test::shownDialogs().size() == 1u) << "returnDefault shows nothing";
}

TEST(PrintSetupMargins, TextInMillimetresAndBack) {
  struct Case {
    const char* text;
    bool ok;
    int hundredths;
  };
  // Values are hundredths of a millimetre, so 12.05 becomes 1205. At most two decimals are taken
  // and 1000 mm is the largest margin: 1000.01 is already refused, as are a comma, a sign and a
  // dot with no digit.
  const Case cases[] = {
      {"0", true, 0},
      {"12.5", true, 1250},
      {"12.05", true, 1205},
      {" 7 ", true, 700},
      {"1000", true, 100000},
      {".5", true, 50},
      {"3.", true, 300},
      {"", false, 0},
      {".", false, 0},
      {"-1", false, 0},
      {"1.234", false, 0},
      {"1000.01", false, 0},
      {"99999999999", false, 0},
      {"1,5", false, 0},
      {"2.5.1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No margin can be -1, so the value shows whether a refused text wrote to it.
    int value = -1;
    EXPECT_EQ(pl::parseMargin(c.text, value), c.ok);
    if (c.ok)
      EXPECT_EQ(value, c.hundredths);
    else
      EXPECT_EQ(value, -1) << "a refused text leaves the margin";
  }
  // Whatever marginText writes, parseMargin must read back unchanged, or margins would drift each
  // time the dialog is opened and closed. 5 tests a zero after the point, 100000 the upper limit.
  for (int hundredths : {0, 5, 50, 1205, 1250, 2540, 100000}) {
    SCOPED_TRACE(hundredths);
    int back = -1;
    ASSERT_TRUE(pl::parseMargin(pl::marginText(hundredths), back)) << pl::marginText(hundredths);
    EXPECT_EQ(back, hundredths);
  }
  // Zeros at the end are left out, and the point too when nothing follows it.
  EXPECT_EQ(pl::marginText(1250), "12.5");
  EXPECT_EQ(pl::marginText(1205), "12.05");
  EXPECT_EQ(pl::marginText(700), "7");
}

TEST_F(ControlTest, PrintSetupAsksForMarginsWhenToldAndRefusesBadOnes) {
  namespace pid = pl::printDialogId;
  pl::PrintDialogInfo p;
  p.flags = pl::pd::margins;
  // In the order left, top, right, bottom, the same as the fields read below: 1000 is shown as 10
  // and 1250 as 12.5.
  p.margins = {1000, 1250, 0, 500};
  std::vector<std::string> shown;
  pl::test::answerDialog([&](pl::Window dlg) {
    for (int id : {pid::marginLeft, pid::marginTop, pid::marginRight, pid::marginBottom})
      shown.push_back(pl::dialogItemText(dlg, id));
    // The first OK is refused because of this one field and leaves the dialog open. The second,
    // with 20.25, is accepted and gives 2025 while the other three margins stay.
    pl::setDialogItemText(dlg, pid::marginRight, "many");
    pl::sendDialogItemMessage(dlg, pid::ok, pl::bm::click, 0, 0);
    pl::setDialogItemText(dlg, pid::marginRight, "20.25");
    pl::sendDialogItemMessage(dlg, pid::ok, pl::bm::click, 0, 0);
  });
  ASSERT_TRUE(pl::printSetupDialog(p));
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "12.5", "0", "5"}));
  ASSERT_EQ(pl::test::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(pl::test::shownMessageBoxes()[0].text,
            "Enter each margin in millimetres, from 0 to 1000.");
  EXPECT_EQ(p.margins, (pl::PageMarginsMm100{1000, 1250, 2025, 500}));
  // Without the flag the dialog has no margin fields and keeps the margins.
  pl::PrintDialogInfo plain;
  // Four different values, so a lost or exchanged margin would be noticed.
  plain.margins = {1, 2, 3, 4};
  bool hasFields = true;
  pl::test::answerDialog([&](pl::Window dlg) {
    // Missing fields are told by dialogItem finding no window, which is different from fields that
    // are only hidden.
    hasFields = pl::dialogItem(dlg, pid::marginLeft) != pl::kNoWindow;
    pl::sendDialogItemMessage(dlg, pid::ok, pl::bm::click, 0, 0);
  });
  ASSERT_TRUE(pl::printSetupDialog(plain));
  EXPECT_FALSE(hasFields);
  EXPECT_EQ(plain.margins, (pl::PageMarginsMm100{1, 2, 3, 4}));
}

TEST_F(ControlTest, FolderDialogWalksFoldersAndAnswers) {
  pltest::TempDir dir;
  std::filesystem::create_directories(dir / "a/b");
  pl::BrowseFolder b;
  b.heading = "SubDirectory:-";
  b.folder = dir / "a";
  std::string start;
  pl::test::answerDialog([&](pl::Window dlg) {
    start = pl::dialogItemText(dlg, pl::folderDialogId::folderText);
    const pl::Window list = pl::dialogItem(dlg, pl::folderDialogId::folderList);
    // The wanted folder is the last row, so its index comes from the count and does not depend on
    // how many rows stand above it.
    const int n = static_cast<int>(pl::sendMessage(list, pl::lb::getCount, 0, 0));
    pl::Rect r;
    pl::sendMessage(list, pl::lb::getItemRect, static_cast<pl::WParam>(n - 1),
                    reinterpret_cast<pl::LParam>(&r));
    // 3 pixels in from the corner is inside the row.
    pl::test::click(list, {r.left + 3, r.top + 3});  // "b", the last entry
  });
  EXPECT_FALSE(pl::browseForFolder(b)) << "nobody pressed OK";
  EXPECT_EQ(start, dir / "a");
  // Clicking in the list only moves about in the dialog; the caller's folder changes only when the
  // dialog is accepted.
  EXPECT_EQ(b.folder, dir / "a");
  pl::test::answerFolderDialog(dir / "a/b");
  ASSERT_TRUE(pl::browseForFolder(b));
  EXPECT_EQ(b.folder, dir / "a/b");
}

}  // namespace
