// Curve stretches of plane outlines: the chord rows of the curve are put in
// the shared plane point list after the rows in use, the stretch between the
// outline's previous and next point is found among them (added at an end
// when the curve does not reach it), and handed to the target.
#include <algorithm>
#include <cstddef>

#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/plane_points.h"
#include "display/view_transforms.h"

namespace {

double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

bool equalRow(int r, const double* v) {
  const double* x = row(r);
  return x[0] == v[0] && x[1] == v[1] && x[2] == v[2];
}

double distance2(int r, const double* v) {
  const double* x = row(r);
  const double dx = x[0] - v[0], dy = x[1] - v[1], dz = x[2] - v[2];
  return dx * dx + dy * dy + dz * dz;
}

// The last of rows first..last equal to v, 0 none.
int lastEqual(int first, int last, const double* v) {
  for (int r = last; r >= first; --r)
    if (equalRow(r, v)) return r;
  return 0;
}

}  // namespace

namespace yv {

bool addCurvePiece(int curve, const double* q, const double* p, int scratch, Outline_Sink& sink) {
  double from[3] = {q[0], q[1], q[2]}, to[3] = {p[0], p[1], p[2]};
  Apply_Transform_3(from[0], from[1], from[2]);
  Apply_Transform_3(to[0], to[1], to[2]);
  int last = scratch;
  Collect_Curve_Points(scratch, curve, last);
  // Two rows are kept free for an end the curve does not reach.
  last = std::min(last, yv::plane_points::kRows - 2);
  int first = scratch + 1;
  if (last < first) return true;
  int iF = lastEqual(first, last, from), iT = lastEqual(first, last, to);
  const int middle = first + (last - first) / 2;
  // Without both ends found, the end nearer to the curve's start is put in
  // front of its rows and the other one after them.
  bool fromFirst = true;
  if (iF != 0 && iT == 0)
    fromFirst = iF <= middle;
  else if (iF == 0 && iT != 0)
    fromFirst = iT > middle;
  else if (iF == 0 && iT == 0)
    fromFirst = distance2(first, from) <= distance2(first, to);
  auto putInFront = [&](const double* v) {
    std::copy_backward(row(first), row(last + 1), row(last + 2));
    std::copy(v, v + 3, row(first));
    ++last;
    if (iF != 0) ++iF;
    if (iT != 0) ++iT;
    return first;
  };
  auto putAfter = [&](const double* v) {
    std::copy(v, v + 3, row(++last));
    return last;
  };
  if (iF == 0) iF = fromFirst ? putInFront(from) : putAfter(from);
  if (iT == 0) iT = fromFirst ? putAfter(to) : putInFront(to);
  // A curve running the other way is turned round in place, so the rows are
  // taken forwards (the list target writes them down to the free rows).
  if (iT < iF) {
    for (int a = iT, b = iF; a < b; ++a, --b) std::swap_ranges(row(a), row(a) + 3, row(b));
    std::swap(iF, iT);
  }
  // The first row is the point the outline stands on already.
  if (iF < iT && equalRow(iF, from)) ++iF;
  for (int r = iF; r <= iT; ++r) {
    double w[3] = {row(r)[0], row(r)[1], row(r)[2]};
    Apply_Transform_4(w[0], w[1], w[2]);
    if (!sink.add(w)) return false;
  }
  return true;
}

}  // namespace yv

void Add_Curve_Piece(int target, int n, int& count, int curve, double qx, double qy, double qz,
                     double px, double py, double pz, int& status) {
  status = 0;
  const double q[3] = {qx, qy, qz}, p[3] = {px, py, pz};
  yv::Plane_Extents_Keeper extents(n);
  const int scratch = target == yv::outline_piece::kPointList ? count : 0;
  yv::Outline_Sink sink(target, count, extents.block());
  if (!yv::addCurvePiece(curve, q, p, scratch, sink)) status = 1;
}
