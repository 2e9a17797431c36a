// Stand-ins of the entity writers, the layout viewports and the boundary
// curve index: they record what they are given.
#include "exchange/wt-walk_seam_standins.h"

#include <initializer_list>

#include "base/engine_reset.h"
#include "exchange/export_tables.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

namespace {
// Every writer below appends here, so the order of the list is the order of the calls across all
// entity kinds.
std::vector<yv::seam::Writer_Call> g_calls;
std::vector<int> g_boundary;
// Both lists are emptied together, so recorded calls and boundary indices start afresh at the same
// time.
YV_ENGINE_RESET_HOOK([] {
  g_calls.clear();
  g_boundary.clear();
});

// Flattens one call into a record: three reals for each point in the order given, then the scalar
// reals, then the integers. A line therefore gives seven reals, with the start at 0 to 2, the end
// at 3 to 5 and the width at 6. Each pointer must reach three doubles, because three are read
// without a check.
void note(const char* name, std::initializer_list<const double*> points,
          std::initializer_list<double> reals, std::initializer_list<int> ints) {
  yv::seam::Writer_Call c;
  c.name = name;
  for (const double* p : points) c.reals.insert(c.reals.end(), p, p + 3);
  c.reals.insert(c.reals.end(), reals);
  c.ints.assign(ints);
  g_calls.push_back(c);
}
}  // namespace

namespace yv::seam {
// This is the live list, not a copy: a caller may clear it, and a reference to one of its elements
// can go stale at the next recorded call.
std::vector<Writer_Call>& writerCalls() { return g_calls; }
std::vector<int>& boundaryCurves() { return g_boundary; }
}  // namespace yv::seam

void wdwg_point(const Export_Point& point, int slot, int paper) {
  note("POINT", {point}, {}, {slot, paper});
}
void wdwg_line(const Export_Point& start, const Export_Point& end, double width, int colour,
               int lineType, int layer, int slot, int paper) {
  note("LINE", {start, end}, {width}, {colour, lineType, layer, slot, paper});
}
void wdwg_circle(const Export_Point& centre, double radius, int colour, int lineType, int layer,
                 int slot, int paper) {
  note("CIRCLE", {centre}, {radius}, {colour, lineType, layer, slot, paper});
}
void wdwg_arc(const Export_Point& centre, double radius, double startAngle, double endAngle,
              int colour, int lineType, int layer, int slot, int paper) {
  note("ARC", {centre}, {radius, startAngle, endAngle}, {colour, lineType, layer, slot, paper});
}
// Shares the name "ARC" with the plain arc. The number of reals tells them apart: six for the
// plain arc, fifteen here (four points and three scalars). The angles come first as a parameter
// but are stored as the last point, and "full" is only read.
void wdwg_wide_arc(const Export_Point& angles, int colour, int lineType, int layer, double width,
                   const Export_Point& centre, const Export_Point& startPoint,
                   const Export_Point& endPoint, double startAngle, double endAngle, int& full,
                   int slot, int paper) {
  note("ARC", {centre, startPoint, endPoint, angles}, {width, startAngle, endAngle},
       {colour, lineType, layer, slot, paper, full});
}
// Five points fill reals 0 to 14, so the ratio is at 15 and the rotation at 18.
void wdwg_ellipse(const Export_Point& angles, int colour, int lineType, int layer, double ratio,
                  const Export_Point& centre, const Export_Point& startPoint,
                  const Export_Point& endPoint, const Export_Point& majorAxisPoint,
                  double startAngle, double endAngle, double rotation, int& full, int slot,
                  int paper) {
  note("ELLIPSE", {centre, startPoint, endPoint, majorAxisPoint, angles},
       {ratio, startAngle, endAngle, rotation}, {colour, lineType, layer, slot, paper, full});
}
void wdwg_polyline_begin(const Export_Point& firstPoint, const Export_Point& angles, int colour,
                         int lineType, int layer, double width, int flags, int slot, int paper) {
  note("POLYLINE", {firstPoint, angles}, {width}, {colour, lineType, layer, slot, paper, flags});
}
void wdwg_polyline_vertex(const Export_Point& point, int slot, int paper) {
  note("VERTEX", {point}, {}, {slot, paper});
}
// The third integer is the viewport number; wdwg_seqend_slot records the same name with 0 there.
void wdwg_polyline_end(int slot, int paper, int viewportNumber) {
  note("SEQEND", {}, {}, {slot, paper, viewportNumber});
}
void wdwg_polyline2d_begin(double width, int flags, int colour, int lineType, int layer, int slot,
                           int paper) {
  note("POLYLINE2D", {}, {width}, {colour, lineType, layer, slot, paper, flags});
}
void wdwg_polyline2d_vertex(const Export_Point& point, double width, double bulge, int flags,
                            int colour, int lineType, int layer, int slot, int paper) {
  note("VERTEX2D", {point}, {width, bulge}, {colour, lineType, layer, slot, paper, flags});
}
void wdwg_seqend_slot(int slot, int paper) { note("SEQEND", {}, {}, {slot, paper, 0}); }
void wdwg_attrib(int mode, int counter, int slot, int paper) {
  note("ATTRIB", {}, {}, {mode, counter, slot, paper});
  // The slot texts are copied at once, as later calls may refill the slots. This must follow
  // note(), which makes the record that back() refers to.
  g_calls.back().text = yv::textSlot(1) + "=" + yv::textSlot(2);
}
void Export_Layout_Viewports() { note("VIEWPORTS", {}, {}, {}); }
// Positions are shifted by two: with curves 17 and 42 listed, 42 is at position 1 and gives 3. A
// curve that is not listed gives 0, which no listed one can give, and a duplicate gives its first
// position.
int Boundary_Curve_Index(int curve) {
  for (std::size_t i = 0; i < g_boundary.size(); ++i)
    if (g_boundary[i] == curve) return static_cast<int>(i) + 2;
  return 0;
}
