#include "solids/facet_shading.h"

#include <cmath>
#include <vector>

#include "console/prompt_line.h"
#include "geometry/view_projection.h"
#include "geometry/zbuffer.h"
#include "graphics/world_coordinates.h"
#include "solids/facet_pass.h"
#include "solids/facet_stores.h"

using yv::shading::Facet_Shade;

namespace {
constexpr int kTooManyVertices = 1280;
constexpr int kBothSides = 2, kLeftOut = 1;

// A direction through the view (no perspective), taken against the view of
// the origin and made a unit vector.
void viewDirection(const double* n, const double* origin, double* out) {
  double x = n[0], y = n[1], z = n[2];
  View_Transform_Point_Flat(x, y, z);
  out[0] = x - origin[0];
  out[1] = y - origin[1];
  out[2] = z - origin[2];
  const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
  if (length > 0)
    for (int i = 0; i < 3; ++i) out[i] /= length;
}

// The averaged normal of point `id`: the sum over its faces divided by their
// number and normalised, kept so with count 1 for the next facet.
void smoothedNormal(int id, double* n) {
  double sum[4] = {0, 0, 0, 0};
  Get_Point_Normal_Sum(id, sum);
  if (sum[3] != 1.0 && sum[3] > 0) {
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    for (int i = 0; i < 3; ++i) sum[i] = length > 0 ? sum[i] / length : 0.0;
    sum[3] = 1.0;
    Put_Point_Normal_Sum(id, sum);
  }
  for (int i = 0; i < 3; ++i) n[i] = sum[i];
}

int colourRow(const Model_Group& g) {
  if (g.colour > 0) return g.colour;
  return g.mix > 0 ? g.mix : 1;
}
}  // namespace

void Shading_Normal_Origin(double* origin) {
  origin[0] = origin[1] = origin[2] = 0;
  View_Transform_Point_Flat(origin[0], origin[1], origin[2]);
}

Facet_Shade Shade_Model_Facet(const Model_Group& g, const Facet_Shading_Setup& s) {
  if (g.mark || g.visibility == kLeftOut) return Facet_Shade::Skipped;
  const bool edge = g.edge();
  double normal[3] = {0, 0, 1};
  if (!edge) viewDirection(g.normal, s.normalOrigin, normal);
  if (!edge && s.culling != 0 && g.visibility != kBothSides && normal[2] < 0)
    return Facet_Shade::Culled;
  const int vertices = g.vertices;
  if (vertices < 1 || static_cast<int>(g.xyz.size()) < 3 * vertices) return Facet_Shade::Skipped;
  const bool ids = g.vertexIds != 0 && static_cast<int>(g.ids.size()) >= vertices;
  const bool supplied = g.vertexNormals != 0 && static_cast<int>(g.normals.size()) >= 3 * vertices;
  const bool smoothIds = ids && s.smoothing != 0;
  const bool useNormals = smoothIds || (supplied && s.vertexNormals != 0);

  std::vector<double> view(3 * vertices), image(3 * vertices), normals;
  normals.reserve(useNormals ? 3 * vertices : 3);
  bool front = false;
  for (int v = 0; v < vertices; ++v) {
    double x = g.xyz[3 * v], y = g.xyz[3 * v + 1], z = g.xyz[3 * v + 2];
    View_Transform_Point(x, y, z);
    if (s.mode3D < 0) z -= s.eyeDistance;
    if (z < yv::shading::kFrontDepth) front = true;
    if (edge) z += s.edgeLift;
    double dx = 0, dy = 0;
    World_To_Device_Real(x, y, dx, dy);
    view[3 * v] = x;
    view[3 * v + 1] = y;
    view[3 * v + 2] = z;
    image[3 * v] = dx * s.factor;
    image[3 * v + 1] = dy * s.factor;
    image[3 * v + 2] = -z / s.eyeDistance;
    if (!useNormals) continue;
    double n[3] = {0, 0, 0}, out[3];
    if (smoothIds)
      smoothedNormal(g.ids[v], n);
    else
      for (int i = 0; i < 3; ++i) n[i] = g.normals[3 * v + i];
    viewDirection(n, s.normalOrigin, out);
    normals.insert(normals.end(), out, out + 3);
  }
  if (!front) return Facet_Shade::Behind;
  if (vertices > yv::shading::kMostShadedVertices) {
    Show_Message_Int(kTooManyVertices, yv::shading::kMostShadedVertices);
    return Facet_Shade::TooManyVertices;
  }
  std::vector<int> sizes = g.loopSizes;
  if (sizes.empty()) sizes.push_back(vertices);
  int total = 0;
  for (int size : sizes) {
    if (size < 2) return Facet_Shade::Skipped;
    total += size;
  }
  if (total > vertices) return Facet_Shade::Skipped;
  if (!useNormals) normals.assign(normal, normal + 3);
  const int row = colourRow(g);
  const int slot = row >= 1 && row <= 64 ? Facet_Pass_State.usedPen[row] : 0;
  int drawn = 0;
  Render_Facet(static_cast<int>(sizes.size()), sizes.data(), view.data(), image.data(),
               normals.data(), slot > 0 ? slot - 1 : 0, useNormals ? 1 : 0, drawn,
               g.visibility == kBothSides ? yv::zbuffer::kTwoSided : 0);
  return Facet_Shade::Shaded;
}
