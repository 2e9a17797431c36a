#pragma once
// Output areas and the cursor echo: where drawing goes (1 the drawing area,
// 10 the off-screen area, 12 to 15 viewports 1 to 4, ...), the echo that
// follows the cursor while a command waits, and the small hooks and input
// flushes of the input loops.

namespace yv::area {
inline constexpr int kDrawingArea = 1;
inline constexpr int kDrawingAreaAlias1 = 2, kDrawingAreaAlias2 = 3;  // selected as 1
inline constexpr int kFirstPlainArea = 4, kLastPlainArea = 9;
inline constexpr int kOffscreen = 10;  // the saved (off-screen) copy of the drawing area
inline constexpr int kSpecial = 11;    // also selectable while the off-screen redraw runs
inline constexpr int kFirstViewport = 12, kLastViewport = 15;  // viewport = code - 11
inline constexpr int kWholeWindow = 100;                       // only for Clear_Output_Area
inline constexpr int kFullView = 5;            // the view slot of the single full view
inline constexpr int kLinkCursor = 4;          // cursor kind of hot-link mode
inline constexpr int kPenModeItem = 306;       // display-list item of Set_Area_Pen_Mode
inline constexpr int kSettingsPenMode = -2;    // pen mode taken from the drawing settings
inline constexpr int kSolid = 0, kDotted = 2;  // pen modes: the area's dash style
inline constexpr int kScreenSaveBeforeClear = -8;
}  // namespace yv::area

// Selects an output area code for all following drawing.
void Select_Output_Area(int area);
// The requested area word.
int Get_Output_Area();
// The pixel rectangle of the current area (x2, y2 one past the last pixel).
void Get_Output_Area_Rect(int& x1, int& y1, int& x2, int& y2);
// Clears an area to the background (10 also empties its saved rectangle,
// 100 is the whole window).
void Clear_Output_Area(int area);
// Pen mode (dash style: 0 solid, 2 dotted) of the current device area; -2
// takes it from the drawing settings.
void Set_Area_Pen_Mode(int mode);
// Line width of the current device area (the device keeps at least 1).
void Set_Area_Line_Width(int width);
// The cursor echo: rubber band of a kind, off, resumed.
void Rubber_Band_On(int kind);
void Rubber_Band_Off();
void Resume_Cursor_Echo();
// Called after cursor changes and by the candidate flashing and the zoom:
// hooks for display devices that need a refresh; this one needs none.
void Cursor_Refresh_Hook();
void Display_Sync_Hook();
// Handles one pending window message without waiting (not during a slide
// show; the second form always).
void Flush_Input_Events();
void Flush_Input_Events_Always();
// Called by initt only: the screen input is ready and area 1 is selected.
void Init_Output_Areas();
// v, or 1 when v is 0.
int Nonzero_Or_One(int v);

// Fields of the output-area state.
struct Output_Area_State_Record {
  int rubberAnchor[2] = {0, 0};      // rubber-band anchor, device x, y
  double captureRef[3] = {0, 0, 0};  // capture reference point
  int captureFlag = 0;               // moves and draws are being captured
  int pickMode = 0;                  // the point reader's pick mode (negative: alternate cursor)
  int requestedArea = 1;             // what Get_Output_Area returns
  int currentArea = 0;               // the area the device was last switched to
  int cursorKind = 0;                // 0 the rubber band, else a Set_Cursor_Shape kind
  int viewportMode = 0;              // 1 while the last selection went to a layout viewport
  // The saved area's rectangle in pixels; the point-input loops grow it.
  int savedXMax = 0, savedXMin = 0, savedYMax = 0, savedYMin = 0;
  int windowSaved = 0;                  // set after a completed off-screen redraw
  double lastWindow[4] = {0, 0, 0, 0};  // its view window values (a, b, c, d)
  int inlineViewStep = 0;               // set while an inline zoom or pan step redraws
  int backgroundDrawing = 0;            // a playing macro draws into area 10 (DRAWBG .. DRAWFG)
};
extern Output_Area_State_Record Output_Area_State;

// Keeps factor / base factor (and the plotter value) for the scale display
// (View_Factor, console/view_factor.h).
void Record_View_Factor(double factor);
