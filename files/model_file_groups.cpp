// What both model file writers take from the drawing: the marker groups
// (handles, attachment points, hit points) and the extents of the points
// that carry planes.
#include <cstdlib>
#include <string>

#include "attributes/attribute_values.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/point_store.h"
#include "database/records.h"
#include "files/model_file.h"

namespace yv::model_file {
namespace {

constexpr int kHandleAttribute = 1, kPlacementAttribute = 5;

struct Group_Kind {
  int attribute;
  const char* upper;
  const char* lower;
  std::vector<Marker_Group> Marker_Groups::*list;
};
constexpr Group_Kind kKinds[] = {
    {kHandleAttribute, "HA", "ha", &Marker_Groups::handles},
    {kPlacementAttribute, "AT", "at", &Marker_Groups::attachments},
    {kPlacementAttribute, "HI", "hi", &Marker_Groups::hits},
};

bool beginsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The group of main point p: each line of its chain leads to a point whose
// attribute names it marker 1, 2 or 3 (a later line overrides an earlier).
Marker_Group groupOf(int p, int attribute) {
  Marker_Group g;
  g.main = p;
  for (int word : chainWords(p)) {
    if (word <= 0 || word >= kCurveWordBase) continue;  // lines only
    int a = 0, b = 0;
    Get_Line_Points(word, a, b);
    const int q = std::abs(a) == p ? b : std::abs(a);
    if (q < 1 || q == p || Point_Exists(q) != 0) continue;
    const std::string mark = attributeText(attribute, q, kPointClass);
    if (!mark.empty() && mark[0] >= '1' && mark[0] <= '3') g.marker[mark[0] - '1'] = q;
  }
  return g;
}

bool carriesPlane(int p) {
  for (int word : chainWords(p))
    if (word > kPlaneWordBase && word < kDimensionWordBase) return true;
  return false;
}

}  // namespace

Marker_Groups collectMarkerGroups() {
  Marker_Groups groups;
  const int highest = Drawing_Counts.highest(kPointClass);
  for (int p = 1; p <= highest; ++p) {
    if (Point_Exists(p) != 0) continue;
    for (const Group_Kind& kind : kKinds) {
      const std::string text = attributeText(kind.attribute, p, kPointClass);
      if (!beginsWith(text, kind.upper) && !beginsWith(text, kind.lower)) continue;
      const Marker_Group g = groupOf(p, kind.attribute);
      if (g.marker[0] != 0 && g.marker[1] != 0) (groups.*kind.list).push_back(g);
    }
  }
  return groups;
}

void modelExtents(double out[6]) {
  double box[6];  // x max, x min, y max, y min, z max, z min
  Reset_Extents_3D(box);
  const int highest = Drawing_Counts.highest(kPointClass);
  for (int p = 1; p <= highest; ++p) {
    if (Point_Exists(p) != 0 || !carriesPlane(p)) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Extend_Extents_3D(box, x, y, z);
  }
  const double file[6] = {box[0], box[2], box[4], box[1], box[3], box[5]};
  for (int i = 0; i < 6; ++i) out[i] = file[i];
}

}  // namespace yv::model_file
