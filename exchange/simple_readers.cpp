#include <cmath>

#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/reader_frame.h"

namespace frame = yv::frame;

namespace {

constexpr double kDegenerate = 1e-10;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kSameCorner = 1e-10;
constexpr int kEdgeBits[4] = {1, 2, 4, 8};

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
  for (int i = 0; i < 4; ++i) frame::takePoint(r->pt[i], Rdwg_Outputs.corners[i].xyz);
}

void cornersToWorld() {
  frame::extrusionAngles();
  for (Rdwg_Face_Corner& c : Rdwg_Outputs.corners) frame::toWorld(c.xyz);
}

// A circle or an arc: centre, radius and (arc) angles; 2 when skipped or
// degenerate, else 0.
int readRound(bool arc) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frame::start(paper);
  o.centre[0] = o.centre[1] = o.centre[2] = 0;
  o.radius = o.startAngle = o.endAngle = 0;
  if (!translated) return 2;
  const adEntityRecord* r = rdwg_entity_record();
  frame::takePoint(r->pt[0], o.centre);
  o.radius = r->real[0];
  if (arc) {
    // The file's angles are degrees; the arc output area holds radians.
    o.startAngle = r->angle[0] * kRadiansPerDegree;
    o.endAngle = r->angle[1] * kRadiansPerDegree;
  }
  rdwg_check_own_data();
  if (std::fabs(o.radius) < kDegenerate) return 2;
  frame::extrusionAngles();
  frame::toWorld(o.centre);
  frame::end(paper);
  return 0;
}

}  // namespace

int rdwg_read_point(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frame::start(paper);
  o.point[0] = o.point[1] = o.point[2] = 0;
  if (!translated) return 2;
  frame::takePoint(rdwg_entity_record()->pt[0], o.point);
  rdwg_check_own_data();
  // No rotation angles and no colour resolution here: the point accessor
  // resolves them.
  frame::toWorld(o.point);
  Rdwg_Entity_Words.inPaperSpace = paper;
  return 1;
}

int rdwg_read_line(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frame::start(paper);
  for (double& v : o.line) v = 0;
  if (!translated) return 2;
  const adEntityRecord* r = rdwg_entity_record();
  double start[3], end[3];
  frame::takePoint(r->pt[0], start);
  frame::takePoint(r->pt[1], end);
  for (int i = 0; i < 3; ++i) {
    o.line[i] = start[i];
    o.line[3 + i] = end[i];
  }
  rdwg_check_own_data();
  frame::end(paper);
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
  const bool translated = frame::start(paper);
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
  frame::end(paper);
  return 1;
}

int rdwg_read_trace(int&) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  int paper = 0;
  const bool translated = frame::start(paper);
  clearFace();
  if (!translated) return 2;
  takeCorners();
  for (int i = 0; i < 4; ++i) o.corners[i].flag = kEdgeBits[i];
  o.faceFlags = 15;
  o.cornerCount = 4;
  cornersToWorld();
  frame::end(paper);
  return 1;
}

int rdwg_read_shape() {
  // Shapes are not translated: the frame runs so that the entity's layer
  // is met as for any other, then the entity is passed over.
  int paper = 0;
  frame::start(paper);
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
