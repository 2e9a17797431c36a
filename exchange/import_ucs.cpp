// The drawing's user coordinate systems, one a request, for the stored axes
// of the engine: name, origin and the x and y directions.
#include <string>

#include "exchange/import_item_state.h"
#include "exchange/import_ucs.h"
#include "exchange/xref_list.h"

namespace {

namespace xl = yv::xref_list;

// The three reals of a point group (code, code + 10, code + 20); the first
// group of a code wins, as the record's own fields would.
void takeGroups(const adUcs& record, int code, double (&out)[3]) {
  bool seen[3] = {false, false, false};
  for (const adGroup& g : record.groups) {
    for (int axis = 0; axis < 3; ++axis) {
      if (g.code != code + 10 * axis || seen[axis]) continue;
      out[axis] = g.real;
      seen[axis] = true;
    }
  }
}

}  // namespace

void rdwg_ucs_reset() { Rdwg_Ucs_Walk = {}; }

void rdwg_next_ucs(std::string& name, int& length, double (&origin)[3], double (&x_axis)[3],
                   double (&y_axis)[3], int& more, int& status) {
  name.clear();
  length = 0;
  for (int i = 0; i < 3; ++i) origin[i] = x_axis[i] = y_axis[i] = 0;
  more = 0;
  status = 0;
  adDrawing* dwg = rdwg_drawing();
  if (Rdwg_Ucs_Walk.started == 0) {
    Rdwg_Ucs_Walk.started = 1;
    Rdwg_Ucs_Walk.left = dwg ? adUcsCount(dwg) : 0;
    if (dwg) adUcsRewind(dwg);
  }
  adUcs record;
  if (Rdwg_Ucs_Walk.left <= 0 || dwg == nullptr || !adUcsNext(dwg, &record)) {
    // Past the last one the walk starts again at the next request, so that
    // a caller that asks until -4 leaves nothing behind for the next file.
    rdwg_ucs_reset();
    status = xl::kNoUcs;
    return;
  }
  --Rdwg_Ucs_Walk.left;
  name = record.name.substr(0, xl::kUcsNameChars);
  length = static_cast<int>(name.size());
  takeGroups(record, 10, origin);
  takeGroups(record, 11, x_axis);
  takeGroups(record, 12, y_axis);
  more = Rdwg_Ucs_Walk.left > 0 ? 1 : 0;
}
