// The walk-through on a desktop, driven by X input: a polyline of three
// clicked points (no arcs; the question for a next one cancelled), Draw >
// Animations > Walk-through with picture saving ticked in its dialog by a
// click on its box, the polyline clicked as the path and the eye height and
// look-ahead taken as offered. Every view is saved in the work folder: the
// first as WALKTXXX.SHA, the later ones as WALKT002.TIF and on. Then Edit >
// Change Orientation Angles on the whole drawing and Edit > Undo, the
// program answering after each.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Walk_Through_Road : public Desktop_Test {};

TEST_F(Walk_Through_Road, SavesEveryViewOfTheWalkAlongAPolyline) {
  Desktop_Session& s = session();
  auto before = s.windows();
  choose("Curve > Add > Polyline");
  ASSERT_NE(nextWindow(before).id, 0u) << "the polyline did not ask about arcs";
  s.keys("alt+n");
  s.settle();
  for (const pl::Point p : {pl::Point{200, 300}, pl::Point{400, 300}, pl::Point{500, 200}})
    clickInDrawing(p.x, p.y);
  // The right button ends the curve; the question for the next one is
  // cancelled, which ends the command.
  before = s.windows();
  s.clickHere(3);
  ASSERT_NE(nextWindow(before).id, 0u) << "the next polyline was not asked for";
  s.keys("Escape");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Curve > Add > Polyline"));

  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("m k", "Draw > Animations > Walk-through"));
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0UL) << "the walk-through's dialog did not come";
  s.settle();
  // The saving box: the sixth of the column of boxes.
  constexpr int kSaveBoxX = 22, kSaveBoxY = 88;
  s.click(dialog.rect.left + kSaveBoxX, dialog.rect.top + kSaveBoxY);
  s.settle();
  ASSERT_NO_FATAL_FAILURE(answerDialog(dialog, "", "the walk-through's dialog"));
  // The path clicked halfway along its first piece; the eye height and the
  // look-ahead as offered.
  before = s.windows();
  clickInDrawing(300, 300);
  const Shown_Window distances = nextWindow(before);
  ASSERT_NE(distances.id, 0UL) << "the eye height was not asked; screenshot "
                               << s.saveScreenshot("no_distances");
  ASSERT_NO_FATAL_FAILURE(answerDialog(distances, "", "the eye height and look-ahead"));
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Animations > Walk-through"));

  const std::string work = programWorkFolder(s);
  for (const char* name : {"WALKTXXX.SHA", "WALKT002.TIF", "WALKT003.TIF"})
    EXPECT_TRUE(fs::exists(fs::path(work) / name))
        << name << "; screenshot " << s.saveScreenshot("walk_saved");

  // Orientation angles on the whole drawing (the first selection method),
  // then undone.
  before = s.windows();
  choose("Edit > Change Orientation Angles");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", ""}, "Edit > Change Orientation Angles"));
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Change Orientation Angles"));
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
}

}  // namespace
}  // namespace desktop
