// Interactive operations on rational B-spline curves: a new curve point by
// point, inserting and deleting controls, resetting weights, and surfaces
// revolved, lifted and lofted from curves.
#include "geometry/nurbs_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/model_entities.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "geometry/surface_pen.h"
#include "graphics/device_primitives.h"
#include "gui/message_boxes.h"
#include "gui/output_hooks.h"
#include "gui/status_panes.h"

namespace yv::nurbs_edit {

using namespace yv::nurbs;

std::string formatted(const char* format, const double* a, const double* b, const double* c) {
  char text[kLineRoom];
  const double o[3] = {0, 0, 0};
  a = a ? a : o;
  b = b ? b : o;
  c = c ? c : o;
  std::snprintf(text, sizeof text, format, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
  return text;
}

void prompt(const std::string& text) { set_statusline_text(text.c_str()); }

void notice(const std::string& first, const std::string& second) {
  const char* lines[2] = {first.c_str(), second.c_str()};
  dlgNoticeLines(Nurbs_Text(0), lines, 2);
}

bool askPoint(double* p, int& number) {
  int status = 0;
  Get_Point(number, p[0], p[1], p[2], status);
  return status <= kEndedStatus;
}
bool askPoint(double* p) {
  int number = 0;
  return askPoint(p, number);
}

void drawCurve(const Nurbs_Curve& c, int mode) {
  Set_Nurbs_Draw_Mode(mode);
  const auto& pen = yv::surfacePen();
  Walk_Nurbs_Curve(c, 0, c.n - 1, pen.move, pen.draw);
  flush_output();
}

Picked_Curve pickCurve() {
  Picked_Curve p;
  Pick_Nurbs_Entity(kCurveKind, p.plane, p.head);
  if (p.plane == 0) return p;
  int node = p.head;
  p.curve = Read_Nurbs_Curve(node);
  if (p.curve) p.points.assign(Nurbs_Point_List.numbers, Nurbs_Point_List.numbers + p.curve->n);
  return p;
}

void writeBack(const Picked_Curve& p) {
  if (Ensure_Point_List(p.curve->n) == 0) return;
  std::copy(p.points.begin(), p.points.end(), Nurbs_Point_List.numbers);
  Write_Nurbs_Curve(*p.curve, p.head);
}

void journalCurveBefore(Picked_Curve& p) {
  Journal_Step(0);
  p.pointsBefore = p.points;
  Put_Plane_Chain_J(p.plane, 2, p.points);
}

void writeBackJournalled(Picked_Curve& p, bool stepOpen) {
  if (!stepOpen) journalCurveBefore(p);
  writeBack(p);
  Put_Plane_Chain_J(p.plane, 3, p.points, p.pointsBefore);
}

int controlOf(const Picked_Curve& p, int number) {
  if (number <= 0) return -1;
  const auto it = std::find(p.points.begin(), p.points.end(), number);
  return it == p.points.end() ? -1 : static_cast<int>(it - p.points.begin());
}

void endCommand(Picked_Curve& p, bool write) {
  if (p.curve) {
    drawCurve(*p.curve, 2);
    if (write) writeBack(p);
    Free_Nurbs_Curve(p.curve);
    p.curve = nullptr;
  }
  guiSetStatusMode(kInfoMode);
}

void finishEdit(Picked_Curve& p, bool changed, bool stepOpen) {
  if (changed && p.curve) {
    drawCurve(*p.curve, 2);
    writeBackJournalled(p, stepOpen);
    Free_Nurbs_Curve(p.curve);
    p.curve = nullptr;
  }
  endCommand(p, false);
}

Picked_Curve locateCurveToEdit() {
  guiSetStatusMode(kPromptMode);
  prompt(Nurbs_Text(53));
  Picked_Curve p = pickCurve();
  if (!p.curve) {
    guiSetStatusMode(kInfoMode);
    return p;
  }
  drawCurve(*p.curve, 1);
  drawCurve(*p.curve, 3);
  return p;
}

}  // namespace yv::nurbs_edit

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

// Tolerance of Store_Point that always makes a new point (and draws it).
constexpr double kNewPointTolerance = -0.01;

long knotBytes(int count) { return count * static_cast<long>(sizeof(double)); }

// A stored knot vector keeps n + order knots as the count changes: it grows
// by a repeat of its last knot or loses its last one, so that it stays
// nondecreasing and of the right length.
void resizeKnots(Nurbs_Curve& c, int newCount) {
  if (!c.knots) return;
  const int had = c.n + c.order, wants = newCount + c.order;
  auto* knots = static_cast<double*>(scMalloc(knotBytes(wants)));
  for (int i = 0; i < wants; ++i) knots[i] = c.knots[std::min(i, had - 1)];
  scFree(c.knots, knotBytes(had));
  c.knots = knots;
}

// The controls with one more at index (weight 1), or without the one at index.
void insertControl(Nurbs_Curve& c, int at, const double* xyz) {
  Nurbs_Control_Point* grown = New_Nurbs_Controls(c.n + 1);
  std::copy(c.controls, c.controls + at, grown);
  grown[at] = {xyz[0], xyz[1], xyz[2], 1.0};
  std::copy(c.controls + at, c.controls + c.n, grown + at + 1);
  Free_Nurbs_Controls(c.controls, c.n);
  c.controls = grown;
  resizeKnots(c, c.n + 1);
  ++c.n;
}

void removeControl(Nurbs_Curve& c, int at) {
  Nurbs_Control_Point* shrunk = New_Nurbs_Controls(c.n - 1);
  std::copy(c.controls, c.controls + at, shrunk);
  std::copy(c.controls + at + 1, c.controls + c.n, shrunk + at);
  Free_Nurbs_Controls(c.controls, c.n);
  c.controls = shrunk;
  resizeKnots(c, c.n - 1);
  --c.n;
}

// Stores a made surface as a new plane in an undo step of its own and
// draws it; 1 when kept.
int storeSurface(Nurbs_Surface* s) {
  if (s == nullptr) return 0;
  Journal_Step(0);
  const int before = Drawing_Counts.highest(yv::kPlaneClass);
  const int kept = Store_Nurbs_Surface(*s);
  Free_Nurbs_Surface(s);
  if (kept == 1) {
    Set_Nurbs_Draw_Mode(2);
    Draw_Nurbs_Surface(before + 1 + kPlaneChainBase);
    flush_output();
  }
  return kept;
}

// The two points of a line; false when the input was ended.
bool askLine(int first, int second, int both, double* a, double* b) {
  prompt(Nurbs_Text(first));
  if (!askPoint(a)) return false;
  prompt(formatted(Nurbs_Text(second), a));
  if (!askPoint(b)) return false;
  prompt(formatted(Nurbs_Text(both), a, b));
  return true;
}

// The rubber band of a curve being added: its last spans drawn with a last
// control at the pointer, in the inverting highlight mode, so that drawing
// them again at the same pointer takes them away.
struct Adding_Curve {
  std::vector<Nurbs_Control_Point>* controls;
  int order, flags, density;
  bool shown;
  double at[3];
};

void drawTail(const Adding_Curve& a, const double* pointer) {
  std::vector<Nurbs_Control_Point> c(*a.controls);
  c.push_back({pointer[0], pointer[1], pointer[2], 1.0});
  const int n = static_cast<int>(c.size());
  if (n < a.order) return;
  Nurbs_Curve tail{a.flags, a.order, c.data(), n, nullptr, nullptr, a.density};
  const auto& pen = yv::surfacePen();
  Walk_Nurbs_Curve(tail, std::max(0, n - 1 - a.order), n - 1, pen.move, pen.draw);
  flush_output();
}

void takeTailAway(Adding_Curve& a) {
  if (!a.shown) return;
  a.shown = false;
  drawTail(a, a.at);
}

int followPointer(double x, double y, double z, void* data) {
  auto& a = *static_cast<Adding_Curve*>(data);
  takeTailAway(a);
  a.at[0] = x;
  a.at[1] = y;
  a.at[2] = z;
  a.shown = true;
  drawTail(a, a.at);
  return 0;
}

// The next control of a curve being added, with its rubber band.
bool askControl(Adding_Curve& a, double* p, int& number) {
  Output_Hook_Entry* hook = yvAddOutputHook(followPointer, &a);
  yvHighlightOn();
  const bool picked = askPoint(p, number);
  takeTailAway(a);
  yvHighlightOff();
  yvRemoveOutputHook(hook);
  return picked;
}

}  // namespace

int Add_Nurbs_Curve() {
  int plane = 0, chain = 0;
  Journal_Step(0);
  Begin_Mesh_Plane(plane, chain, kCurveKind);
  int order = 4, flags = kOpenU, density = Nurbs_Display.curve_density;
  if (yv::curveParametersDialog(order, flags, kNewCurveCapacity, &density) != 1) {
    End_Mesh_Plane(1, plane, kCurveKind);
    return 0;
  }
  guiSetStatusMode(kPromptMode);
  std::vector<Nurbs_Control_Point> controls;
  std::vector<int> points;
  controls.reserve(kNewCurveCapacity);
  Adding_Curve adding{&controls, order, flags, density, false, {0, 0, 0}};
  for (;;) {
    double p[3];
    int number = 0;
    if (!askControl(adding, p, number)) break;
    int stored = 0;
    double x = p[0], y = p[1];
    Store_Point(x, y, p[2], stored, kNewPointTolerance);
    if (stored == 0) break;  // no number free: the points so far are kept
    Show_Message_Int(kPointStoredMessage, stored);
    controls.push_back({x, y, p[2], 1.0});
    points.push_back(stored);
  }
  guiSetStatusMode(kInfoMode);
  const int n = static_cast<int>(controls.size());
  if (n < order || Ensure_Point_List(n) == 0) {
    End_Mesh_Plane(1, plane, kCurveKind);
    return 0;
  }
  Nurbs_Control_Point* block = New_Nurbs_Controls(n);
  std::copy(controls.begin(), controls.end(), block);
  Nurbs_Curve* curve = New_Nurbs_Curve(block, n, flags, order);
  curve->density = density;
  std::copy(points.begin(), points.end(), Nurbs_Point_List.numbers);
  for (int i = 0; i < n; ++i) {
    Add_Plane_Ref_To_Point(points[static_cast<std::size_t>(i)], plane);
    Extend_Plane_And_Model_Extents(controls[static_cast<std::size_t>(i)].x,
                                   controls[static_cast<std::size_t>(i)].y,
                                   controls[static_cast<std::size_t>(i)].z);
  }
  Write_Nurbs_Curve(*curve, chain);
  End_Mesh_Plane(0, plane, kCurveKind);
  drawCurve(*curve, 2);
  Free_Nurbs_Curve(curve);
  return 1;
}

void Curve_Reset_Weights_Command() {
  prompt(Nurbs_Text(53));
  Picked_Curve p = pickCurve();
  if (!p.curve) return;
  drawCurve(*p.curve, 1);
  for (int i = 0; i < p.curve->n; ++i) p.curve->controls[i].weight = 1.0;
  finishEdit(p, true, false);
}

void Insert_Curve_Point_Command() {
  Picked_Curve p = locateCurveToEdit();
  if (!p.curve) return;
  bool stepOpen = false;  // the undo step opens with the first new point
  for (;;) {
    double a[3], b[3], q[3];
    int number = 0;
    prompt(Nurbs_Text(54));
    if (!askPoint(a, number)) break;
    const int first = controlOf(p, number);
    if (first < 0) continue;
    const Nurbs_Control_Point& pa = p.curve->controls[first];
    const double at1[3] = {pa.x, pa.y, pa.z};
    prompt(formatted(Nurbs_Text(55), at1));
    int second = -1;
    bool ended = false;
    while (second < 0) {
      if (!askPoint(b, number)) {
        ended = true;
        break;
      }
      const int k = controlOf(p, number);
      if (k >= 0 && (k == first + 1 || k == first - 1)) second = k;
    }
    if (ended) break;
    const Nurbs_Control_Point& pb = p.curve->controls[second];
    const double at2[3] = {pb.x, pb.y, pb.z};
    prompt(formatted(Nurbs_Text(56), at1, at2));
    if (!askPoint(q)) break;
    if (!stepOpen) journalCurveBefore(p);
    stepOpen = true;
    int stored = 0;
    double x = q[0], y = q[1];
    Store_Point(x, y, q[2], stored, kNewPointTolerance);
    if (stored == 0) break;
    const double at[3] = {x, y, q[2]};
    prompt(formatted(Nurbs_Text(57), at, at1, at2));
    drawCurve(*p.curve, 3);  // the old curve goes
    const int after = std::min(first, second) + 1;
    insertControl(*p.curve, after, at);
    p.points.insert(p.points.begin() + after, stored);
    Add_Plane_Ref_To_Point(stored, p.plane);
    drawCurve(*p.curve, 3);
  }
  finishEdit(p, stepOpen, stepOpen);
}

void Delete_Curve_Point_Command() {
  Picked_Curve p = locateCurveToEdit();
  if (!p.curve) return;
  bool stepOpen = false;  // the undo step opens with the first control deleted
  prompt(Nurbs_Text(58));
  for (;;) {
    double a[3];
    int number = 0;
    if (!askPoint(a, number)) break;
    const int k = controlOf(p, number);
    if (k < 0) continue;
    // Fewer controls than the order would leave no curve at all.
    if (p.curve->n <= p.curve->order) {
      char text[kLineRoom];
      std::snprintf(text, sizeof text, Nurbs_Text(60), p.curve->order);
      prompt(text);
      break;
    }
    const Nurbs_Control_Point at = p.curve->controls[k];
    const double xyz[3] = {at.x, at.y, at.z};
    if (!stepOpen) journalCurveBefore(p);
    stepOpen = true;
    drawCurve(*p.curve, 3);
    removeControl(*p.curve, k);
    p.points.erase(p.points.begin() + k);
    // The point leaves the curve's references unless another control still
    // uses it.
    if (controlOf(p, number) < 0) Remove_Point_Refs(1, &number, yv::kPlaneWordBase + p.plane);
    drawCurve(*p.curve, 3);
    prompt(formatted(Nurbs_Text(59), xyz));
  }
  finishEdit(p, stepOpen, stepOpen);
}

namespace {
// A surface made from a picked curve and a line given by two points (the
// three messages ask for the first, the second and both); a failed build
// tells why with the line it was given.
template <class Make>
int surfaceFromCurveAndLine(int first, int second, int both, Make make) {
  guiSetStatusMode(kPromptMode);
  Picked_Curve p = pickCurve();
  int made = 0;
  if (p.curve) {
    drawCurve(*p.curve, 3);
    double a[3], b[3];
    if (askLine(first, second, both, a, b)) {
      std::string error;
      Nurbs_Surface* s = make(*p.curve, a, b, error);
      if (!s) notice(error, formatted("<%g, %g, %g> - <%g, %g, %g>\n", a, b));
      made = storeSurface(s);
    }
    drawCurve(*p.curve, 3);
  }
  endCommand(p, false);
  return made;
}
}  // namespace

int Revolve_Nurbs_Curve() {
  return surfaceFromCurveAndLine(
      32, 33, 34, [](const Nurbs_Curve& c, const double* a, const double* b, std::string& error) {
        return yv::revolveNurbsCurve(c, a, b, error);
      });
}

int Lift_Nurbs_Curve() {
  int copies = 0, order = 0;
  bool periodic = false;
  if (yv::liftDialog(copies, order, periodic) != 1) return 0;
  return surfaceFromCurveAndLine(
      35, 36, 37, [&](const Nurbs_Curve& c, const double* a, const double* b, std::string& error) {
        return yv::liftNurbsCurve(c, copies, order, periodic, a, b, error);
      });
}

int Loft_Nurbs_Curves() {
  guiSetStatusMode(kPromptMode);
  prompt(Nurbs_Text(62));
  std::vector<Nurbs_Curve*> curves;
  curves.reserve(8);
  for (;;) {
    Picked_Curve p = pickCurve();
    if (p.plane == 0) break;
    if (!p.curve) continue;
    drawCurve(*p.curve, 1);
    drawCurve(*p.curve, 3);
    curves.push_back(p.curve);
  }
  int made = 0;
  if (curves.size() < 2) {
    notice(Nurbs_Text(63), "");
  } else {
    std::vector<const Nurbs_Curve*> list(curves.begin(), curves.end());
    std::string error;
    Nurbs_Surface* s = yv::loftNurbsCurves(list, error);
    if (!s) notice(error, "");
    made = storeSurface(s);
  }
  for (Nurbs_Curve* c : curves) {
    drawCurve(*c, 3);
    drawCurve(*c, 2);
    Free_Nurbs_Curve(c);
  }
  guiSetStatusMode(kInfoMode);
  return made;
}
