// OLE2FRAME: the frame of an embedded object as a closed rectangle through
// its two corners (the object itself is not translated).
#include "exchange/ole_frames.h"

#include "exchange/dxf_curve_records.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/later_readers.h"
#include "exchange/reader_frame.h"

namespace {
constexpr int kSkipped = 2;
constexpr int kPolylineKind = 6;
}  // namespace

void rdwg_ole_rectangle(const double (&first)[3], const double (&second)[3]) {
  const double x1 = first[0], y1 = first[1], x2 = second[0], y2 = second[1], z = first[2];
  yv::Dxf_Curve_Run run;
  run.points = {x1, y1, z, x1, y2, z, x2, y2, z, x2, y1, z, x1, y1, z};
  run.count = 5;
  int status = 0;
  yv::dxfMakeCurve(kPolylineKind, run, status);
}

int rdwg_read_ole_frame() {
  int paper = 0;
  if (!yv::frame::start(paper)) return kSkipped;
  const adEntityRecord* r = rdwg_entity_record();
  if (!r) return kSkipped;
  double first[3], second[3];
  yv::frame::takePoint(r->pt[0], first);
  yv::frame::takePoint(r->pt[1], second);
  rdwg_check_own_data();
  yv::frame::end(paper);
  rdwg_ole_rectangle(first, second);
  // The frame is made here; the entity brings no item to the loop.
  return kSkipped;
}
