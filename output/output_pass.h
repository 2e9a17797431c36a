#pragma once
// What the output pass of a plot or print job asks of the plotter and the
// print job: the pen-width factor of the output, the plotter's text block,
// and the picture kind of a 3D drawing.

// The factor for pen widths in the output; 1.0 outside an output.
extern double Output_Width_Scale;

// The plotter text block: while active, its lines are placed before the
// composed drawing is plotted.
struct Plot_Text_Lines_Record {
  int active = 0;
  int count = 0;
};
extern Plot_Text_Lines_Record Plot_Text_Lines;

// Places line n (from 1) of the plotter text block.
void Plot_Text_Line(int n);
// The picture of an output pass of a 3D drawing: 1 normal drawing, 2 hidden
// line, 3 shaded image; status above 2 when the user cancelled.
void Choose_Output_Picture(int& choice, int& status);

namespace yv::test {
// What the plotter and the picture list were asked while they are not built,
// and the answer the picture list gives.
struct Output_Pass_Calls {
  int textLines = 0, pictureAsked = 0;
  int pictureChoice = 1, pictureStatus = 0;
};
Output_Pass_Calls& outputPassCalls();
}  // namespace yv::test
