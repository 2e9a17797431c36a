#pragma once
#include <string>

// The print job's page: begun, its view mapped to the paper and back, ended,
// or abandoned after a failed start.

// Starts the printed page; status non-zero when it fails or is cancelled.
void Print_Begin(int& zero, int& status);
// Maps the view to the page; the screen view is saved first when no copy
// is held (keep 0 asks for it, a page of a multi-page print passes 1).
void Print_Set_View(int& keep);
// Gives the screen its saved view back.
void Print_Restore_View();
// Ends the page and the job.
void Print_End(int& zero);
// Undoes the printer state after a failed start: the screen's view words
// back, the printer words and the page flag cleared, the printer context
// released.
void Print_Abandon();

// The print dialog before a page: status -2 when a printer was chosen (the
// fast-draw flag and drawing scale saved), untouched when it was cancelled.
void Printer_Setup(int& status);
// The printer context, the print options and the page's metrics; status
// non-zero when there is no printer or the options were cancelled.
void Print_Page_Setup(int& status);
// The window of a window print range; status 0.
void Print_Select_Window(int& status);
// "Yorvane", and " - " and the drawing's name when a drawing file is named;
// blank-padded to 256 characters.
void Print_Document_Name(std::string& text);
// The progress of the page in percent, shown in the "Printing ..." dialog.
void Print_Progress(int percent);

namespace yv::test {
// How often each step of the page was run.
struct Print_Job_Calls {
  int begin = 0, end = 0, abandon = 0;
};
Print_Job_Calls& printJobCalls();
}  // namespace yv::test
