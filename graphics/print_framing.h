#pragma once
// The frame of output drawn for printing: the display switched into printing
// (toolboxes hidden, pan and drag gestures locked), the print job's page
// begun with the canvas colour painted behind the drawing when the canvas is
// printed, and afterwards the page ended and the screen given back.

// status 0 when printing goes ahead or nothing had to be done, non-zero when
// the print start failed or was cancelled (message 2251 shown, the printer
// state undone, the gestures unlocked).
void begin_print_output(int& status);
// Nothing while more pages of a multi-page print follow.
void end_print_output();
// Fills the print area with the canvas colour when the canvas is printed.
void print_canvas();
// |code| 1: a spare pen (64, or 63 while 64 is current) carries the canvas
// colour and becomes current; any other code gives the pen back.
void canvas_pen(int code);

// The colour code (decimal rrggbb, channels 0..99) of a canvas colour word,
// each channel scaled by 99/255 to the nearest.
int canvasPenColourCode(int canvasWord);

namespace yv::print_frame {
inline constexpr int kStartFailedMessage = 2251;
inline constexpr int kDisplayGroupItem = 13;  // printing it ends the page itself
// The canvas colour word: 20000000 + red × 65536 + green × 256 + blue.
inline constexpr int kCanvasBase = 20000000;
inline constexpr int kCanvasLimit = 40000000;
}  // namespace yv::print_frame
