#pragma once
// What the records of a Y3B or Y3D model file become: the reader state both
// readers share (colour and texture tables, material keys, group transforms,
// the lists of faces, vertices, normals and texture coordinates) and the two
// steps that turn it into a ModelData.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "viewer/model_data.h"

namespace vz {

struct Matrix4 {
  double m[16];  // row-major: element (row, column) at 4 * row + column
  static Matrix4 identity();
  double get(int row, int column) const { return m[4 * row + column]; }
  void set(int row, int column, double value) { m[4 * row + column] = value; }
  static Matrix4 product(const Matrix4& a, const Matrix4& b);
};

// The six words that open a facet.
struct FacetOptions {
  int32_t num_loops = 0;
  int32_t sum_verts = 0;
  int32_t lvisi = 0;
  int32_t norde = 0;
  int32_t norma_p = 0;
  int32_t iplan_n_in = 0;
};

// A facet's colour record as read: the colour word, for a textured facet the
// mix colour (and the colour given when it is negative), then transparency and
// display group.
struct FacetColour {
  int32_t colour = 0;
  int32_t mix = 0;
  int32_t mixRgb[3] = {0, 0, 0};
  int32_t transparency = 0;
  int32_t displayGroup = 0;
};

class ModelAssembly {
 public:
  ModelAssembly();

  // Colour table: colour 0 is (0, 0, 0, 0); entry i from three integers.
  void startColourTable();
  void setColour(int32_t number, const int32_t rgb[3]);
  void setTexture(int32_t number, const std::string& name) { textureMap_[number] = name; }

  // Gives the face its texture flag, material and display group.
  void applyColour(ModelFace& face, const FacetColour& record);

  // Group begin: scale, translation and the angles in degrees as (az, ax, ay).
  void beginGroup(const double scale[3], const double translation[3], const double angles[3]);
  // False when no group is open.
  bool endGroup();
  int32_t groupDepth() const { return groupDepth_; }
  void clearTransforms();

  // Keeps the vertex-normal list as long as the vertex list.
  void alignVertexNormals();
  Vector3 transformedNormal(double x, double y, double z) const;
  // Appends a vertex (u, v 0 for an untextured face); its number.
  int32_t addVertex(double x, double y, double z, double u, double v);
  void addVertexNormal(double x, double y, double z);
  // Room for what a file can hold at most, so the lists do not grow by copies.
  void reserve(std::size_t faces, std::size_t vertices);
  void addFace(ModelFace&& face) { faces_.push_back(std::move(face)); }
  std::size_t faceCount() const { return faces_.size(); }

  FacetOptions options;

  // The materials of the keys, then the one object "Yorvane Model"; then the
  // group flags and the material order of the faces.
  void assemble(ModelData& model);

 private:
  void buildMaterials(ModelData& model) const;
  void buildObject(ModelData& model);

  struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
  };
  // (colour word, transparency, mix colour) -> material number.
  using MaterialKey = std::tuple<int32_t, int32_t, int32_t>;

  std::map<int32_t, Colour> colourMap_;
  std::map<int32_t, std::string> textureMap_;
  std::map<MaterialKey, int32_t> materialKeys_;
  MaterialKey lastKey_{};
  int32_t lastMaterial_ = -1;
  std::vector<ModelFace> faces_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> vertexNormals_;
  std::vector<TexCoord> texCoords_;
  std::vector<Matrix4> transformStack_;
  int32_t groupDepth_ = 0;
  Matrix4 currentTransform_;
};

}  // namespace vz
