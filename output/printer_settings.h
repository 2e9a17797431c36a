#pragma once
// The print settings that last between runs: section [Printer] of the main
// INI file, read once at start-up and written back after each printed page,
// and the get and set operations of compiled programs. The words live in
// Print_Plot_Settings (output/print_view.h).
#include "output/print_view.h"

namespace yv::printer_settings {
inline constexpr const char* kSection = "Printer";
inline constexpr const char* kRangeSection = "display options";
inline constexpr const char* kRangeKey = "printrange";
inline constexpr int kKeep = -1;  // an integer argument that leaves its word
// A scale in this band leaves Print_Scale as it is.
inline constexpr double kKeepScaleLow = -1.01, kKeepScaleHigh = -0.99;
inline constexpr double kSmallestScale = 0.000001;

// The integer keys in the order they are read and written, with their
// defaults; Print_Scale (default 1.0) follows them.
struct Int_Key {
  const char* key;
  int Print_Plot_Settings_Record::*word;
  int defaultValue;
};
inline constexpr Int_Key kIntKeys[] = {
    {"FitToPage", &Print_Plot_Settings_Record::fitToPage, 1},
    {"BfColor", &Print_Plot_Settings_Record::colour, 1},
    {"Print_Canvas", &Print_Plot_Settings_Record::printCanvas, 1},
    {"BfDrawConstructionLines", &Print_Plot_Settings_Record::drawConstructionLines, 0},
    {"PaperOrientation", &Print_Plot_Settings_Record::paperOrientation, 0},
    {"PaperSize", &Print_Plot_Settings_Record::paperSize, 0},
    {"PrintDarkColour", &Print_Plot_Settings_Record::darkColours, 0},
    {"Min_Pen_Thickness", &Print_Plot_Settings_Record::minPenThickness, 2},
    {"IRel_Pen_Thickness", &Print_Plot_Settings_Record::penThickness, 6},
    {"PrintFillSolid", &Print_Plot_Settings_Record::fillSolid, 0},
};
inline constexpr const char* kScaleKey = "Print_Scale";
inline constexpr double kScaleDefault = 1.0;

// Set once [Printer] was read.
bool defaultsRead();
}  // namespace yv::printer_settings

// Reads [Printer] into the settings; a value that does not read as a number
// keeps its default and is named in the message window.
void read_prn_defaults();
// Writes the settings back in the same order.
void write_prn_defaults();

void Get_Print_Settings(int& fit, int& colour, int& darker, int& orientation, int& paper,
                        double& scale, int& fillSolid);
void Get_Print_Settings_2(int& canvas, int& construction, int& minWidth, int& penWidth,
                          int& printRange, int& paperPosition);
// Each integer -1 (and a scale of about -1) leaves its word as it is.
void Set_Print_Settings(int fit, int colour, int darker, int orientation, int paper, double scale,
                        int fillSolid);
void Set_Print_Settings_2(int canvas, int construction, int minWidth, int penWidth, int printRange,
                          int paperPosition);
