#pragma once
// The dialogs that build and manage toolboxes: the Toolbox Control dialog
// (activate, deactivate, rename, delete, import, export), the export of one
// toolbox to a .TBE file, the user-button lists and editor with the internal
// picture chooser, and the palette of buttons to drag onto toolboxes.
#include <string>
#include <vector>

// Ids of the Toolbox Control dialog.
namespace yv::toolbox_control {
inline constexpr int kClose = 995;
inline constexpr int kActivate = 108;
inline constexpr int kDeactivate = 109;
inline constexpr int kRename = 212;
inline constexpr int kDelete = 110;
inline constexpr int kImport = 111;
inline constexpr int kExport = 112;
inline constexpr int kAllList = 101;
inline constexpr int kActiveList = 102;
inline constexpr int kShowGroup = 23;
inline constexpr int kShowActive = 106;
inline constexpr int kHideAll = 105;
}  // namespace yv::toolbox_control

// Ids of the user-button list, the editor and the internal picture chooser.
namespace yv::user_buttons {
inline constexpr int kClose = 995;
inline constexpr int kNew = 108;
inline constexpr int kEdit = 212;
inline constexpr int kDelete = 110;
inline constexpr int kButtonList = 101;
inline constexpr int kFilePrompt = 201;
inline constexpr int kFileList = 202;
inline constexpr int kPicturePrompt = 203;
inline constexpr int kPictureFromList = 204;
inline constexpr int kPictureInternal = 205;
inline constexpr int kFileEdit = 206;
inline constexpr int kExtraEdit = 207;
inline constexpr int kTooltipEdit = 208;
inline constexpr int kPictureEdit = 209;
inline constexpr int kOk = 210;
inline constexpr int kCancel = 211;
inline constexpr int kPictureBitmap = 217;
inline constexpr int kInternalList = 102;
inline constexpr int kChooserOk = 995;
inline constexpr int kChooserCancel = 996;
}  // namespace yv::user_buttons

// Ids of the palette.
namespace yv::palette {
inline constexpr int kClose = 995;
inline constexpr int kNextPage = 199;
inline constexpr int kGroupList = 2100;
inline constexpr int kHelpLine = 2101;
}  // namespace yv::palette

// The palette of buttons by group (the Create or Modify a Toolbox item).
void tbCreateModifyDialog();

// The Toolbox Control dialog; tbControlDialog is its event loop on the row.
void tbToolboxControl();
void tbControlDialog(int dialog);

// Proposes a .TBE name for the toolbox, asks for the file and writes the
// toolbox into it; nothing when cancelled.
void tbExportToolbox(int toolbox);

// The user buttons of kind 1 (KIRN), 2 (macro) or 3 (macro symbol): their
// list with new, edit and delete.
void tbUserButtonsDialog(int kind);
// Edits user button index (a new one for -1); 1 on OK, 0 on Cancel. A new
// button equal to an existing one is dropped and the existing one stands.
int tbEditUserButton(int kind, int index);
// Picks one of the kind's internal pictures; selection is the preselected
// and then the chosen line. 1 on OK.
int tbChooseInternalPicture(int kind, int& selection);

namespace yv {
// Lays out one palette page of the group from the command index first
// (cells of cellW x cellH base units; row -1 only counts); the indexes
// placed go to placed. Returns where the next page starts, 0 after the end.
int palettePage(int row, int group, int first, int cellW, int cellH, std::vector<int>* placed);
// The next event of a toolbox dialog; cancelId once its window is gone or
// the program is asked to quit.
int toolboxDialogEvent(int row, int& value, int& notification, int cancelId);
// The palette's window-table index while it is open, else 0.
int paletteWindow();
// The proposed export name: the title's first 8 characters, each that is
// not a letter, a digit, "$", "-" or "_" made "_", and ".TBE".
std::string toolboxExportName(const std::string& title);
// Writes the toolbox into the export file (its section replaced when the
// file holds a toolbox of that title in any case, else added).
void exportToolboxTo(int toolbox, const std::string& path);
// The dialog lists: floating toolboxes in use (or only the active ones),
// sorted without regard to case.
std::vector<std::string> toolboxTitles(bool activeOnly);
}  // namespace yv
