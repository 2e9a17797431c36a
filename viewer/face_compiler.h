#pragma once
// Turns the faces of one display group of a model into a GL display list:
// materials, colours, normals and textures per render mode, polygons with
// holes through the GLU tessellator (odd winding). A face the tessellator
// rejects is reported and left out; the rest of the list stays whole.
#include <array>
#include <memory>
#include <vector>

#include "viewer/model_data.h"
#include "viewer/shadow_volume.h"
#include "viewer/view_mode.h"

namespace vz {

// Position, colour (alpha -1000: no colour), normal, texture flag, s, t.
using VertexRecord = std::array<double, 13>;

// Which faces a list takes by their material's alpha.
enum TransparencyClass { kOpaqueFaces = 0, kTranslucentFaces = 1, kAllFaces = 2 };

// The faces of each display group (-19..19) of a model's data, object by
// object in each object's faceOrder. Built once for a frame, it spares each
// of the frame's many lists a walk over the whole model.
class FaceGroups {
 public:
  // Every group, or only the one given.
  explicit FaceGroups(const ModelData& data);
  FaceGroups(const ModelData& data, int onlyGroup);

  // The face indices of the object that lie in the group (none for a group
  // outside -19..19 or one the data does not mark as used).
  const std::vector<int32_t>& faces(int group, int object) const;

 private:
  void collect(const ModelData& data, int onlyGroup, bool all);
  static int slot(int group) { return group + kDisplayGroups - 1; }
  static bool inRange(int group) { return group > -kDisplayGroups && group < kDisplayGroups; }

  // Per group slot, per object.
  std::vector<std::vector<std::vector<int32_t>>> faces_;
};

// The faces of one display group and transparency class for a shadow
// volume: one mesh per object with all its vertices, each face (not the
// edges) as its loops of vertex indices.
std::vector<ShadowMesh> shadowMeshes(const ModelData& data, const FaceGroups& groups, int group,
                                     int transparency);

class FaceCompiler {
 public:
  // The background colour of the current view and the position of the
  // scene object, which is compiled into the list.
  FaceCompiler(const Colour4& background, const Vector3& position);
  FaceCompiler(const FaceCompiler&) = delete;
  FaceCompiler& operator=(const FaceCompiler&) = delete;
  ~FaceCompiler();

  // A new display list of the faces; empty (but valid) when none is taken.
  unsigned compile(const ModelData& data, int group, bool skipBelowGround, int transparency,
                   int renderMode);
  // The same with the data's faces already sorted by group.
  unsigned compile(const ModelData& data, const FaceGroups& groups, int group, bool skipBelowGround,
                   int transparency, int renderMode);

  // A new display list of one polygon with one contour of the records.
  unsigned compileContour(std::vector<VertexRecord> contour);

  // Tessellator callbacks.
  void begin(unsigned type);
  void vertex(const double* record);
  void error(unsigned code);
  double* combine(const double coords[3], const double* records[4], const float weights[4]);

 private:
  struct Primitive {
    unsigned type = 0;
    std::vector<const double*> vertices;
  };
  void startTessellator(bool boundaryOnly);
  // Tessellates the loops given so far; false when the tessellator rejected
  // them (reported), else their primitives are compiled.
  bool endPolygon();
  // Ends the list and frees the records and the tessellator.
  unsigned finishList(unsigned id);
  // Frees the vertices the tessellator made where contours cross.
  void freeCombinedVertices();
  bool takes(const ModelData& data, const ModelObject& object, const ModelFace& face,
             bool skipBelowGround, int transparency) const;
  void compileEdge(const ModelObject& object, const ModelFace& face, const double* colour,
                   int renderMode);
  void compilePolygon(const ModelObject& object, const ModelFace& face, const double* colour,
                      int renderMode);
  void fillRecord(VertexRecord& record, const ModelObject& object, const ModelFace& face, int index,
                  const double* colour, const double* setColour, int renderMode) const;
  void emitVertex(const double* record);
  // The tessellator's triangles go into one batch of triangles that runs
  // from face to face until a state change ends it; outlines stand alone.
  void emitPrimitive(const Primitive& primitive);
  void openBatch();
  void closeBatch();
  // GL state set in the list only where it changes.
  void setShininess(float shininess);
  void texturing(bool on);
  void useTexture(unsigned texture);

  Colour4 background_;
  Vector3 position_;
  void* tessellator_ = nullptr;
  std::vector<VertexRecord> records_;
  std::size_t nextRecord_ = 0;
  std::vector<std::unique_ptr<VertexRecord>> combined_;
  std::vector<Primitive> primitives_;
  bool failed_ = false;
  bool batchOpen_ = false;
  bool litFace_ = false;         // a lit face: its shininess and normals
  bool colourMaterial_ = false;  // lit batches: the colour feeds ambient and diffuse
  Vector3 faceNormal_;
  Vector3 currentNormal_;  // the normal in force at the next vertex
  float shininess_ = -1;   // the shininess the list set last (-1: none)
  bool texturing_ = false;
  long boundTexture_ = -1;
  unsigned errorCode_ = 0;
};

}  // namespace vz
