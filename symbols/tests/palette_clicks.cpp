#include "symbols/tests/palette_clicks.h"

#include <deque>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "graphics/tests/input_fixture.h"

namespace yv::test {

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kLeftButton = 1, kMiddleButton = 3;

std::deque<Palette_Clicks::Click>& pending() {
  static std::deque<Palette_Clicks::Click> clicks;
  return clicks;
}

pl::Window g_window = pl::kNoWindow;

void clickNext(const Screen_Panel& p) {
  if (pending().empty()) return;
  const Palette_Clicks::Click c = pending().front();
  pending().pop_front();
  int row = 0, column = 0;
  Cell_Position(p, c.symbol - 1, row, column);
  pl::test::click(g_window,
                  {p.x + column * p.cellWidth + p.cellWidth / 2,
                   p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2},
                  c.middle ? kMiddleButton : kLeftButton);
}

}  // namespace

Palette_Clicks::Palette_Clicks()
    : window_(static_cast<unsigned>(inputtest::openDrawingWindow(kWidth, kHeight))) {
  g_window = pl::Window{window_};
  pending().clear();
  setPanelWaitHook(clickNext);
}

Palette_Clicks::~Palette_Clicks() {
  setPanelWaitHook(nullptr);
  pending().clear();
  g_window = pl::kNoWindow;
  inputtest::closeDrawingWindow();
}

void Palette_Clicks::script(const std::vector<Click>& clicks) const {
  pending().assign(clicks.begin(), clicks.end());
}

int Palette_Clicks::left() { return static_cast<int>(pending().size()); }

}  // namespace yv::test
