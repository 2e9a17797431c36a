// The roof generated from ROOFC.OUT: the borders read back and oriented,
// the faces computed, the file rewritten with the result, then the points,
// one plain plane per face (facing upwards) and the face edges stored in
// one undo step. The unit is closed before anything is stored, so that
// drawing the new entities never meets the roof file open.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "base/units.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "display/plane_normal.h"
#include "graphics/attribute_words.h"
#include "solids/closed_boundary_store.h"
#include "solids/roof_faces.h"
#include "solids/roof_file.h"

namespace {

using namespace yv::roof;

constexpr double kPointTolerance = 0.01;

// The upward side of a face from its outline (Newell's sum).
double normalZ(const Roof_Result& r, const std::vector<int>& face) {
  double z = 0.0;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const int a = face[i], b = face[(i + 1) % face.size()];
    z += (r.points.x[a] - r.points.x[b]) * (r.points.y[a] + r.points.y[b]);
  }
  return z;
}

void storeRoof(const Roof_Result& r) {
  Journal_Step(0);
  std::vector<int> number(static_cast<std::size_t>(r.points.count()) + 1, 0);
  for (int k = 1; k <= r.points.count(); ++k) {
    double x = r.points.x[k], y = r.points.y[k];
    Store_Point(x, y, r.points.z[k], number[static_cast<std::size_t>(k)], kPointTolerance);
  }
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  // An edge two faces share is one line.
  std::set<std::pair<int, int>> joined;
  for (const std::vector<int>& face : r.faces) {
    if (face.size() < 3) continue;
    std::vector<int> words;
    for (int id : face) words.push_back(number[static_cast<std::size_t>(id)]);
    words.push_back(words.front());
    const int plane = Store_Closed_Boundary_Plane(words);
    if (plane != 0 && normalZ(r, face) <= 0.0) Flip_Plane_Normal(plane);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      const int ends[2] = {words[i], words[i + 1]};
      if (!joined.insert({std::min(ends[0], ends[1]), std::max(ends[0], ends[1])}).second) continue;
      int line = 0, status = 0;
      Add_Line_Between_Points(ends, style, 0, 0, 1, line, status);
    }
  }
}

}  // namespace

void Generate_Roof() {
  Roof_Borders borders;
  int total = 0;
  if (!Read_Roof_File(borders, total)) {
    Close_Unit(kRoofUnit);
    return;
  }
  const Roof_Borders asRead = borders;
  orientBorders(borders);
  const Roof_Result result = Compute_Roof_Faces(borders);
  writeRoofResult(asRead, result);
  Close_Unit(kRoofUnit);
  storeRoof(result);
}
