// Start and end of the toolbox layer, the run of a pressed button, the
// flyouts of sub-buttons, button help, the caption strip and palette drops.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/main_window.h"
#include "gui/status_panes.h"
#include "gui/toolbox_button_windows.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_routing.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_file_parts.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"

namespace {

constexpr int kHelpLimit = 256;
constexpr const char* kButtonStep = "--button";
constexpr int kFirstRepeatId = 4484;
constexpr int kLastRepeatId = 4546;
constexpr int kRepeatClass = 2;
constexpr int kCaptionLeft = 20;
constexpr int kCaptionRoom = 8;
constexpr int kDropTitlePrompt = 2713;
constexpr int kToolboxBackground = 251;

constexpr const char* kGroupCaptions[kToolGroupCount] = {
    "File",          "Edit",          "Points",     "Lines", "Curves",  "Circles",
    "Surfaces",      "Symbols",       "Dimensions", "View",  "Options", "Macro Commands",
    "Macro Symbols", "Kirn Commands", "Settings",   "Draw",  "Inquire", "Help",
};

struct Dispatch_State {
  int codes[kPathCodes] = {};
  int next = 0;
  std::string texts[kPathCodes];
};
Dispatch_State g_dispatch;

struct Open_Flyout {
  int toolbox = -1;
  int button = -1;
  int count = 0;
  int popup = 0;  // window-table index of the popup, 0 none
};
Open_Flyout g_flyout;

std::set<int>& notedFloating() {
  static std::set<int> indexes;
  return indexes;
}

// The help text of a menu command: its status-line text.
std::string statusText(int menuId) {
  for (const yv::Menu_Catalogue_Row& r : yv::menuCatalogueRows()) {
    if (r.kind == yv::Menu_Row_Kind::item && r.id == menuId && r.status) return r.status;
  }
  return std::string();
}

// The button (top level or flyout sub-button) of a window.
const ToolboxButton* buttonOfWindow(GxHandle window, bool& inFlyout) {
  inFlyout = false;
  if (!window) return nullptr;
  for (const Toolbox& t : Toolbox_Model.toolboxes) {
    if (!t.in_use) continue;
    for (const ToolboxButton& b : t.buttons)
      if (b.window == window) return &b;
  }
  for (const Toolbox& t : Toolbox_Model.toolboxes) {
    if (!t.in_use) continue;
    for (const ToolboxButton& b : t.buttons)
      for (const ToolboxButton& s : b.flyout)
        if (s.flyout_window == window) {
          inFlyout = true;
          return &s;
        }
  }
  return nullptr;
}

// A menu label as a name: without its "&" marks and its key text.
std::string labelName(const char* label) {
  std::string name;
  for (const char* c = label; c && *c && *c != '\t'; ++c)
    if (*c != '&') name += *c;
  return name;
}

// The menu path of a menu command: its menus' labels and its own, joined
// by " > ".
std::string menuPathOf(int menuId) {
  std::vector<std::string> path;
  for (const yv::Menu_Catalogue_Row& r : yv::menuCatalogueRows()) {
    path.resize(static_cast<std::size_t>(std::max(r.depth, 0)));
    path.push_back(labelName(r.label));
    if (r.kind != yv::Menu_Row_Kind::item || r.id != menuId) continue;
    std::string name;
    for (const std::string& part : path) name += (name.empty() ? "" : " > ") + part;
    return name;
  }
  return std::string();
}

std::string helpOf(int command) {
  if (command >= kToolCommandCount) {
    const int n = command - kToolCommandCount;
    return n < Toolbox_Model.userCount ? Toolbox_Model.users[static_cast<std::size_t>(n)].tooltip
                                       : std::string();
  }
  if (command < 0) command = kSnapCommand;
  return Toolbox_Model.commands[static_cast<std::size_t>(command)].help_text;
}

}  // namespace

void tbInit() {
  auto& m = Toolbox_Model;
  tbMakeCommandTable();
  for (ToolCommand& c : m.commands) {
    c.help_text = statusText(c.menu_id);
    if (c.help_text.size() > kHelpLimit) c.help_text.resize(kHelpLimit);
  }
  m.groupCaptions.assign(std::begin(kGroupCaptions), std::end(kGroupCaptions));
  for (std::string& t : g_dispatch.texts) t = kButtonStep;
  m.live = true;
  m.written = false;
}

void tbCloseDown() {
  auto& m = Toolbox_Model;
  // A close-down that did not write the file yet writes it now, so the
  // toolboxes survive every way out of the program.
  if (m.live && !m.written) tbWriteFile();
  for (std::string& t : g_dispatch.texts) t.clear();
  tbFreeAll();
  m.live = false;
}

void tbFreeMemory() { tbFreeAll(); }

int tbNextCode() {
  if (g_dispatch.next < 0 || g_dispatch.next >= kPathCodes) return 0;
  return g_dispatch.codes[g_dispatch.next++];
}

int tbDispatch(int (*reader)()) {
  bool inFlyout = false;
  const ToolboxButton* b = buttonOfWindow(static_cast<GxHandle>(reader ? reader() : 0), inFlyout);
  if (!b) return 0;
  const int command = b->command < 0 ? kSnapCommand : b->command;
  if (inFlyout) tbCloseFlyout();
  Toolbox_Handler handler = nullptr;
  std::string name;
  if (command >= kToolCommandCount) {
    const int n = command - kToolCommandCount;
    if (n >= Toolbox_Model.userCount) return 0;
    const UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(n)];
    if (u.kind == 0) return 0;
    std::copy(u.path.begin(), u.path.end(), g_dispatch.codes);
    handler = u.handler;
    name = u.file;
  } else {
    const ToolCommand& c = Toolbox_Model.commands[static_cast<std::size_t>(command)];
    std::copy(c.path.begin(), c.path.end(), g_dispatch.codes);
    handler = c.handler;
    name = c.name;
  }
  g_dispatch.texts[0] = name.substr(0, kPathTextLength - 1);
  for (int k = 1; k < kPathCodes; ++k) g_dispatch.texts[k] = kButtonStep;
  tcSetToolboxPath(g_dispatch.codes, g_dispatch.texts, kPathCodes);
  gxSetFocus(kMainWindowIndex);
  g_dispatch.next = 0;
  if (handler) handler(tbNextCode);
  return 0;
}

int tbCommandClass(int id) {
  return id >= kFirstRepeatId && id <= kLastRepeatId ? kRepeatClass : 0;
}

bool tbIsFloatingWindow(int index) {
  const int t = tbFindByWindow(index);
  if (t >= 0) return Toolbox_Model.toolboxes[static_cast<std::size_t>(t)].floating != 0;
  return notedFloating().count(index) != 0;
}

void yv::noteFloatingToolbox(int index, bool floating) {
  if (floating)
    notedFloating().insert(index);
  else
    notedFloating().erase(index);
}

void tbPaintCaption(int index, int left, int right) {
  if (tbLocked()) return;
  const int t = tbFindByWindow(index);
  if (t < 0) return;
  const Toolbox& box = Toolbox_Model.toolboxes[static_cast<std::size_t>(t)];
  std::string title = box.title.value_or(std::string());
  while (!title.empty() && gxCaptionTextWidth(title.c_str()) > right - left - kCaptionRoom)
    title.pop_back();
  if (!title.empty()) gxDrawCaptionText(index, kCaptionLeft, tbCaptionHeight(), title.c_str());
}

void tbShowButtonHelp(unsigned buttonWindow) {
  bool inFlyout = false;
  const ToolboxButton* b = buttonOfWindow(buttonWindow, inFlyout);
  if (!b) return;
  set_statusline_text(helpOf(b->command).c_str());
}

std::string tbButtonTipText(unsigned buttonWindow) {
  bool inFlyout = false;
  const ToolboxButton* b = buttonOfWindow(buttonWindow, inFlyout);
  if (!b) return std::string();
  if (b->command >= kToolCommandCount) return helpOf(b->command);
  const int command = b->command < 0 ? kSnapCommand : b->command;
  const std::string path =
      menuPathOf(Toolbox_Model.commands[static_cast<std::size_t>(command)].menu_id);
  return path.empty() ? helpOf(command) : path;
}

// ---- flyouts

bool tbHasFlyout(GxHandle buttonWindow) {
  bool inFlyout = false;
  const ToolboxButton* b = buttonOfWindow(buttonWindow, inFlyout);
  return b && !inFlyout && b->flyout_count > 0;
}

bool tbIsButtonWindow(GxHandle window) {
  bool inFlyout = false;
  return buttonOfWindow(window, inFlyout) != nullptr;
}

bool tbIsFlyoutButton(GxHandle window) {
  bool inFlyout = false;
  return buttonOfWindow(window, inFlyout) != nullptr && inFlyout;
}

void tbOpenFlyout(GxHandle buttonWindow, int x, int y) {
  for (std::size_t i = 0; i < Toolbox_Model.toolboxes.size(); ++i) {
    Toolbox& t = Toolbox_Model.toolboxes[i];
    if (!t.in_use) continue;
    for (std::size_t j = 0; j < t.buttons.size(); ++j) {
      ToolboxButton& b = t.buttons[j];
      if (b.window != buttonWindow || b.flyout_count <= 0) continue;
      tbCloseFlyout();
      const int popup =
          gxCreateToolbox(kMainWindowIndex, x, y, b.flyout_width, b.flyout_height,
                          kToolboxBackground, kStylePopup | kStyleBorder, nullptr, nullptr);
      if (popup <= 0) return;
      int w = 0, h = 0;
      tbCellSize(w, h);
      for (int k = 0; k < b.flyout_count; ++k) {
        ToolboxButton& s = b.flyout[static_cast<std::size_t>(k)];
        int bw = 0, bh = 0;
        const int id =
            s.command >= kToolCommandCount
                ? Toolbox_Model.users[static_cast<std::size_t>(s.command - kToolCommandCount)]
                      .identifier
                : Toolbox_Model.commands[static_cast<std::size_t>(std::max(s.command, 0))]
                      .identifier;
        s.flyout_window = gxCreateToolboxButton(popup, 0, id, s.command, k * w, 0, bw, bh);
      }
      b.flyout_popup = gxWindowHandle(popup);
      g_flyout = {static_cast<int>(i), static_cast<int>(j), b.flyout_count, popup};
      gxCapture(popup);
      gxSetShowNoActivate(1);
      gxShowWindow(popup);
      gxSetShowNoActivate(0);
      return;
    }
  }
}

void tbCloseFlyout() {
  if (g_flyout.popup <= 0) return;
  const Open_Flyout f = g_flyout;
  g_flyout = Open_Flyout{};
  gxDestroyWindow(f.popup);
  gxReleaseCapture();
  if (Toolbox* t = yv::toolboxInUse(f.toolbox)) {
    if (f.button >= 0 && f.button < static_cast<int>(t->buttons.size())) {
      ToolboxButton& b = t->buttons[static_cast<std::size_t>(f.button)];
      b.flyout_popup = 0;
      for (ToolboxButton& s : b.flyout) s.flyout_window = 0;
    }
  }
}

// ---- palette drops

void tbDropButton(unsigned picture, int left, int top, int right, int bottom) {
  yv::ToolboxDrop& d = yv::lastToolboxDrop();
  d = {picture, left, top, right, bottom, d.count + 1};
  // A button let go over the palette itself goes nowhere.
  if (const int palette = yv::paletteWindow();
      palette > 0 && gxRectsMeet(palette, left, top, right, bottom))
    return;
  // The dragged control stands for command index + 1: its own id, or for a
  // dialog's control the id the dialog gave it.
  int id = gxControlIdOf(picture);
  if (const int given = gxControlValue(id); given >= 0) id = given;
  const int command = id - 1;
  if (command < 0 || command >= kToolCommandCount + Toolbox_Model.userCount) return;
  for (std::size_t i = 0; i < Toolbox_Model.toolboxes.size(); ++i) {
    const Toolbox& t = Toolbox_Model.toolboxes[i];
    if (!t.in_use || !t.floating || !t.active || t.window <= 0) continue;
    if (!gxRectsMeet(t.window, left, top, right, bottom)) continue;
    int l = 0, tp = 0, r = 0, b = 0;
    gxScreenRect(t.window, l, tp, r, b);
    tbAddButtonAt(static_cast<int>(i), nullptr, left - l, top - tp - tbCaptionHeight(), command);
    gxBringToTop(t.window);
    return;
  }
  std::string title;
  if (!yv::askToolboxTitle(kDropTitlePrompt, static_cast<int>(Toolbox_Model.toolboxes.size()),
                           title))
    return;
  const int t = tbNewToolbox(title.c_str(), left, top, 1);
  tbAddButtonAt(t, nullptr, 0, 0, command);
  tbShowToolbox(t, 1);
}

yv::ToolboxDrop& yv::lastToolboxDrop() {
  static ToolboxDrop drop;
  return drop;
}

void yv::resetToolboxModel() {
  tbCloseFlyout();
  tbFreeAll();
  Toolbox_Model = Toolbox_Model_Record{};
  g_dispatch = Dispatch_State{};
  notedFloating().clear();
}
YV_ENGINE_RESET_HOOK(yv::resetToolboxModel);
