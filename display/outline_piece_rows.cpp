// The piece generators as the geometry kernel asks for them: the points of
// one curved outline piece into rows of its own, in the plane's frame.
#include <algorithm>
#include <cmath>

#include "database/entities.h"
#include "database/point_store.h"
#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"

namespace {

bool near(const double* a, int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  const double t = Drawing_Scale_Common.coincidenceTolerance;
  return std::abs(a[0] - x) <= t && std::abs(a[1] - y) <= t && std::abs(a[2] - z) <= t;
}

// The point the piece starts from, among the ends and the axis point of
// circle r; 0 when it is none of them.
int circleStartWord(int r, const double* from) {
  int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
  double ratio = 1.0;
  Get_Circle_Points(r, centre, start, end, axis, spare, ratio);
  if (centre == 0) return 0;
  for (int p : {start, end, axis})
    if (p != 0 && near(from, p)) return p;
  return 0;
}

}  // namespace

void Generate_Outline_Piece(const double* from, int endPoint, int extra, double* points,
                            int capacity, int& count, double* end) {
  using namespace yv::outline_piece;
  count = 0;
  double q[3] = {from[0], from[1], from[2]};
  Apply_Transform_4(q[0], q[1], q[2]);
  double p[3] = {0, 0, 0};
  Get_Point_Xyz(endPoint, p[0], p[1], p[2]);
  yv::Outline_Sink sink(points, capacity, count, nullptr);
  if (extra < 0 && Is_Loop_Break_Word(extra) == 0) {
    yv::addCurvePiece(-extra, q, p, 0, sink);
  } else if (extra > 0) {
    int endWord = endPoint;
    const int previous = extra >= kMarkerFrom ? 0 : circleStartWord(extra, q);
    if (extra >= kMarkerFrom || previous != 0)
      yv::addArcPiece(previous, endWord, 0.0, extra, q, p, sink);
  }
  std::copy(p, p + 3, end);
  Apply_Transform_3(end[0], end[1], end[2]);
}
