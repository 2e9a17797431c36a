#pragma once
// State of the print job that the drawing code consults.

struct Print_View_Common_Record {
  // Nonzero while output goes to a printer or plotter.
  int printerOutput = 0;
  // The printer option BfDrawConstructionLines: construction lines are printed.
  int drawConstructionLines = 0;
  // Set when the user aborts the print job; long drawing loops stop on it.
  int printAbort = 0;
};

extern Print_View_Common_Record Print_View_Common;
