#pragma once
// The shading of one facet read back from the record stream into the
// z-buffer: culling, smoothing and vertex normals, the view transform and
// the device coordinates.
#include "solids/model_writers.h"

struct Facet_Shading_Setup {
  double eyeDistance = 1e6;
  int mode3D = 0;                      // the view's 3D mode (negative: depth less the eye distance)
  double edgeLift = 0;                 // added to the depth of edges
  double factor = 1;                   // the printer's resolution factor
  int culling = 0;                     // item 5
  int vertexNormals = 0;               // item 6
  int smoothing = 0;                   // item 7
  double normalOrigin[3] = {0, 0, 0};  // the view transform of the origin
};

namespace yv::shading {
// What became of a facet.
enum class Facet_Shade { Shaded, Culled, Behind, TooManyVertices, Skipped };
inline constexpr int kMostShadedVertices = 5000;
inline constexpr double kFrontDepth = -0.01;
}  // namespace yv::shading

// The view transform of the origin, against which normals are taken.
void Shading_Normal_Origin(double* origin);
// Shades the facet (message 1280 for one with too many vertices). The colour
// row's used-pen slot minus 1 is the z-buffer pen.
yv::shading::Facet_Shade Shade_Model_Facet(const Model_Group& g, const Facet_Shading_Setup& s);
