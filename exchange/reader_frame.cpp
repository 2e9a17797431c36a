/*
 * Opens and closes an entity reader's work on the shared entity words, and moves points between
 * frames in the middle. The extrusion flag steers the angle and world steps: at 0 they leave
 * angles and points alone.
 */
#include "exchange/reader_frame.h"

#include <cmath>

#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/ocs_geometry.h"

namespace {
constexpr double kDegenerate = 1e-10;
}  // namespace

namespace yv::frame {

bool start(int& paper, void (*clear)()) {
  rdwg_reset_attrs();
  if (clear) clear();
  rdwg_entity_common();
  // paper is set before the skip test, so it holds even when start gives false.
  paper = rdwg_in_paper_space();
  return rdwg_entity_skipped(0) == 0;
}

void end(int paper) {
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
}

void takePoint(const adPoint& p, double (&out)[3]) {
  const double* base = Rdwg_Current_Item.base;
  out[0] = p.x - base[0];
  out[1] = p.y - base[1];
  out[2] = p.z - base[2];
}

void ocsAngles() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (!w.extrusion) return;
  double alpha = 0, beta = 0;
  dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
}

void extrusionAngles() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (!w.extrusion) return;
  ocsAngles();
  if (std::fabs(w.angles[0]) < kDegenerate && std::fabs(w.angles[1]) < kDegenerate &&
      std::fabs(w.angles[2]) < kDegenerate) {
    w.angles[0] = w.angles[1] = w.angles[2] = 0;
    // From here on toWorld leaves this entity's points as they are.
    w.extrusion = 0;
  }
}

void toWorld(double (&p)[3]) {
  if (Rdwg_Entity_Words.extrusion) dwg_ocs_to_wcs(Rdwg_Entity_Words.direction, p);
}

}  // namespace yv::frame
