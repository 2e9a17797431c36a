// File > Compose Drawing on a desktop, driven by X input: the paper taken
// from its list, the sheet size typed, GROUND of PLANS.DTA (the suite's
// data, written by the program itself) chosen, and its lower-left corner
// put on the sheet with a click; the choices after it closed. Draw >
// Drawing then draws the sheet with the placement (the drawing area against
// its reference picture).
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class Compose_Road : public Desktop_Test {};

TEST_F(Compose_Road, ASubDrawingIsPlacedOnTheSheetByAClick) {
  Desktop_Session& s = session();
  const std::string work = s.workFolder() + "/home/yorvane/work";
  fs::copy_file(std::string(YV_TEST_DATA) + "/PLANS.DTA", work + "/PLANS.DTA",
                fs::copy_options::overwrite_existing);

  // The first paper, the sheet's size, the store and its first sub-drawing.
  auto before = s.windows();
  choose("File > Compose Drawing");
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "papers"));
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {"297,210", work + "/PLANS.DTA", ""}, "File > Compose Drawing"));
  // Its lower-left corner pointed at, a third across and below the middle.
  const pl::Rect area = s.drawingArea();
  before = s.windows();
  ASSERT_NO_FATAL_FAILURE(
      clickInDrawing((area.right - area.left) / 4, 3 * (area.bottom - area.top) / 4));
  // The choices after the placement and after the placing closed with Enter
  // (their Cancel buttons), the number of pen labels left as offered, and
  // the list of labels closed.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", "", ""}, "the choices after placing"));
  s.keys("Escape");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Compose Drawing"));

  chooseDrawItem("w", "Draw > Drawing");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Drawing"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "compose_road.png"), "");
}

}  // namespace
}  // namespace desktop
