// The floating toolboxes on a desktop stay where they stand while commands
// open and close their dialogs (the program hides them while a command
// draws and shows them again each time).

#include <algorithm>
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
    const std::vector<Shown_Window> now = toolboxes();
    ASSERT_EQ(now.size(), before.size()) << step;
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_EQ(now[i].rect, before[i].rect)
          << step << ": toolbox " << i << " moved to " << now[i].rect.left << "," << now[i].rect.top
          << " from " << before[i].rect.left << "," << before[i].rect.top;
  }
}

}  // namespace
}  // namespace desktop
