// The report of a circle, arc or ellipse: its radii, points, sweep or area,
// resolution and drawing form, with its centre, start and end marked.
#include <cmath>
#include <vector>

#include "attributes/entity_report_frame.h"
#include "attributes/entity_report_kinds.h"
#include "attributes/report_lines.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/style_words.h"

namespace {

// Message numbers, turned into the printed wording by yv::report::label.
constexpr int kCircleHeader = 2204, kEllipseHeader = 2798;
constexpr int kRadiusAndDiameter = 2799, kCentre = 2800, kStart = 2801, kEnd = 2802;
constexpr int kArea = 2803, kMajorRadius = 2804, kMinorRadius = 2805, kCircumference = 2806;
constexpr int kResolution = 2807, kSweep = 2808, kDrawnAsLine = 2810, kDrawnAsArc = 2815;
constexpr int kFormWidth = 72;
constexpr int kCollect = 2;
constexpr double kPi = 3.141592653589793;
constexpr double kFullTurn = 6.283185307179586;
constexpr double kNoSweep = 1e-20;
constexpr double kRadiansPerDegree = 0.017453292519943;
// Bit 30 of the layer word: the circle is drawn as a line.
constexpr int kLineFormBit = 30;

struct Position {
  double x, y, z;
};

Position pointAt(int p) {
  Position at{};
  Get_Point_Xyz(p, at.x, at.y, at.z);
  return at;
}

void positionLine(int label, const Position& p) {
  yv::report::put("(1x,a,3f20.6)", {yv::report::label(label), yv::report::shown(p.x, 0),
                                    yv::report::shown(p.y, 1), yv::report::shown(p.z, 2)});
}

void valueLine(int label, double v) {
  yv::report::put("(1x,a,' = ',f22.6)", {yv::report::label(label), v});
}

}  // namespace

// Reads the points, radius and sweep first, then writes the report lines in order, marks the
// points and ends with the choice of an action. The header, the radius lines and the area or sweep
// line depend on the axis ratio and on whether the sweep is a full turn.
void Report_Circle(int& n) {
  int centre = 0, start = 0, end = 0, axisPoint = 0, spare = 0;
  double q = 1.0;
  Get_Circle_Points(n, centre, start, end, axisPoint, spare, q);
  // A copy, so the lines below keep describing this circle even if a later call loads another
  // record into Current. It relies on Get_Circle_Points having left circle n there.
  const Circle_Record rec = Current.circle.rec;
  const int style = rec.w[yv::circle::kStyle], layerWord = rec.w[yv::circle::kLayer];
  const int layer = yv::layerOfWord(layerWord);
  // An exact comparison: a ratio of 0.999 is already reported as an ellipse.
  const bool ellipse = q != 1.0;

  double r = 0, a = 0;
  Point_Distance(centre, start, r);
  Arc_Angle_Of_Points(n, start, centre, end, a);
  const bool fullTurn = std::fabs(a) < kNoSweep;
  // Start and end in the same direction leave no sweep, which stands for a closed circle, so the
  // length and area below need the whole turn.
  if (fullTurn) a = kFullTurn;
  const double arcLength = r * std::fabs(a) * q;
  const Position c = pointAt(centre), s = pointAt(start), e = pointAt(end);

  Message_Window(kCollect);
  yv::report::put("(1x,a,i9)", {yv::report::label(ellipse ? kEllipseHeader : kCircleHeader), n});
  yv::entity_report::flagLine(layerWord);
  Layer_Line(layer);
  Pen_And_Type_Lines(style, yv::colourOfWord(layerWord));
  // Each double fills two words of the record, hence the steps of 2.
  Vector_Line(rec.dbl(yv::circle::kAngles), rec.dbl(yv::circle::kAngles + 2),
              rec.dbl(yv::circle::kAngles + 4));
  if (ellipse) {
    // With r 10 and q 0.5 the radii read 10 and 5, and a closed ellipse gets a circumference near
    // 48.47. An elliptical arc gets no length line.
    valueLine(kMajorRadius, r);
    valueLine(kMinorRadius, r * q);
    // Ramanujan's first approximation of an ellipse's perimeter.
    if (fullTurn) valueLine(kCircumference, kPi * (1.5 * r * (q + 1) - std::sqrt(r * r * q)));
  } else {
    const double diameter = 2 * r;
    yv::report::put("(1x,a,' = ',2f22.6)", {yv::report::label(kRadiusAndDiameter), r, diameter});
    // For an open arc this line holds the arc's own length: r 10 and a quarter turn give
    // 15.707963.
    valueLine(kCircumference, arcLength);
  }
  positionLine(kCentre, c);
  positionLine(kStart, s);
  positionLine(kEnd, e);
  if (fullTurn) {
    // Unlike Circle_Length_Area, this gives a closed ellipse its area too: r 10 and q 0.5 give
    // about 157.08.
    const double area = r * kPi * r * q;
    yv::report::put("(1x,a,' = ',g22.10)", {yv::report::label(kArea), area});
  } else {
    // The sign of the sweep is kept, so a quarter turn the negative way reads -90.
    const double degrees = a / kRadiansPerDegree;
    yv::report::put("(1x,a,' = ',f13.6)", {yv::report::label(kSweep), degrees});
  }
  // Only the low 16 bits count, read as a signed number: 0xFFFF shows as -1.
  const int resolution = static_cast<short>(rec.w[yv::circle::kResolution] & 0xFFFF);
  yv::report::put("(1x,a,' = ',i3)", {yv::report::label(kResolution), resolution});
  const bool drawnAsLine = yv::bitOfWord(layerWord, kLineFormBit) != 0;
  yv::report::put("(1x,a)",
                  {yv::report::label(drawnAsLine ? kDrawnAsLine : kDrawnAsArc, kFormWidth)});
  yv::entity_report::tagAndAttributes(yv::entity_report::kCircle, n, layerWord);

  // Centre, start and end; a circle whose start is its end has two points.
  std::vector<yv::entity_report::Marker> markers = {{c.x, c.y, c.z, 0}, {s.x, s.y, s.z, 1}};
  // Compares point numbers, not positions: a separate end point lying on the start still gets its
  // own marker.
  if (end != start) markers.push_back({e.x, e.y, e.z, 2});
  yv::entity_report::markPoints(markers);
  yv::entity_report::chooseAction(yv::entity_report::kCircle, n, layer, 0, markers);
}
