/*
 * Keeps one tooltip window, made when the first button is added and shared by the later ones.
 * Buttons are added to it, their mouse messages are relayed to it, and they are taken out again;
 * without a tooltip window, relaying and removing do nothing.
 */
#include "gui/toolbox_tips.h"

#include "base/engine_reset.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/controls/controls.h"
#include "platform/controls/tooltip.h"

namespace {

pl::Window g_tips = pl::kNoWindow;

pl::Window tips(pl::Window forButton) {
  // The window is asked for, not just the handle, since the tooltip can be destroyed along with
  // its parent; a new one is then made.
  if (pl::isWindow(g_tips)) return g_tips;
  pl::registerControlClasses();
  pl::CreateParams p;
  p.className = pl::controlClass::tooltip;
  p.style = pl::ws::popup;
  p.exStyle = pl::wsx::topMost;
  p.parent = hwndMain ? yv::toWindow(hwndMain) : pl::topLevelOf(forButton);
  p.width = p.height = 10;
  g_tips = pl::createWindow(p);
  return g_tips;
}

void resetButtonTips() {
  if (pl::isWindow(g_tips)) pl::destroyWindow(g_tips);
  g_tips = pl::kNoWindow;
}
YV_ENGINE_RESET_HOOK(resetButtonTips);

}  // namespace

namespace yv {

void addButtonTip(pl::Window button) {
  pl::ToolInfo tool;
  tool.window = button;
  tool.rect = pl::clientRect(button);
  pl::sendMessage(tips(button), pl::ttm::addTool, 0, reinterpret_cast<pl::LParam>(&tool));
}

void removeButtonTip(pl::Window button) {
  if (!pl::isWindow(g_tips)) return;
  pl::ToolInfo tool;
  // The window alone names the tool, with the other fields left as addButtonTip leaves them, apart
  // from the rectangle.
  tool.window = button;
  pl::sendMessage(g_tips, pl::ttm::delTool, 0, reinterpret_cast<pl::LParam>(&tool));
}

void relayButtonTip(pl::Window button, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (!pl::isWindow(g_tips)) return;
  // The tooltip expects a whole queue message, so the time and the pointer's screen position are
  // filled in afresh.
  const pl::Message m{button, message, wp, lp, pl::tickCount(), pl::cursorPosition(), 0};
  pl::sendMessage(g_tips, pl::ttm::relayEvent, 0, reinterpret_cast<pl::LParam>(&m));
}

pl::Window buttonTipWindow() { return pl::isWindow(g_tips) ? g_tips : pl::kNoWindow; }

}  // namespace yv
