#pragma once
// Pen_State: how the next line is drawn (the current attributes) and what new
// entities get (the chosen attributes), with the input-state words of the
// point input in front.
//
// Line types: 0 solid, 1-8 dash patterns, 9-17 symbol line types, 18 and up
// entries of the line-type table. Line-style codes: line weight classes 0-31,
// 8 the dotted construction pen. The auxiliary style code holds the two
// line-end terminators (low byte start, high byte end; per byte shape + 16 *
// (size code - 1)).

struct Pen_State_Record {
  // The point-input words (snap modes and the phase of the running command).
  int snapMenuLayout;   // 0 the full snap menu, 1 the short one, 3 a list of its own
  int snapMode;         // current snap mode; -99 while the snap menu runs a view step
  int handBack;         // 1 or 2: snap mode 15 or 16 handed back to the command
  int keyFilter;        // non-zero: the point-input loop takes no key but "?"
  int pointInputWord;   // the input word Get_Point_With_Mode passes to the reader
  int markedPoints;     // points the command has marked (redrawn after a view step)
  int pointMarkers;     // 1 while point markers are shown by the redraw keys
  int progressQuiet;    // non-zero: long work (a save) shows no progress lines
  int defaultSnapMode;  // the snap mode every new point input starts with, 0 none
  int commandPhase;     // set by the commands; 1 and 2 are the ordinary phases
  int modeWord2;
  double snapFraction;  // the fraction of snap mode 8
  int colourCode;       // current line type
  int lineStyleCode;    // current line-style code
  int styleSetting;
  int currentPen;  // device pen in use; minus the pen index (-1 for 0) when off
  int penSetting;
  int auxCode;          // current auxiliary style code (style word bits 16-31)
  int auxParts[2];      // terminator size codes (1..16) of the start and end
  int drawingStyle8;    // skip-construction flag: line-style code 8 not drawn
  int cachedDevice[2];  // last style word and last line type, -999999 = none
  int highlightMode;    // the echo mode word of Set_Highlight (0 off)
  // The rest of the pen state.
  double lineTypeScale;
  int preparedLineType;  // pattern last prepared for; 0 none
  int altAuxCode;        // symbol reference of a symbol line type
  int chosenLineType;
  int chosenStyleCode;
  int chosenPen;
  int chosenAuxCode;
  int chosenAltAuxCode;
  int termShapes[2];    // terminator shapes (0..15) of the start and end
  int highlightColour;  // -2 while everything is drawn in the highlight colour
  int viewPlaneTerminators;
  int styleOverride;
};
extern Pen_State_Record Pen_State;

namespace yv {
inline constexpr int kInvalidDeviceState = -999999;
inline constexpr int kNoStyleWord = -99999;
inline constexpr int kConstructionCode = 8;
inline constexpr int kHighlightColour = -2;
// Pixel widths of line-style codes 0 to 31.
inline constexpr int kLineStyleWidths[32] = {1, 1, 2, 3, 4, 6, 8, 12, 1, 16, 1, 1, 1, 1, 1, 1,
                                             1, 1, 2, 2, 3, 3, 4, 4,  5, 6,  7, 8, 1, 1, 1, 1};
// Line-type bands.
inline constexpr int kLastDashType = 8, kFirstSymbolType = 9, kLastSymbolType = 17,
                     kFirstTableType = 18;
}  // namespace yv

// Puts the chosen attributes back as the current ones and on the device.
void Restore_Attributes();
// Sets the current auxiliary style code (0xffff means 0).
void Set_Aux_Style_Code(int code);
