#pragma once
// State of the print job that the drawing code consults.

struct Print_View_Common_Record {
  // Nonzero while output goes to a printer or plotter.
  int printerOutput = 0;
  // The printer option BfDrawConstructionLines: construction lines are printed.
  int drawConstructionLines = 0;
  // Set when the user aborts the print job; long drawing loops stop on it.
  int printAbort = 0;
  // The drawing-list entry being printed (-1 none) and the page word.
  int currentEntry = -1;
  int pageWord = -1;
  int pagePrinting = 0;  // the print page flag
};

extern Print_View_Common_Record Print_View_Common;

// The printer width in millimetres of each line-style code.
struct Line_Style_Dashes_Record {
  double width[32] = {0.25, 0.35, 0.5,  0.7,  1.0,  1.5,  2.0, 3.0, 0.0,  4.0, 0.13,
                      0.18, 0.0,  0.05, 0.09, 0.15, 0.2,  0.3, 0.4, 0.53, 0.6, 0.8,
                      0.9,  1.06, 1.2,  1.4,  1.58, 2.11, 0.0, 0.0, 0.0,  0.0};
};
extern Line_Style_Dashes_Record Line_Style_Dashes;
