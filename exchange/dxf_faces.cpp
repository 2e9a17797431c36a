#include <algorithm>
#include <cstring>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "exchange/curve_accessors.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_point_store.h"
#include "exchange/import_accessors.h"
#include "exchange/import_items.h"

namespace {

constexpr int kDefaultReach = 100;

bool edgeMode(int item) {
  return item == ITYPE_3DFACE || item == ITYPE_POLYGON_MESH || item == ITYPE_POLYFACE_MESH;
}
bool wideSegment(int item) { return item == 130 || item == 131; }
// The items whose ring of points is closed in the plane's chain (130 a wide
// straight polyline segment).
bool ringClosing(int item) { return item == ITYPE_TRACE || item == 130 || edgeMode(item); }
// The items drawn filled while the header's fill mode is on.
bool filledKind(int item) {
  return item == ITYPE_SOLID || item == ITYPE_TRACE || item == 130 || item == 131;
}

// The wide segments of polylines (130, 131) are faces the segment
// accessors built; the others the face readers'.
void readFace(int item, int& count, int& layer, int& pen, int& style, int& width, int& more,
              int& error, int& pending) {
  if (wideSegment(item)) {
    int spare = 0;
    error = 0;
    rdwg_get_wide_face(count, layer, pen, style, width, more, spare, pending);
    return;
  }
  rdwg_face_out(count, layer, pen, style, width, more, error, pending);
}

void addEdge(const double* from, const double* to, int (&pair)[2], int& status) {
  const double points[6] = {from[0], from[1], from[2], to[0], to[1], to[2]};
  Dxf_Add_Line(points, pair, status);
}

}  // namespace

namespace yv {
bool dxfMakeFace(int item, const Dxf_Face_Corners& face, int n, int& status) {
  status = 0;
  const bool edges = edgeMode(item);
  const bool fill = Dxf_Import_State.fillMode != 0;
  const bool ring = edges || !fill;  // without fill the outline is drawn as lines
  std::vector<int> entries;
  const int count = std::min(face.count, 4);
  for (int i = 0; i < count && status == 0; ++i) {
    const double* here = face.xyz[i];
    const bool asLine = i > 0 && (edges ? face.flag[i - 1] == 0 : !fill);
    if (asLine) {
      int pair[2] = {};
      addEdge(face.xyz[i - 1], here, pair, status);
      if (status == 0 && pair[0] != pair[1]) entries.push_back(pair[1]);
    } else {
      int p = 0;
      Dxf_Store_Points(here, &p, 1, status, kDefaultReach);
      if (status == 0 && (entries.empty() || entries.back() != p)) entries.push_back(p);
    }
  }
  if (status != 0) return false;
  // The closing edge back to the first corner.
  const bool lastVisible = count > 0 && face.flag[count - 1] == 0;
  if (ring && count > 1 &&
      (!edges || (lastVisible && entries.size() > 1 && entries.back() != entries.front()))) {
    int pair[2] = {};
    addEdge(face.xyz[count - 1], face.xyz[0], pair, status);
    if (status != 0) return false;
  }
  if (count <= 2 || entries.size() <= 2) return false;
  if (ringClosing(item) && entries.front() != entries.back()) entries.push_back(entries.front());
  Plane_Record& rec = Current.plane.rec;
  rec.w[plane::kLayer] = Current.attrLayerWord;
  const int style = Dxf_Style_Word();
  rec.w[plane::kStyle] = style < 0 ? 0 : style;
  rec.w[plane::kKindHatch] = fill && filledKind(item) ? 1 : 0;
  rec.setDbl(plane::kFactor, 1.0);
  double box[6];
  Reset_Extents_3D(box);
  int node = n + Chains.planeOffset;
  for (const int p : entries) {
    Append_Chain_Word(p, node);
    Add_Plane_Ref_To_Point(p, n);
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Extend_Extents_3D(box, x, y, z);
  }
  std::memcpy(&rec.w[plane::kExtents], box, sizeof box);
  Last_Entity = {n, dxf_entity::kPlane};
  Put_Plane(n);
  return true;
}
}  // namespace yv

void Dxf_Face(int& item, int& status) {
  status = 0;
  int more = 1;
  while (more != 0) {
    int failed = 0, n = 0;
    New_Plane_Numbers(1, failed, n);
    if (failed != 0) {
      status = 1;
      return;
    }
    Load_Plane(n);
    Current.plane.rec.zero(0, yv::plane::kWords);
    Current.plane.rec.resetExtents(yv::plane::kExtents);
    yv::Dxf_Face_Corners face;
    int layer = 0, pen = 0, style = 0, width = 0, error = 0, pending = 0;
    readFace(item, face.count, layer, pen, style, width, more, error, pending);
    if (error != 0) {
      Dxf_Drop_Plane(n);
      return;
    }
    face.count = std::clamp(face.count, 0, 4);
    for (int i = 0; i < face.count; ++i) rdwg_face_corner(i + 1, face.xyz[i], face.flag[i]);
    yv::dxfTakeAttributes(layer, pen, style, width);
    // A face that makes no plane gives its number up, so that no empty
    // plane stays behind (the edges made as lines stay).
    if (!yv::dxfMakeFace(item, face, n, status)) {
      Dxf_Drop_Plane(n);
    } else {
      int attached = 0;  // the extended data as attribute records of the plane
      Dxf_Xdata_As_NGA(pending, yv::dxf_entity::kPlane, n, attached);
    }
    if (status != 0) return;
  }
}
