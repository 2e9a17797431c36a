#pragma once
// The plotter's output language and channel: pen up and down, points in
// drawing units, command texts and numbers become the characters of HP-GL
// (dialects 1, 3, 4 and 7), of the letter code (dialect 2) or of the compact
// printable encoding (dialects 5 and 6), and go to the plotter port, to the
// plot file (unit 10, 80-column records) or to both.
#include <string_view>

// One character through the separator rules to the channel.
void Plot_Put_Char(char c);
// A command text, with the pen-down hold rules ("%" releases a held pen
// down, "#" drops it, ";PD" is held).
void Plot_Send_Text(std::string_view text);
// A decimal integer behind a separator; -99999 only suppresses the next
// separator.
void Plot_Send_Int(int n);
// A real as its short text.
void Plot_Send_Real(double x);
// 1 up, 0 down, -98 the current state's command again, other values forget
// the state.
void Plot_Pen_Up_Down(int s);
// The point (drawing units) in steps. mode in: -1 move with the pen up, 1
// draw, 0 point relative to the pen that is not a move (arc centres), -2
// point without the move bookkeeping (circle centres). mode out: 1 sent, 0
// nothing sent because the position did not change.
void Plot_Send_Point(double x, double y, int& mode);
// A drawing point in steps, without the origin offset, at `scale` steps per
// drawing unit.
void Plot_To_Steps(double x, double y, int& ix, int& iy, double scale);
// A relative move in the compact encoding.
void Plot_Compact_Move(int dx, int dy);
// Ends the plot-file line being built (compact dialects send their line end
// first).
void Plot_Flush_Line();
// The next character starts a new plot-file line.
void Plot_Request_Line_Break();
// The compact dialects' opening characters.
void Plot_Init_Compact();
// ETX (dialect 5) or CR (dialect 6).
void Plot_Compact_Line_End();
void Plot_Set_Rotation(int flag);
// True when the plotter speaks HP-GL/2 (dialect 7).
bool Plot_Is_HPGL2();

namespace yv::plot {
// Where the characters sent go besides the port and the plot file, for the
// tests of the language: every character after the separator rules, in the
// order sent (nullptr: nowhere).
using Char_Sink = void (*)(char c);
void setCharSink(Char_Sink sink);
}  // namespace yv::plot
