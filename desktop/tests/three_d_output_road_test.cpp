// The 3D output on a desktop: the solids of SOLIDS.DTA (the store the
// compound-solids road opens) in the isometric view of View > 3D
// Transformation; Draw > Hidden Line with its options dialog answered by
// the keys, the picture against its reference and OK on the strip over it;
// Draw > Shaded Image with its options confirmed, the picture against its
// reference; Surface > Unpack into Planes on the cube picked with a click,
// its question answered, and Edit > Undo: the status box's counts change
// with the unpack and come back with the undo.
#include <chrono>
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"

namespace desktop {

using desktoptest::samePicture;
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The front vertical edge of the cube at the right end of the row of
// solids, from the drawing area's corner (compound_solids_road.png).
constexpr pl::Point kCubeEdge{1178, 170};
// The picture strip's OK button, from the main window's corner; the strip
// is 28 pixels high.
constexpr pl::Point kStripOk{57, 13};
constexpr int kStripHeight = 28;

class Three_D_Output_Road : public Desktop_Test {
 protected:
  // The main window below the picture strip, inside the drawing window's
  // border.
  pl::Rect pictureArea() {
    const pl::Rect& m = session().mainWindow().rect;
    return {m.left + 2, m.top + kStripHeight + 2, m.right - 2, m.bottom - 4};
  }
  bool gone(const Shown_Window& w) {
    for (const Shown_Window& now : session().windows())
      if (now.id == w.id) return false;
    return true;
  }
  void openSolidsIsometric() {
    ASSERT_NO_FATAL_FAILURE(openStoreDrawing("SOLIDS.DTA"));
    ASSERT_NO_FATAL_FAILURE(chooseIsoBackRightTop());
  }
};

TEST_F(Three_D_Output_Road, HiddenLineShadedImageAndUnpackOfTheOpenedSolids) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openSolidsIsometric());
  const pl::Surface counts = s.screen().picture(s.statusBox());

  // Draw > Hidden Line: Shift+Tab twice from OK reaches item 1 ("Draw
  // hidden parts in background style"), Space ticks it, Enter is OK.
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("h", "Draw > Hidden Line"));
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no hidden-line options came up; screenshot "
                            << s.saveScreenshot("no_hidden_options");
  s.keys("shift+Tab shift+Tab space");
  s.settle();
  s.keys("Return");
  // The picture has the whole window: the bars are put away, the status
  // box's place shows the picture.
  ASSERT_TRUE(s.waitUntil(
      [&] { return gone(options) && !samePicture(counts, s.screen().picture(s.statusBox())); },
      60s))
      << "no hidden-line picture came up; screenshot " << s.saveScreenshot("no_hidden_picture");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Hidden Line"));
  EXPECT_EQ(differenceFromGolden(s, pictureArea(), "hidden_line_road.png"), "");
  // OK on the strip brings the bars back.
  s.click(s.mainWindow().rect.left + kStripOk.x, s.mainWindow().rect.top + kStripOk.y);
  ASSERT_TRUE(
      s.waitUntil([&] { return samePicture(counts, s.screen().picture(s.statusBox())); }, 20s))
      << "the strip's OK did not bring the bars back; screenshot "
      << s.saveScreenshot("strip_stayed");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("OK on the picture strip"));

  // Draw > Shaded Image, its options confirmed as they stand.
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("z", "Draw > Shaded Image"));
  const Shown_Window shading = nextWindow(before);
  ASSERT_NE(shading.id, 0u) << "no shading options came up; screenshot "
                            << s.saveScreenshot("no_shading_options");
  ASSERT_NO_FATAL_FAILURE(answerDialog(shading, "", "the shading options"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Shaded Image"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "shaded_road.png"), "");

  // Surface > Unpack into Planes: the selection method list has the
  // keyboard on Cancel, Shift+Tab goes to its last method, "pick
  // entities"; a click on the cube's edge picks it, the right button ends the selection; Enter takes
  // the answer the question about edge lines offers.
  before = s.windows();
  choose("Surface > Unpack into Planes");
  const Shown_Window methods = nextWindow(before);
  ASSERT_NE(methods.id, 0u) << "no selection method list came up; screenshot "
                            << s.saveScreenshot("no_methods");
  before.push_back(methods);
  s.keys("shift+Tab");
  ASSERT_NO_FATAL_FAILURE(answerDialog(methods, "", "the selection method"));
  const pl::Rect& d = s.drawingArea();
  s.click(d.left + kCubeEdge.x, d.top + kCubeEdge.y);
  s.settle();
  before = s.windows();
  s.clickHere(3);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "the question about edge lines"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Surface > Unpack into Planes"));
  // The counts show the planes the cube became.
  EXPECT_TRUE(
      s.waitUntil([&] { return !samePicture(counts, s.screen().picture(s.statusBox())); }, 20s))
      << "the counts did not change with the unpack; screenshot "
      << s.saveScreenshot("not_unpacked");
  EXPECT_EQ(differenceFromGolden(s, s.statusBox(), "counts_unpacked.png"), "");

  // Edit > Undo gives the cube back: the counts are those before.
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  EXPECT_TRUE(
      s.waitUntil([&] { return samePicture(counts, s.screen().picture(s.statusBox())); }, 20s))
      << "Undo did not give the counts before the unpack back; screenshot "
      << s.saveScreenshot("not_undone");
}

}  // namespace
}  // namespace desktop
