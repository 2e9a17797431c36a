// Bitmap pictures switched off and on on a desktop: a picture imported and
// placed (Symbol > Bitmap Operations > Import Bitmap, two clicks), the
// drawing kept by File > Save As > Sub-Drawing and, after File > New,
// opened again by File > Open > Sub-Drawing with its picture drawn; Symbol
// > Bitmap Operations > Toggle Bitmap takes the picture away and, chosen
// again, brings it back (the drawing area against its reference pictures).
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/quarters_picture.h"

namespace desktop {
namespace {

constexpr const char* kStoreName = "pictures";
constexpr const char* kToggle = "Symbol > Bitmap Operations  (2) > Toggle Bitmap";

class Bitmap_Toggle_Road : public Desktop_Test {};

TEST_F(Bitmap_Toggle_Road, AnOpenedDrawingsPictureIsSwitchedOffAndOnByTheToggle) {
  Desktop_Session& s = session();
  const std::string picture = s.workFolder() + "/home/yorvane/work/QUARTERS.BMP";
  writeQuartersPicture(picture);
  auto before = s.windows();
  choose("Symbol > Bitmap Operations  (2) > Import Bitmap");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no file dialog came up";
  answerDialog(dialog, picture, "the picture chosen");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture chosen"));
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {pl::Point{200, 500}, pl::Point{500, 420}}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Import Bitmap, two clicks"));

  // Kept in a store of its own; the store's name, yes, its first entry, the
  // name offered.
  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  choose("File > New");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));
  before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, ""}, "Open"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_on.png"), "") << "opened";

  choose(kToggle);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Toggle Bitmap, off"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_off.png"), "");

  choose(kToggle);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Toggle Bitmap, on"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_on.png"), "") << "on again";
}

}  // namespace
}  // namespace desktop
