// Registration of the toolkit's window classes.
#include "gui/window_classes.h"

#include <string>

#include "graphics/window_messages.h"
#include "gui/main_window_proc.h"
#include "gui/toolkit_procs.h"
#include "gui/toolkit_resources.h"
#include "platform/controls/controls.h"
#include "platform/gdi/caps.h"
#include "platform/window/window.h"

const char* const gxClassNames[kToolkitClassCount] = {
    "Main",         "DialogBoxClass",  "yv2dwindow",       "ToolBoxClass",   "StatusBoxClass",
    "IconClass",    "ImageClass",      "ListBoxClass",     "StaticClass",    "ComboBoxClass",
    "EditBoxClass", "PushButtonClass", "OwnerButtonClass", "OwnerMenuClass", "ToolBoxButtonClass",
    "BitmapClass",  "GWindowClass"};

namespace {

// Close-down unregisters in registration order but for the last two, which
// go the other way round (GWindowClass before BitmapClass).
constexpr int kCloseDownOrder[kToolkitClassCount] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                     9, 10, 11, 12, 13, 14, 16, 15};

enum class Background { Window, ButtonFace };

struct OwnClass {
  const char* name;
  pl::WindowProc proc;
  unsigned style;
  Background background;
};

const OwnClass kOwnClasses[] = {
    {"Main", gxMainWndProc, pl::cs::ownDC | pl::cs::byteAlignWindow, Background::Window},
    {"DialogBoxClass", yv::dialogBoxProc,
     pl::cs::ownDC | pl::cs::saveBits | pl::cs::byteAlignWindow, Background::ButtonFace},
    {"yv2dwindow", yv2dwindow_proc,
     pl::cs::ownDC | pl::cs::byteAlignWindow | pl::cs::horizontalRedraw | pl::cs::verticalRedraw,
     Background::Window},
    {"ToolBoxClass", yv::toolboxProc, pl::cs::ownDC | pl::cs::doubleClicks, Background::ButtonFace},
    {"StatusBoxClass", yv::statusBoxProc, pl::cs::ownDC | pl::cs::doubleClicks,
     Background::ButtonFace},
    {"IconClass", yv::iconProc, pl::cs::classDC, Background::Window},
    {"ImageClass", pl::defaultWindowProc, pl::cs::classDC, Background::Window},
};

struct WidgetClass {
  const char* name;
  const char* systemClass;
  pl::WindowProc proc;
  unsigned extraStyle;
};

const WidgetClass kWidgetClasses[] = {
    {"ListBoxClass", "listbox", yv::listBoxProc, pl::cs::doubleClicks},
    {"StaticClass", "static", yv::staticProc, 0},
    {"ComboBoxClass", "combobox", yv::comboBoxProc, 0},
    {"EditBoxClass", "edit", yv::editBoxProc, 0},
    {"PushButtonClass", "button", yv::pushButtonProc, 0},
    {"OwnerButtonClass", "button", yv::ownerButtonProc, 0},
    {"OwnerMenuClass", "button", yv::ownerMenuProc, 0},
    {"ToolBoxButtonClass", "button", yv::toolboxButtonProc, 0},
    {"BitmapClass", "button", yv::bitmapButtonProc, 0},
};

void registerOwn(const OwnClass& c) {
  pl::WindowClass wc;
  wc.name = c.name;
  wc.proc = c.proc;
  wc.style = c.style;
  wc.background = pl::getSysColour(c.background == Background::Window ? pl::SysColour::Window
                                                                      : pl::SysColour::ButtonFace);
  wc.cursor = pl::standardCursor(pl::CursorKind::arrow);
  pl::registerClass(wc);
}

// A class made from a system class keeps its settings and takes our
// procedure; the procedure hands on what it does not handle. Without the
// system class there is nothing to build on and the class stays absent.
void registerWidget(const WidgetClass& c) {
  std::optional<pl::WindowClass> system = pl::classInfo(c.systemClass);
  if (!system) return;
  yv::setSystemProc(c.name, system->proc);
  pl::WindowClass wc = *system;
  wc.name = c.name;
  wc.proc = c.proc;
  wc.style |= c.extraStyle;
  wc.menuName.clear();
  pl::registerClass(wc);
}

}  // namespace

void gxRegisterClasses() {
  // The widget classes are made from the system's control classes: those
  // must exist first (a second registration of them does nothing).
  pl::registerControlClasses();
  // Registration order: Main, DialogBoxClass, yv2dwindow, ToolBoxClass,
  // StatusBoxClass, IconClass, ImageClass, the nine widget classes, GWindowClass.
  for (const OwnClass& c : kOwnClasses) registerOwn(c);
  for (const WidgetClass& c : kWidgetClasses) registerWidget(c);
  registerOwn({"GWindowClass", yv::graphicAreaProc,
               pl::cs::ownDC | pl::cs::byteAlignWindow | pl::cs::doubleClicks,
               Background::ButtonFace});
  yv::loadToolkitResources();
}

void gxFreeClasses() {
  for (int i : kCloseDownOrder) pl::unregisterClass(gxClassNames[i]);
  yv::freeToolkitResources();
}
