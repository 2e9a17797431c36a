#include "base/pending.h"
#include "graphics/alignment_guides.h"

// Pending: the guides are not drawn yet; their state is kept as the echo will
// read it.
Alignment_Guides_Record Alignment_Guides{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 3, 1};

void set_guide_transform(const double* matrix, int flag3D) {
  YV_PENDING();
  for (int i = 0; i < 16; ++i) {
    Alignment_Guides.transform[i] = flag3D != 0 ? matrix[i] : (i % 5 == 0 ? 1.0 : 0.0);
  }
  Alignment_Guides.changed = 1;
}

void set_guide_flags(int flags) {
  YV_PENDING();
  Alignment_Guides.flags = flags;
}
