#pragma once
// A program's print of the drawing into a PDF file of its own with the area
// values it gives: the values kept for the print layer, the PDF named, the
// drawing printed with the set-up of the last print (the printer asked for
// when none was chosen yet), and the status of the last such print kept.

struct Pdf_Area_Print_Record {
  int value = 0;         // the print area value of the last request
  double reals[6] = {};  // its six print area reals, in the order given
  int lastStatus = 0;    // the status of the last request (0 before any)
};
extern Pdf_Area_Print_Record Pdf_Area_Print;

// Keeps the value and the six reals, starts print to PDF into the name
// (length characters, blank-padded, cut to 259) and prints. Status 0 ready
// (and printed), 1 the file cannot be opened, 2 no PDF printer, 3 no
// converter; nothing is printed unless it is 0.
void Print_Area_To_Pdf(const char* name, int length, int& status, int value, const double* reals);
