#include "base/engine_reset.h"
#include "base/pending.h"
#include "output/output_pass.h"

namespace {
YV_ENGINE_RECORD(yv::test::Output_Pass_Calls, calls);
}

yv::test::Output_Pass_Calls& yv::test::outputPassCalls() { return calls; }

// Pending: the plotter's text block and the picture list of the print command are not
// built; each call is counted, the picture list gives the answer preset for it.
void Plot_Text_Line(int) {
  YV_PENDING();
  ++calls.textLines;
}
void Choose_Output_Picture(int& choice, int& status) {
  YV_PENDING();
  ++calls.pictureAsked;
  choice = calls.pictureChoice;
  status = calls.pictureStatus;
}
