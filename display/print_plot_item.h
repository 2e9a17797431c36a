#pragma once
// The View command's print or plot item (code 12): an empty drawing outside
// a print layout, asked for with sub 1, prints with the stored settings at
// once; otherwise the drawing name, the toolboxes and the second list's
// setting words are kept around the slide-show options, the viewport
// choice and the choice of the output device, which prints on the Windows
// printer or hands the drawing to the pen plot.
#include <string>

void Print_Plot_Item(int sub);

// The plot code's words the device choice sets.
struct Plot_Code_State_Record {
  int noFormFeed = 0;  // the page is not fed out at the end
  int alternate = 0;   // the list's last method: method 9 in its other form
  std::string deviceName = std::string(8, ' ');
  int dialect = 0;
  int lineLength = 0;
};
extern Plot_Code_State_Record Plot_Code_State;

// Presets 1 and 11 print on the Windows printer at once (11 without the
// form feed); any other preset asks the print method (message 533, the
// list of message 1941, title 2172): the last method is method 9 in its
// other form, a cancel ends. Method c + 2 above method 2 names device c of
// message 1091's table as the plot dialect.
void Choose_Output_Device(int sub);
// The printer set up and the whole drawing drawn once into it through the
// Draw menu's output pass; the screen is drawn again afterwards.
void Print_On_Windows_Printer();
// The pen plot in the chosen dialect: the plot command's questions, then
// the drawing drawn through the output pass once per strip, then the end of
// the plot.
void Plot_On_Plotter();

namespace yv::plot_item {
inline constexpr int kDirectPrint = 1, kWindowsPrinter = 11;
}
