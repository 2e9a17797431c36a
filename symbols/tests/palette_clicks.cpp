/*
 * Passes each call on to a 640 by 480 panel window it owns, turning symbol picks into cell clicks
 * in the order given.
 */
#include "symbols/tests/palette_clicks.h"

#include "graphics/tests/panel_clicks.h"

namespace yv::test {

namespace {
constexpr int kWidth = 640, kHeight = 480;
}  // namespace

Palette_Clicks::Palette_Clicks() : clicks_(std::make_unique<Panel_Clicks>(kWidth, kHeight)) {}

// Defaulted here because deleting the window needs its complete type.
Palette_Clicks::~Palette_Clicks() = default;

bool Palette_Clicks::open() const { return clicks_->open(); }

void Palette_Clicks::script(const std::vector<Click>& clicks) const {
  std::vector<Panel_Clicks::Click> cells;
  for (const Click& c : clicks) cells.push_back({c.symbol, c.middle});
  clicks_->script(cells);
}

int Palette_Clicks::left() { return Panel_Clicks::left(); }

}  // namespace yv::test
