#pragma once
// The steps the entity readers share around their own: the start of the
// frame (entity words cleared, common words read, paper-space note, skip
// test), points minus the item's base point, the extrusion's rotation
// angles, points into world coordinates and the end of the frame.
#include "bridge/dwg_kit.h"
#include "exchange/import_item_state.h"

namespace yv::frame {

// Clears the entity words, runs clear (the reader's own words, when
// given), reads the entity's common words and notes whether it lies in
// paper space (paper); false when the entity is not translated.
bool start(int& paper, void (*clear)() = nullptr);
// Resolves the colour and line style and sets the paper-space note.
void end(int paper);

// The entity's run as the kit's reader get gives it; false when there is
// none.
template <class Run>
bool takeRun(bool (*get)(const adenhd&, const adEntityRecord&, Run*), Run& run) {
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  return h && r && get(*h, *r, &run);
}

// A kit point minus the item's base point.
void takePoint(const adPoint& p, double (&out)[3]);

// The rotation angles of the entity's extrusion, when it has one.
void ocsAngles();
// As ocsAngles; the extrusion flag is cleared when the angles all vanish.
void extrusionAngles();

// p from the entity's object coordinates into world coordinates, when the
// entity has an extrusion.
void toWorld(double (&p)[3]);
// The same for a vertex of x, y and z words.
template <class Vertex>
void vertexToWorld(Vertex& v) {
  double p[3]{v.x, v.y, v.z};
  toWorld(p);
  v.x = p[0];
  v.y = p[1];
  v.z = p[2];
}

}  // namespace yv::frame
