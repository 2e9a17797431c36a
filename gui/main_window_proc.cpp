// The main window procedure.
#include "gui/main_window_proc.h"

#include <unistd.h>

#include "base/program_wait.h"
#include "files/file_commands.h"
#include "graphics/window_messages.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dialog_hooks.h"
#include "gui/dwg_commands.h"
#include "gui/event_reader.h"
#include "gui/gui_cursors.h"
#include "gui/help.h"
#include "gui/main_window.h"
#include "gui/run_time_menus.h"
#include "gui/status_panes.h"
#include "gui/toolbox_following.h"
#include "gui/toolkit_handles.h"
#include "gui/window_proc_common.h"
#include "platform/ipc/bus.h"
#include "platform/system.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"
#include "platform/window/window.h"
#include "shell/menu_routing.h"
#include "shell/program_frame.h"
#include "symbols/editor_bridge.h"

// EditorMessage values index this table, so its order must match that enum. editorMessageOf
// returns the index as the kind of request.
const char* const gxEditorMessageNames[kEditorMessageCount] = {
    "Yorvane Editor Pickup Symbols", "Yorvane Editor Send Text",
    "Yorvane Editor Read Output",    "Yorvane Editor Exit",
    "Yorvane Editor Get Text",       "Yorvane Editor Define Box",
    "Yorvane Editor Change Group",   "Yorvane Editor Group Information"};

namespace {

// Counts one place for a terminator, so menuItemHelpText cuts a longer text to 255 characters.
constexpr int kHelpTextLength = 256;

struct ProcState {
  std::uint32_t editorMessage[kEditorMessageCount] = {};
  int activateBroadcast = 0;
  pl::Window popupWindow = pl::kNoWindow;
  pl::Menu popupMenu = pl::kNoMenu;
  pl::WParam popupPosition = 0;
};
ProcState g;

// Mouse messages pack the position into the long parameter, x in the low word and y in the high
// word: 0x00640032 gives x 50 and y 100.
int clientX(pl::LParam lp) { return pl::loWord(static_cast<std::uintptr_t>(lp)); }
int clientY(pl::LParam lp) { return pl::hiWord(static_cast<std::uintptr_t>(lp)); }

void report(int code, pl::LParam lp) {
  gxEventState.code = code;
  gxEventState.x = clientX(lp);
  gxEventState.y = clientY(lp);
}

// The activation notice goes to the program's own top-level windows only.
void postActivationNotice() {
  for (pl::Window top : pl::topLevelWindows()) pl::postMessage(top, kActivationNotice, 0, 0);
}

int editorMessageOf(std::uint32_t message) {
  // Registered numbers start at firstRegistered, so ordinary window messages leave here without a
  // search. A slot that is still 0 is skipped below and matches nothing.
  if (message < pl::msg::firstRegistered) return -1;
  for (int i = 0; i < kEditorMessageCount; ++i)
    if (g.editorMessage[i] != 0 && g.editorMessage[i] == message) return i;
  return -1;
}

// The editor's messages are taken only from the editor the program started:
// the editor puts its process id into the long parameter, and a message that
// came over the bus must also have been sent by that process, as the
// socket's peer credentials name it (another program of the user cannot
// pass for the editor by writing its id). Before an editor is started none
// is taken.
bool fromOurEditor(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  const int sender = pl::ipc::takeSender(w, message, wp, lp);
  const int editor = Editor_Process_Id();
  if (editor <= 0 || static_cast<int>(lp) != editor) return false;
  // A message posted inside this program passes as well, but its long parameter must still have
  // named the editor's process.
  return sender == editor || sender == pl::currentProcessId();
}

// True when the message was one the main window takes from the editor.
bool editorMessage(pl::Window w, std::uint32_t message, int which, pl::WParam wp, pl::LParam lp) {
  // The number given to Editor_Set_Pending_Action: 1 pick up symbols, 3 send text, 4 define box, 5
  // change group, 6 get text. The other registered messages return false and go on through
  // gxMainWndProc like any message.
  int action = 0;
  switch (which) {
    case kEditorPickupSymbols: action = 1; break;
    case kEditorSendText: action = 3; break;
    case kEditorGetText: action = 6; break;
    case kEditorDefineBox:
    case kEditorChangeGroup: action = which == kEditorDefineBox ? 4 : 5; break;
    default: return false;
  }
  // A refused request still counts as handled, so it has no effect and does not reach the default
  // procedure.
  if (!fromOurEditor(w, message, wp, lp)) return true;
  // Box and group requests are taken only with a low word of 0. The high word carries the group,
  // so a word parameter of 0x00030000 means group 3.
  if ((action == 4 || action == 5) && pl::loWord(wp) != 0) return true;
  gxBringMainToFront();
  if (action == 4 || action == 5) Editor_Set_Pending_Group(pl::hiWord(wp));
  Editor_Set_Pending_Action(action);
  // The group and action are stored before the command is posted, because the command carries
  // neither. It comes back later through menuCommand, where it is queued if another command is
  // running.
  pl::postMessage(yv::toWindow(hwndMain), pl::msg::command, kOpenEditorCommand, 0);
  return true;
}

void menuCommand(pl::Window w, pl::WParam wp) {
  int id = pl::loWord(wp);
  int value = gxControlValue(id);
  // A control value of 0 or more marks a run-time item of a KIRN program. It runs even while a
  // command is busy and leaves the command path alone.
  if (value >= 0) {
    guiRunKirnMenuItem(value);
    return;
  }
  guiSetStatusMode(2);
  tcResetPath();
  if (tcIsBusy()) {
    // The whole word parameter is queued, not just the id in its low word, together with the
    // window it was meant for.
    yv::queueCommand(wp, yv::toHandle(w));
    return;
  }
  // Import, export and the backup chooser finish here and return, so they never become a command
  // path. The macro stop sets its flag and then goes on to become the path like an ordinary
  // command.
  switch (id) {
    case kImportDwgCommand:
    case kExportDwgCommand:
      if (id == kImportDwgCommand)
        yvDwgImportCommand();
      else
        yvDwgExportCommand();
      guiResetCursorMode();
      return;
    case kBackupChooserCommand: {
      int mode = 0, choice = 0, picture = 0, status = 0;
      Backup_Dialog(mode, choice, status, picture);
      guiResetCursorMode();
      return;
    }
    case kMacroStopCommand: mnSetMacroStop(1); break;
    default: break;
  }
  mnSetCommandPath(static_cast<unsigned long>(wp));
}

pl::LResult systemCommand(pl::Window w, pl::WParam wp, pl::LParam lp) {
  // While the KIRN menu is greyed every system command is swallowed, moving, sizing and closing
  // included.
  if (guiKirnMenuGreyed()) return 0;
  // The window system uses the low four bits of a system command itself, so they are cleared
  // before comparing: 0xF063 becomes 0xF060.
  if ((wp & 0xFFF0) == pl::sc::close) {
    // A result of 0 from tcQuit leaves the program running. Otherwise the toolboxes close before
    // their memory is freed, and the main window goes last. Both ways return 0, so the default
    // procedure does not act on the close.
    if (tcQuit(0) != 0) {
      tbCloseDown();
      tbFreeMemory();
      mainCloseDown();
    }
    return 0;
  }
  return pl::defaultWindowProc(w, pl::msg::sysCommand, wp, lp);
}

// The main window made active takes the keyboard focus unless a window of
// its own (the drawing window) holds it: when a dialog it owned goes, the
// focus went with the dialog, and the keys typed next must reach the main
// window (and from it the engine's key ring) rather than no window at all.
void takeFocusOnActivation(pl::Window w, pl::WParam wp) {
  if (pl::loWord(wp) == pl::active::inactive) return;
  const pl::Window focus = pl::focusWindow();
  if (focus == pl::kNoWindow || pl::topLevelOf(focus) != w) pl::setFocus(w);
}

// Opens the popup menu noted at the last initMenuPopup again, centred on the cursor. The menu may
// have been destroyed since then, so the handle is checked first.
void reopenLastPopup() {
  if (g.popupMenu == pl::kNoMenu || !pl::isMenu(g.popupMenu)) return;
  pl::Point at = pl::cursorPosition();
  pl::trackPopupMenu(g.popupMenu, pl::tpm::centreAlign, at.x, at.y, g.popupWindow);
}

}  // namespace

namespace yv {

// Ids 100 to 708 take their text from the string resources, which gxRegisterMenuCatalogue fills
// from the catalogue. The two DWG commands have fixed texts. Other ids, and strings that are
// missing or empty, give a single space, so the result is never empty.
std::string menuItemHelpText(int id) {
  if (id >= kFirstMenuCommand && id <= kLastHelpTextCommand) {
    std::optional<std::string> s = pl::loadString(id);
    if (!s || s->empty()) return " ";
    return s->substr(0, std::min<std::size_t>(s->size(), kHelpTextLength - 1));
  }
  if (id == kImportDwgCommand) return "Import a DWG file";
  if (id == kExportDwgCommand) return "Export a DWG file";
  return " ";
}

// This also forgets the registered message numbers, so editor requests go unrecognised until
// gxRegisterEditorMessages runs again.
void resetMainWindowProc() { g = ProcState{}; }

}  // namespace yv

void gxRegisterEditorMessages() {
  for (int i = 0; i < kEditorMessageCount; ++i)
    g.editorMessage[i] = pl::registerWindowMessage(gxEditorMessageNames[i]);
}

void Register_Editor_Messages() { gxRegisterEditorMessages(); }

// An index outside the table gives 0, the same answer as a message not yet registered.
std::uint32_t gxEditorMessage(int which) {
  return which >= 0 && which < kEditorMessageCount ? g.editorMessage[which] : 0;
}

void gxBringMainToFront() {
  pl::Window main = yv::toWindow(hwndMain);
  pl::setActiveWindow(main);
  pl::updateWindow(main);
}

void gxSetActivateBroadcast(int flag) { g.activateBroadcast = flag; }

void gxOpenDroppedFile(const std::string& name) {
  yvSetMenuOption(2, 1);
  // The picture name is set before File_Command_Group runs, because the call itself is not given
  // the name.
  guiSetPictureName(name.c_str());
  int status = 1;
  File_Command_Group(1, 1, status);
}

void gxDropFiles(std::uintptr_t drop) {
  dlgSaveUnderMoveOff();
  int n = pl::dropFileCount(drop);
  for (int i = 0; i < n; ++i) gxOpenDroppedFile(pl::dropFileName(drop, i));
  // The drop is released only after the loop, since each name is read from it.
  pl::finishDrop(drop);
  pl::invalidateRect(yv::toWindow(gxDrawingWindowHandle()), nullptr, true);
  gxFlushMessages();
  dlgSaveUnderMoveOn();
}

// Returning 0 or another result ends a message here, while a break hands it to the default
// procedure at the end. The tests before the switch are ordered: a display hold stops everything
// after it, editor requests included.
pl::LResult gxMainWndProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  gxEventState.window = yv::toHandle(w);
  // Posted for deactivation too, as the word parameter is not looked at, and even during a display
  // hold.
  if (g.activateBroadcast && message == pl::msg::activate) postActivationNotice();
  if (display_hold()) return 0;
  // While an outside program is waited for, the windows repaint but keys,
  // clicks and menu commands start nothing.
  if (yv::dropWhileWaiting(message)) return 0;
  int editor = editorMessageOf(message);
  if (editor >= 0 && editorMessage(w, message, editor, wp, lp)) return 0;

  switch (message) {
    case pl::msg::close:
    // The close is only reported in gxEventState. Returning 0 keeps the default procedure from
    // destroying the window.
    case pl::msg::destroy: gxEventState.code = G_CLOSE; return 0;
    case pl::msg::size:
      // Size messages can arrive while the window is still being created, before there are bars to
      // lay out.
      if (yv::toHandle(w) == hwndMain && gxToolkitUp) guiLayoutBars();
      return 0;
    case pl::msg::move:
      if (yv::toHandle(w) == hwndMain) yv::toolWindowsFollow(w);
      break;
    case pl::msg::activate: takeFocusOnActivation(w, wp); [[fallthrough]];
    case pl::msg::paint: {
      // Nothing is drawn, but the begin and end pair marks the window as painted. Without it the
      // window system would keep sending paint messages.
      pl::PaintInfo info = pl::beginPaint(w);
      pl::endPaint(w, info);
      return 0;
    }
    case pl::msg::setCursor:
      // Returning 1 tells the window system that the cursor is set, otherwise the default
      // procedure would put the class cursor back.
      if (yv::showBusyCursor()) return 1;
      break;
    case pl::msg::mouseActivate:
      tbCloseFlyout();
      guiCloseDropDowns();
      break;
    case pl::msg::keyDown:
      if (static_cast<int>(wp) == pl::key::f1) {
        gxHelpF1();
        return 0;
      }
      return xdrv_key_down(w, message, wp, lp);
    case pl::msg::keyUp: return xdrv_key_up(w, message, wp, lp);
    case pl::msg::sysKeyDown: return xdrv_sys_key_down(w, message, wp, lp);
    case pl::msg::sysKeyUp: return xdrv_sys_key_up(w, message, wp, lp);
    case pl::msg::character: {
      gxEventState.code = G_CHAR;
      int ch = static_cast<int>(wp);
      // Enter is reported as kEnterKeyValue, and a character that happens to have that value is
      // reported as 0, so the value in x always means Enter. The display layer still gets the
      // unchanged character.
      if (ch == pl::key::enter)
        gxEventState.x = kEnterKeyValue;
      else
        gxEventState.x = ch == kEnterKeyValue ? 0 : ch;
      if (ch == pl::key::tab) reopenLastPopup();
      return xdrv_char(w, message, wp, lp);
    }
    case pl::msg::command: menuCommand(w, wp); return 0;
    case pl::msg::sysCommand: return systemCommand(w, wp, lp);
    case pl::msg::initMenuPopup:
      g.popupWindow = w;
      // Kept so that a later Tab can open the same menu through reopenLastPopup.
      g.popupMenu = pl::Menu{static_cast<std::uint32_t>(wp)};
      g.popupPosition = static_cast<pl::WParam>(lp);
      guiSetStatusMode(1);
      break;
    case pl::msg::menuSelect:
      guiCloseDropDowns();
      // Flags of 0xFFFF with no menu handle are the window system's sign that the menu has closed,
      // so the status line leaves its help text.
      if (pl::hiWord(wp) == 0xFFFF && lp == 0)
        guiSetStatusMode(2);
      else
        set_statusline_text(yv::menuItemHelpText(pl::loWord(wp)).c_str());
      break;
    case pl::msg::mouseMove: report(G_MOTION, lp); return 0;
    case pl::msg::leftDown: report(G_LEFT_DOWN, lp); return 0;
    case pl::msg::middleDown: report(G_MIDDLE_DOWN, lp); return 0;
    case pl::msg::rightDown: report(G_RIGHT_DOWN, lp); return 0;
    case pl::msg::leftUp: guiSetStatusMode(2); return 0;
    case pl::msg::middleUp:
    case pl::msg::rightUp: return 0;
    case pl::msg::mouseWheel: return xdrv_mouse_wheel(w, message, wp, lp);
    case pl::msg::dropFiles:
      dlgSaveUnderMoveOff();
      gxFlushMessages();
      gxDropFiles(static_cast<std::uintptr_t>(wp));
      gxFlushMessages();
      dlgSaveUnderMoveOn();
      break;
    default: break;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}
