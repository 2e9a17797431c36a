// The floating toolboxes on a desktop are the main window's tool windows
// for the window manager, and stay where they stand while commands open and
// close their dialogs (the program hides them while a command draws and
// shows them again each time).

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Floating_Toolboxes : public Desktop_Test {
 protected:
  // The program's windows beside its main window, at rest: its toolboxes,
  // in the order they were made.
  std::vector<Shown_Window> toolboxes() {
    std::vector<Shown_Window> out;
    for (const Shown_Window& w : session().windows())
      if (w.id != session().mainWindow().id) out.push_back(w);
    std::sort(out.begin(), out.end(),
              [](const Shown_Window& a, const Shown_Window& b) { return a.id < b.id; });
    return out;
  }
};

TEST_F(Floating_Toolboxes, StayWhereTheyStandThroughTheDialogsOfCommands) {
  const std::vector<Shown_Window> before = toolboxes();
  ASSERT_FALSE(before.empty()) << "no floating toolbox shown";
  for (int round = 1; round <= 6; ++round) {
    const std::string step = "Edit > Redo (Multiple), round " + std::to_string(round);
    const std::vector<Shown_Window> shown = session().windows();
    choose("Edit > Redo (Multiple)");
    const Shown_Window prompt = nextWindow(shown);
    ASSERT_NE(prompt.id, 0u) << "no prompt dialog came up for " << step;
    session().keys("Escape");
    session().settle();
    expectAnswering(step);
    // The program shows its toolboxes again once the command has ended; the
    // window manager maps them back in its own time.
    session().waitUntil([&] { return toolboxes().size() == before.size(); },
                        std::chrono::milliseconds(5000));
    const std::vector<Shown_Window> now = toolboxes();
    ASSERT_EQ(now.size(), before.size()) << step;
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i].rect, before[i].rect)
          << step << ": toolbox " << i << " moved to " << now[i].rect.left << "," << now[i].rect.top
          << " from " << before[i].rect.left << "," << before[i].rect.top;
  }
}

TEST_F(Floating_Toolboxes, AreToolWindowsOfTheMainWindowThatAnotherProgramCovers) {
  const std::vector<Shown_Window> boxes = toolboxes();
  ASSERT_FALSE(boxes.empty()) << "no floating toolbox shown";
  X_Screen& x = session().screen();
  for (const Shown_Window& box : boxes) {
    EXPECT_FALSE(box.overrideRedirect) << box.title << " is kept from the window manager";
    EXPECT_EQ(x.transientFor(box.id), session().mainWindow().id) << box.title;
    EXPECT_EQ(x.windowKind(box.id), "_NET_WM_WINDOW_TYPE_UTILITY") << box.title;
  }
  // Another program's window over the whole screen, activated by the
  // window manager: the toolboxes go under it with the main window.
  constexpr pl::Pixel kGrey = 0x808080;
  const unsigned long other = x.showOtherProgramsWindow({0, 0, 1280, 1024}, "Another program");
  ASSERT_NE(other, 0u);
  session().settle();
  const std::vector<unsigned long> stacking = x.managerStacking();
  const auto place = [&](unsigned long w) {
    return std::find(stacking.begin(), stacking.end(), w) - stacking.begin();
  };
  ASSERT_LT(place(other), static_cast<long>(stacking.size())) << "the other window is not managed";
  for (const Shown_Window& box : toolboxes()) {
    EXPECT_LT(place(box.id), place(other)) << box.title << " stands above another program";
    const pl::Surface seen =
        x.picture({box.rect.left, box.rect.top, box.rect.left + 1, box.rect.top + 1});
    ASSERT_EQ(seen.width(), 1) << box.title;
    EXPECT_EQ(seen.pixel(0, 0), kGrey) << box.title << " shows through another program";
  }
}

}  // namespace
}  // namespace desktop
