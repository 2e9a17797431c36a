#pragma once
// The compose command: a new composition of sub-drawings on a sheet of
// paper, or the editing of the composition in memory (Sub_Drawing_Table).
#include <string>
#include <vector>

// The compose command.
void Compose_Drawing();
// Sheet set-up and placement loop: mode 0 a new sheet, 1 append, 2
// reposition, -1 place one sub-drawing from the remembered store.
void Place_Sub_Drawings(int mode);
// Shows and positions placement k: sheet holds the sheet's origin and size
// (x, y, width, height), factors the two scale factors; values are the
// placement's scale, x and y (in-out); status 1 when the placement failed
// or was given up.
void Place_Sub_Drawing(const double* sheet, const double* factors, double* values, int k, int code,
                       int& status, int newPlacement, int& viewCode);
// The list of pen labels, append, reposition and the placed sub-drawings.
void Edit_Composition();
// Edits the sheet's pen labels.
void Edit_Pen_Labels();

namespace yv::composition {
// Messages of the compose command.
inline constexpr int kNotEmpty = 122, kEditExisting = 743, kComposing = 324, kChoosePaper = 991;
inline constexpr int kAskPath = 623, kPlacementForm = 2150, kAskRemove = 741;
inline constexpr int kAskLabelCount = 970, kChooseLabel = 540, kLabelPrefix = 1466, kAskLabel = 994;
// The placement form's labels. The first field's has a message of its own:
// message 850, which the start-up also shows when the colour files are
// missing, cannot say both.
inline constexpr int kFormLabels[7] = {4003, 3383, 1598, 1599, 1600, 1601, 1602};
// The fixed lines of the composition list.
inline constexpr const char* kPenLine = "* PEN * ";
inline constexpr const char* kAppendLine = "* APPEND *";
inline constexpr const char* kRepositionLine = "* REPOSITION *";
inline constexpr int kListNameChars = 24;
// The lines Edit_Composition offers, in order.
std::vector<std::string> compositionListLines();
// The placement form: four yes/no fields (placed, scale as entered, y as
// entered, own pen table) and three reals (the magnitudes of scale, x and
// y, x and y rounded to two decimals); values[1..7].
inline constexpr int kFormFields = 7;
void placementFormValues(int k, double* values);
// Takes the form back into placement k (the placed field is the caller's).
void applyPlacementForm(int k, const double* values);
// The sheet of the paper code: its size from the paper table (margins half
// the difference of sheet and printable size), else asked. Mode as
// Place_Sub_Drawings'. status 1 when the user gave up.
inline constexpr int kPaperNotFound = 1399, kAskSheetSize = 566, kUserPaperMargin = 10;
void setUpSheet(int mode, int& status);
// The choice after a placement: 1 place another, 2 reposition, else end.
int placementChoice();
inline constexpr int kPlaceAnother = 1, kRepositionOne = 2;
inline constexpr int kPlaceSubDrawing = 374, kTooMany = 66, kAskWhich = 1020;
// The two option lists of the placing: their titles, and the messages that
// hold their choices (";" between them). After one placement: show it in
// place, change the scale, move, change the scale and move.
inline constexpr int kPlacementTitle = 2098, kPlacementItems = 4072;
inline constexpr int kChoicesTitle = 3504, kChoiceItems = 4073;
}  // namespace yv::composition
