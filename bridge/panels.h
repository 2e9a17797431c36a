#pragma once
// On-screen panels: boxes of choice cells or text lines over the drawing.
#include <string>

// Set while an on-screen panel is drawn over the drawing window.
extern int Panel_Drawing_Flag;

// Closes the on-screen panel with the given handle.
void Close_Panel(int handle);
// Destroys on-screen panel n (0..29) when it exists and empties its slot.
void destroy_panel(int n);
void Set_Panel_Cells(int panel, const char* texts);
void Open_Text_Panel(int& panel, int charsPerLine, int lines, int x, int y, int save,
                     const char* title);
void Show_Choice_Panel(int panel, int rows, int columns, int firstCell, int charsPerCell, int x,
                       int y, int& choice, const char* title);
void Put_Panel_Line(int panel, const char* text, int column, int line, int length);
void Edit_Panel_Field(int panel, int column, int line, char* text, int& length, int& mode,
                      int maximum);
void Show_Option_Panel(int panel, int rows, int columns, const char* cells, int charsPerCell, int x,
                       int y, int& choice, const char* title, int hover, int rowMajor, int save,
                       int cellWidth, int cellHeight, int identifier);

namespace yv {
// What the panels were last asked (the panels themselves are not built yet).
struct PanelLog {
  int panel = 0, rows = 0, columns = 0, first = 0, charsPerCell = 0, x = 0, y = 0, save = 0;
  int column = 0, line = 0, length = 0, maximum = 0, mode = 0;
  int hover = 0, rowMajor = 0, cellWidth = 0, cellHeight = 0, identifier = 0;
  std::string title, text;
};
PanelLog& panelLog();
}  // namespace yv
