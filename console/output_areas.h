#pragma once
// Output areas and the cursor echo: where drawing goes (1 the drawing area,
// 10 the off-screen area, 12 to 15 viewports 1 to 4, ...).

void Select_Output_Area(int area);
int Get_Output_Area();
// Clears an area to the background.
void Clear_Output_Area(int area);
// Pen mode word and line width (at least 1) of the current area.
void Set_Area_Pen_Mode(int mode);
void Set_Area_Line_Width(int width);
// The cursor echo: rubber band of a kind, off, resumed.
void Rubber_Band_On(int kind);
void Rubber_Band_Off();
void Resume_Cursor_Echo();
// Refreshes the cursor after cursor changes and before a pick.
void Cursor_Refresh_Hook();

// Fields of the output-area state that the drawing kernel keeps.
struct Output_Area_State_Record {
  int rubberAnchor[2];   // rubber-band anchor, device x, y
  double captureRef[3];  // capture reference point
  int captureFlag;       // moves and draws are being captured
  int pickMode;          // the point reader's pick mode (negative: alternate cursor)
};
extern Output_Area_State_Record Output_Area_State;

// Keeps factor / base factor (and the plotter value) for the scale display.
void Record_View_Factor(double factor);
