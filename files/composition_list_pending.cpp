#include "base/pending.h"
#include "files/composed_drawing.h"

// The listing is not built yet: nothing is shown and no placement changes.
void List_Drawing_Composition(int& status) {
  YV_PENDING();
  status = 0;
}
