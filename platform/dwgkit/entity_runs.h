#pragma once
// The repeated groups of the entity kinds made of vertex lists, as runs:
// the vertices of an LWPOLYLINE and an MLINE, the knots, weights, control
// points and fit points of a SPLINE. Each run is taken from the record's
// groups in file order, so that its length is the number of vertices the
// entity holds, whatever count the file declares beside them.
#include <cstdint>
#include <vector>

#include "platform/dwgkit/dwgkit.h"

namespace pl {

struct adLwplineVertex {
  double x = 0, y = 0;
  double startwidth = 0, endwidth = 0;  // groups 40, 41 (0 when not given)
  double bulge = 0;                     // group 42
};
// The kit's own flag word of a lightweight polyline.
enum adLwplineFlag : int {
  AD_LWPLINE_CONSTWIDTH = 4,  // group 43 given and not 0
  AD_LWPLINE_BULGES = 16,     // some vertex has a group 42
  AD_LWPLINE_WIDTHS = 32,     // some vertex has a group 40 or 41
  AD_LWPLINE_PLINEGEN = 128,  // group 70 bit 128
  AD_LWPLINE_CLOSED = 512,    // group 70 bit 1
};
struct adLwplineRun {
  int flags = 0;                   // adLwplineFlag bits
  double constwidth = 0;           // group 43
  double elevation = 0;            // group 38
  std::int32_t declaredcount = 0;  // group 90 as written
  std::vector<adLwplineVertex> vertices;
};
// False (run emptied) when the record is no LWPOLYLINE's.
bool adLwplineGet(const adenhd& header, const adEntityRecord& record, adLwplineRun* run);

struct adMlineVertex {
  adPoint point;      // group 11
  adPoint direction;  // group 12
  adPoint mitre;      // group 13
};
struct adMlineRun {
  int flags = 0;                   // group 71 (bit 2: closed)
  std::int32_t declaredcount = 0;  // group 72 as written
  int lines = 0;                   // group 73: lines of the style
  std::vector<adMlineVertex> vertices;
};
bool adMlineGet(const adenhd& header, const adEntityRecord& record, adMlineRun* run);

struct adSplineRun {
  int flags = 0;   // group 70 (1 closed, 2 periodic, 4 rational, 8 planar)
  int degree = 0;  // group 71
  std::int32_t declaredknots = 0, declaredcontrol = 0, declaredfit = 0;  // 72, 73, 74
  std::vector<double> knots;                                             // groups 40
  std::vector<double> weights;                                           // groups 41
  std::vector<adPoint> control;                                          // groups 10, 20, 30
  std::vector<adPoint> fit;                                              // groups 11, 21, 31
  bool hasstarttangent = false, hasendtangent = false;
  adPoint starttangent, endtangent;  // groups 12 and 13
};
bool adSplineGet(const adenhd& header, const adEntityRecord& record, adSplineRun* run);

}  // namespace pl
