// A picture imported on a desktop: Symbol > Bitmap Operations > Import
// Bitmap, the picture's name typed into the file dialog, one corner and a
// point across the picture clicked in the drawing area; the picture is then
// drawn stretched into its box (the drawing area against its reference
// picture).
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/quarters_picture.h"

namespace desktop {
namespace {

class Bitmap_Import : public Desktop_Test {};

TEST_F(Bitmap_Import, APictureChosenAndPlacedByTwoClicksIsDrawnInItsBox) {
  Desktop_Session& s = session();
  // Beside the drawing, in the work folder (the program's data home).
  const std::string picture = s.workFolder() + "/home/yorvane/work/QUARTERS.BMP";
  writeQuartersPicture(picture);

  // The file dialog: the name typed into its name field, Enter.
  const auto before = s.windows();
  choose("Symbol > Bitmap Operations  (2) > Import Bitmap");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no file dialog came up";
  answerDialog(dialog, picture, "the picture chosen");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture chosen"));

  // One corner, then a point across: 300 pixels wide, so 225 high.
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {pl::Point{200, 500}, pl::Point{500, 420}}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Import Bitmap, two clicks"));
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_import.png"), "");
}

}  // namespace
}  // namespace desktop
