#pragma once
// The readers of the start files, in the order of the engine start, and the
// start-up drawings that follow on the drawing window's first timer-3 tick.
#include <string>

// VERSION.YV7 (of the installation): the built-in version texts, replaced
// when its BASIS names this build ("9.70" + the revision letter + "09").
void Read_Version_File(const std::string& file);
// Input channel, [login], [mouse buttons], [system colours] and the start
// message switch of the window layer's INI file.
void Init_Key_Input();
// The 64 pen colours of Y2COLR.YVA (else SCR_COLR.CLF; neither: message 850
// and the program stops).
void Read_Colour_Work_File();
// DEFAULTS.YVA: directories, backup interval, plotter texts and pens.
void Read_Defaults_File();
// The built-in line types, then DEFLINE.YVA.
void Default_Line_Types();
void RDDEF1();
// TERMIN.YVA and LAYERS.YVA.
void RDDEFt();
// PAPER.YVA.
void RDDEFP();
// The mouse button codes and count; the two-button note when it applies.
void Check_Two_Button_Mouse();
// [SubDrawings] of STARTUP.INI (the work directory, its INIFILES, the
// installation): the home page opened when LoadAtStart is set; notFound 0
// when the file was found. (Load_Start_Drawings: shell/start_drawings.h.)
void Read_Startup_Ini(int& hotLink, int& notFound);

// Every double quote removed, the text closed up, the end blank-filled.
void Remove_Quotes(std::string& text, int length);
// A backslash and three decimal digits become the character of that code.
void Decode_Escapes(std::string& text, int length, int fieldLength);

namespace yv {
// Messages of the start files that the tables cannot hold.
inline constexpr int kTooManyPapersMessage = 4960;
inline constexpr int kTooManyPlotterPensMessage = 4961;
inline constexpr int kTooManySegmentsMessage = 4962;
}  // namespace yv
