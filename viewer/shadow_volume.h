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

// A side quad of the volume and the quad over the same edge run the other
// way in another face: where both faces take the same list for a light the
// two quads are one quad wound both ways, and their stencil counts cancel.
struct SideQuad {
  std::int32_t face;  // the face it belongs to
  std::int32_t at;    // where its six entries start in that face's lists
  std::int32_t twin;  // the opposite quad, -1 when none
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
  // light as last time changes nothing. A pair of twin side quads whose
  // faces take the same list is left out (their counts would cancel), so
  // what is drawn runs along the light's silhouette only.
  void updateShadowVolume(float x, float y, float z, float extrusion);
  // Draws the triangles; the caller has set the vertex pointer to
  // vertexArray().
  void drawShadowVolume() const;

  const std::vector<ShadowFace>& faces() const { return faces_; }
  const std::vector<float>& vertexArray() const { return vertexArray_; }
  // The index array is sized for every triangle; the last fill used the
  // first indexCount() entries.
  const std::vector<std::int32_t>& indexArray() const { return indexArray_; }
  std::size_t indexCount() const { return indexCount_; }
  const std::vector<SideQuad>& sideQuads() const { return sides_; }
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
  // Pairs each side quad with a quad over the same positions run the other
  // way (built a second time, the volume pairs all its quads again).
  void pairSideQuads();

  float cachedLight_[4] = {0, 0, 0, 0};
  std::vector<ShadowFace> faces_;
  std::vector<float> vertexArray_;
  std::vector<std::int32_t> indexArray_;
  std::size_t indexCount_ = 0;
  std::vector<SideQuad> sides_;
  // Per face: where its side quads start in sides_, and (while filling)
  // whether it takes the reversed list.
  std::vector<std::int32_t> firstSide_;
  std::vector<unsigned char> facesLight_;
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
