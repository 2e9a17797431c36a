/*
 * Collects model records into tables and flat lists, then converts them into a ModelData in one
 * final step. Groups nest through a stack: beginGroup saves the current matrix and extends it,
 * addVertex and transformedNormal apply it while a group is open, and endGroup restores the saved
 * one. applyColour reduces a facet's colour record to a material number, which buildMaterials
 * later resolves against the colour and texture tables, so these must be filled before assemble.
 * The lists are moved out at that point, not copied.
 */
#include "viewer/model_assembly.h"

#include <cmath>

namespace vz {
namespace {

// The single-precision values the colour conversion and alpha use.
constexpr double kByteScale = static_cast<float>(1.0 / 255.0);
constexpr double kPercent = static_cast<float>(0.01);
constexpr double kDegree = 0.017453292519943295;

// Reduces a colour value of either sign to 0 to 255, then to about 0 to 1: -255 gives about 1.0,
// while 256 wraps to 0. Widening before the negation keeps the lowest int32 value from
// overflowing.
double channel(int32_t value) {
  const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  return static_cast<double>(magnitude % 256) * kByteScale;
}

Matrix4 translation(const double d[3]) {
  Matrix4 t = Matrix4::identity();
  t.set(0, 3, d[0]);
  t.set(1, 3, d[1]);
  t.set(2, 3, d[2]);
  return t;
}

// Right-handed rotation about axis 0 (x), 1 (y) or 2 (z).
Matrix4 rotation(int axis, double radians) {
  // a and b are the two axes that follow the given one in cyclic order, which keeps all three
  // rotations right-handed: for axis 1 they are 2 and 0, so -s lands at (2, 0) and s at (0, 2).
  Matrix4 r = Matrix4::identity();
  const double c = std::cos(radians), s = std::sin(radians);
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  r.set(a, a, c);
  r.set(a, b, -s);
  r.set(b, a, s);
  r.set(b, b, c);
  return r;
}

Matrix4 scaling(const double s[3]) {
  Matrix4 m = Matrix4::identity();
  for (int i = 0; i < 3; ++i) m.set(i, i, s[i]);
  return m;
}

// a mod n for a positive n, as the remainder of integer division.
int64_t remainder(int64_t a, int64_t n) { return a % n; }

}  // namespace

Matrix4 Matrix4::identity() {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i) r.set(i, i, 1.0);
  return r;
}

Matrix4 Matrix4::product(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.get(row, k) * b.get(k, column);
      r.set(row, column, sum);
    }
  return r;
}

ModelAssembly::ModelAssembly() : currentTransform_(Matrix4::identity()) {}

void ModelAssembly::startColourTable() { colourMap_[0] = Colour{}; }

void ModelAssembly::setColour(int32_t number, const int32_t rgb[3]) {
  colourMap_[number] = Colour{channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 1.0};
}

void ModelAssembly::applyColour(ModelFace& face, const FacetColour& record) {
  int32_t mix = 0;
  if (record.colour < 0) {
    face.hasTexture = true;
    mix = record.mix;
    if (mix < 0) {
      // A colour given in the file: each such facet adds its own.
      mix = static_cast<int32_t>(colourMap_.size());
      // The table size serves as the new number: with colours 0 to 5 present it is 6. That number
      // is free as long as the table runs from 0 without gaps.
      setColour(mix, record.mixRgb);
    }
  }
  // lastKey_ starts as (0, 0, 0), so without the empty check a first facet with that very key
  // would get material -1.
  const MaterialKey key{record.colour, record.transparency, mix};
  // Neighbouring facets mostly share their material: the last key is kept.
  if (materialKeys_.empty() || key != lastKey_) {
    lastKey_ = key;
    // Numbers follow first use: the third distinct key gets 2, and a key already in the map keeps
    // its number.
    lastMaterial_ =
        materialKeys_.try_emplace(key, static_cast<int32_t>(materialKeys_.size())).first->second;
  }
  face.materialId = lastMaterial_;
  face.displayGroup = record.displayGroup;
}

void ModelAssembly::beginGroup(const double scale[3], const double offset[3],
                               const double angles[3]) {
  const double az = std::fmod(angles[0], 360.0) * kDegree;
  const double ax = std::fmod(angles[1], 360.0) * kDegree;
  const double ay = std::fmod(angles[2], 360.0) * kDegree;
  ++groupDepth_;
  transformStack_.push_back(currentTransform_);
  // Each step is multiplied on the right, so a point meets them in reverse: scale, turns about y,
  // x and z, the offset, then the enclosing group's transform.
  Matrix4 m = Matrix4::product(currentTransform_, translation(offset));
  m = Matrix4::product(m, rotation(2, az));
  m = Matrix4::product(m, rotation(0, ax));
  m = Matrix4::product(m, rotation(1, ay));
  currentTransform_ = Matrix4::product(m, scaling(scale));
}

bool ModelAssembly::endGroup() {
  --groupDepth_;
  if (transformStack_.empty()) return false;
  currentTransform_ = transformStack_.back();
  transformStack_.pop_back();
  return true;
}

void ModelAssembly::clearTransforms() {
  transformStack_.clear();
  groupDepth_ = 0;
  currentTransform_ = Matrix4::identity();
}

void ModelAssembly::reserve(std::size_t faces, std::size_t vertices) {
  faces_.reserve(faces);
  vertices_.reserve(vertices);
  texCoords_.reserve(vertices);
}

void ModelAssembly::alignVertexNormals() { vertexNormals_.resize(vertices_.size()); }

Vector3 ModelAssembly::transformedNormal(double x, double y, double z) const {
  if (groupDepth_ <= 0) return {x, y, z};
  const Matrix4& t = currentTransform_;
  Vector3 n{t.get(0, 0) * x + t.get(0, 1) * y + t.get(0, 2) * z,
            t.get(1, 0) * x + t.get(1, 1) * y + t.get(1, 2) * z,
            t.get(2, 0) * x + t.get(2, 1) * y + t.get(2, 2) * z};
  // The matrix can change the length, so it is brought back to 1; a zero vector stays zero.
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length > 0) {
    n.x /= length;
    n.y /= length;
    n.z /= length;
  }
  return n;
}

int32_t ModelAssembly::addVertex(double x, double y, double z, double u, double v) {
  Vector3 p{x, y, z};
  if (groupDepth_ > 0) {
    const Matrix4& t = currentTransform_;
    p = {t.get(0, 0) * x + t.get(0, 1) * y + t.get(0, 2) * z + t.get(0, 3),
         t.get(1, 0) * x + t.get(1, 1) * y + t.get(1, 2) * z + t.get(1, 3),
         t.get(2, 0) * x + t.get(2, 1) * y + t.get(2, 2) * z + t.get(2, 3)};
  }
  vertices_.push_back(p);
  texCoords_.push_back({u, v});
  return static_cast<int32_t>(vertices_.size() - 1);
}

void ModelAssembly::addVertexNormal(double x, double y, double z) {
  vertexNormals_.push_back(transformedNormal(x, y, z));
}

void ModelAssembly::buildMaterials(ModelData& model) const {
  std::vector<ModelMaterial> materials(materialKeys_.size());
  const int64_t textures = static_cast<int64_t>(textureMap_.size());
  const int64_t colours = static_cast<int64_t>(colourMap_.size());
  for (const auto& [key, number] : materialKeys_) {
    const auto [colourWord, transparency, mix] = key;
    // The map runs in key order, not in order of number, so the slot is picked by the number that
    // faces carry as materialId.
    ModelMaterial& material = materials[static_cast<std::size_t>(number)];
    double r = -1, g = -1, b = -1;
    int64_t c = colourWord;
    if (c < 0) {
      int64_t t = -c;
      if (textures > 0 && t > textures) t = remainder(t, textures);
      const auto texture =
          textures > 0 ? textureMap_.find(static_cast<int32_t>(t)) : textureMap_.end();
      if (texture != textureMap_.end()) {
        material.setFileName(texture->second);
        material.setName("texture");
      }
      c = mix;
    }
    // Zero or less leaves -1 in all three channels, and a positive number without an entry becomes
    // white. The size counts colour 0 too, so with colours 0 to 5 a colour of 8 becomes 2.
    if (c > 0) {
      if (c > colours) c = remainder(c, colours);
      const auto colour = colourMap_.find(static_cast<int32_t>(c));
      if (colour != colourMap_.end()) {
        r = colour->second.r;
        g = colour->second.g;
        b = colour->second.b;
      } else {
        r = g = b = 1;
      }
    }
    // Transparency 30 gives 70 times 0.01, about 0.7, and 101 wraps to 0. The separate case for 0
    // yields exactly 1.0, which the single-precision factor would narrowly miss.
    const double alpha =
        transparency == 0 ? 1.0 : static_cast<double>(100 - transparency % 101) * kPercent;
    material.setColor(r, g, b, alpha);
  }
  model.setMaterials(static_cast<int32_t>(materials.size()), materials.data());
}

void ModelAssembly::buildObject(ModelData& model) {
  ModelObject object;
  object.setName("Yorvane Model");
  object.takeFaces(std::move(faces_));
  faces_.clear();
  object.vertices = std::move(vertices_);
  object.numVertices = static_cast<int32_t>(object.vertices.size());
  if (!vertexNormals_.empty()) {
    object.vertexNormals = std::move(vertexNormals_);
    object.numVertexNormals = static_cast<int32_t>(object.vertexNormals.size());
  }
  object.texCoords = std::move(texCoords_);
  object.numTexCoords = static_cast<int32_t>(object.texCoords.size());
  model.addObject(std::move(object));
}

void ModelAssembly::assemble(ModelData& model) {
  // Both builders run before the last two steps, which walk the stored object's faces and, for the
  // ordering, read the materials' alphas.
  buildMaterials(model);
  buildObject(model);
  model.computeGroupFlags();
  model.orderFacesByMaterial();
}

}  // namespace vz
