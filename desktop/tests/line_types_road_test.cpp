// Line types that draw more than dashes, on a desktop: Set > Line Style
// with the first symbol line type, its symbol taken from the list (the
// middle button), the first line-type symbol file taken from the list and
// a symbol clicked on its pick panel; lines drawn by clicks repeat it.
// And a compound style loaded from a line-style file in the work folder
// through the picker's Load button (the file's name typed, every style
// selected), chosen by its name: lines drawn by clicks show its parallel
// lines and caps. The drawing area is compared with its reference picture.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

// The styles of the file the compound road loads: a compound of three
// parallel lines with caps at both ends, over a solid and a dashed element.
constexpr const char* kStylesName = "PIPES.LNS";
constexpr const char* kStyles =
    "; the styles of the line-type road\n"
    "*EDGE,solid edge\n0\n1\n"
    "*DASHY,dash and gap\n12\n1,-0.5\n"
    "*PIPE,three lines with caps\nM,3,0,7\n"
    "EDGE\n5\n0\n0\n"
    "DASHY\n0\n0\n0\n"
    "EDGE\n-5\n0\n0\n";

// The panel of a line-type symbol file lies at the drawing area's top-left
// corner, its symbols down the columns; the third symbol's cell, from the
// corner.
constexpr int kThirdSymbolX = 46, kThirdSymbolY = 22 + 2 * 34 + 17;

// The load dialog's size and the middle of its Select all button, in
// its own dialog units.
constexpr int kLoadWidth = 275, kLoadHeight = 206;
constexpr pl::Point kSelectAllButton{211 + 29, 50 + 7};

class Line_Types_Road : public Desktop_Test {
 protected:
  // A click on the point of the dialog given in its dialog units.
  void clickInDialog(const Shown_Window& dialog, pl::Point at) {
    const pl::Rect& r = dialog.rect;
    session().click(r.left + at.x * r.width() / kLoadWidth,
                    r.top + at.y * r.height() / kLoadHeight);
    session().settle();
  }
  void beforeStart(const std::string& workFolder) override {
    std::filesystem::create_directories(workFolder);
    std::ofstream(workFolder + "/" + kStylesName) << kStyles;
  }
  // A line, a chain of two with a right-angle corner, as a user draws them.
  void drawLinesByClicks() {
    choose("Line > Add");
    for (const pl::Point p : {pl::Point{120, 420}, pl::Point{620, 420}}) clickInDrawing(p.x, p.y);
    endCommand();
    choose("Line > Add");
    for (const pl::Point p : {pl::Point{120, 200}, pl::Point{520, 200}, pl::Point{520, 380}})
      clickInDrawing(p.x, p.y);
    endCommand();
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  }
  // Set > Line Style: the line-type picker that comes up.
  void openPicker(Shown_Window& picker) {
    const auto before = session().windows();
    choose("Set > Line Style");
    picker = nextWindow(before);
    ASSERT_NE(picker.id, 0u) << "no line-type picker came up; screenshot "
                             << session().saveScreenshot("no_picker");
  }
};

TEST_F(Line_Types_Road, ASymbolClickedOnThePanelIsRepeatedAlongLinesDrawnByClicks) {
  Desktop_Session& s = session();
  Shown_Window picker;
  ASSERT_NO_FATAL_FAILURE(openPicker(picker));
  // The type's name typed into the picker's name field (the third of the
  // focus order), Enter its OK.
  s.keys("Tab Tab");
  s.type("Symbol line 1");
  s.keys("Return");
  ASSERT_TRUE(windowGone(picker)) << "the picker stayed; screenshot " << s.saveScreenshot("picker");
  s.settle();
  // The symbol from the list: the middle button in the drawing.
  auto before = s.windows();
  clickInDrawing(700, 500, 2);
  // LTYPE1, the first of the list.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "line-type symbol files"));
  // The panel of LTYPE1 over the drawing: its third symbol clicked.
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "line_types_symbol_panel.png"), "")
      << "the panel of LTYPE1";
  clickInDrawing(kThirdSymbolX, kThirdSymbolY);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Set > Line Style, a symbol clicked"));
  ASSERT_NO_FATAL_FAILURE(drawLinesByClicks());
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "line_types_symbol_road.png"), "");
}

TEST_F(Line_Types_Road, ACompoundStyleLoadedFromAFileDrawsParallelLinesWithCaps) {
  Desktop_Session& s = session();
  Shown_Window picker;
  ASSERT_NO_FATAL_FAILURE(openPicker(picker));
  // Load..., the last of the picker's focus order.
  auto before = s.windows();
  s.keys("Tab Tab Tab Tab Tab space");
  const Shown_Window load = nextWindow(before);
  ASSERT_NE(load.id, 0u) << "no load dialog came up; screenshot " << s.saveScreenshot("no_load");
  // The file's name typed over the one offered; Enter reads it.
  s.keys("ctrl+a");
  s.type(programWorkFolder(s) + "/" + kStylesName);
  s.keys("Return");
  s.settle();
  // A click on Select all, then OK, the default button.
  clickInDialog(load, kSelectAllButton);
  before = s.windows();
  s.keys("Return");
  ASSERT_TRUE(windowGone(load)) << "the load dialog stayed; screenshot "
                                << s.saveScreenshot("load");
  const Shown_Window again = nextWindow(before);
  ASSERT_NE(again.id, 0u) << "the picker did not come back; screenshot "
                          << s.saveScreenshot("no_picker_again");
  s.keys("Tab Tab");
  s.type("PIPE");
  s.keys("Return");
  ASSERT_TRUE(windowGone(again)) << "the picker stayed; screenshot " << s.saveScreenshot("picker");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Set > Line Style, the compound chosen"));
  ASSERT_NO_FATAL_FAILURE(drawLinesByClicks());
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "line_types_compound_road.png"), "");
}

}  // namespace
}  // namespace desktop
