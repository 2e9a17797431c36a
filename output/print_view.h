#pragma once
// State of the print job that the drawing code consults.

namespace yv {
inline constexpr int kPageStackSize = 256;
}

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
  int pagePrinting = 0;    // the print page flag: the page has been begun
  int printingActive = 0;  // non-zero while output goes to a printer
  // The view stamp and the copy taken when the page's view was last set.
  int viewStamp = 0;
  int savedViewStamp = 0;
  int printItem = 0;  // the display-group item being printed
  int pagesLeft = 0;  // pages still to print of a multi-page print (the page stack's count)
  // The page positions still to print, entry k at pageStack[k - 1]; the page
  // word takes the entry at the new count when a page is taken off.
  int pageStack[yv::kPageStackSize] = {};
  int printPrepared = 0;   // a print job is set up for the printer (not a pen plot)
  int outputPass = 0;      // 1 while the display group runs the output pass of a job
  int printStartItem = 0;  // the display item the print job was begun for
  int fitToPage = 0;       // FitToPage as it was when the page began
};

extern Print_View_Common_Record Print_View_Common;

// The print settings kept in [Printer] of the main INI file (see
// output/printer_settings.h), and the print area's corners in world units
// that the page framing fills with the canvas colour.
struct Print_Plot_Settings_Record {
  int fitToPage = 0;
  int printCanvas = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;
  int drawConstructionLines = 0;
  int paperOrientation = 0;  // 1 automatic, 2 portrait, 3 landscape
  int paperSize = 0;         // a paper code (output/paper_choice.h)
  int darkColours = 0;
  int minPenThickness = 0;  // printer pixels
  int penThickness = 0;     // printer pixels of the 0.25 mm pen; 0 the device's
  double printScale = 1.0;  // when not fitted
  int fillSolid = 0;
  int paperPosition = 1;  // for the options dialog: 1 full page
};
extern Print_Plot_Settings_Record Print_Plot_Settings;

// The printer width in millimetres of each line-style code.
struct Line_Style_Dashes_Record {
  double width[32] = {0.25, 0.35, 0.5,  0.7,  1.0,  1.5,  2.0, 3.0, 0.0,  4.0, 0.13,
                      0.18, 0.0,  0.05, 0.09, 0.15, 0.2,  0.3, 0.4, 0.53, 0.6, 0.8,
                      0.9,  1.06, 1.2,  1.4,  1.58, 2.11, 0.0, 0.0, 0.0,  0.0};
};
extern Line_Style_Dashes_Record Line_Style_Dashes;
