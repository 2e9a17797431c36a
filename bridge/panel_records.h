#pragma once
// The records of the on-screen panels: one per panel, found by its index in
// a list that only grows (a closed panel's record is taken by the next new
// one), and the state all panels share.
#include <array>
#include <string>
#include <vector>

#include "graphics/offscreen_images.h"

namespace yv::panels {
inline constexpr int kFree = 0, kChoicePanel = 1, kTextPanel = 2;
inline constexpr int kAutomatic = -1;  // a requested position below 0
inline constexpr int kMarkFlags = 128;
inline constexpr int kNoBox = -9999;
inline constexpr int kNoPainter = -999;  // an identifier that paints nothing
}  // namespace yv::panels

struct Screen_Panel {
  int kind = yv::panels::kFree;
  int x = 0, y = 0;                    // top-left corner, window pixels
  int requestedX = 0, requestedY = 0;  // negative: automatic
  int width = 0, height = 0;
  int shownRows = 0, shownColumns = 0;  // the grid as laid out
  int rows = 0, columns = 0;            // text panels: lines and characters per line
  int hoverCell = -1, markedCell = -1;
  int titleHeight = 0;  // font height + 6 with a title
  std::string title;
  int rowMajor = 0;  // cells numbered along rows; their texts centred
  int cellHeight = 0, cellWidth = 0;
  int minimumY = 0;
  int identifier = 0;       // non-zero: the cells get pictures
  std::vector<char> texts;  // cells of a fixed size, or the lines of a text panel
  int textBytes = 0;        // choice panels: all cells; text panels: one line
  bool savesBackground = false;
  Panel_Image* background = nullptr;  // the screen area under the panel
};

// State shared by all panels.
struct Panel_Globals {
  int lastBox[4] = {yv::panels::kNoBox, yv::panels::kNoBox, yv::panels::kNoBox,
                    yv::panels::kNoBox};  // left, top, right, bottom
  std::array<int, yv::panels::kMarkFlags> marks{};
  int suppressDrawing = 0;      // hover moves redraw frames and texts only
  int textYOffset = 0;          // 2 in the fixed-font mode
  int optionDialogsHidden = 0;  // shown again when the panel closes
  int toolboxShown = 0;
};
extern Panel_Globals Panel_State;

// A new record of the kind (requested position negative: placed at the
// pointer); its index, or -1 when no record can be had.
int New_Panel(int kind, int x, int y, int width, int height, int shownRows, int shownColumns,
              int rows, int columns, bool savesBackground, int titleHeight, int rowMajor,
              const std::string& title, int cellWidth, int cellHeight, int minimumY,
              Screen_Panel*& record, int identifier);
// The record of a panel in use, or null.
Screen_Panel* Find_Panel(int index);
int Panel_Index(const Screen_Panel* record);
// Row and column of a cell ((-1, -1) for a negative cell).
void Cell_Position(const Screen_Panel& panel, int cell, int& row, int& column);
// How many characters fit in a width of pixels (at least 1).
int Cell_Text_Capacity(int width);
// Characters per cell of a choice panel (at least 1).
int Chars_Per_Cell(const Screen_Panel& panel);

void Clear_Cell_Marks();
// Toggles the mark of a cell (from 1).
void Toggle_Cell_Mark(int cell);

namespace yv::panels {
// Every record, in index order (tests and the redraw).
std::vector<Screen_Panel*> allRecords();
}  // namespace yv::panels
