#pragma once
// On-screen panels: boxes drawn straight into the drawing window, over the
// drawing, without windows of their own. A choice panel is a grid of cells
// from which the user picks one with the pointer; a text panel is a box of
// lines into which the engine writes and in which the user can type into a
// field. A panel can save the drawing under it and put it back when it
// closes. Panels are named by their index; -1 names none (the Show and Open
// operations then make a new panel and give back its index).
//
// The choice wait handles window messages itself: the first button on a
// cell chooses it (the choice is the cell number + 1), the middle button
// chooses it with the negative marker (minus that number), the right button
// or Escape chooses nothing (0), and any other typed key ends it with 999
// (the key stays in the key ring for the caller to read). Cells are
// numbered down the columns, or along the rows for a row-major panel.
//
// When no user can answer (the window system runs without a display) and
// no input is queued for the panel, nothing is chosen; the list panels of
// the prompt layer take the next queued prompt answer instead
// (bridge/panel_input.h): an item n chooses cell n, anything else nothing.
#include <string>

// Set while an on-screen panel is drawn over the drawing window: the
// drawing window then does not pan and passes every button press on.
extern int Panel_Drawing_Flag;

// Puts back what was under the panel and frees it; the index becomes -1.
// A negative index, or one that names no panel, does nothing.
void Close_Panel(int& handle);
// Destroys panel n without putting its background back (display close-down).
void destroy_panel(int n);
// Replaces the cell texts of a choice panel (up to the text's NUL) and
// redraws its cells.
void Set_Panel_Cells(int panel, const char* texts);
// A text panel of `lines` lines of charsPerLine characters (a negative x or
// y: placed automatically); save non-zero keeps the drawing under it.
void Open_Text_Panel(int& panel, int charsPerLine, int lines, int x, int y, int save,
                     const char* title);
// A choice panel of the running KIRN program: cell i shows the program's
// string whose number stands in program cell firstCell + i.
void Show_Choice_Panel(int& panel, int rows, int columns, int firstCell, int charsPerCell, int x,
                       int y, int& choice, const char* title);
// Writes a text into line `line` (0 is the bottom line) from `column`.
void Put_Panel_Line(int panel, const char* text, int column, int line, int length);
// Lets the user type into the field at (column, line): the text in and out
// (terminated), its length, and the end code out (0 Enter, a button code,
// 999 when the field cannot be edited); mode -99 shows "#" for each typed
// character.
void Edit_Panel_Field(int panel, int column, int line, char* text, int& length, int& mode,
                      int maximum);
// The option panel of the prompt layer: rows x columns cells of
// charsPerCell characters each (cells holds all of them), at (x, y) (a
// negative one: at the pointer), with the title, the hover cell (from 1; 0
// none) drawn highlighted, row-major order, the background saved when save
// is non-zero, cells at least cellWidth x cellHeight pixels, and a picture
// painted into every cell by the attribute samples when the identifier is
// not 0 (the sample kind: -1 weights, -2 and -4 terminators, 5000-5999 the
// symbols of the current symbol file, 8000 and above line types).
void Show_Option_Panel(int& panel, int rows, int columns, const char* cells, int charsPerCell,
                       int x, int y, int& choice, const char* title, int hover, int rowMajor,
                       int save, int cellWidth, int cellHeight, int identifier);
// Empties every line of text panel n and the box under them (the title and
// frame stay); any other panel is left alone.
void Panel_Clear(int panel);
void Scroll_Panel_Up(int panel);
void Scroll_Panel_Down(int panel);
// Draws every panel in use again (after the drawing window was repainted).
void Redraw_Panels();
// The cached images of panel identifiers 5002 to 5031 (slot = identifier -
// 5002; from included, to not).
void Free_Panel_Image(int slot);
void Free_Panel_Images(int from, int to);
// Whether the toolboxes are shown, as the toolbox layer tells it.
void Set_Toolbox_Shown_Flag(int flag);
