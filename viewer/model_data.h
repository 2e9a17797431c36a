#pragma once
// The in-memory form of one loaded model: objects (vertices, vertex normals,
// texture coordinates, faces made of index loops), materials and the flags of
// the display groups its faces use; the extent record computed from it; and
// two diagnostic outputs (an XML-like dump and a brief listing in the log).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vz {

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

struct TexCoord {
  double u = 0, v = 0;
};

// Texts of the model are cut to this many characters.
inline constexpr std::size_t kModelTextLimit = 254;
inline constexpr int kDisplayGroups = 20;
inline constexpr int kInitialCapacity = 32;

struct IndexLoop {
  int32_t count = 0;
  std::vector<int32_t> indices;
  // With no source only the count is recorded (a loader fills the indices).
  void set(int32_t count, const int32_t* source);
};

struct ModelFace {
  bool hasTexture = false;
  int32_t materialId = -1;
  int32_t numLoops = 0;
  int32_t displayGroup = 0;
  std::vector<IndexLoop> vertIndexLoops;
  std::vector<IndexLoop> texCoordIndexLoops;  // empty: none
  Vector3 normal;

  void setVertIndexLoops(int32_t count, const IndexLoop* loops);
  void setTexCoordIndexLoops(int32_t count, const IndexLoop* loops);
  void assign(const ModelFace& other) { *this = other; }
};

struct ModelObject {
  int32_t numVertices = 0;
  int32_t numVertexNormals = 0;
  int32_t numFaces = 0;
  int32_t numTexCoords = 0;
  std::string objectName;
  std::vector<Vector3> vertices;
  std::vector<Vector3> vertexNormals;
  std::vector<TexCoord> texCoords;
  std::vector<ModelFace> faces;
  std::vector<int32_t> faceOrder;

  void setName(const std::string& text);
  void setVertices(int32_t count, const double* positions);
  void setVertices(int32_t count, const float* positions);
  void setVertexNormals(int32_t count, const double* normals);
  void setTexCoords(int32_t count, const double* pairs);
  void setTexCoords(int32_t count, const float* pairs);
  void setFaces(int32_t count, const ModelFace* source);
  // Takes the faces over without copying them (the loaders' final step).
  void takeFaces(std::vector<ModelFace>&& source);
  void scaleVertices(double sx, double sy, double sz);
  void assign(const ModelObject& other) { *this = other; }
};

struct ModelMaterial {
  std::string materialName;
  std::string fileName;
  double color[4] = {0, 0, 0, 0};
  int32_t texId = -1;

  void setName(const std::string& text);
  void setFileName(const std::string& text);
  void setColor(double r, double g, double b, double a);
  void setTexId(int32_t id) { texId = id; }
};

class ModelData {
 public:
  ModelData();

  int32_t numObjects = 0;
  int32_t numMaterials = 0;
  std::vector<ModelMaterial> materials;  // materialCapacity() slots
  std::vector<ModelObject> objects;      // objectCapacity() slots
  bool positiveGroups[kDisplayGroups] = {};
  bool negativeGroups[kDisplayGroups] = {};

  int32_t objectCapacity() const { return static_cast<int32_t>(objects.size()); }
  int32_t materialCapacity() const { return static_cast<int32_t>(materials.size()); }

  void addObject(const ModelObject& object);
  void addObject(ModelObject&& object);
  void addMaterial(const ModelMaterial& material);
  void setMaterials(int32_t count, const ModelMaterial* source);
  void assign(const ModelData& other);
  void computeGroupFlags();
  void orderFacesByMaterial();
  void writeXml(std::FILE* file) const;
  void logBrief() const;
};

struct Extent {
  virtual ~Extent() = default;
  Vector3 maximum;
  Vector3 minimum;
  Vector3 centre;
  double planRadius = 0;
  double radius = 0;

  void computeExtent(const ModelData& model);
  void assign(const Extent& other);
};

}  // namespace vz
