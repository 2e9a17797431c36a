// The bill of materials on a desktop: a drawing of three beams and two
// posts with their attributes (BOM of BOM.DTA, saved by the program) opened,
// a BOMCONT.YVA in the work folder, Options > Bill of Materials with the
// control file offered taken, the window method taken from the list and a
// window drawn over the drawing area by clicks, the plain selection kept
// and confirmed, BOMTABLE.TXT typed into the file prompt and created; the
// file in the work folder holds one row per item with its count and total
// length.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Bill_Of_Materials_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "BOMCONT.YVA",
              "ITEM\n"
              "10 0 -1 -2 /\n"
              "COUNT\n"
              "6 0 99 -1 /\n"
              "LENGTH\n"
              "12 0 2 2 /\n");
  }
  // The next window beside those before, answered with the text and Enter
  // (once answered it has gone, so the same list finds the one after it).
  void answerNext(const std::vector<Shown_Window>& before, const std::string& text,
                  const std::string& step) {
    Desktop_Session& s = session();
    const Shown_Window w = nextWindow(before);
    ASSERT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                        << s.saveScreenshot("no_window");
    ASSERT_NO_FATAL_FAILURE(answerDialog(w, text, step));
  }
};

TEST_F(Bill_Of_Materials_Road, TheBeamsAndPostsOfAWindowGiveTheirTable) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("BOM.DTA"));
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("b", "Bill of Materials"));
  ASSERT_NO_FATAL_FAILURE(answerNext(before, "", "the control file offered"));
  // The selection methods: the second, the window.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab space", "selection methods"));
  before = s.windows();
  // A window over the whole drawing area, then a click inside confirms it.
  const pl::Rect& d = s.drawingArea();
  clickInDrawing(4, 4);
  clickInDrawing(d.width() - 4, d.height() - 4);
  clickInDrawing(d.width() / 2, d.height() / 2);
  // Enter on the options' Cancel button keeps the plain selection; Enter
  // says yes to the selection, the table file is named and created.
  ASSERT_NO_FATAL_FAILURE(answerNext(before, "", "the selection options"));
  ASSERT_NO_FATAL_FAILURE(answerNext(before, "", "the selection confirmed"));
  ASSERT_NO_FATAL_FAILURE(answerNext(before, "BOMTABLE.TXT", "the table file named"));
  ASSERT_NO_FATAL_FAILURE(answerNext(before, "", "the table file created"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Bill of Materials"));
  const std::string table = programWorkFolder(s) + "/BOMTABLE.TXT";
  const bool written = s.waitUntil([&] { return fs::exists(table); }, std::chrono::seconds(10));
  ASSERT_TRUE(written) << "no BOMTABLE.TXT; screenshot " << s.saveScreenshot("no_table");
  const std::string text = fileText(table);
  EXPECT_NE(text.find("     3    10     6    12\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nITEM      COUNT LENGTH "), std::string::npos) << text;
  EXPECT_NE(text.find("\nBEAM      3     600.00 "), std::string::npos) << text;
  EXPECT_NE(text.find("\nPOST      2     130.00 "), std::string::npos) << text;
}

}  // namespace
}  // namespace desktop
