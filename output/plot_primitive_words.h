#pragma once
// Small words the plot primitives share: the width of a line code, whether a
// code is plotted at all, and the channel requests they make again and again.
#include <initializer_list>
#include <string_view>

namespace yv::plot {
// Nominal width in mm of line code `code` (0-31), 0 outside the table.
double lineCodeWidthMm(int code);
// That width as this output draws it (times the output's width scale).
double lineCodeWidth(int code);
// Codes 8 (the background) and 32 or more draw nothing on the plotter.
bool codeIsPlotted(int code);
// The next point goes out absolute (unless the dialect never sends one).
void requestAbsolute();
// The plotter's pen state is unknown: the next up or down is always sent.
void forgetPenState();
// A command word directly followed by its numbers, without a separator.
void sendCommandInts(std::string_view command, std::initializer_list<int> numbers);
// The parallel strokes that draw a line `width` mm wide with the current pen
// (entry 0): the nearest integer of width / pen width + 0.3, at least 1,
// when `parallel` holds and the pen has a width, else 1; and their spacing.
void chooseStrokes(double width, bool parallel);
// Drawing units per paper millimetre (the drawing scale of the plot).
double unitsPerPaperMm();
}  // namespace yv::plot
