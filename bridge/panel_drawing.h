#pragma once
// The panel layer's own steps: laying panels out, drawing cells and their
// texts, the hover highlight, the choice wait, moving a panel, and the
// bracket every public panel operation runs in.
#include <string>

#include "bridge/panel_records.h"

namespace yv::panels {
// Layout modes of a choice panel.
inline constexpr int kFirstDrawing = 0, kRedrawCells = -1, kReuse = 1;
// Frame styles: the hover bevel (inverted), a cell with its face filled, a
// cell drawn on a face already filled.
inline constexpr int kHoverFrame = 0, kFilledFrame = 1, kPlainFrame = 2;
// What the choice wait ends with besides a cell: nothing, a typed key.
inline constexpr int kNothingChosen = 0, kKeyTyped = 999;
}  // namespace yv::panels

// Sets the panel-drawing flag and the whole-window clip; the end gives both
// back.
void Begin_Panel_Drawing();
void End_Panel_Drawing();

// The text length of a cell of n characters, where it is drawn in the cell
// (pixels) and its first character drawn (a row-major cell skips a blank).
int Fit_Cell_Text(const Screen_Panel& panel, const char* text, int n, int& xOffset, int& first);
void Layout_Choice_Panel(Screen_Panel& panel, int marked, int mode);
void Draw_Cell_Frame(int x, int y, int width, int height, int style, int identifier, int cell,
                     int textLength);
// The text of a cell, in the highlight colour when `highlight` is set or
// the cell is marked.
void Draw_Cell_Text(const Screen_Panel& panel, int cell, bool highlight);
void Highlight_Cell(Screen_Panel& panel, int cell);
// Waits for the user's pick: cell + 1, minus that for the second button,
// 0 for nothing, 999 for a typed key.
int Panel_Choice_Loop(Screen_Panel& panel);
void Move_Panel(Screen_Panel& panel, int x, int y);
void Draw_Outline_Box(int x, int y, int width, int height);
void Layout_Text_Panel(Screen_Panel& panel);
// Puts the saved background back (it stays saved).
void Restore_Panel_Background(const Screen_Panel& panel);

void Show_Choice_Panel_Core(int& panel, int rows, int columns, const char* texts, int charsPerCell,
                            int& x, int& y, int save, int& choice, const std::string& title,
                            int hover, int rowMajor, int cellWidth, int cellHeight, int minimumY,
                            int identifier);
