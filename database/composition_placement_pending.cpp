#include "base/pending.h"
#include "database/composition_command.h"

// Showing one sub-drawing on the sheet needs the merge of its chain into the
// sheet, the sheet view and the pointer on it, which are not built yet: the
// placement is given up and the composition stays as it was.
void Place_Sub_Drawing(const double* /*sheet*/, const double* /*factors*/, double* /*values*/,
                       int /*k*/, int /*code*/, int& status, int /*newPlacement*/,
                       int& /*viewCode*/) {
  YV_PENDING();
  status = 1;
}

namespace yv::composition {
// The option list of the choices after a placement has no items in the
// message catalogue yet: the user ends the placing.
int placementChoice() {
  YV_PENDING();
  return 0;
}
}  // namespace yv::composition
