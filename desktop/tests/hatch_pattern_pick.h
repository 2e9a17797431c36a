#pragma once
// Surface > Select Hatching Pattern on a desktop: the panel of pattern
// samples (8 columns of 5 square cells under its title, drawn at the
// drawing area's top left corner) is waited for, a cell clicked, and the
// panel waited away again.
#include <chrono>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_changes.h"

namespace desktop {

class Hatched_Surface_Test : public Desktop_Test {
 protected:
  static constexpr int kPanelColumns = 8, kPanelRows = 5;

  // Picks the pattern in the cell of that column and row (from 0, cells
  // filled column by column).
  void pickHatchPattern(int column, int row) {
    Desktop_Session& s = session();
    const pl::Rect& d = s.drawingArea();
    // The pointer away from where the panel comes, so that only the panel
    // changes the picture there.
    s.moveTo(d.left + d.width() - 40, d.top + d.height() - 40);
    s.settle();
    const pl::Surface empty = s.screen().picture(d);
    choose("Surface > Select Hatching Pattern");
    pl::Rect panel;
    const bool shown = s.waitUntil(
        [&] {
          panel = changedArea(empty, s.screen().picture(d));
          return panel.width() >= kPanelColumns * 40 && panel.height() >= kPanelRows * 40;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(shown) << "no pattern panel came up; screenshot " << s.saveScreenshot("no_panel");
    s.settle();
    panel = changedArea(empty, s.screen().picture(d));
    // Square cells under the title: the rows counted from the panel's foot.
    const int cell = panel.width() / kPanelColumns;
    s.click(d.left + panel.left + column * cell + cell / 2,
            d.top + panel.bottom - (kPanelRows - row) * cell + cell / 2);
    const bool closed = s.waitUntil(
        [&] { return changedArea(empty, s.screen().picture(d)).width() < kPanelColumns * 40; },
        std::chrono::seconds(20));
    ASSERT_TRUE(closed) << "the pattern panel stayed; screenshot "
                        << s.saveScreenshot("panel_stayed");
    s.settle();
  }
};

}  // namespace desktop
