// Line > Add Special > Perpendicular: lines from a start point square to a
// line, or along the radius of a circle or arc; from a point on the
// reference a perpendicular of a typed length is raised.
#include <cmath>

#include "base/engine_reset.h"
#include "commands/line_commands_handlers.h"
#include "commands/line_edits.h"
#include "commands/line_points.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "geometry/space_vectors.h"
#include "graphics/point_wrappers.h"

namespace {

constexpr int kFirstMethod = 2247, kMethodTitle = 2188, kEllipse = 58, kStartPrompt = 436;
constexpr int kOnReference = 489, kRaiseQuestion = 764, kLengthPrompt = 940, kSidePrompt = 388;
constexpr int kToLine = 1;
constexpr double kFartherShare = 1.01;

// The length of a perpendicular raised from the reference, kept between runs.
double g_length = 10.0;
YV_ENGINE_RESET_HOOK([] { g_length = 10.0; });

using Xyz = yv::line_points::Position;
using yv::line_points::storeWorldPoint;
double distance(Xyz a, Xyz b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// The reference: a line through a with direction u, or a circle about c.
struct Reference {
  bool line = true;
  Xyz a, u, c;
  double radius = 0;
};

bool pickReference(int method, Reference& r) {
  r.line = method == kToLine;
  if (r.line) {
    int line = 0, status = 0;
    double a = 0, b = 0, c = 0;
    Pick_Reference_Line(line, a, b, c, status);
    if (status > 2 || line <= 0) return false;
    Xyz end;
    Line_Direction_By_Ref(line, r.a.x, r.a.y, r.a.z, end.x, end.y, end.z, r.u.x, r.u.y, r.u.z);
    return true;
  }
  for (;;) {
    int circle = 0, key = 0;
    Pick_Circle(circle, key, 0, 0, 0);
    if (key > 1 || circle <= 0) return false;
    double ratio = 1;
    Xyz s;
    Get_Circle_Ends_Xyz(circle, ratio, r.c.x, r.c.y, r.c.z, s.x, s.y, s.z, r.radius);
    if (ratio == 1.0) return true;
    Prompt_Message(kEllipse);
  }
}

Xyz footOn(Xyz a, Xyz u, Xyz p) {
  Xyz f;
  Foot_Of_Perpendicular_3D(p.x, p.y, p.z, a.x, a.y, a.z, u.x, u.y, u.z, f.x, f.y, f.z);
  return f;
}

// The end of the perpendicular from P; 0 when the start point is to be
// asked again, -1 when the command ends.
int footFrom(const Reference& r, int start, Xyz p) {
  Xyz f;
  Xyz u;
  if (r.line) {
    f = footOn(r.a, r.u, p);
  } else {
    u = {p.x - r.c.x, p.y - r.c.y, p.z - r.c.z};
    Normalise_Vector_3D(u.x, u.y, u.z);
    f = {r.c.x + r.radius * u.x, r.c.y + r.radius * u.y, r.c.z + r.radius * u.z};
    const Xyz opposite{r.c.x - r.radius * u.x, r.c.y - r.radius * u.y, r.c.z - r.radius * u.z};
    if (distance(opposite, p) * kFartherShare < distance(f, p)) f = opposite;
  }
  int end = storeWorldPoint(f);
  if (end != start) return end;
  // The start point lies on the reference: a perpendicular of a typed length.
  Show_Message(kOnReference);
  if (Ask_Yes_No(kRaiseQuestion, 1) < 1) return 0;
  double length = 0;
  int status = 0;
  Ask_Real(kLengthPrompt, g_length, length, 1e-12, 1e12, status);
  if (status != 0) return -1;
  g_length = length;
  Show_Message(kSidePrompt);
  Xyz q;
  int key = 0;
  Get_Point_And_Key(q.x, q.y, q.z, key);
  Xyz w;
  if (r.line) {
    int flag = 0;
    Perpendicular_Direction_3D(q.x, q.y, q.z, p.x, p.y, p.z, r.u.x, r.u.y, r.u.z, w.x, w.y, w.z,
                               flag);
  } else {
    const Xyz g = footOn(p, u, q);
    w = {g.x - p.x, g.y - p.y, g.z - p.z};
    Normalise_Vector_3D(w.x, w.y, w.z);
  }
  return storeWorldPoint({p.x + length * w.x, p.y + length * w.y, p.z + length * w.z});
}

}  // namespace

void Perpendicular_Line_Command() {
  for (;;) {
    int method = 0, kind = 0;
    Choose_Option(method, kFirstMethod, 2, kind, kMethodTitle);
    if (kind >= 3 || method < 1) return;
    Reference r;
    if (!pickReference(method, r)) return;
    for (;;) {
      Show_Message(kStartPrompt);
      int start = 0, status = 0;
      Xyz p;
      Get_Point_Stored(start, p.x, p.y, p.z, status);
      if (status > 2) break;
      Journal_Step(0);
      const int end = footFrom(r, start, p);
      if (end < 0) return;
      if (end == 0) continue;
      const int pair[2] = {start, end};
      int line = 0, added = 0;
      Add_Line_Current_Pen(pair, line, added);
    }
  }
}
