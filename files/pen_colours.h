#pragma once
// Defining the drawing's pens on the display device. A pen whose colour
// would vanish against a black or white drawing area or canvas is shown in
// the contrasting colour instead; the table keeps the colour as given.

namespace yv::pen_colours {
inline constexpr int kWhite = 999999, kBlack = 0;
inline constexpr int kBlackCanvas = 20000000, kWhiteCanvas = 36777215;  // canvas words
inline constexpr int kFirstPen = 1, kFramePen = 8, kPrintFramePen = 61, kAreaPen = 62;
inline constexpr int kLightYellow = 997000, kDarkYellow = 503500;  // pen 1 on black / white
}  // namespace yv::pen_colours

struct Pen_Colour_State_Record {
  int canvasWord = 0;         // the canvas command's colour word (20000000 + colour)
  int printView = 0;          // a print view is being shown
  int whitePenBlackened = 0;  // a white pen is drawn black on a white canvas
};
extern Pen_Colour_State_Record Pen_Colour_State;

// Pen 1 to 64 in the colour given (decimal rrggbb), changed in place by the
// swap rules, then defined on the device.
void Define_Pen_Colour(int pen, int& colour);
// Every pen defined from Pen_Colour_Table (the table itself is not changed).
void Apply_Colour_Table();
// A light colour made darker for printing on white: all channels 96 or more
// give black; two or three channels of 51 or more become two thirds.
void Darken_Print_Colour(int& colour);
// Mode 1: keeps every pen's colour and defines the pens in print colours
// (black, or darkened colours when colours are printed; pens 60 and 61 and
// SVG output keep theirs). Any other mode: the kept colours back.
void Set_Print_Pen_Colours(int mode);
// Pen |pen| mod 64 shown (state above 0; above 1 also drawn as itself again)
// or hidden (0 or below; below 0 also not drawn at all).
void Set_Pen_Display(int pen, int state);
// Every layer on, every pen shown, the picture redrawn.
void Show_All_Pens();
