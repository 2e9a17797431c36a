#pragma once
// The status box of the main window: seven counters (points, lines, curves,
// circles, symbols, surfaces, dimensions), docked in the lower right corner
// beside the text window (two columns, rows 1 to 6) or floating with a
// caption of its own (one column, all seven).

inline constexpr int kStatusBoxRows = 7;
inline constexpr int kStatusBoxDockedType = 1;
inline constexpr int kStatusBoxFloatingType = 2;

struct Status_Box_Row {
  char caption[16] = {};  // 15 characters, blank-padded, and a terminator
  int count = 0;
  int y = 0;       // where the row's cell was last painted
  int column = 1;  // docked column (1 or 2)
};

struct Status_Box {
  int type = kStatusBoxDockedType;
  Status_Box_Row rows[kStatusBoxRows];
  int cellWidth = 0;      // pixels
  int widestCaption = 0;  // pixels of the widest drawn caption
  int fontHeight = 0;
};
extern Status_Box Status_Box_State;

// Sets the captions from the catalogue and the metrics for the type (called
// whenever the status box window is made).
void guiInitStatusBox(int type);
// Box width and height in pixels for the type (floating: the client area).
int guiStatusBoxPixelWidth(int type);
int guiStatusBoxPixelHeight(int type);
// The engine's form: row 1 to 7 (the entity class), by reference.
void yvSetStatusBoxCount(int& row, int& count);
void guiSetStatusBoxCount(int row, int count);
// Paints the status box (when it exists, is shown and has a window).
void guiPaintStatusBox();
int guiRepaintStatusBox();
// Docks a floating status box beside the text window; floats a docked one.
void guiDockStatusBox();
void guiFloatStatusBox();
// The window-table index of the status box (0 when there is none).
int guiStatusBoxWindow();

namespace yv {
// How often the status box was painted, docked and floated (requests of the
// window procedures, counted whether or not they changed anything).
struct StatusBoxRequests {
  int paints = 0, docks = 0, floats = 0;
};
StatusBoxRequests& statusBoxRequests();
// The count text the status box shows for a row (0 to 6).
int statusBoxCount(int row);
}  // namespace yv
