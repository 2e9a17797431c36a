#pragma once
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
// back, the printer words and the page flag cleared.
void Print_Abandon();

namespace yv::test {
// What the print job was asked while it is not built, and the status its
// start gives.
struct Print_Job_Calls {
  int begin = 0, setView = 0, restoreView = 0, end = 0, abandon = 0;
  int beginStatus = 0;
};
Print_Job_Calls& printJobCalls();
}  // namespace yv::test
