// Toolbox windows on the screen: buttons on a grid of equal cells, inserting
// a button where it is dropped, showing, hiding, locking and resizing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/settings.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "console/messages.h"
#include "graphics/startup_hooks.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/toolbox_button_windows.h"
#include "gui/toolbox_enable_hold.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_services.h"
#include "shell/toolbox_visibility.h"

namespace {

constexpr int kFloatingBorder = 4;
constexpr int kCaptionStrip = 10;
constexpr int kGridLimit = 120;  // cells per row and per column
constexpr int kToolboxBackground = 251;
constexpr int kClosedMessage = 2578;
// Has to equal kCaptionStrip: tbLockUnlock moves the buttons by this step, while cellPlace and
// tbResize work with the strip from tbCaptionHeight.
constexpr int kLockStep = 10;
constexpr const char* kLockSection = "miscellaneous";
constexpr const char* kLockKey = "ToolboxesLocked";
constexpr int kDockSlack = 6;  // a docked bar is this much longer than its buttons
constexpr int kDockInset = 2;  // the first docked button's distance from the bar's start

// The sum of both sides, so cellPlace uses half of it in front of the first cell. A docked bar has
// none.
int border(const Toolbox& t) { return t.floating ? kFloatingBorder : 0; }

int identifierOf(int command) {
  // Commands from kToolCommandCount on stand for user buttons: kToolCommandCount + 2 is user
  // button 2. A number past userCount gives identifier 0, and a negative command stands for
  // kSnapCommand.
  if (command >= kToolCommandCount) {
    const int n = command - kToolCommandCount;
    return n < Toolbox_Model.userCount ? Toolbox_Model.users[static_cast<std::size_t>(n)].identifier
                                       : 0;
  }
  return Toolbox_Model.commands[static_cast<std::size_t>(command < 0 ? kSnapCommand : command)]
      .identifier;
}

void cellPlace(const Toolbox& t, int column, int row, int& x, int& y) {
  int w = 0, h = 0;
  tbCellSize(w, h);
  // With cells of 21 in an unlocked floating toolbox, column 2 starts at 2 + 42 = 44 and row 1 at
  // 2 + 21 + 10 = 33.
  x = border(t) / 2 + column * w;
  y = border(t) / 2 + row * h + tbCaptionHeight();
}

bool cellAllowed(int column, int row) {
  const bool ok = column >= 0 && row >= 0 && column < kGridLimit && row < kGridLimit;
  if (!ok) ctracePrintf("toolbox: button at cell %d,%d refused\n", column, row);
  return ok;
}

void grow(Toolbox& t, int column, int row) {
  // Only ever enlarges the grid; tbResize takes the window's size from these two numbers.
  t.columns = std::max(t.columns, column + 1);
  t.rows = std::max(t.rows, row + 1);
}

ToolboxButton makeButton(int toolbox, Toolbox& t, int command, int column, int row) {
  ToolboxButton b;
  b.toolbox = toolbox;
  b.command = command;
  b.column = column;
  b.row = row;
  tbCellSize(b.width, b.height);
  // In a toolbox without a window the button is only recorded, and placeButton later passes over
  // it.
  if (t.window > 0) {
    int x = 0, y = 0, w = 0, h = 0;
    cellPlace(t, column, row, x, y);
    b.window = gxCreateToolboxButton(t.window, 0, identifierOf(command), command, x, y, w, h);
  }
  return b;
}

void placeButton(const Toolbox& t, const ToolboxButton& b) {
  if (!b.window) return;
  int x = 0, y = 0;
  cellPlace(t, b.column, b.row, x, y);
  gxPlaceChild(b.window, x, y, b.width, b.height);
}

// A floating, active toolbox in use shows while toolboxes are on.
bool showable(const Toolbox& t) { return t.in_use && t.floating && t.active; }

}  // namespace

void tbCellSize(int& w, int& h) {
  gxBitmapSize(kFirstButtonId, w, h);
  // The fallback also keeps both sizes above zero, which the divisions in tbAddButtonAt and
  // tbAddButtons rely on.
  if (w <= 0 || h <= 0) w = h = 21;
}

int tbButtonCellWidth() {
  int w = 0, h = 0;
  tbCellSize(w, h);
  return w + 2;
}

int tbLocked() { return Display_Startup.toolboxesLocked != 0 ? 1 : 0; }

// The strip exists only while the toolboxes are unlocked, so every position and height computed
// from it depends on the lock.
int tbCaptionHeight() { return tbLocked() ? 0 : kCaptionStrip; }

// Returns the toolbox's index, which is its handle everywhere else. The first slot that is neither
// in use nor owns a window is reused. Adding a slot can move the others, so a Toolbox pointer must
// not be kept across this call.
int tbNewToolbox(const char* title, int x, int y, int mode) {
  tbMakeCommandTable();
  auto& boxes = Toolbox_Model.toolboxes;
  std::size_t i = 0;
  while (i < boxes.size() && (boxes[i].in_use || boxes[i].window > 0)) ++i;
  if (i == boxes.size()) boxes.emplace_back();
  Toolbox& t = boxes[i];
  t = Toolbox{};
  t.in_use = 1;
  // Mode 0 gives a floating toolbox that is not active, mode 2 an active one that does not float,
  // and any other mode a floating, active one.
  t.floating = mode == 2 ? 0 : 1;
  t.active = mode == 2 ? 1 : (mode != 0 ? 1 : 0);
  t.x = x;
  t.y = y;
  if (title && *title) t.title = std::string(title);
  // Created with size 1 by 1; tbResize gives it its real size when buttons are added.
  const int w = gxCreateToolbox(kMainWindowIndex, x, y, 1, 1, kToolboxBackground,
                                kStylePopup | kStyleBorder, nullptr, nullptr);
  t.window = w > 0 ? w : 0;
  return static_cast<int>(i);
}

void tbResize(int toolbox, int /*w*/, int /*h*/) {
  trcPrintf("Resize toolbox\n");
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || t->window <= 0) return;
  int cw = 0, ch = 0, bw = 0, bh = 0;
  tbCellSize(cw, ch);
  gxThinBorder(bw, bh);
  // The size follows from the grid alone; the passed width and height are ignored. Three cells of
  // 21 in one row, floating and unlocked with a thin border of 1, give 63 + 4 + 2 = 69 by 21 + 4 +
  // 10 + 2 = 37.
  const int width = cw * t->columns + border(*t) + 2 * bw;
  const int height = ch * t->rows + border(*t) + tbCaptionHeight() + 2 * bh;
  int x = 0, y = 0;
  gxWindowPosition(t->window, x, y);
  gxMoveWindow(t->window, x, y, width, height);
}

void tbAddButtonAt(int toolbox, const char* name, int x, int y, int command) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t) return;
  if (command < 0) command = tbFindCommand(name ? name : "");
  int w = 0, h = 0;
  tbCellSize(w, h);
  // Adding half a cell rounds to the nearest one: x = 30 with a width of 21 gives 40 / 21 = column
  // 1.
  const int c = (x + w / 2) / w, r = (y + h / 2) / h;
  // The sums are tested as well because integer division rounds towards zero: a sum of -5 would
  // otherwise pass as cell 0.
  if (x + w / 2 < 0 || y + h / 2 < 0 || !cellAllowed(c, r)) return;
  // The larger offset from the cell's corner decides which way the others give way. Dropped at
  // 30,2 the button is 9 off in x and 2 off in y, so the row is shifted.
  const bool horizontal = std::abs(y - h * r) < std::abs(x - w * c);
  const bool inside = c + 1 <= t->columns && r + 1 <= t->rows;
  const bool occupied =
      std::any_of(t->buttons.begin(), t->buttons.end(),
                  [&](const ToolboxButton& b) { return b.column == c && b.row == r; });
  if (t->button_count > 0 && inside && occupied) {
    // Make room: the buttons from the cell on move one step along the row
    // (or down the column); a move past the grid's limit is refused.
    for (const ToolboxButton& b : t->buttons) {
      // The whole move is checked before anything changes, so a refusal leaves the toolbox as it
      // was.
      const bool moves = horizontal ? (b.row == r && b.column >= c) : (b.column == c && b.row >= r);
      if (moves &&
          !cellAllowed(horizontal ? b.column + 1 : b.column, horizontal ? b.row : b.row + 1))
        return;
    }
    for (ToolboxButton& b : t->buttons) {
      if (horizontal && b.row == r && b.column >= c) ++b.column;
      if (!horizontal && b.column == c && b.row >= r) ++b.row;
      grow(*t, b.column, b.row);
    }
    for (const ToolboxButton& b : t->buttons) placeButton(*t, b);
  }
  grow(*t, c, r);
  t->buttons.push_back(makeButton(toolbox, *t, command, c, r));
  // button_count has to follow the list's size after every change, since tbSetFlyout and
  // layoutDocked use it as the bound of their indexes.
  t->button_count = static_cast<int>(t->buttons.size());
  tbResize(toolbox, 0, 0);
}

void tbAddButtons(int toolbox, const Toolbox_Button_Spec* list, int n, int dx, int dy) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || !list) return;
  int w = 0, h = 0;
  tbCellSize(w, h);
  for (int i = 0; i < n; ++i) {
    const Toolbox_Button_Spec& s = list[i];
    // The offsets are in pixels and count in whole cells, rounded down for positive values: 50
    // with a width of 21 shifts by 2 columns. Unlike tbAddButtonAt this makes no room in occupied
    // cells, and a refused button is skipped while the rest are still added.
    const int c = s.column + dx / w, r = s.row + dy / h;
    if (!cellAllowed(c, r)) continue;
    grow(*t, c, r);
    t->buttons.push_back(makeButton(toolbox, *t, s.command < 0 ? kSnapCommand : s.command, c, r));
  }
  t->button_count = static_cast<int>(t->buttons.size());
  tbResize(toolbox, 0, 0);
}

void tbSetFlyout(int toolbox, int button, const char* const* names, int n, int perRow,
                 int maxRows) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || button < 0 || button >= t->button_count || !names || perRow < 1 || maxRows < 1) return;
  int w = 0, h = 0;
  tbCellSize(w, h);
  ToolboxButton& b = t->buttons[static_cast<std::size_t>(button)];
  // Names that do not fit into perRow times maxRows are dropped.
  const int count = std::min(n, perRow * maxRows);
  b.flyout.clear();
  for (int i = 0; i < count; ++i) {
    ToolboxButton s;
    s.toolbox = toolbox;
    s.command = tbFindCommand(names[i] ? names[i] : "");
    s.width = w;
    s.height = h;
    s.column = i % perRow;
    s.row = i / perRow;
    b.flyout.push_back(s);
  }
  b.flyout_count = count;
  // Rounds up to full rows. Seven names with 3 per row and at most 2 rows keep 6 buttons in 2
  // rows, which with cells of 21 is 65 wide and 42 high.
  const int rows = count > 0 ? (count + perRow - 1) / perRow : 0;
  b.flyout_width = std::min(count, perRow) * w + 2;
  b.flyout_height = rows * h;
}

void tbDeleteToolbox(int toolbox) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t) return;
  if (t->window > 0) gxDestroyWindow(t->window);
  t->window = 0;
  // The slot stays in the list, so the indexes of the other toolboxes remain valid; with no window
  // and in_use 0, tbNewToolbox can take it again.
  t->in_use = 0;
  t->active = 0;
  t->button_count = 0;
  t->buttons.clear();
  t->title.reset();
}

void tbShowToolbox(int toolbox, int on) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || t->window <= 0) return;
  if (on) {
    gxSetShowNoActivate(1);
    gxShowWindow(t->window);
    // Reset at once, so the setting covers this one window and does not carry over to later ones.
    gxSetShowNoActivate(0);
  } else {
    gxHideWindow(t->window);
  }
}

// Works only while listactive is set, and handles only floating, active toolboxes; docked ones
// stay as they are. Returns 1 when at least one toolbox was told to hide, and 0 after showing.
int tbShowActive(int on, int overDrawingOnly) {
  if (Toolbox_Model.listactive == 0) return 0;
  int hidAny = 0;
  for (std::size_t i = 0; i < Toolbox_Model.toolboxes.size(); ++i) {
    const Toolbox& t = Toolbox_Model.toolboxes[i];
    if (!showable(t)) continue;
    if (on) {
      // The permission matters for showing only; hiding works without it.
      if (tbToolboxesAllowed()) tbShowToolbox(static_cast<int>(i), 1);
      continue;
    }
    // In this mode a toolbox that does not touch the drawing window's rectangle stays on the
    // screen.
    if (overDrawingOnly && t.window > 0 && Main_Layout.drawingWindow > 0) {
      int l = 0, tp = 0, r = 0, b = 0;
      gxScreenRect(Main_Layout.drawingWindow, l, tp, r, b);
      if (!gxRectsMeet(t.window, l, tp, r, b)) continue;
    }
    tbShowToolbox(static_cast<int>(i), 0);
    hidAny = 1;
  }
  gxProcessPending();
  return hidAny;
}

void tbToggleAll() {
  auto& m = Toolbox_Model;
  if (m.listactive && m.shown) {
    // Has to come before the flags are cleared, because tbShowActive does nothing once listactive
    // is 0. For the same reason the other branch sets them first.
    tbShowActive(0, 0);
    m.listactive = m.shown = 0;
  } else {
    m.listactive = m.shown = 1;
    tbShowActive(1, 0);
  }
}

void tbLockUnlock() {
  auto& m = Toolbox_Model;
  // Flipped before anything is moved, so tbLocked and tbCaptionHeight already answer for the new
  // state below.
  Display_Startup.toolboxesLocked = tbLocked() ? 0 : 1;
  char value[16];
  std::snprintf(value, sizeof value, "%d", Display_Startup.toolboxesLocked);
  if (*yv::mainIniFile()) iniWriteString(kLockSection, kLockKey, value, yv::mainIniFile());
  const bool wereOn = m.listactive && m.shown;
  // The toolboxes are hidden while they are rearranged; the second toggle at the end brings them
  // back, and only if they were on.
  if (wereOn) tbToggleAll();
  const int dy = tbLocked() ? -kLockStep : kLockStep;
  int bw = 0, bh = 0;
  gxThinBorder(bw, bh);
  for (Toolbox& t : m.toolboxes) {
    // Docked bars have no caption strip, so locking changes nothing in them.
    if (!t.in_use || !t.floating || t.window <= 0) continue;
    for (const ToolboxButton& b : t.buttons) {
      if (!b.window) continue;
      int l = 0, tp = 0, r = 0, btm = 0;
      gxChildRect(b.window, t.window, l, tp, r, btm);
      gxPlaceChild(b.window, l, tp + dy, b.width, b.height);
    }
    int x = 0, y = 0, cw = 0, ch = 0;
    gxWindowPosition(t.window, x, y);
    gxClientSize(t.window, cw, ch);
    // Window and buttons move in opposite directions, so the buttons stay put on the screen.
    // Locking has dy = -10: the buttons go up 10 inside the window, whose top goes down 10 and
    // whose height shrinks by 10.
    gxMoveWindow(t.window, x, y - dy, cw + 2 * bw, ch + dy + 2 * bh);
  }
  if (wereOn) tbToggleAll();
}

namespace {
// The bar's place and size by the docking rule, and its buttons in one row
// or column of it.
void layoutDocked(Toolbox& t, int bar, bool place) {
  int cw = 0, ch = 0, pw = 0, ph = 0;
  tbCellSize(cw, ch);
  gxClientSize(t.dock_parent, pw, ph);
  const int n = t.button_count;
  const bool across = t.dock_orientation == kDockHorizontal;
  if (place) {
    // The bar starts one pixel before its dock position and is two pixels larger than the parent
    // across its direction. Along it, five buttons of 21 take 5 * 21 + 6 = 111.
    const int left = across ? t.dock_x : t.dock_x - 1, top = across ? t.dock_y - 1 : t.dock_y;
    gxMoveWindow(bar, left, top, across ? n * cw + kDockSlack : pw + 2,
                 across ? ph + 2 : n * ch + kDockSlack);
  }
  int bw = 0, bh = 0;
  gxClientSize(bar, bw, bh);
  for (int i = 0; i < n; ++i) {
    ToolboxButton& b = t.buttons[static_cast<std::size_t>(i)];
    // The buttons are lined up in list order, so the grid they had while floating is given up.
    b.column = across ? i : 0;
    b.row = across ? 0 : i;
    if (!b.window) continue;
    const int bx = across ? kDockInset + i * cw : (bw - b.width) / 2;
    const int by = across ? (bh - b.height) / 2 : kDockInset + i * ch;
    gxPlaceChild(b.window, bx, by, b.width, b.height);
  }
  t.columns = across ? n : (n > 0 ? 1 : 0);
  t.rows = across ? (n > 0 ? 1 : 0) : n;
}
}  // namespace

void tbDock(int parent, int toolbox, int x, int y, int orientation) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || !gxWindowInUse(parent) ||
      (orientation != kDockHorizontal && orientation != kDockVertical))
    return;
  tbCloseFlyout();
  const int bar = gxCreateToolbox(parent, 0, 0, 1, 1, kToolboxBackground,
                                  kStyleChild | kStyleBorder, nullptr, nullptr);
  // Nothing in the toolbox has changed yet, so when no bar can be made it keeps its old window.
  if (bar <= 0) return;
  t->dock_parent = parent;
  t->dock_x = x;
  t->dock_y = y;
  t->dock_orientation = orientation;
  for (const ToolboxButton& b : t->buttons)
    if (b.window) gxReparentChild(b.window, bar);
  layoutDocked(*t, bar, true);
  // Only after the buttons were moved to the bar, because destroying a window destroys its child
  // windows too.
  if (t->window > 0) gxDestroyWindow(t->window);
  t->window = bar;
  t->floating = 0;
  gxShowWindow(bar);
}

void tbFitDocked(int toolbox) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  // For docked toolboxes only; the bar's size is taken again from the parent's present client
  // size.
  if (!t || t->floating || t->window <= 0 || !gxWindowInUse(t->dock_parent)) return;
  layoutDocked(*t, t->window, true);
}

// Returns the state before the call, and 0 for a docked or unknown toolbox. While the toolboxes
// are switched off only the flag is set, and tbToggleAll shows the toolbox later.
int tbActivate(int toolbox) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || !t->floating) return 0;
  const int before = t->active;
  if (!t->active) {
    t->active = 1;
    if (Toolbox_Model.listactive) tbShowToolbox(toolbox, 1);
  }
  return before;
}

int tbDeactivate(int toolbox) {
  Toolbox* t = yv::toolboxInUse(toolbox);
  if (!t || !t->floating) return 0;
  const int before = t->active;
  if (t->active) {
    t->active = 0;
    tbShowToolbox(toolbox, 0);
    char line[512];
    // A long title is cut to fit the line, so the length is taken from the result.
    std::snprintf(line, sizeof line, "%s ('%s')", yv::messageUsed(kClosedMessage).c_str(),
                  t->title ? t->title->c_str() : "");
    Write_Text_Window_Line(line, static_cast<int>(std::string(line).size()));
  }
  return before;
}

namespace {
int g_enableHold = 0;  // 1 while Toolboxes_Enable holds the toolboxes disabled

void enableEvery(bool on) {
  for (const Toolbox& t : Toolbox_Model.toolboxes) {
    if (!t.in_use || t.window <= 0) continue;
    if (on)
      gxEnableWindow(t.window);
    else
      gxDisableWindow(t.window);
  }
}
}  // namespace

void tbDisableAll() { enableEvery(false); }

void tbEnableAll() {
  // While the hold is on this call has no effect; only Toolboxes_Enable ends the hold.
  if (g_enableHold == 0) enableEvery(true);
}

void Toolboxes_Enable(int& flag) {
  // Flag 1 starts the hold and disables every toolbox; any other value ends it and enables them
  // again.
  g_enableHold = flag == 1 ? 1 : 0;
  enableEvery(g_enableHold == 0);
  gxHoldBarsAndMenu(g_enableHold);
}

int tbFindByWindow(int window) {
  // A toolbox without a window stores 0, so without this test window 0 would match it.
  if (window <= 0) return -1;
  for (std::size_t i = 0; i < Toolbox_Model.toolboxes.size(); ++i) {
    const Toolbox& t = Toolbox_Model.toolboxes[i];
    if (t.in_use && t.window == window) return static_cast<int>(i);
  }
  return -1;
}

bool tbIsToolboxWindow(int index) { return tbFindByWindow(index) >= 0; }

void tbFreeAll() {
  tbCloseFlyout();
  auto& m = Toolbox_Model;
  for (const Toolbox& t : m.toolboxes)
    if (t.in_use && t.window > 0) gxDestroyWindow(t.window);
  // All toolbox indexes and user entries end here. The command table itself stays and loses only
  // its help texts.
  m.toolboxes.clear();
  m.users.clear();
  m.userCount = 0;
  m.placed.clear();
  for (ToolCommand& c : m.commands) c.help_text.clear();
  m.groupCaptions.clear();
}

// ---- visibility as the display options give it

namespace {
int g_allowed = 1;
}

int tbToolboxesAllowed() { return g_allowed; }

// Changes the permission only; tbShowActive looks at it the next time it is asked to show.
void tbAllowToolboxes(int flag) { g_allowed = flag != 0 ? 1 : 0; }

void tbSetToolboxesVisible(int flag) {
  if (flag != 0) {
    // Set before the call, since tbShowActive shows nothing while the permission is 0.
    g_allowed = 1;
    tbShowActive(1, 0);
  } else {
    tbShowActive(0, 0);
    g_allowed = 0;
  }
}
