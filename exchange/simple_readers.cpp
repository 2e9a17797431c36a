#include <cmath>

#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/ocs_geometry.h"

namespace {

constexpr double kDegenerate = 1e-10;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kSameCorner = 1e-10;
constexpr int kEdgeBits[4] = {1, 2, 4, 8};

// Frame steps 1, 3, 4 and 5 (each reader clears its own output area, step
// 2): false when the entity is not translated. paper is the paper-space note.
bool frameStart(int& paper) {
  rdwg_reset_attrs();
  rdwg_entity_common();
  paper = rdwg_in_paper_space();
  return rdwg_entity_skipped(0) == 0;
}

// Frame step 6: a kit point minus the base point.
void takePoint(const adPoint& p, double (&out)[3]) {
  const double* base = Rdwg_Current_Item.base;
  out[0] = p.x - base[0];
  out[1] = p.y - base[1];
  out[2] = p.z - base[2];
}

// Frame step 8: the rotation angles of the extrusion and the points taken
// into world coordinates.
void toWorld(double (&p)[3]) {
  if (Rdwg_Entity_Words.extrusion) dwg_ocs_to_wcs(Rdwg_Entity_Words.direction, p);
}
void extrusionAngles() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  if (!w.extrusion) return;
  double alpha = 0, beta = 0;
  dwg_angles_from_ocs(w.direction, 0.0, w.angles, alpha, beta, w.extrusion);
  if (std::fabs(w.angles[0]) < kDegenerate && std::fabs(w.angles[1]) < kDegenerate &&
      std::fabs(w.angles[2]) < kDegenerate) {
    w.angles[0] = w.angles[1] = w.angles[2] = 0;
    w.extrusion = 0;
  }
}

// Frame steps 9 and 10.
void frameEnd(int paper) {
  rdwg_resolve_colour(-1, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.inPaperSpace = paper;
}

bool sameCorner(const Rdwg_Face_Corner& a, const Rdwg_Face_Corner& b) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(a.xyz[i] - b.xyz[i]) > kSameCorner) return false;
  return true;
}

void clearFace() {
  for (Rdwg_Face_Corner& c : Rdwg_Outputs.corners) c = {};
  Rdwg_Outputs.cornerCount = 0;
  Rdwg_Outputs.faceFlags = 0;
}

// The four corners (groups 10 to 13) minus the base point.
void takeCorners() {
  const adEntityRecord* r = rdwg_entity_record();
  for (int i = 0; i < 4; ++i) takePoint(r->pt[i], Rdwg_Outputs.corners[i].xyz);
}

void cornersToWorld() {
  extrusionAngles();
  for (Rdwg_Face_Corner& c : Rdwg_Outputs.corners) toWorld(c.xyz);
}

// A circle or an arc: centre, radius and (arc) angles; 2 when skipped or
// degenerate, else 0.
int readRound(bool arc) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frameStart(paper);
  o.centre[0] = o.centre[1] = o.centre[2] = 0;
  o.radius = o.startAngle = o.endAngle = 0;
  if (!translated) return 2;
  const adEntityRecord* r = rdwg_entity_record();
  takePoint(r->pt[0], o.centre);
  o.radius = r->real[0];
  if (arc) {
    // The file's angles are degrees; the arc output area holds radians.
    o.startAngle = r->angle[0] * kRadiansPerDegree;
    o.endAngle = r->angle[1] * kRadiansPerDegree;
  }
  rdwg_check_own_data();
  if (std::fabs(o.radius) < kDegenerate) return 2;
  extrusionAngles();
  toWorld(o.centre);
  frameEnd(paper);
  return 0;
}

}  // namespace

int rdwg_read_point(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frameStart(paper);
  o.point[0] = o.point[1] = o.point[2] = 0;
  if (!translated) return 2;
  takePoint(rdwg_entity_record()->pt[0], o.point);
  rdwg_check_own_data();
  // No rotation angles and no colour resolution here: the point accessor
  // resolves them.
  toWorld(o.point);
  Rdwg_Entity_Words.inPaperSpace = paper;
  return 1;
}

int rdwg_read_line(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frameStart(paper);
  for (double& v : o.line) v = 0;
  if (!translated) return 2;
  const adEntityRecord* r = rdwg_entity_record();
  double start[3], end[3];
  takePoint(r->pt[0], start);
  takePoint(r->pt[1], end);
  for (int i = 0; i < 3; ++i) {
    o.line[i] = start[i];
    o.line[3 + i] = end[i];
  }
  rdwg_check_own_data();
  frameEnd(paper);
  if (Dxf_Import_Settings.chainLines) rdwg_chain_append(o.line);
  return 1;
}

void rdwg_chain_append(const double (&line)[6]) {
  Rdwg_Outputs.chain.insert(Rdwg_Outputs.chain.end(), std::begin(line), std::end(line));
  Rdwg_Outputs.chainChanged = rdwg_same_as_kept() == 1 ? 0 : 1;
}

int rdwg_read_circle() { return readRound(false); }

int rdwg_read_arc() { return readRound(true); }

int rdwg_read_face(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frameStart(paper);
  clearFace();
  if (!translated) return 2;
  takeCorners();
  const int flags = rdwg_entity_record()->flag[0];
  for (int i = 0; i < 4; ++i) o.corners[i].flag = flags & kEdgeBits[i];
  o.faceFlags = flags & 15;
  rdwg_check_own_data();
  if (Rdwg_Current_Item.readerCode == 20) {
    // A SOLID: corners 1-2-4-3 in boundary order, or three corners.
    cornersToWorld();
    if (sameCorner(o.corners[3], o.corners[2])) {
      o.cornerCount = 3;
    } else {
      std::swap(o.corners[2], o.corners[3]);
      o.cornerCount = 4;
    }
  } else {
    o.cornerCount = sameCorner(o.corners[3], o.corners[0]) ? 3 : 4;
  }
  frameEnd(paper);
  return 1;
}

int rdwg_read_trace(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frameStart(paper);
  clearFace();
  if (!translated) return 2;
  takeCorners();
  for (int i = 0; i < 4; ++i) o.corners[i].flag = kEdgeBits[i];
  o.faceFlags = 15;
  o.cornerCount = 4;
  cornersToWorld();
  frameEnd(paper);
  return 1;
}

int rdwg_read_shape() {
  // Shapes are not translated: the frame runs so that the entity's layer
  // is met as for any other, then the entity is passed over.
  int paper = 0;
  frameStart(paper);
  return 2;
}

void rdwg_face_corner(int index, double (&corner)[3], int& flag) {
  if (index < 1 || index > 4) {
    corner[0] = corner[1] = corner[2] = 0;
    flag = 0;
    return;
  }
  const Rdwg_Face_Corner& c = Rdwg_Outputs.corners[index - 1];
  for (int i = 0; i < 3; ++i) corner[i] = c.xyz[i];
  flag = c.flag;
}
