// Tessellate_Plane: one face of the polygon buffer handed to the model
// writer, stored into the drawing, collected into the facet stores (culled,
// triangulated, written to FACETS.XYZ) or summed for the volume enquiry.
#include <cmath>
#include <vector>

#include "display/display_state.h"
#include "geometry/plane_space.h"
#include "geometry/transforms.h"
#include "geometry/triangulation.h"
#include "geometry/view_projection.h"
#include "solids/facet_extraction.h"
#include "solids/facet_file.h"
#include "solids/facet_pass.h"
#include "solids/facet_polygon.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"
#include "solids/unpack.h"
#include "database/style_words.h"

namespace {

using namespace yv::facets;

struct Vertex {
  double x, y, depth, code;
};

// The facet's pen and style word, after the instance pen substitution.
void facetPenAndStyle(int& pen, int& style) {
  const Instance_Pen_Substitution_Record& s = Instance_Pen_Substitution;
  style = Facet_Plane.styleWord;
  pen = Pen_Of_Style_Word(style);
  if (s.penToReplace != 0 && s.penToReplace == pen + 1) pen = s.pen;
  if (s.flag != 0) style = s.styleWord;
}

// Stores point records for the vertices and extends the facet extents.
void storePoints(const std::vector<Vertex>& v, Facet_Extents& box) {
  for (const Vertex& p : v) {
    const double rec[4] = {p.x, p.y, p.depth, p.code};
    Put_Facet_Record(kPoints, Facet_Stores.nextPoint++, rec);
    Extend_Facet_Extents(box, p.x, p.y, p.depth - Facet_Collection.depthReference);
  }
}

// A 4-vertex face is concave when a turn of three successive vertices
// points against the face normal; five or more always count as concave.
bool concave(const std::vector<Vertex>& v, const double* n) {
  if (v.size() >= 5) return true;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vertex& a = v[i];
    const Vertex& b = v[(i + 1) % 4];
    const Vertex& c = v[(i + 2) % 4];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.depth - a.depth;
    const double wx = c.x - b.x, wy = c.y - b.y, wz = c.depth - b.depth;
    const double tx = uy * wz - uz * wy, ty = uz * wx - ux * wz, tz = ux * wy - uy * wx;
    if (tx * n[0] + ty * n[1] + tz * n[2] < 0) return true;
  }
  return false;
}

// The triangles of a concave face as vertex triples, codes -4.0 on the
// vertex whose leaving edge is a diagonal.
std::vector<std::vector<Vertex>> triangles(const std::vector<Vertex>& v) {
  std::vector<double> pts;
  for (const Vertex& p : v) pts.insert(pts.end(), {p.x, p.y, p.depth});
  std::vector<std::vector<Vertex>> out;
  int status = 0;
  Begin_Triangulation(pts.data(), 0, static_cast<int>(v.size()), 0, 3, 0, status);
  if (status != 0) return out;
  int more = 1;
  while (more != 0) {
    int idx[3] = {0, 0, 0}, count = 0, sides = 0;
    Next_Triangle(pts.data(), 0, idx, count, sides, more);
    if (count != 3) break;
    const int diagonal[3] = {yv::kSideABDiagonal, yv::kSideBCDiagonal, yv::kSideCADiagonal};
    std::vector<Vertex> t;
    for (int k = 0; k < 3; ++k) {
      Vertex p = v[static_cast<std::size_t>(idx[k])];
      p.code = (sides & diagonal[k]) != 0 ? kInnerEdge : kVisibleEdge;
      t.push_back(p);
    }
    out.push_back(t);
  }
  return out;
}

// The enquiry's sums of one polygon (model coordinates).
void addVolumeSums(const std::vector<Vertex>& v, const double* centre) {
  double axy = 0, ayz = 0, azx = 0;
  const std::size_t n = v.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& a = v[i];
    const Vertex& b = v[(i + 1) % n];
    axy += (b.y + a.y) * (b.x - a.x) / 2;
    ayz += (b.depth + a.depth) * (b.y - a.y) / 2;
    azx += (b.x + a.x) * (b.depth - a.depth) / 2;
  }
  if (Facet_Plane.reversed != 0) axy = -axy;
  Volume_Sums.volume += -axy * centre[2];
  Volume_Sums.areaXY += std::fabs(axy);
  Volume_Sums.areaYZ += std::fabs(ayz);
  Volume_Sums.areaZX += std::fabs(azx);
  Volume_Sums.area += std::sqrt(axy * axy + ayz * ayz + azx * azx);
}

void centroidOf(const std::vector<Vertex>& v, double* c) {
  c[0] = c[1] = c[2] = 0;
  for (const Vertex& p : v) c[0] += p.x, c[1] += p.y, c[2] += p.depth;
  for (int k = 0; k < 3; ++k) c[k] /= static_cast<double>(v.size());
}

void writeFacetsFile(int pen, const std::vector<Vertex>& v) {
  if (Facet_Collection.facetsFile != kFacetsFileAll) return;
  Write_Facet_File_Head(pen, static_cast<int>(v.size()));
  for (const Vertex& p : v) Write_Facet_File_Vertex(p.x, p.y, p.depth);
}

// Step 8c-8g for one facet of the collection.
void storeFacet(const std::vector<Vertex>& v, const double* plane, const Facet_Extents& box,
                int pen, int style, int first) {
  const int k = Facet_Stores.facetCount;
  Put_Facet_Record(kPlanes, k, plane);
  Facet_Extents e = box;
  e.facet = static_cast<float>(k);
  Put_Facet_Extents(k, e);
  Facet_Stores.lastFirst = first;
  Facet_Stores.lastLast = Facet_Stores.nextPoint - 1;
  Facet_Stores.lastCount = static_cast<int>(v.size());
  Put_Facet_Head(k, first, style);
  Extend_Facet_Extents(Facet_Stores.overall, e);
  writeFacetsFile(pen, v);
  double c[4] = {0, 0, 0, 0};
  centroidOf(v, c);
  Put_Facet_Record(kCentres, k, c);
  ++Facet_Stores.facetCount;
}

// Collection mode 1: the face in view coordinates into the stores.
void collect(std::vector<Vertex>& v, double dx, double dy, double dz, int& culled) {
  int pen = 0, style = 0;
  facetPenAndStyle(pen, style);
  Mark_Pen_Used(pen);
  const int first = Facet_Stores.nextPoint;
  Facet_Extents box = Empty_Facet_Extents();
  double minDepth = 0;
  bool any = false;
  for (Vertex& p : v) {
    View_Transform_Point(p.x, p.y, p.depth);
    if (Facet_Collection.depthFirstTime != 0) {
      Facet_Collection.depthReference = p.depth;
      Facet_Collection.depthFirstTime = 0;
    }
    minDepth = any ? std::min(minDepth, p.depth) : p.depth;
    any = true;
  }
  storePoints(v, box);
  if (Facet_Collection.view3DMode != 0 && !(minDepth < 0)) {
    Facet_Stores.nextPoint = first;
    return;
  }
  std::vector<double> pts;
  for (const Vertex& p : v) pts.insert(pts.end(), {p.x, p.y, p.depth});
  double plane[4] = {0, 0, 1, 0};
  int status = 0;
  Polygon_Plane(3, 0, static_cast<int>(v.size()), pts.data(), plane[0], plane[1], plane[2],
                plane[3], status);
  if (Facet_Collection.culling != 0 && Facet_Plane.visibility != 2 &&
      Facet_Collection.facetsFile == 0) {
    if (Facet_Plane.reversed != 0)
      for (double& w : plane) w = -w;
    if (dx * plane[0] + dy * plane[1] + dz * plane[2] < 0) {
      Facet_Stores.nextPoint = first;
      culled = 1;
      return;
    }
  }
  if (v.size() > 3 && Facet_Collection.triangulate > 0 && concave(v, plane)) {
    Facet_Stores.nextPoint = first;
    for (const auto& t : triangles(v)) {
      const int start = Facet_Stores.nextPoint;
      storePoints(t, box);
      storeFacet(t, plane, box, pen, style, start);
    }
    return;
  }
  storeFacet(v, plane, box, pen, style, first);
}

// Enquiry mode: model coordinates through the instance placement.
void sumVolume(std::vector<Vertex>& v) {
  for (Vertex& p : v) Instance_Transform_Point(p.x, p.y, p.depth);
  double c[3];
  centroidOf(v, c);
  for (int k = 0; k < 3; ++k) Volume_Sums.centroid[k] = c[k];
  addVolumeSums(v, c);
}

}  // namespace

void Tessellate_Plane(int count, double dx, double dy, double dz, int& culled) {
  culled = 0;
  if (Model_Output_State.active != 0) {
    Write_Face_Facet(count, dx, dy, dz, culled);
    return;
  }
  Clean_Facet_Polygon(count);
  if (count < 3) return;
  const int store = Display_State.facetConversion;
  if (store == kStorePlanes || store == kStorePlanesAndLines) {
    Store_Facet_Into_Drawing(count, store == kStorePlanesAndLines ? 1 : 0);
    return;
  }
  const int mode = Facet_Collection.mode;
  if (mode != kCollectFacets && mode != kVolumeEnquiry) return;
  std::vector<Vertex> v;
  v.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    const Facet_Vertex_Record& r = Facet_Vertex_List.vertex[i];
    v.push_back({r.x, r.y, r.z, r.code});
  }
  if (mode == kVolumeEnquiry)
    sumVolume(v);
  else
    collect(v, dx, dy, dz, culled);
}
