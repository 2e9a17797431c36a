#pragma once
// The procedure of the program's frame window (class Main): menu commands
// become pending command paths, a command chosen while another runs is
// queued, run-time menu items of KIRN programs run at once, the editor's
// registered messages set the editor bridge's pending action, mouse and
// character events are reported in gxEventState, keys go to the display
// layer, dropped files are opened.
#include <cstdint>
#include <string>

#include "gui/window_table.h"
#include "platform/window/types.h"

// Commands the procedure runs itself when no command runs.
inline constexpr int kImportDwgCommand = 709;
inline constexpr int kExportDwgCommand = 710;
inline constexpr int kBackupChooserCommand = 711;
inline constexpr int kMacroStopCommand = 562;
inline constexpr int kOpenEditorCommand = 579;
inline constexpr int kFirstMenuCommand = 100;
inline constexpr int kLastHelpTextCommand = 708;
// Posted to the program's windows on activation while the broadcast flag is
// set (the first private message number + 117).
inline constexpr std::uint32_t kActivationNotice = 0x475;

// The editor's registered message names, in the order they are registered.
//
// Sender convention: the editor posts each of its requests (Pickup Symbols,
// Send Text, Get Text, Define Box, Change Group) to every top-level window
// with its own process id (pl::currentProcessId() in the editor) as the long
// parameter; the word parameter is as the protocol gives it. The main window
// takes a request only when that id is the process of the editor the program
// started (Editor_Process_Id); any other sender is ignored.
inline constexpr int kEditorMessageCount = 8;
enum EditorMessage {
  kEditorPickupSymbols,
  kEditorSendText,
  kEditorReadOutput,
  kEditorExit,
  kEditorGetText,
  kEditorDefineBox,
  kEditorChangeGroup,
  kEditorGroupInformation,
};
extern const char* const gxEditorMessageNames[kEditorMessageCount];

pl::LResult gxMainWndProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
// Registers the eight editor messages and keeps their numbers.
void gxRegisterEditorMessages();
void Register_Editor_Messages();
// The registered number of an editor message (0 before registration).
std::uint32_t gxEditorMessage(int which);
void gxBringMainToFront();
void gxSetActivateBroadcast(int flag);
void gxDropFiles(std::uintptr_t drop);
void gxOpenDroppedFile(const std::string& name);

namespace yv {
// The help text the procedure shows for a highlighted menu item.
std::string menuItemHelpText(int id);
void resetMainWindowProc();
}  // namespace yv
