#pragma once
// The print dialogs: the print dialog that chooses the printer, and the print
// library's options dialog with the block it edits filled from the print
// settings and read back into them.

// The print dialog (none with defaultRun and a printer remembered); status 0
// done, 1 cancelled.
void print_dialog(int& defaultRun, int& status);
// The options dialog with the current settings; status 0 go on (Print,
// Preview or Setup chosen, the choice in options_result), 2 cancelled or
// called before a printer was chosen.
void printoptions(int& fit, int& colour, int& construction, int& orientation, int& paper,
                  int& darker, int& minWidth, int& penWidth, int& printRangeOut, int& optionsArea,
                  double& scale, int& canvas, int& fullOptions, int& status);
// The same settings taken without a dialog.
void printoptions_quiet(int& fit, int& colour, int& construction, int& minWidth, int& penWidth,
                        int& printRangeOut, int& optionsArea, double& scale, int& canvas);
// The options of the print settings through printoptions: the scaling
// factor copied back, Print Canvas off without Colour, the print window
// selected and the options marked done unless cancelled.
void Print_Options_Request(int& status);
// Print_Options_Request unless the options are done.
void Print_Options_Once(int& status);
void set_quiet_print(int value);

namespace yv::print_options {
// The 3D model choice: the options list's index of a model-mode code and back.
int modelIndexOfMode(int mode);
int modelModeOfIndex(int index);
// [display options] printrange of the main settings file (0 when unset).
int readPrintRange();
void writePrintRange(int range);
}  // namespace yv::print_options
