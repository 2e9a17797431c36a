// The walk-through on a desktop, driven by X input: a polyline of three
// clicked points (no arcs; the question for a next one cancelled), Draw >
// Animations > Walk-through with picture saving ticked in its dialog by a
// click on its box, the polyline clicked as the path and the eye height and
// look-ahead taken as offered. Every view is saved in the work folder: the
// first as WALKTXXX.SHA, the later ones as WALKT002.TIF and on. The replay
// (the walk-through's dialog with its replay box ticked, the player's
// options as offered) shows the saved views again, the last one staying on
// the drawing window. Then Edit >
// Change Orientation Angles on the whole drawing and Edit > Undo, the
// program answering after each.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Walk_Through_Road : public Desktop_Test {};

// The first red pixel of the drawing, row by row from the top, left of the
// toolboxes that may float over its left edge: where the path is drawn.
pl::Point firstRed(const pl::Surface& picture) {
  constexpr int kPastToolboxes = 150;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = kPastToolboxes; x < picture.width(); ++x) {
      const pl::Pixel p = picture.pixel(x, y);
      if (((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80) return {x, y};
    }
  return {-1, -1};
}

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

  // The replay clears the drawing window and shows the pictures one after
  // another; the last one is the view the walk ended on, grabbed from one
  // pixel inside the window's edge and shown centred at least two pixels
  // in. The picture's width is brought down to a multiple of 4 (its height
  // in proportion), so everything stands one or two pixels lower and to the
  // right.
  const pl::Point walkPath = firstRed(drawing());
  ASSERT_GE(walkPath.x, 0) << "the walk's last view shows no path";
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("m k", "Draw > Animations > Walk-through"));
  const Shown_Window replay = nextWindow(before);
  ASSERT_NE(replay.id, 0UL) << "the walk-through's dialog did not come again";
  s.settle();
  // The replay box: the seventh of the column, under the saving box.
  constexpr int kReplayBoxY = kSaveBoxY + 15;
  s.click(replay.rect.left + kSaveBoxX, replay.rect.top + kReplayBoxY);
  s.settle();
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(answerDialog(replay, "", "the walk-through's dialog (replay)"));
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0UL) << "the player did not ask its options; screenshot "
                             << s.saveScreenshot("no_player_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the player's options"));
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the replay of the walk-through"));
  const pl::Point shownPath = firstRed(drawing());
  const int dx = shownPath.x - walkPath.x, dy = shownPath.y - walkPath.y;
  EXPECT_TRUE(dx >= 1 && dx <= 2 && dy >= 1 && dy <= 2)
      << dx << ", " << dy << "; screenshot " << s.saveScreenshot("replay");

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
