#include "bridge/dialog_items.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/window/window.h"

namespace {
constexpr std::size_t kItemTextLimit = 255;

pl::Window itemOf(pl::Window dialog, int item) { return pl::childWithId(dialog, item); }
}  // namespace

void clearItemText(pl::Window dialog, int item) { pl::setWindowText(itemOf(dialog, item), ""); }
void enableItem(pl::Window dialog, int item) { pl::enableWindow(itemOf(dialog, item), true); }
void disableItem(pl::Window dialog, int item) { pl::enableWindow(itemOf(dialog, item), false); }
void showItem(pl::Window dialog, int item) { pl::showWindow(itemOf(dialog, item), pl::sw::show); }
void hideItem(pl::Window dialog, int item) { pl::showWindow(itemOf(dialog, item), pl::sw::hide); }

bool getItemReal(pl::Window dialog, int item, double& value) {
  std::string text = pl::windowText(itemOf(dialog, item));
  if (text.size() > kItemTextLimit) text.resize(kItemTextLimit);
  double number = 0;
  if (std::sscanf(text.c_str(), "%lf", &number) != 1) return false;
  value = number;
  return true;
}

bool getItemInt(pl::Window dialog, int item, int& value) {
  double number = 0;
  if (!getItemReal(dialog, item, number)) return false;
  value = static_cast<int>(std::trunc(number));
  return true;
}

void centreOnParent(pl::Window window) {
  pl::Window parent = pl::parentOf(window);
  const bool child = parent != pl::kNoWindow;
  if (!child) parent = pl::ownerOf(window);
  if (parent == pl::kNoWindow) return;
  const pl::Rect outer = pl::windowRect(window);
  pl::Rect area = child ? pl::clientRect(parent) : pl::windowRect(parent);
  const int x = area.left + (area.width() - outer.width()) / 2;
  const int y = area.top + (area.bottom - area.top - (outer.bottom - outer.top)) / 2;
  pl::moveWindow(window, x, y, outer.width(), outer.bottom - outer.top, false);
}

void deviceToLogical(pl::Hdc /*dc*/, pl::Point& /*point*/) {}
