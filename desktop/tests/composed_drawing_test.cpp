// A composed drawing drawn on a desktop: File > Open > Drawing with the
// sheet's store typed into the prompt, its drawing taken from the list and
// the listing of its placements closed; then Draw > Drawing draws the
// sheet's frame and its two placements of a sub-drawing (the drawing area
// against its reference picture). The stores in the test data were written
// by the program itself: COMP.DTA holds the sheet, placing GROUND of
// PLANS.DTA (beside it) at full and at half size.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Where the menu bar shows "Draw", from the main window's corner. Alt+W,
// the menu's own key, is the accelerator of View > Zoom > Zoom Out
// (Factor), so the user opens the menu with the pointer.
constexpr int kDrawMenuX = 527, kDrawMenuY = 8;

class Composed_Drawing : public Desktop_Test {};

TEST_F(Composed_Drawing, DrawDrawingDrawsThePlacementsOfTheOpenedSheet) {
  Desktop_Session& s = session();
  const std::string work = s.workFolder() + "/home/yorvane/work";
  for (const char* store : {"COMP.DTA", "PLANS.DTA"})
    fs::copy_file(std::string(YV_TEST_DATA) + "/" + store, work + "/" + store,
                  fs::copy_options::overwrite_existing);

  // The store's name typed; Enter takes its first drawing from the list;
  // Enter again closes the listing.
  auto before = s.windows();
  choose("File > Open > Drawing");
  for (const std::string& answer : {work + "/COMP.DTA", std::string(), std::string()}) {
    const Shown_Window prompt = nextWindow(before);
    ASSERT_NE(prompt.id, 0u) << "no dialog came up for the answer \"" << answer << "\"";
    before.push_back(prompt);
    ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, answer, "File > Open > Drawing"));
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Drawing"));

  // Draw opened with a click, Drawing chosen by its key.
  const pl::Rect& window = s.mainWindow().rect;
  s.click(window.left + kDrawMenuX, window.top + kDrawMenuY);
  s.settle();
  s.keys("w");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Drawing"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "composed_drawing.png"), "");
}

}  // namespace
}  // namespace desktop
