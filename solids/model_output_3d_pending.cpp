#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/model_output_3d.h"

// Pending: the model writer of the viewer output is not built yet; the frame
// is reported done with nothing written.
void Model_Output_3D(int mode, int frame, int& status) {
  YV_PENDING();
  yv::notePendingCall("Model_Output_3D", {mode, frame});
  status = 0;
}
