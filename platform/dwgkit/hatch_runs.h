#pragma once
// The repeated groups of a HATCH as a run: its boundary paths with their
// polyline vertices or edges, its pattern definition lines and its seed
// points, taken from the record's groups in file order. Counts that the
// file declares are kept beside what it holds; the run holds only what the
// groups give, so a declared count larger than the groups that follow
// never reads past them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dwgkit/dwgkit.h"

namespace pl {

// Edge types of an edge path (group 72).
enum adHatchEdgeType : int {
  AD_HATCH_LINE = 1,
  AD_HATCH_ARC = 2,
  AD_HATCH_ELLIPSE = 3,
  AD_HATCH_SPLINE = 4,
};

// One edge of an edge path. type is the group 72 as read: an edge of
// another type ends the path's edges (its groups cannot be told apart),
// and is kept as the last edge so that the reader can name it.
struct adHatchEdge {
  int type = 0;
  adPoint start, end;     // line: 10/20 and 11/21
  adPoint centre;         // arc and ellipse: 10/20
  adPoint majoraxis;      // ellipse: 11/21, the major axis end relative to the centre
  double radius = 0;      // arc: 40; ellipse: the minor-to-major ratio 40
  double startangle = 0;  // 50, degrees as stored
  double endangle = 0;    // 51
  int ccw = 1;            // 73 (arcs and ellipses)
  int degree = 0;         // spline: 94
  int rational = 0;       // 73
  int periodic = 0;       // 74
  std::int32_t declaredknots = 0, declaredcontrol = 0;  // 95, 96
  std::vector<double> knots;                            // 40
  std::vector<adPoint> control;                         // 10/20
  std::vector<double> weights;                          // 42 (rational splines)
};

struct adHatchVertex {
  double x = 0, y = 0;
  double bulge = 0;  // 42 (0 when the path has no bulges)
};

struct adHatchPath {
  int flags = 0;                   // 92: 1 external, 2 polyline, 8 text box, 16 outermost ...
  int hasbulge = 0, closed = 0;    // polyline paths: 72, 73
  std::int32_t declaredcount = 0;  // 93: vertices or edges as written
  std::vector<adHatchVertex> vertices;
  std::vector<adHatchEdge> edges;
  std::int32_t sourcecount = 0;  // 97: source boundary objects
};

struct adHatchPatternLine {
  double angle = 0;                 // 53, degrees
  adPoint base, offset;             // 43/44, 45/46
  std::int32_t declareddashes = 0;  // 79
  std::vector<double> dashes;       // 49
};

struct adHatchRun {
  std::string pattern;             // 2
  double elevation = 0;            // z of the elevation point (30)
  int solid = 0;                   // 70
  int associative = 0;             // 71
  std::int32_t declaredpaths = 0;  // 91
  std::vector<adHatchPath> paths;
  int style = 0, patterntype = 0;  // 75, 76
  double patternangle = 0;         // 52, degrees
  double patternscale = 1;         // 41
  int patterndouble = 0;           // 77
  std::int32_t declaredlines = 0;  // 78
  std::vector<adHatchPatternLine> lines;
  double pixelsize = 0;            // 47
  std::int32_t declaredseeds = 0;  // 98
  std::vector<adPoint> seeds;      // 10/20 after 98
};
// False (run emptied) when the record is no HATCH's.
bool adHatchGet(const adenhd& header, const adEntityRecord& record, adHatchRun* run);

}  // namespace pl
