// The symbol editor on a desktop: Symbol > Create Symbols..., "Draw a
// symbol on the grid" pressed in the list, the cell of "#" clicked twice in
// the palette (the same symbol: drawn on the grid), three points clicked on
// the grid, Escape and Escape again to end the drawing, the origin and the
// width clicked (Enter: no connection point), a right click in the palette
// to end the editor and Enter to write the file back. Then Symbol > Add >
// Symbol String: the new symbol's cell clicked, a right click to end the
// text, a click where it goes and a right click to end the command. The
// drawing changes round that click, and nowhere far from it. The font is a
// copy of the installed ASCIISYM in the program's work folder, where the
// program finds it first (and, since a file found there is read by its
// name, in its current folder too): the editor writes the work folder's
// copy back, never the installed file.
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {
namespace {

using desktoptest::Changed_Box;
using desktoptest::changedBox;

constexpr char kSymbol = '#';
constexpr int kColumns = 12, kRows = 8;  // the palette of a font of 96 symbols
// xdotool's buttons.
constexpr int kLeft = 1, kRight = 3;
// Drawing-area pixels (from its top left corner) of the strokes, counted
// up from its bottom edge, where the editor's grid lies.
constexpr int kStrokes[3][2] = {{60, 60}, {220, 60}, {220, 220}};
constexpr int kOrigin[2] = {60, 60}, kWidth[2] = {260, 60};
constexpr int kTextAt[2] = {700, 500};

// The palette's cells: the box the palette covers, its title above them.
struct Palette {
  int left = 0, top = 0, cellWidth = 0, cellHeight = 0;
};

namespace fs = std::filesystem;

const std::string kInstalledFont = std::string(YV_INSTALL_DIR) + "/ASCIISYM.SYM";

class Symbol_Editor_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    for (const std::string& folder : {work, session().workFolder() + "/cwd"}) {
      fs::create_directories(folder);
      fs::copy_file(kInstalledFont, folder + "/ASCIISYM.SYM", fs::copy_options::overwrite_existing);
    }
    installed_ = fileText(kInstalledFont);
  }
  std::string workFont() { return fileText(programWorkFolder(session()) + "/ASCIISYM.SYM"); }
  std::string installed_;
  // The palette as it shows over the picture taken before it came: its
  // cells fill its box below the title, whose grey the frames of the first
  // column's cells break.
  bool findPalette(const pl::Surface& before, Palette& p) {
    const bool shown = session().waitUntil([&] { return changedBox(drawing(), before).count > 0; },
                                           std::chrono::seconds(10));
    if (!shown) return false;
    session().settle();
    const pl::Surface now = drawing();
    const Changed_Box box = changedBox(now, before);
    const int x = box.left + 1;
    int cellsTop = box.top + 1;
    while (cellsTop < box.bottom && now.pixel(x, cellsTop) == now.pixel(x, box.top + 1)) ++cellsTop;
    p.left = box.left;
    p.top = cellsTop;
    p.cellWidth = (box.right - box.left + 1) / kColumns;
    p.cellHeight = (box.bottom - cellsTop + 1) / kRows;
    return p.cellWidth > 0 && p.cellHeight > 0;
  }
  // A click on the cell of character c: the palette fills its columns
  // first.
  void clickCell(const Palette& p, char c, int button) {
    const int index = c - 32;
    clickInDrawing(p.left + (index / kRows) * p.cellWidth + p.cellWidth / 2,
                   p.top + (index % kRows) * p.cellHeight + p.cellHeight / 2, button);
  }
  void clickFromBottom(const int (&at)[2]) {
    clickInDrawing(at[0], session().drawingArea().height() - at[1]);
  }
};

TEST_F(Symbol_Editor_Road, ASymbolDrawnOnTheGridIsPlacedAsAText) {
  Desktop_Session& s = session();
  redrawWithPointerAway();
  const pl::Surface empty = drawing();
  std::vector<Shown_Window> before = s.windows();
  ASSERT_NO_FATAL_FAILURE(choose("Symbol > Create Symbols..."));
  // The operations: the third, drawing on the grid.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab Tab space", "the editor's operations"));
  Palette palette;
  ASSERT_TRUE(findPalette(empty, palette))
      << "no palette; screenshot " << s.saveScreenshot("no_palette");
  clickCell(palette, kSymbol, kLeft);
  clickCell(palette, kSymbol, kLeft);  // the same symbol again: the grid
  for (const auto& p : kStrokes) clickFromBottom(p);
  before = s.windows();
  s.keys("Escape");
  s.settle();
  // The choice of arc or pen: Escape ends the drawing.
  const Shown_Window choice = nextWindow(before);
  ASSERT_NE(choice.id, 0u) << "no choice after Escape; screenshot "
                           << s.saveScreenshot("no_choice");
  s.keys("Escape");
  ASSERT_TRUE(windowGone(choice)) << "the choice stayed; screenshot "
                                  << s.saveScreenshot("choice_stayed");
  s.settle();
  before = s.windows();
  clickFromBottom(kOrigin);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the connection question"));
  clickFromBottom(kWidth);
  // Back in the palette: the right button ends the editor.
  before = s.windows();
  clickCell(palette, kSymbol, kRight);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "writing the symbol file back"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Create Symbols"));
  const bool written =
      s.waitUntil([&] { return workFont() != installed_; }, std::chrono::seconds(10));
  EXPECT_TRUE(written) << "the work folder's ASCIISYM.SYM was not written back";
  EXPECT_EQ(fileText(kInstalledFont), installed_) << "the installed font was written";

  redrawWithPointerAway();
  const pl::Surface plain = drawing();
  ASSERT_NO_FATAL_FAILURE(choose("Symbol > Add > Symbol String"));
  Palette text;
  ASSERT_TRUE(findPalette(plain, text))
      << "no palette for the text; screenshot " << s.saveScreenshot("no_text_palette");
  clickCell(text, kSymbol, kLeft);
  clickCell(text, kSymbol, kRight);  // the text ends
  clickInDrawing(kTextAt[0], kTextAt[1]);
  clickCell(text, kSymbol, kRight);  // the palette back: the command ends
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol String"));
  redrawWithPointerAway();
  const Changed_Box box = changedBox(drawing(), plain);
  ASSERT_GT(box.count, 0) << "nothing was placed; screenshot " << s.saveScreenshot("no_text");
  // The symbol stands at the click (a text's base point is its lower left
  // corner), no farther than a text's size from it.
  constexpr int kNear = 80;
  EXPECT_NEAR(box.left, kTextAt[0], kNear) << s.saveScreenshot("text");
  EXPECT_NEAR(box.bottom, kTextAt[1], kNear);
  EXPECT_LT(box.right - box.left, 2 * kNear);
}

}  // namespace
}  // namespace desktop
