// Procedures of the toolkit's dialog, graphic-area, icon and widget classes:
// they hand control notifications to the dialog layer, give every dialog the
// same keyboard, draw owner-drawn items through the dialog layer's painters
// and carry a moved modal dialog's saved image along.
#include "gui/toolkit_procs.h"

#include <map>
#include <string>

#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dlg_events.h"
#include "gui/dlg_keyboard.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/gui_cursors.h"
#include "gui/gui_fonts.h"
#include "gui/help.h"
#include "gui/outline_tracker.h"
#include "gui/status_panes.h"
#include "gui/toolbox_buttons.h"
#include "gui/toolkit_icons.h"
#include "gui/toolkit_handles.h"
#include "gui/window_bitmaps.h"
#include "gui/window_proc_common.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/caps.h"
#include "platform/window/resources.h"
#include "platform/window/window.h"
#include "shell/toolbox_services.h"

namespace {

// Control ids of the dialog layer's widgets start here.
constexpr int kFirstWidgetControlId = 10000;
// The repeat timer of a repeating push button.
constexpr std::uintptr_t kRepeatTimer = 1000;
constexpr unsigned kRepeatMs = 100;
constexpr int kListItemExtra = 4;

std::map<std::string, pl::WindowProc>& systemProcs() {
  static std::map<std::string, pl::WindowProc> procs;
  return procs;
}

// The image saved when a modal dialog starts to move, until the move ends.
struct PendingImage {
  GxObject image = 0;
  int x = 0, y = 0, w = 0, h = 0;
};
PendingImage g_pending;

void paintAndValidate(pl::Window w) {
  pl::PaintInfo info = pl::beginPaint(w);
  pl::endPaint(w, info);
}

int indexOf(pl::Window w) { return yv::toolkitWindowIndex(w); }
int rowOf(pl::Window dialog) { return dlgRowOfWindow(indexOf(dialog)); }

Dlg_Draw_Item requestOf(const pl::DrawItem& item) {
  Dlg_Draw_Item r;
  r.controlId = item.controlId;
  r.itemId = item.itemId;
  r.action = item.action;
  r.state = item.state;
  r.control = static_cast<GxHandle>(item.item);
  r.dc = item.dc;
  r.left = item.rect.left;
  r.top = item.rect.top;
  r.right = item.rect.right;
  r.bottom = item.rect.bottom;
  r.itemData = item.itemData;
  return r;
}

// Combo and list items: the focus rectangle for the empty edit part, else
// the dialog layer's painter.
void drawListItem(const pl::DrawItem& item) {
  if (item.itemId == -1) {
    pl::drawFocusRect(item.dc, item.rect);
    return;
  }
  if (item.controlType == pl::odt::comboBox)
    dlgDrawOwnerCombo(requestOf(item));
  else
    dlgDrawStyleList(requestOf(item));
}

// The draw and measure requests of a window's owner-drawn controls.
void drawOwnerButton(const pl::DrawItem& item);
void drawItem(pl::LParam lp) {
  const auto* item = reinterpret_cast<const pl::DrawItem*>(lp);
  if (!item) return;
  if (item->controlType == pl::odt::comboBox || item->controlType == pl::odt::listBox)
    drawListItem(*item);
  else if (item->controlType == pl::odt::button)
    drawOwnerButton(*item);
}

void measureItem(pl::LParam lp) {
  auto* item = reinterpret_cast<pl::MeasureItem*>(lp);
  if (!item) return;
  if (item->controlType == pl::odt::comboBox)
    item->itemHeight = dlgMeasureComboItem();
  else
    item->itemHeight =
        guiTextHeight() + (item->controlType == pl::odt::listBox ? kListItemExtra : 0);
}

// The owner button (or owner menu) whose press was reported and not yet
// released: a press is reported once, whether the button is drawn pressed
// (a slow click) or its click arrives first (a quick one).
GxHandle g_reportedPress = 0;

bool isOwnerMenu(GxHandle button) {
  return pl::classNameOf(yv::toWindow(button)) == "OwnerMenuClass";
}
bool isOwnerDrawnButton(GxHandle button) {
  const std::string cls = pl::classNameOf(yv::toWindow(button));
  return cls == "OwnerButtonClass" || cls == "OwnerMenuClass";
}

void reportPress(GxHandle button, int controlUserId) {
  if (button == g_reportedPress) return;
  g_reportedPress = button;
  if (isOwnerMenu(button))
    dlgLatchOwnerMenuByControl(controlUserId);
  else
    dlgLatchOwnerButtonByControl(controlUserId);
  dlgControlEvent(button, kDlgOwnerPressedCode, 0);
}

// An owner button shows the image whose number is its control value, the
// next number (pressed) while it is latched or pushed; pushing it latches it
// and reports it.
void drawOwnerButton(const pl::DrawItem& item) {
  const GxHandle button = static_cast<GxHandle>(item.item);
  // A bitmap control (the toolbox palette's) shows the button picture it
  // names, pressed while it is pushed.
  if (const int picture = gxBitmapControlPicture(button); picture > 0) {
    if (item.action & (pl::oda::drawEntire | pl::oda::select))
      gxDrawButtonImage(item.dc, picture + ((item.state & pl::ods::selected) ? 1 : 0),
                        item.rect.left, item.rect.top, item.rect.width(), item.rect.height());
    return;
  }
  int image = gxControlValue(item.controlId);
  const bool pushed = (item.state & pl::ods::selected) && (item.state & pl::ods::focus);
  if (dlgOwnerButtonLatched(image)) {
    ++image;
  } else if (pushed) {
    reportPress(button, image);
    ++image;
  }
  if (item.action & (pl::oda::drawEntire | pl::oda::select))
    gxDrawButtonImage(item.dc, image, item.rect.left, item.rect.top, item.rect.width(),
                      item.rect.height());
}

// A control's notification to the dialog layer; an owner button's click is
// its press when the press was not drawn.
void controlNotification(pl::WParam wp, pl::LParam lp, int value) {
  const GxHandle control = static_cast<GxHandle>(lp);
  const int code = static_cast<std::int16_t>(pl::hiWord(wp));
  if (isOwnerDrawnButton(control) && code == 0) {
    if (control != g_reportedPress) reportPress(control, value);
    g_reportedPress = 0;
    return;
  }
  dlgControlEvent(control, code, value);
}

bool movesWindow(pl::LParam lp) {
  const auto* pos = reinterpret_cast<const pl::WindowPosition*>(lp);
  return pos && !(pos->flags & pl::swp::noMove);
}

// Position messages of a modal dialog while the save-under switch is on.
bool carriesSavedImage(pl::Window w) { return dlgSaveUnderMoveState() && dlgIsModal(rowOf(w)); }

pl::LResult controlColour(pl::Window dialog, pl::WParam wp, pl::LParam lp) {
  pl::Window control{static_cast<std::uint32_t>(lp)};
  const int controlId = pl::idOf(control);
  if (controlId < kFirstWidgetControlId)
    return pl::defaultWindowProc(dialog, pl::msg::controlColour, wp, lp);
  const int* colour = dlgControlColourField(rowOf(dialog), gxControlValue(controlId));
  if (!colour || *colour == -1)
    return pl::defaultWindowProc(dialog, pl::msg::controlColour, wp, lp);
  const pl::Hdc dc = static_cast<pl::Hdc>(wp);
  pl::setTextColour(dc, static_cast<pl::Colour>(*colour));
  const std::string kind = pl::classNameOf(control);
  const pl::SysColour face =
      kind == "StaticClass" || kind == "static" ? pl::SysColour::ButtonFace : pl::SysColour::Window;
  pl::setBkColour(dc, pl::getSysColour(face));
  return static_cast<pl::LResult>(pl::getSysColourBrush(face));
}

// Left and Down move back in an arrow group, Up and Right on (buttons); combo
// boxes take only Left and Right.
bool arrowKey(pl::Window w, int key, bool upDownToo) {
  int direction = 0;
  if (key == pl::key::left || (upDownToo && key == pl::key::down)) direction = kDlgBackward;
  if (key == pl::key::right || (upDownToo && key == pl::key::up)) direction = 1;
  if (!direction) return false;
  return dlgArrowFocus(yv::toHandle(w), direction) != kDlgNotInFocusList;
}

void repeatTick(pl::Window button, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  if (!pl::isWindow(button) || !pl::isKeyDown(pl::key::leftButton) ||
      pl::captureWindow() != button) {
    pl::killTimer(button, id);
    return;
  }
  dlgControlEvent(yv::toHandle(button), 0, 0);
}

// Enter and Escape close an open drop-down list (taking or leaving the line
// reached) before they are the dialog's keys.
bool closesDropDown(pl::Window w, std::uint32_t message, pl::WParam wp) {
  const int key = static_cast<int>(wp);
  return message == pl::msg::keyDown && (key == pl::key::enter || key == pl::key::escape) &&
         pl::sendMessage(w, pl::cb::getDroppedState, 0, 0) != 0;
}

}  // namespace

namespace yv {

void setSystemProc(std::string_view widgetClass, pl::WindowProc proc) {
  systemProcs()[std::string(widgetClass)] = proc;
}

pl::LResult handOnToSystem(const char* widgetClass, pl::Window w, std::uint32_t message,
                           pl::WParam wp, pl::LParam lp) {
  auto it = systemProcs().find(widgetClass);
  if (it == systemProcs().end() || !it->second) return pl::defaultWindowProc(w, message, wp, lp);
  return pl::callWindowProc(it->second, w, message, wp, lp);
}

pl::LResult dialogBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (enterAndReportClose(w, message)) return 0;
  switch (message) {
    case pl::msg::activate:
    case pl::msg::paint: paintAndValidate(w); return 0;
    case pl::msg::drawItem: drawItem(lp); return 1;
    case pl::msg::measureItem: measureItem(lp); return 1;
    case pl::msg::positionChanging: {
      if (!carriesSavedImage(w)) break;
      if (movesWindow(lp) && g_pending.image == 0) {
        const auto* pos = reinterpret_cast<const pl::WindowPosition*>(lp);
        PendingImage p{0, pos->x, pos->y, pos->width, pos->height};
        if (pos->flags & pl::swp::noSize) {
          const pl::Rect now = pl::windowRect(w);
          p.w = now.width();
          p.h = now.height();
        }
        p.image = gxSaveUnder(-1, p.x, p.y, p.w, p.h);
        g_pending = p;
      }
      return 0;
    }
    case pl::msg::positionChanged:
      if (!carriesSavedImage(w)) break;
      if (movesWindow(lp)) {
        dlgMoveSavedImage(indexOf(w), g_pending.image, g_pending.x, g_pending.y, g_pending.w,
                          g_pending.h);
        g_pending = PendingImage{};
      }
      return 0;
    case pl::msg::keyDown:
      if (static_cast<int>(wp) == pl::key::f1) {
        gxHelpF1();
        return 0;
      }
      // Escape with the focus on the dialog itself (no control has it).
      if (static_cast<int>(wp) == pl::key::escape) {
        dlgPressCancel(rowOf(w), 1);
        return 0;
      }
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::command: {
      guiSetStatusMode(2);
      tcResetPath();
      const int value = gxControlValue(pl::loWord(wp));
      if (value >= 0) controlNotification(wp, lp, value);
      return 0;
    }
    case pl::msg::controlColour: return controlColour(w, wp, lp);
    case pl::msg::rightDown: dlgPressCancel(rowOf(w), 0); return 0;
    case pl::msg::leftDown: dlgLeftButtonHook(rowOf(w)); return 0;
    case pl::msg::middleDown: dlgMiddleButtonHook(rowOf(w)); return 0;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

pl::LResult graphicAreaProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  enterToolkitWindow(w);
  switch (message) {
    case pl::msg::paint:
      paintAndValidate(w);
      dlgGraphicAreaPaint(indexOf(w));
      return 0;
    case pl::msg::setCursor:
      if (showBusyCursor()) return 1;
      break;
    case pl::msg::controlColour: {
      const pl::Hdc dc = static_cast<pl::Hdc>(wp);
      pl::setBkMode(dc, pl::BkMode::Transparent);
      return static_cast<pl::LResult>(pl::getStockObject(pl::StockObject::LightGrayBrush));
    }
    // The widgets of a bar's dialog row (status line 1's lists and
    // pickers) report to the bar window.
    case pl::msg::drawItem: drawItem(lp); return 1;
    case pl::msg::measureItem: measureItem(lp); return 1;
    case pl::msg::command: {
      const int value = gxControlValue(pl::loWord(wp));
      if (value >= 0) controlNotification(wp, lp, value);
      return 0;
    }
    case pl::msg::mouseMove:
    case pl::msg::leftDown:
    case pl::msg::leftUp:
      dlgGraphicAreaMouse(indexOf(w), message, pl::loWord(static_cast<std::uintptr_t>(lp)),
                          pl::hiWord(static_cast<std::uintptr_t>(lp)));
      return 0;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

// The icon resource whose number is the icon's id, centred in the window.
pl::LResult iconProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (message == pl::msg::setCursor && showBusyCursor()) return 1;
  if (message != pl::msg::paint) return pl::defaultWindowProc(w, message, wp, lp);
  pl::PaintInfo info = pl::beginPaint(w);
  const int number = dlgIconId(toHandle(w)) & 0xFFFF;
  if (pl::SurfacePtr icon = pl::loadBitmap(iconResourceName(number))) {
    const pl::Rect client = pl::clientRect(w);
    const int x = (client.width() - icon->width()) / 2;
    const int y = (client.height() - icon->height()) / 2;
    pl::Hbitmap b = pl::bitmapFromSurface(icon);
    pl::Hdc memory = pl::createCompatibleDc(info.dc);
    pl::Hgdiobj old = pl::selectObject(memory, b);
    pl::bitBlt(info.dc, x, y, icon->width(), icon->height(), memory, 0, 0, pl::rop3::SrcCopy);
    pl::selectObject(memory, old);
    pl::deleteDc(memory);
    pl::deleteObject(b);
  }
  pl::endPaint(w, info);
  return 0;
}

pl::LResult editBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (auto taken = sharedWidgetMessage(w, message, wp)) return *taken;
  // Tab and Enter were the dialog's keys: their characters are not typed.
  if (message == pl::msg::character &&
      (static_cast<int>(wp) == pl::key::tab || static_cast<int>(wp) == pl::key::enter))
    return 0;
  return handOnToSystem("EditBoxClass", w, message, wp, lp);
}

pl::LResult listBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (auto taken = sharedWidgetMessage(w, message, wp)) return *taken;
  switch (message) {
    case pl::msg::command: {
      const int value = gxControlValue(pl::loWord(wp));
      if (value < 0) break;
      guiSetStatusMode(2);
      dlgControlEvent(static_cast<GxHandle>(lp), static_cast<std::int16_t>(pl::hiWord(wp)), 0);
      return 0;
    }
    case pl::msg::leftDouble:
      handOnToSystem("ListBoxClass", w, message, wp, lp);
      dlgEnterKey(toHandle(w));
      return 0;
    default: break;
  }
  return handOnToSystem("ListBoxClass", w, message, wp, lp);
}

pl::LResult staticProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  return handOnToSystem("StaticClass", w, message, wp, lp);
}

pl::LResult comboBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (closesDropDown(w, message, wp)) return handOnToSystem("ComboBoxClass", w, message, wp, lp);
  if (auto taken = sharedWidgetMessage(w, message, wp)) return *taken;
  switch (message) {
    case pl::msg::keyDown:
      if (arrowKey(w, static_cast<int>(wp), false)) return 0;
      break;
    case pl::msg::drawItem:
      if (const auto* item = reinterpret_cast<const pl::DrawItem*>(lp)) drawListItem(*item);
      return 1;
    case pl::msg::measureItem:
      if (auto* item = reinterpret_cast<pl::MeasureItem*>(lp))
        item->itemHeight = dlgMeasureComboItem();
      return 1;
    case pl::msg::mouseWheel:
      if (pl::focusWindow() != w) return 0;
      break;
    default: break;
  }
  return handOnToSystem("ComboBoxClass", w, message, wp, lp);
}

namespace {

// Push buttons, owner buttons and owner menus: the dialog keys, the arrow
// groups, mnemonics for Alt and for other keys, the repeating button.
pl::LResult buttonProc(const char* cls, pl::Window w, std::uint32_t message, pl::WParam wp,
                       pl::LParam lp) {
  if (auto taken = sharedWidgetMessage(w, message, wp)) return *taken;
  switch (message) {
    case pl::msg::keyDown: {
      // Any other key than Space may be a mnemonic without Alt.
      const int key = static_cast<int>(wp);
      if (arrowKey(w, key, true)) return 0;
      if (key != pl::key::space && dlgMnemonic(dlgCurrentRow(), toHandle(w), key) != 0) return 0;
      break;
    }
    case pl::msg::leftDown:
      if (dlgButtonValueOfHandle(toHandle(w)) > 0)
        pl::setTimer(w, kRepeatTimer, kRepeatMs, repeatTick);
      break;
    default: break;
  }
  return handOnToSystem(cls, w, message, wp, lp);
}

}  // namespace

pl::LResult pushButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  return buttonProc("PushButtonClass", w, message, wp, lp);
}

pl::LResult ownerButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (message == pl::msg::leftDouble) return 0;
  return buttonProc("OwnerButtonClass", w, message, wp, lp);
}

pl::LResult ownerMenuProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (message == pl::msg::leftDouble) return 0;
  if (message == pl::msg::measureItem) {
    if (auto* item = reinterpret_cast<pl::MeasureItem*>(lp)) item->itemHeight = guiTextHeight();
    return 1;
  }
  return buttonProc("OwnerMenuClass", w, message, wp, lp);
}

// A palette button is dragged by its outline and dropped where the outline
// is let go; the toolbox layer takes the drop.
pl::LResult bitmapButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  Gx_Rect r;
  switch (message) {
    case pl::msg::mouseMove:
      gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
      break;
    case pl::msg::leftDown:
      gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
      dlgControlEvent(toHandle(w), 0, 0);
      break;
    case pl::msg::leftUp:
      if (gxOutlineDragging()) {
        gxTrackOutline(r, toHandle(w), message, static_cast<std::uintptr_t>(lp));
        tbDropButton(toHandle(w), r.left, r.top, r.right, r.bottom);
      }
      break;
    default: break;
  }
  return handOnToSystem("BitmapClass", w, message, wp, lp);
}

}  // namespace yv
