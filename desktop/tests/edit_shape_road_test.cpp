// Cutting and scaling on a desktop: a line and a circle drawn by clicks,
// Edit > Cut with the window method taken from the list and a box drawn
// over the right of both by two clicks (a third inside confirms it); the
// line and the circle come apart where the box crosses them, as the counts
// and the drawing area show. Then Edit > Scale/Shear > Scale X of a window
// around the pieces (the plain selection kept) by a typed factor about a clicked base point, and one
// Edit > Undo gives back the cut drawing.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {
namespace {

using desktoptest::pictureChange;

class Edit_Shape_Road : public Desktop_Test {
 protected:
  // The selection methods' list: the keyboard starts on its Cancel button,
  // the last of its focus order, so Tab goes round to the first method and
  // Space takes the one the tabs reach: the window is the first of Cut's
  // list, which leaves "everything" out, and the second of the others.
  void takeWindowMethod(const std::vector<Shown_Window>& before, const std::string& tabs,
                        const std::string& step) {
    Desktop_Session& s = session();
    const Shown_Window methods = nextWindow(before);
    ASSERT_NE(methods.id, 0u) << "no list of selection methods came up for " << step
                              << "; screenshot " << s.saveScreenshot("no_methods");
    s.keys(tabs + " space");
    ASSERT_TRUE(windowGone(methods))
        << "the list of methods stayed; screenshot " << s.saveScreenshot("methods");
    s.settle();
  }
  // The command ended with the pointer on an empty part of the drawing: a
  // right click with no command running on an entity shows its report.
  void endCommandAway() {
    const pl::Rect& d = session().drawingArea();
    session().moveTo(d.left + 300, d.top + 500);
    session().settle();
    endCommand();
  }
  // A window by two corners, then a click inside it, which confirms it.
  void drawWindow(pl::Point a, pl::Point b) {
    clickInDrawing(a.x, a.y);
    clickInDrawing(b.x, b.y);
    clickInDrawing((a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  void expectPictures(const std::string& drawing, const std::string& counts,
                      const std::string& step) {
    Desktop_Session& s = session();
    EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), drawing), "") << step;
    EXPECT_EQ(differenceFromGolden(s, s.statusBox(), counts), "") << step;
  }
};

TEST_F(Edit_Shape_Road, CutAtABoxThenScaleXAndOneUndo) {
  Desktop_Session& s = session();
  choose("Line > Add");
  clickInDrawing(150, 300);
  clickInDrawing(650, 300);
  endCommandAway();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto before = s.windows();
  choose("Circle > Add > Centre+Radius");
  const Shown_Window radius = nextWindow(before);
  ASSERT_NE(radius.id, 0u) << "no radius prompt came up";
  ASSERT_NO_FATAL_FAILURE(answerDialog(radius, "60", "the radius"));
  clickInDrawing(400, 300);
  endCommandAway();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Circle > Add > Centre+Radius"));

  before = s.windows();
  choose("Edit > Cut");
  ASSERT_NO_FATAL_FAILURE(takeWindowMethod(before, "Tab", "Edit > Cut"));
  drawWindow({420, 200}, {600, 420});
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Cut"));
  redrawWithPointerAway();
  expectPictures("edit_shape_cut.png", "edit_shape_cut_counts.png", "after the cut");
  const pl::Surface cut = s.screen().picture(s.drawingArea());

  before = s.windows();
  choose("Edit > Scale/Shear > Scale X");
  ASSERT_NO_FATAL_FAILURE(takeWindowMethod(before, "Tab Tab", "Edit > Scale/Shear > Scale X"));
  before = s.windows();
  drawWindow({100, 150}, {700, 450});
  // The selection options: Enter on their Cancel button keeps the plain
  // selection of the window.
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no selection options came up; screenshot "
                            << s.saveScreenshot("no_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the selection options"));
  before.push_back(options);
  const Shown_Window factor = nextWindow(before);
  ASSERT_NE(factor.id, 0u) << "no scale factor prompt came up; screenshot "
                           << s.saveScreenshot("no_factor");
  ASSERT_NO_FATAL_FAILURE(answerDialog(factor, "0.5", "the scale factor"));
  clickInDrawing(400, 300);  // the base point
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Scale/Shear > Scale X"));
  redrawWithPointerAway();
  expectPictures("edit_shape_scaled.png", "edit_shape_cut_counts.png", "after Scale X");

  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  redrawWithPointerAway();
  EXPECT_EQ(pictureChange(s.screen().picture(s.drawingArea()), cut), "")
      << "one undo does not give back the cut drawing; screenshot " << s.saveScreenshot("undone");
}

}  // namespace
}  // namespace desktop
