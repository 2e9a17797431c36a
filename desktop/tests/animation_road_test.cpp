// Moving parts on a desktop: the drawing of a symbol and a path curve
// (ANIMATION.DTA, written by the headless run of
// shell/tests/animation_run_test.cpp) opened and fitted, Draw > Animations
// > Moving Parts, its keyframe editor answered as a user answers it (the
// symbol clicked, a row along the path clicked, the targets and the path's
// own points as offered, no further row), then the frames written as model
// files: the list ANIRFS/ANIRS.KYM and one Y3B frame per path point in the
// work folder.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// From the corner of the dialog's client area: the keyframe editor's
// button, the box of item 8 (frame files) and OK; on the screen: the
// symbol "A" and the path's first piece once the drawing is fitted.
constexpr pl::Point kEditorButton{108, 19};
constexpr pl::Point kWriteFiles{11, 110};
constexpr pl::Point kOk{164, 148};
constexpr pl::Point kSymbol{117, 737};
constexpr pl::Point kPath{502, 787};

class Animation_Road : public Desktop_Test {};

TEST_F(Animation_Road, MovingPartsWritesModelFramesThroughTheKeyframeEditor) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("ANIMATION.DTA"));
  s.keys("alt+z");  // View > Zoom > Zoom to Fit
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("View > Zoom > Zoom to Fit"));
  s.saveScreenshot("animation_fitted");
  auto before = s.windows();
  // Draw opened on the menu bar (Alt+W is Zoom Out), Animations by "m",
  // Moving Parts by "m".
  ASSERT_NO_FATAL_FAILURE(chooseDrawItem("m m", "Draw > Animations > Moving Parts"));
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no animation dialog; screenshot " << s.saveScreenshot("no_dialog");
  s.settle();
  // The keyframe editor's button: the dialog makes way for the symbol's
  // pick. On a loaded machine the window manager may place the dialog only
  // after it was first seen, or the dialog may not take the first click
  // yet: the button is pressed where the dialog is now, again until it goes.
  const auto shownDialog = [&] {
    const auto now = s.windows();
    const auto it = std::find_if(now.begin(), now.end(),
                                 [&](const Shown_Window& w) { return w.id == dialog.id; });
    return it == now.end() ? Shown_Window{} : *it;
  };
  bool editing = false;
  for (int attempt = 0; attempt < 3 && !editing; ++attempt) {
    const Shown_Window here = shownDialog();
    if (here.id == 0) break;
    s.click(here.rect.left + kEditorButton.x, here.rect.top + kEditorButton.y);
    editing = s.waitUntil([&] { return shownDialog().id == 0; }, 5s);
  }
  editing = editing || shownDialog().id == 0;
  ASSERT_TRUE(editing) << "the dialog stayed; screenshot " << s.saveScreenshot("dialog_stayed");
  s.settle();
  before = s.windows();
  s.click(kSymbol.x, kSymbol.y);
  s.settle();
  // A row along a path: the list's second entry.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab Tab space", "the row along a path"));
  before = s.windows();
  s.click(kPath.x, kPath.y);
  s.settle();
  // The targets as offered, the path's own points, no further row.
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "the row's targets"));
  // Each window that follows is new beside those before the path's click.
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the path's own points"));
  const Shown_Window more = nextWindow(before);
  ASSERT_NE(more.id, 0u) << "no question for a further row; screenshot "
                         << s.saveScreenshot("no_row_question");
  s.keys("Tab space");  // No
  s.settle();
  ASSERT_TRUE(windowGone(more)) << "screenshot " << s.saveScreenshot("row_question_stayed");
  // The right button ends the symbols; the dialog comes again.
  before = s.windows();
  s.click(kSymbol.x + 300, kSymbol.y - 300, 3);
  const Shown_Window again = nextWindow(before);
  ASSERT_NE(again.id, 0u) << "no dialog after the editor; screenshot "
                          << s.saveScreenshot("no_dialog_again");
  s.settle();
  s.click(again.rect.left + kWriteFiles.x, again.rect.top + kWriteFiles.y);
  s.settle();
  before = s.windows();
  s.click(again.rect.left + kOk.x, again.rect.top + kOk.y);
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {""}, "model files: yes"));
  const std::string folder = programWorkFolder(s) + "/ANIRFS";
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(folder + "/ANIRS.KYM"); }, 60s))
      << "no animation list; screenshot " << s.saveScreenshot("no_list");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Animations > Moving Parts"));
  const std::string list = fileText(folder + "/ANIRS.KYM");
  EXPECT_NE(list.find("NUM=  5\n  0= ANIRS001.Y3B"), std::string::npos) << list.substr(0, 200);
  for (int f = 1; f <= 5; ++f)
    EXPECT_TRUE(fs::exists(folder + "/ANIRS00" + std::to_string(f) + ".Y3B")) << f;
  EXPECT_FALSE(fs::exists(folder + "/ANIRS006.Y3B"));
}

}  // namespace
}  // namespace desktop
