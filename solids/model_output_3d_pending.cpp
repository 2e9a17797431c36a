#include "base/pending.h"
#include "solids/model_output_3d.h"

// Pending: the model writer of the viewer output is not built yet; the frame
// is reported done with nothing written.
void Model_Output_3D(int /*mode*/, int /*frame*/, int& status) {
  YV_PENDING();
  status = 0;
}
