// A plane's outline word list replaced with its before and after journal
// records (606 / 607), the plane moved from the points of the old list to
// those of the new one; and the point tests and trace of outline points.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/engine_trace.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/point_store.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "geometry/space_vectors.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/plane_scan.h"

namespace {

constexpr int kBeforeImage = 2, kAfterImage = 3;

// The points the words name: each point word, and for an arc piece (a
// negative point word followed by a circle number) the circle's centre,
// start and end. Bulge codes, curve numbers and jump words name no point.
std::vector<int> pointsNamed(const std::vector<int>& words) {
  std::vector<int> points;
  bool reference = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    const bool isReference = i > 0 && words[i - 1] < 0 && !reference;
    reference = isReference;
    if (!isReference) {
      if (w != 0 && Is_Point_Word(w)) points.push_back(std::abs(w));
      continue;
    }
    if (w <= 0 || !Is_Point_Word(w)) continue;
    int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
    double ratio = 1.0;
    Get_Circle_Points(w, centre, start, end, axis, spare, ratio);
    for (int p : {centre, start, end})
      if (p > 0) points.push_back(p);
  }
  return points;
}

}  // namespace

void Replace_Plane_Points(int n, const int* words, int& count) {
  // A free record, a compound plane (whose chain holds no outline) or a
  // number out of range is left alone, as is an empty list.
  if (!yv::plane_scan::livePlain(n) || words == nullptr || count < 1) {
    count = 0;
    return;
  }
  int oldCount = 0;
  Journal_Plane_Points(n, oldCount, kBeforeImage);
  std::vector<int> old(static_cast<std::size_t>(oldCount));
  for (int i = 1; i <= oldCount; ++i) old[static_cast<std::size_t>(i - 1)] = Get_Work_Int_1(i);
  const std::vector<int> points = pointsNamed(old);
  Remove_Point_Refs(static_cast<int>(points.size()), points.data(), yv::kPlaneWordBase + n);
  for (int i = 1; i <= count; ++i) Set_Work_Int_1(i, words[i - 1]);
  Rewrite_Plane_Chain(n, count);
  Journal_Plane_Points(n, count, kAfterImage);
}

int Points_Closer_Than(int a, int b, double distance) {
  double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
  Get_Point_Xyz(a, ax, ay, az);
  Get_Point_Xyz(b, bx, by, bz);
  return Distance_3D(ax, ay, az, bx, by, bz) < distance ? 1 : 0;
}

void Dump_Plane_Points(int n) {
  if (!yv::plane_scan::livePlain(n)) return;
  const std::vector<int> points = yv::plane_scan::pointWords(n);
  const std::string label = "ipl,i,ixf(i)=", place = "x,y,z=";
  for (std::size_t i = 0; i < points.size(); ++i) {
    Trace_Text_Three_Ints(label, static_cast<int>(label.size()), n, static_cast<int>(i) + 1,
                          points[i]);
    const yv::plane_scan::Point3 p = yv::plane_scan::pointAt(points[i]);
    Trace_Text_Three_Reals(place, static_cast<int>(place.size()), p.x, p.y, p.z);
  }
}
