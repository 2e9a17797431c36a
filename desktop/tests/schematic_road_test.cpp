// The wiring schematic tools on a desktop, driven by X input: the shipped
// schematic program (KIRN\DEMO\SCHEMA) copied into the work folder, the
// schematic of the headless run (attributes/tests/schematic_sheet.h: two
// line-number blocks, a relay, an open and a closed contact, two terminals,
// a junction and the wires) opened from the File menu. The store in the
// test data was written by the program itself: the drawing the headless
// run in shell/tests/schematic_run_test.cpp builds, saved there by the
// program's save of a sub-drawing into the entry SCHEMA of SCHEMA.DTA and
// copied out of the run's folder.
//
// Options > Kirn, USER and SCHEMA pressed in the picker's lists, Relay
// Contacts pressed in the schematic menu; a click on the relay, its name
// and description typed, clicks on the two contacts, the right button for
// no more contacts and again for no more relays; Escape leaves the menu
// and the picker. Edit > Delete Entity with a click on the closed contact.
// The program again: Wire Numbers and Terminal Numbers, each over a window
// drawn around the sheet by clicks, with the first number as offered; then
// Edit > Undo. After each step the drawing area looks as its reference
// picture has it.
//
// The sheet is found where the drawing area shows it before each click:
// its lower rungs lie on the row of most green, the upper rungs on the
// next such row above it (30 units apart), and the lower left rung starts
// on the left rail.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Model points of the sheet the road clicks: the middles of the devices'
// texts, which hang below their insertion points.
struct Sheet_Point {
  double x, y;
};
constexpr Sheet_Point kRelay = {127, 267}, kOpenContact = {66, 267}, kClosedContact = {266, 267};
// The window around the sheet from the drawing area's top left corner (the
// view ends a little above the sheet): its lower right corner, then a
// point inside.
constexpr int kTopLeft = 4;
constexpr Sheet_Point kWindowEnd = {375, 230}, kInsideTheWindow = {195, 255};
// The rungs the sheet is found by, and the left end of the lower one.
constexpr double kLowerRung = 240, kUpperRung = 270, kLeftRail = 20;
constexpr int kLongRun = 8;
// The schematic menu's items pressed from its Cancel button: Tab goes
// round to the first item.
constexpr const char* kWireNumbersKeys = "Tab Tab Tab space";
constexpr const char* kTerminalNumbersKeys = "Tab Tab Tab Tab space";
constexpr const char* kRelayContactsKeys = "Tab Tab Tab Tab Tab space";
constexpr int kRightButton = 3;
// The titles of the schematic menu and of the selection method list.
constexpr const char* kMenuTitle = "Schematics";
constexpr const char* kMethodsTitle = "Selection method";

class Schematic_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    for (const char* file : {"SCHEMA.Y2X", "SCHEMA.MAP"})
      fs::copy_file(fs::path(YV_INSTALL_DIR) / "KIRN" / "DEMO" / file, fs::path(work) / file);
  }

  // Where the drawing area shows the sheet now: the drawing area's pixel
  // of the model point (0, 0) and the pixels a model unit takes.
  struct Sheet_View {
    double originX = 0, originY = 0, scale = 0;
  };
  static bool green(pl::Pixel c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return g >= 160 && r <= 96 && b <= 96;
  }
  bool sheetView(Sheet_View& view) {
    const pl::Surface p = drawing();
    std::vector<int> greens(static_cast<std::size_t>(p.height()), 0);
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        greens[static_cast<std::size_t>(y)] += green(p.pixel(x, y));
    const auto lower = std::max_element(greens.begin(), greens.end());
    if (lower == greens.end() || *lower < 20) return false;
    const int lowerRow = static_cast<int>(lower - greens.begin());
    // The upper rung: the longest line at least a few pixels above.
    int upperRow = -1;
    for (int y = 0; y < lowerRow - 4; ++y)
      if (upperRow < 0 ||
          greens[static_cast<std::size_t>(y)] > greens[static_cast<std::size_t>(upperRow)])
        upperRow = y;
    if (upperRow < 0 || greens[static_cast<std::size_t>(upperRow)] < 20) return false;
    // The rung's left end: the start of the first long run of green (the
    // blocks' rules cross the row too, a pixel or two wide).
    int left = -1;
    for (int x = 0, run = 0; x < p.width() && left < 0; ++x) {
      run = green(p.pixel(x, lowerRow)) ? run + 1 : 0;
      if (run == kLongRun) left = x - kLongRun + 1;
    }
    if (left < 0) return false;
    view.scale = (lowerRow - upperRow) / (kUpperRung - kLowerRung);
    view.originX = left - kLeftRail * view.scale;
    view.originY = lowerRow + kLowerRung * view.scale;
    return true;
  }
  // A click on the model point where the drawing area shows it now.
  void clickOnSheet(const Sheet_Point& at, int button = 1) {
    Sheet_View v;
    ASSERT_TRUE(sheetView(v)) << "the sheet is not shown; screenshot "
                              << session().saveScreenshot("no_sheet");
    clickInDrawing(static_cast<int>(v.originX + at.x * v.scale + 0.5),
                   static_cast<int>(v.originY - at.y * v.scale + 0.5), button);
  }
  // The next window beside those before, by its title: the keys pressed in
  // it, and it has gone.
  void pressInTitled(const std::vector<Shown_Window>& before, const std::string& title,
                     const std::string& keys, const std::string& what) {
    Desktop_Session& s = session();
    const Shown_Window w = nextWindow(before);
    ASSERT_NE(w.id, 0u) << "no " << what << " came up; screenshot " << s.saveScreenshot("no_list");
    ASSERT_NE(w.title.find(title), std::string::npos)
        << what << ": \"" << w.title << "\" came up; screenshot " << s.saveScreenshot("other_list");
    s.keys(keys);
    ASSERT_TRUE(windowGone(w)) << what << " stayed; screenshot " << s.saveScreenshot("list_stayed");
    s.settle();
  }
  // Options > Kirn, USER and SCHEMA in the picker, the menu's item. The
  // windows that stood before are kept in before.
  void startTheProgramWith(const char* itemKeys, const std::string& step,
                           std::vector<Shown_Window>& before) {
    before = session().windows();
    ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("k", "Options > Kirn"));
    ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the program types (USER)"));
    ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the programs (SCHEMA)"));
    ASSERT_NO_FATAL_FAILURE(
        pressInTitled(before, kMenuTitle, itemKeys, "the schematic menu: " + step));
  }
  // Escape leaves the schematic menu, and then the picker that comes again.
  void leaveTheProgram(const std::vector<Shown_Window>& before) {
    ASSERT_NO_FATAL_FAILURE(
        pressInTitled(before, kMenuTitle, "Escape", "the schematic menu again"));
    ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the program types again"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("the schematic program"));
  }
  // The next window beside those before answered with the text and Enter.
  void answerNext(const std::vector<Shown_Window>& before, const std::string& text,
                  const std::string& step) {
    const Shown_Window w = nextWindow(before);
    ASSERT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                        << session().saveScreenshot("no_window");
    ASSERT_NO_FATAL_FAILURE(answerDialog(w, text, step));
  }
  // A selection by a window around the sheet: the method list's window,
  // the corners and a click inside, the plain selection kept; then the
  // first number as offered. before: the windows that stood before the
  // menu's item was pressed.
  void numbersOverTheSheet(const std::vector<Shown_Window>& before, const std::string& step) {
    ASSERT_NO_FATAL_FAILURE(
        pressInTitled(before, kMethodsTitle, "Tab Tab space", step + ": selection methods"));
    clickInDrawing(kTopLeft, kTopLeft);
    ASSERT_NO_FATAL_FAILURE(clickOnSheet(kWindowEnd));
    ASSERT_NO_FATAL_FAILURE(clickOnSheet(kInsideTheWindow));
    ASSERT_NO_FATAL_FAILURE(answerNext(before, "", step + ": the selection options"));
    ASSERT_NO_FATAL_FAILURE(answerNext(before, "", step + ": the first number"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
  }
  void expectLooks(const std::string& golden) {
    redrawWithPointerAway();
    EXPECT_EQ(differenceFromGolden(session(), session().drawingArea(), golden), "");
  }
};

TEST_F(Schematic_Road, CrossReferencesAndNumbersFromThePointerAndTheKeyboard) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("SCHEMA.DTA"));
  expectLooks("schematic_road_sheet.png");

  // Relay Contacts: the relay clicked, named and described; its contacts
  // clicked; the right button ends the contacts, and then the relays.
  std::vector<Shown_Window> before;
  ASSERT_NO_FATAL_FAILURE(startTheProgramWith(kRelayContactsKeys, "Relay Contacts", before));
  ASSERT_NO_FATAL_FAILURE(clickOnSheet(kRelay));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"K7", "PUMP MOTOR"}, "the relay's name"));
  ASSERT_NO_FATAL_FAILURE(clickOnSheet(kOpenContact));
  ASSERT_NO_FATAL_FAILURE(clickOnSheet(kClosedContact));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the contacts picked"));
  before = s.windows();
  s.clickHere(kRightButton);
  s.settle();
  s.clickHere(kRightButton);
  ASSERT_NO_FATAL_FAILURE(leaveTheProgram(before));
  expectLooks("schematic_road_cross_references.png");

  // Edit > Delete Entity: the closed contact clicked, the right button.
  choose("Edit > Delete Entity");
  ASSERT_NO_FATAL_FAILURE(clickOnSheet(kClosedContact));
  s.clickHere(kRightButton);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Delete Entity"));
  expectLooks("schematic_road_deleted.png");

  // Wire Numbers, then Terminal Numbers from the menu that comes again.
  ASSERT_NO_FATAL_FAILURE(startTheProgramWith(kWireNumbersKeys, "Wire Numbers", before));
  ASSERT_NO_FATAL_FAILURE(numbersOverTheSheet(before, "Wire Numbers"));
  ASSERT_NO_FATAL_FAILURE(pressInTitled(before, kMenuTitle, kTerminalNumbersKeys,
                                        "the schematic menu: Terminal Numbers"));
  ASSERT_NO_FATAL_FAILURE(numbersOverTheSheet(before, "Terminal Numbers"));
  ASSERT_NO_FATAL_FAILURE(leaveTheProgram(before));
  expectLooks("schematic_road_numbers.png");

  // Edit > Undo takes the terminal numbers back.
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  expectLooks("schematic_road_undone.png");
}

}  // namespace
}  // namespace desktop
