// Compound solids drawn on a desktop: File > Open > Sub-Drawing with the
// store's name typed into the prompt and its drawing taken from the list,
// View > 3D Transformation with "Iso back right top" chosen from the list
// of standard views by the keyboard, then Draw > All (the drawing area
// against its reference picture) and, on a page cleared by View > Clear
// Page, Draw > Surfaces (the solids alone, without the line and the
// curves). The store in the test data was written by the program itself:
// the drawing of the headless run in shell/tests/compound_solids_run_test.cpp
// (one solid or surface of each generator in a row, a line under them),
// saved in that run by the program's save of a sub-drawing (Save_Drawing,
// as File > Save As does once its dialogs are answered) into the entry
// SOLIDS of SOLIDS.DTA, copied out of the run's folder.
#include <chrono>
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
// The list of standard views has the keyboard on its Cancel button, the
// last of its focus order: Tab goes round to the first view, twelve Tabs
// to the twelfth, "Iso back right top" (the eye at (1, 1, 1), z upwards).
constexpr const char* kToIsoBackRightTop = "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab";

class Compound_Solids_Road : public Desktop_Test {
 protected:
  // Draw opened with a click, the item chosen by its key.
  void chooseDrawItem(const std::string& key, const std::string& step) {
    Desktop_Session& s = session();
    const pl::Rect& window = s.mainWindow().rect;
    s.click(window.left + kDrawMenuX, window.top + kDrawMenuY);
    s.settle();
    s.keys(key);
    s.settle();
    ASSERT_NO_FATAL_FAILURE(expectAnswering(step));
  }
};

TEST_F(Compound_Solids_Road, DrawAllShowsEverySolidOfTheOpenedDrawingInAnIsometricView) {
  Desktop_Session& s = session();
  const std::string work = s.workFolder() + "/home/yorvane/work";
  fs::copy_file(std::string(YV_TEST_DATA) + "/SOLIDS.DTA", work + "/SOLIDS.DTA",
                fs::copy_options::overwrite_existing);

  // The store's name typed; Enter takes its first drawing from the list.
  auto before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {work + "/SOLIDS.DTA", ""}, "File > Open > Sub-Drawing"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));

  before = s.windows();
  choose("View > 3D Transformation");
  const Shown_Window views = nextWindow(before);
  ASSERT_NE(views.id, 0u) << "no list of standard views came up; screenshot "
                          << s.saveScreenshot("no_views");
  s.keys(kToIsoBackRightTop);
  s.keys("Return");
  const bool gone = s.waitUntil(
      [&] {
        for (const Shown_Window& w : s.windows())
          if (w.id == views.id) return false;
        return true;
      },
      std::chrono::seconds(20));
  ASSERT_TRUE(gone) << "the list of standard views stayed; screenshot "
                    << s.saveScreenshot("views_stayed");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > 3D Transformation"));

  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("a", "Draw > All"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "compound_solids_road.png"), "");

  choose("View > Clear Page");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Clear Page"));
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("u", "Draw > Surfaces"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "compound_solids_surfaces.png"), "");
}

}  // namespace
}  // namespace desktop
