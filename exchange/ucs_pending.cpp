#include "base/pending.h"
#include "exchange/xref_list.h"

// The drawing's user coordinate systems come with the stored axes of an
// import: it has none.
void rdwg_next_ucs(std::string& name, int& length, double (&origin)[3], double (&x_axis)[3],
                   double (&y_axis)[3], int& more, int& status) {
  YV_PENDING();
  name.clear();
  length = 0;
  for (int i = 0; i < 3; ++i) origin[i] = x_axis[i] = y_axis[i] = 0;
  more = 0;
  status = yv::xref_list::kNoUcs;
}
