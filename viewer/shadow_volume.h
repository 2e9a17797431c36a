#pragma once
// The stencil shadow of one display group: every face is tessellated once
// into its triangles, the same triangles moved away from the light (the back
// cap) and the side quads along its boundary; for a light the volume fills
// one vertex array and one index array drawn with a single call.
#include <array>
#include <cstdint>
#include <list>
#include <vector>

namespace vz {

// The faces of a model as the shadow sees them: float triples and faces made
// of loops of vertex indices, the first loop the outer boundary.
struct ShadowMesh {
  std::vector<float> vertices;
  std::vector<std::vector<std::vector<int>>> faces;
};

struct ShadowFace {
  float normal[3] = {0, 0, 0};
  // Float triples in pairs: the near copy of a position, then its far copy.
  std::vector<float> vertices;
  // Three entries a triangle: front, back cap, then the sides.
  std::vector<std::int32_t> front;
  // The same triangles wound the other way.
  std::vector<std::int32_t> reversed;
};

class ShadowVolume {
 public:
  ShadowVolume() = default;
  ShadowVolume(const ShadowVolume&) = delete;
  ShadowVolume& operator=(const ShadowVolume&) = delete;
  ~ShadowVolume();

  // Appends one face for every face of the meshes and sizes the arrays.
  // Faces with fewer than three outer vertices or an index outside their
  // mesh are left out.
  void buildShadowVolume(const std::vector<ShadowMesh>& meshes);
  // Fills the arrays for the light direction and extrusion length; the same
  // light as last time changes nothing.
  void updateShadowVolume(float x, float y, float z, float extrusion);
  // Draws the triangles; the caller has set the vertex pointer to
  // vertexArray().
  void drawShadowVolume() const;

  const std::vector<ShadowFace>& faces() const { return faces_; }
  const std::vector<float>& vertexArray() const { return vertexArray_; }
  const std::vector<std::int32_t>& indexArray() const { return indexArray_; }
  // How many times the arrays were filled.
  int fills() const { return fills_; }

  // The tessellator's callbacks, which reach the volume through its data.
  void addOutputVertex(const double* position);
  void setEdgeFlag(bool boundary) { edgeFlag_ = boundary; }
  double* combineVertex(const double* position);

 private:
  void tessellateShadowFace(const std::vector<float>& vertices,
                            const std::vector<std::vector<int>>& face);
  // The entry of the face's vertex list at the position, added (near and far
  // copies) when there is none within 1e-6.
  std::int32_t entryFor(ShadowFace& face, const float* p) const;

  float cachedLight_[4] = {0, 0, 0, 0};
  std::vector<ShadowFace> faces_;
  std::vector<float> vertexArray_;
  std::vector<std::int32_t> indexArray_;
  void* tessellator_ = nullptr;
  std::vector<float> outputTriangles_;
  std::vector<unsigned char> edgeFlags_;
  bool edgeFlag_ = false;
  // Vertices the tessellator made where contours cross, kept until the
  // face is done (a list, so that their addresses stay put).
  std::list<std::array<double, 3>> combined_;
  int fills_ = 0;
};

}  // namespace vz
