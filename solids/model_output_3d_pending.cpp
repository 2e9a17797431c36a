#include "base/directories.h"
#include "base/host_path.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/model_output_3d.h"

namespace {
constexpr int kWriteWithoutPrompt = 5;
}  // namespace

// Pending: the model writer of the viewer output is not built yet; the frame
// is reported done with nothing written. Written without the prompt, the
// model file that already stands in the directory for writable files under
// the chosen mode's name is taken as the output (one facet counted for it);
// with no such file no facet was written.
void Model_Output_3D(int mode, int frame, int& status) {
  YV_PENDING();
  yv::notePendingCall("Model_Output_3D", {mode, frame});
  status = 0;
  if (mode != kWriteWithoutPrompt) return;
  const std::string file = yv::writableDir() + yv::modelOutputFileName(Model_Output_Mode);
  Facet_Count = fileSize(yv::hostFileName(file).c_str()) > 0 ? 1 : 0;
}
