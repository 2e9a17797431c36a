// A closed vertex list (a wipeout's boundary) as a plane that covers what
// lies under it: fill code 14, the points stored through the reader.
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/wipeout_reader.h"

namespace {

constexpr int kWipeoutMode = 1;

}  // namespace

void Dxf_Plane_From_Vertices(int& status) {
  status = 0;
  int n = 0, failed = 0;
  New_Plane_Numbers(1, failed, n);
  if (failed != 0) {
    status = 1;
    return;
  }
  Load_Plane(n);
  Current.plane.rec.zero(0, yv::plane::kWords);
  Current.plane.rec.resetExtents(yv::plane::kExtents);
  int mode = kWipeoutMode, flags = 0, fillCode = 0;
  Dxf_Hatch_Attributes(mode, flags, fillCode);
  int node = n + Chains.planeOffset;
  std::vector<int> numbers;
  int count = 0, pending = 0;
  rdwg_wipeout_points(numbers, count, pending);
  // Fewer than three corners (the first comes again at the end) enclose
  // nothing.
  if (count < 4) {
    Dxf_Drop_Plane(n);
    return;
  }
  int previous = 1;
  for (int i = 0; i < count; ++i) {
    const int p = numbers[static_cast<std::size_t>(i)];
    Append_Chain_Word(p, node);
    Add_Plane_Ref_To_Point(p, n);
    if (previous > 0) yv::dxfExtendPlaneByPoint(p);
    previous = p;
  }
  Last_Entity = {n, yv::dxf_entity::kPlane};
  Put_Plane(n);
  int attached = 0;
  Dxf_Xdata_As_NGA(flags | pending, yv::dxf_entity::kPlane, n, attached);
}
