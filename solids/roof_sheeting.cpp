// Surface > Options, roof sheeting: planes picked one after another are cut
// along lines perpendicular to their eave, one sheet width apart, each cut
// leaving a line along it.
#include "solids/roof_sheeting.h"

#include <cmath>

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_store.h"
#include "display/plane_words.h"
#include "geometry/plane_geometry.h"
#include "geometry/plane_outline.h"
#include "geometry/space_vectors.h"
#include "solids/plane_cutting.h"
#include "solids/plane_tools.h"

YV_ENGINE_RECORD(Roof_Sheeting_Record, Roof_Sheeting);

using namespace yv::roof_sheeting;

namespace {

constexpr int kEnded = 2;
constexpr int kWindowLines = 1;

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(double t, Vec a) { return {t * a.x, t * a.y, t * a.z}; }

// The unit normal of plane n, false when its outline cannot be read or is
// open (message 1215).
bool planeNormal(int n, Vec& normal) {
  double fx, fy, fz, cx, cy, cz, d;
  int curved = 0, status = 0;
  Get_Plane_Outline(n, fx, fy, fz, cx, cy, cz, normal.x, normal.y, normal.z, d, curved, status);
  if (status != 0) return false;
  if (Plane_Outline_Is_Open(n)) {
    Show_Message(kOpenOutlineMessage);
    return false;
  }
  return true;
}

// Keeps the sheeting of one plane a single undo step: the cuts do not
// open steps of their own while it lives.
class One_Undo_Step {
 public:
  One_Undo_Step() {
    Journal_Step(0);
    Journal.stepOpening = 1;
  }
  ~One_Undo_Step() { Journal.stepOpening = 0; }
  One_Undo_Step(const One_Undo_Step&) = delete;
  One_Undo_Step& operator=(const One_Undo_Step&) = delete;
};

// The cuts from `start` on, one width apart along d, each reaching R to
// both sides, until they have passed the plane and its pieces.
void cutIntoSheets(int plane, Vec start, Vec d, double width, double reach) {
  Vec f = start;
  int current = plane, aside = 0, cuts = 0;
  bool asideTaken = false;
  for (;;) {
    f = f + (width * d);
    Vec normal;
    if (!planeNormal(current, normal)) return;
    Vec n;
    Unit_Normal_3D(d.x, d.y, d.z, normal.x, normal.y, normal.z, n.x, n.y, n.z);
    if (n.x == 0 && n.y == 0 && n.z == 0) return;
    for (;;) {
      if (!planeNormal(current, normal)) return;
      const Vec a = f + (reach * n), b = f + (-reach * n);
      const double p[3] = {a.x, a.y, a.z}, q[3] = {b.x, b.y, b.z};
      int first = 0, last = 0;
      Cut_Plane_Along_Line(current, p, q, 0, 1, first, last, 0, 0);
      if (first != 0 && last != 0) {
        current = first;
        aside = last;
        asideTaken = false;
        ++cuts;
        break;
      }
      if (cuts == 0) break;  // the cuts have not reached the plane yet
      ++cuts;
      if (cuts > kMostCuts || asideTaken || aside == 0) return;
      current = aside;
      asideTaken = true;
    }
    if (cuts > kMostCuts) return;
  }
}

// The first sheet's width at an eave end, false when cancelled.
bool askFirstWidth(double width, double& first) {
  int status = 0;
  Ask_Real(kFirstWidthPrompt, 0.0, first, 0.0, width + 0.1, status);
  return status == 0;
}

}  // namespace

void Find_Roof_Eave(int n, double& e1x, double& e1y, double& e1z, double& e2x, double& e2y,
                    double& e2z, int& failed) {
  e1x = e1y = e1z = e2x = e2y = e2z = kFarAway;
  int words = 0, points = 0;
  Get_Plane_Points(n, words, points, 0);
  const std::vector<int>& list = Plane_Word_Lists.points;
  for (int i = 1; i <= points; ++i) {
    double x, y, z;
    Get_Point_Xyz(list[i], x, y, z);
    if (z < e1z - kHeightTolerance) {
      e1x = x;
      e1y = y;
      e1z = z;
    }
  }
  failed = 1;
  for (int i = 1; i <= points; ++i) {
    double x, y, z;
    Get_Point_Xyz(list[i], x, y, z);
    if (Distance_3D(x, y, z, e1x, e1y, e1z) >= kHeightTolerance &&
        std::fabs(z - e1z) < kHeightTolerance) {
      e2x = x;
      e2y = y;
      e2z = z;
      failed = 0;
      break;
    }
  }
  if (failed != 0) Show_Message_Lines(kNoEaveMessage, kWindowLines, 0);
}

void Lay_Sheets_Command(int& /*ignored*/, double& width) {
  Roof_Sheeting_Record& s = Roof_Sheeting;
  if (width > 0) s.width = width;
  const double w = s.width, reach = kReachWidths * w;
  Set_Pen_And_Style(-1, -1);
  for (;;) {
    Show_Message(kPlanePrompt);
    int plane = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Plane(plane, x, y, z, status);
    if (status > kEnded || plane <= 0) return;
    Vec e1, e2;
    int failed = 0;
    Find_Roof_Eave(plane, e1.x, e1.y, e1.z, e2.x, e2.y, e2.z, failed);
    if (failed != 0) continue;
    Show_Message(kStartPrompt);
    int number = 0;
    Vec p;
    Get_Point(number, p.x, p.y, p.z, status);
    if (status > kEnded) continue;
    Vec d;
    double length = 0;
    Direction_And_Length_3D(e1.x, e1.y, e1.z, e2.x, e2.y, e2.z, d.x, d.y, d.z, length);
    Vec f;
    Foot_Of_Perpendicular_3D(p.x, p.y, p.z, e1.x, e1.y, e1.z, d.x, d.y, d.z, f.x, f.y, f.z);
    const bool atFirst = Distance_2D(p.x, p.y, e1.x, e1.y) < kEndTolerance;
    const bool atSecond = !atFirst && Distance_2D(p.x, p.y, e2.x, e2.y) < kEndTolerance;
    if (atFirst || atSecond) {
      double first = 0;
      if (!askFirstWidth(w, first)) continue;
      // The cut one first-sheet width in from the end the user started at.
      if (first != 0) f = f + ((atFirst ? first : -first) * d);
    }
    const One_Undo_Step step;
    cutIntoSheets(plane, f + (-reach * d), d, w, reach);
  }
}
