#pragma once
// The toolbox model: the built-in command table of 399 buttons, the user
// buttons (KIRN programs, macro command sequences, macro symbol files), the
// toolboxes with their buttons on a grid, and the program-wide toolbox state.
// Everything runs on the GUI thread.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gui/window_table.h"
#include "shell/menu_routing.h"
#include "shell/toolbox_services.h"

// Hands out the next path code of a running button (or menu) command.
using Toolbox_Code_Reader = int (*)();
// A command handler: reads its path codes from the reader; returns 0.
using Toolbox_Handler = int (*)(Toolbox_Code_Reader);

inline constexpr int kToolCommandCount = 399;
inline constexpr int kFirstButtonId = 4000;
inline constexpr int kFirstUserButtonId = 4798;
inline constexpr int kLastButtonId = 5999;
inline constexpr int kUserButtonLimit = 601;  // 4798 + 2 * 600 stays below 6000
inline constexpr int kSnapCommand = 396;
inline constexpr int kUnknownCommand = 398;  // what an unknown name runs
inline constexpr int kToolGroupCount = 18;
inline constexpr int kMacroGroup = 11;
inline constexpr int kMacroSymbolGroup = 12;
inline constexpr int kKirnGroup = 13;
inline constexpr int kUserBlock = 64;
inline constexpr int kPathCodes = 4;
inline constexpr int kTextLimit = 254;  // longest text read from a toolbox file

// User-button kinds (negative: the picture is an internal one).
inline constexpr int kKindKirn = 1;
inline constexpr int kKindMacro = 2;
inline constexpr int kKindMacroSymbol = 3;

struct ToolCommand {
  const char* name = "";  // as written in files
  int menu_id = 0;        // menu command whose status text is the help text
  int identifier = 0;     // 4000 + 2 * index, also the picture resource
  int group = 0;
  Toolbox_Handler handler = nullptr;
  std::array<int, kPathCodes> path{};
  std::string help_text;
};

struct ToolboxButton {
  int toolbox = 0;
  int command = 0;  // 0 .. 398 built-in, 399 + n user button n
  GxHandle flyout_window = 0;
  int width = 0, height = 0;
  GxHandle window = 0;
  int flyout_count = 0;
  std::vector<ToolboxButton> flyout;
  int flyout_width = 0, flyout_height = 0;
  int column = 0, row = 0;
  GxHandle flyout_popup = 0;
};

struct Toolbox {
  std::optional<std::string> title;
  int window = 0;    // toolkit window index (0: none)
  int x = 0, y = 0;  // where it was made (its place while it has no window)
  int columns = 0, rows = 0;
  int button_count = 0;
  unsigned char in_use = 0;
  unsigned char floating = 0;
  unsigned char active = 0;
  std::vector<ToolboxButton> buttons;
  // While docked: the window it is docked in, where and how (tbDock).
  int dock_parent = 0;
  int dock_x = 0, dock_y = 0;
  int dock_orientation = 0;
};

struct UserButton {
  std::string file;
  std::string picture;
  std::optional<std::string> extra;  // KIRN buttons only
  int kind = 0;
  int identifier = 0;
  int group = 0;
  Toolbox_Handler handler = nullptr;
  std::array<int, kPathCodes> path{};
  std::string tooltip;
};

struct Toolbox_Model_Record {
  std::vector<ToolCommand> commands;  // the 399 built-ins once made
  std::vector<Toolbox> toolboxes;
  std::vector<UserButton> users;  // capacity in blocks of 64, cleared
  int userCount = 0;
  std::vector<unsigned char> placed;  // one flag per user entry (writing)
  int listactive = 1;
  int shown = 1;
  int locked = 0;
  bool live = false;     // between tbInit and tbCloseDown
  bool written = false;  // the file was written since the model came up
  std::vector<std::string> groupCaptions;
};
extern Toolbox_Model_Record Toolbox_Model;

// ---- built-in command table
// Makes the 399 rows (names, menu commands, identifiers, groups, handlers and
// paths); help texts stay empty until tbInit. Safe to call again.
void tbMakeCommandTable();
// The built-in entry whose name is exactly the text, else 399 plus the first
// user button whose file is the text, else 398.
int tbFindCommand(const std::string& name);

// ---- user buttons
// 0 .. 3: the kind word test ("EXEC KIRN", "EXEC MEX", "EXEC MSY", or the
// first 11 characters "EXECUTE Y2X", "EXECUTE MEX", "EXECUTE MSY"); a
// non-zero kind prepares a fresh entry at the end (not yet counted).
int tbUserKindOf(const std::string& text);
// Grows the table when full and fills entry userCount for the kind.
void tbNewUserButton(int kind);
// The first other entry equal to entry n (same signed kind, file, picture,
// tooltip, and for KIRN an extra equal or absent on either side): entry n is
// cleared and that index returned; else n.
int tbMergeUserButton(int n);
// The file and extra texts of user button n (lengths 0 when none).
void tbUserButtonFiles(int n, std::string& file, int& fileLength, std::string& extra,
                       int& extraLength);
// The program name (at most 256 characters) and argument text (512) of tool
// button entry n: its file and extra texts; blank for no such entry.
void Kirn_Button_Program(int n, std::string& name, int& length, std::string& arguments);
// By button identifier: the kind without sign (0 up to 4797), 1 when the
// picture is the user's own, the picture file (completed by the work or
// program directory), the identifier of the numbered slot an internal
// picture shows.
int tbUserKind(int identifier);
int tbUserOwnPicture(int identifier);
std::string tbUserPictureFile(int identifier);
int tbUserInternalPicture(int identifier);
// The kind word of a user-button kind (sign ignored), "" for 0.
const char* tbKindWord(int kind);
// The user button of an identifier, nullptr when none.
UserButton* tbUserOfIdentifier(int identifier);

// ---- the older file
// Reads the older binary toolbox file; false (nothing created) when it is
// missing, and false with a message when it is damaged.
bool tbReadOldFile(const std::string& hostOrDrivePath);

// ---- the toolboxes themselves (windows, layout, dispatch)
int tbNewToolbox(const char* title, int x, int y, int mode);
void tbAddButtonAt(int toolbox, const char* name, int x, int y, int command);
struct Toolbox_Button_Spec {
  std::string name;
  int command = -1;
  int column = 0, row = 0;
};
void tbAddButtons(int toolbox, const Toolbox_Button_Spec* list, int n, int dx, int dy);
void tbSetFlyout(int toolbox, int button, const char* const* names, int n, int perRow, int maxRows);
void tbResize(int toolbox, int w, int h);
void tbDeleteToolbox(int toolbox);
void tbShowToolbox(int toolbox, int on);
int tbShowActive(int on, int overDrawingOnly);
void tbToggleAll();
void tbLockUnlock();
int tbActivate(int toolbox);
// Docking orientations of tbDock.
inline constexpr int kDockHorizontal = 1;
inline constexpr int kDockVertical = 2;
// Turns the toolbox into a bar docked in the entry's window: a bordered child
// window at (x, y - 1), its buttons in one row (horizontal: as long as the
// buttons plus 6, as high as the parent plus 2), or at (x - 1, y) in one
// column (vertical: as wide as the parent plus 2); the buttons move into it,
// the old window goes and the toolbox is no longer floating. The bar is shown.
void tbDock(int parent, int toolbox, int x, int y, int orientation);
// Fits a docked toolbox's bar to its parent again (after the parent was
// sized): the same rule as tbDock.
void tbFitDocked(int toolbox);
void tbDisableAll();
void tbEnableAll();
void Toolboxes_Enable(int& flag);
int tbFindByTitle(const std::string& title);
bool tbHasFlyout(GxHandle buttonWindow);
bool tbIsButtonWindow(GxHandle window);
bool tbIsFlyoutButton(GxHandle window);
void tbOpenFlyout(GxHandle buttonWindow, int x, int y);
void tbFreeAll();
int tbListActive();
void tbSetListActive(int flag);
void tbCellSize(int& w, int& h);
int tbButtonCellWidth();
// Hands out the stored path codes of the running button, one per call.
int tbNextCode();

namespace yv {
// The toolbox of an index when it is in the table and in use, else nullptr.
Toolbox* toolboxInUse(int toolbox);
// Back to the empty state (tests).
void resetToolboxModel();
}  // namespace yv
