#include "base/engine_reset.h"
#include "base/pending.h"
#include "output/print_job.h"
#include "output/print_view.h"

namespace {
YV_ENGINE_RECORD(yv::test::Print_Job_Calls, calls);
}

yv::test::Print_Job_Calls& yv::test::printJobCalls() { return calls; }

// Pending: the print job is not built; each call is counted, the start gives
// the status preset for it.
void Print_Begin(int&, int& status) {
  YV_PENDING();
  ++calls.begin;
  status = calls.beginStatus;
}
void Print_End(int&) {
  YV_PENDING();
  ++calls.end;
}
void Print_Abandon() {
  YV_PENDING();
  ++calls.abandon;
  Print_View_Common.printerOutput = 0;
  Print_View_Common.printingActive = 0;
  Print_View_Common.pagePrinting = 0;
}
