// The open and save file dialogs: a folder with its files shown through a
// filter list, a name typed or picked, the checks the flags ask for, and
// hook points where a caller moves, hides or adds controls.
//
// The filter is a text of "name|pattern|" pairs whose last character is the
// separator ("DWG Files (*.DWG)|*.dwg|", or NULs); a pattern may hold several
// patterns separated by ";". Paths are Linux paths; names in the drive form
// ("C:\DIR\FILE") are translated as platform/files does. The process's
// working folder is kept unless ofn::changeDir is given.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs/dialog.h"

namespace pl {

namespace ofn {
inline constexpr unsigned readOnly = 0x00000001;         // in: the box checked; out: it was
inline constexpr unsigned overwritePrompt = 0x00000002;  // save: ask before replacing a file
inline constexpr unsigned hideReadOnly = 0x00000004;
inline constexpr unsigned noChangeDir = 0x00000008;  // accepted: the working folder is kept anyway
inline constexpr unsigned showHelp = 0x00000010;
inline constexpr unsigned noValidate = 0x00000100;  // take the name as typed
inline constexpr unsigned pathMustExist = 0x00000800;
inline constexpr unsigned fileMustExist = 0x00001000;  // open: implies pathMustExist
inline constexpr unsigned createPrompt = 0x00002000;   // open: ask before taking a missing file
inline constexpr unsigned noTestFileCreate = 0x00010000;
inline constexpr unsigned explorer = 0x00080000;  // accepted: one look for all
inline constexpr unsigned changeDir =
    0x40000000;  // make the chosen file's folder the working folder
}  // namespace ofn

// Control ids of the file dialogs (a caller's template uses the same ones).
namespace fileDialogId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int help = 1038;
inline constexpr int readOnly = 1040;
inline constexpr int folderText = 1088;  // the current folder
inline constexpr int typeLabel = 1089;
inline constexpr int nameLabel = 1090;
inline constexpr int fileList = 1120;
inline constexpr int folderList = 1121;  // the path's components, then its sub-folders
inline constexpr int typeCombo = 1136;
inline constexpr int placeCombo = 1137;  // roots: "/", the home folder, drive roots
inline constexpr int nameEdit = 1152;
}  // namespace fileDialogId

// Codes of the ctl::notify records a hook gets (lparam: NotifyHeader*).
namespace fdn {
inline constexpr int initDone = -601;      // the dialog is laid out and about to show
inline constexpr int selChange = -602;     // another file was picked in the list
inline constexpr int folderChange = -603;  // another folder is shown
inline constexpr int fileOk = -606;        // about to accept: a non-zero answer refuses
inline constexpr int typeChange = -607;
}  // namespace fdn

struct OpenFileName {
  Window owner = kNoWindow;
  std::string filter;
  int filterIndex = 1;    // 1-based; out: the filter in use
  std::string file;       // in: the initial name (may hold a folder); out: the full path
  std::string fileTitle;  // out: the name without its folder
  std::string initialDir;
  std::string title;       // empty: "Open" or "Save As"
  std::string defaultExt;  // added to a name typed without one
  unsigned flags = 0;
  int fileOffset = 0;       // out: where the name starts in file
  int extensionOffset = 0;  // out: where the extension starts (the end when none)
  // Called first with every message of the dialog (ctl::initDialog has
  // lparam: this record); a non-zero answer means handled.
  DialogProc hook;
  // A layout of the caller's own instead of the built-in one.
  const DialogTemplate* layout = nullptr;
  LParam custData = 0;
};

bool getOpenFileName(OpenFileName& ofn);
bool getSaveFileName(OpenFileName& ofn);
// Why the last file, colour, font, print or folder dialog returned false: 0
// when the user cancelled.
unsigned commonDialogError();

namespace cderr {
inline constexpr unsigned dialogFailure = 0xFFFF;
inline constexpr unsigned initialization = 0x0002;
inline constexpr unsigned badFilter = 0x3001;  // a filter without its separator at the end
}  // namespace cderr

// What the dialog's OK would take for a typed name in a folder: the name
// joined to the folder, the default extension added when it has none. (For
// callers and tests of the naming rule.)
std::string fileDialogFullPath(const std::string& folder, const std::string& typed,
                               const std::string& defaultExt);

}  // namespace pl
