/*
 * Stores, copies, orders and reports a model's objects and materials, and measures its extent. The
 * two lists may hold spare slots, so numObjects and numMaterials, not the vector sizes, tell how
 * many entries are in use, and loops over them stop there. Faces stay where they were stored while
 * faceOrder says in which order to visit them: takeFaces sets it to the stored order and
 * orderFacesByMaterial regroups it once materials and objects are in place. The dump, the brief
 * listing and the extent all read faces through it.
 */
#include "viewer/model_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

#include "viewer/message_pool.h"

namespace vz {
namespace {

std::string cutText(const std::string& text) { return text.substr(0, kModelTextLimit); }

// The source must hold three values for every entry: entry 2 reads positions 6, 7 and 8. List and
// count are emptied first, so a null source or a count of zero or less leaves both empty instead
// of keeping old data.
template <typename T, typename Source>
void setTriples(std::vector<T>& target, int32_t& count, int32_t newCount, const Source* source) {
  target.clear();
  count = 0;
  if (newCount <= 0 || source == nullptr) return;
  target.resize(static_cast<std::size_t>(newCount));
  for (int32_t i = 0; i < newCount; ++i)
    target[static_cast<std::size_t>(i)] = {source[3 * i], source[3 * i + 1], source[3 * i + 2]};
  count = newCount;
}

// Works as setTriples does with two values for an entry: entry 2 reads positions 4 and 5.
template <typename Source>
void setPairs(std::vector<TexCoord>& target, int32_t& count, int32_t newCount,
              const Source* source) {
  target.clear();
  count = 0;
  if (newCount <= 0 || source == nullptr) return;
  target.resize(static_cast<std::size_t>(newCount));
  for (int32_t i = 0; i < newCount; ++i)
    target[static_cast<std::size_t>(i)] = {source[2 * i], source[2 * i + 1]};
  count = newCount;
}

// Makes room for one more entry: the capacity doubles when it is full.
template <typename T>
void growFor(std::vector<T>& slots, int32_t used) {
  // The vector's size plays the part of the capacity, and used is the number of filled slots. With
  // 32 slots the 33rd entry makes it 64; a list emptied by setMaterials with a count of 0 starts
  // again at 32, since doubling 0 would give no room.
  if (used >= static_cast<int32_t>(slots.size()))
    slots.resize(slots.empty() ? kInitialCapacity : slots.size() * 2);
}

void writeLoops(std::FILE* file, const std::vector<IndexLoop>& loops, const char* element) {
  for (std::size_t id = 0; id < loops.size(); ++id) {
    std::fprintf(file, "            <%s id = '%d' >\n", element, static_cast<int>(id));
    for (int32_t index : loops[id].indices)
      std::fprintf(file, "                <vertIndex value = '%d'/>\n", index);
    std::fprintf(file, "            </%s>\n", element);
  }
}

}  // namespace

void IndexLoop::set(int32_t newCount, const int32_t* source) {
  count = newCount;
  indices.clear();
  if (source != nullptr && newCount > 0) indices.assign(source, source + newCount);
}

void ModelFace::setVertIndexLoops(int32_t count, const IndexLoop* loops) {
  vertIndexLoops.clear();
  if (count > 0 && loops != nullptr) vertIndexLoops.assign(loops, loops + count);
  // numLoops follows the count even when loops is null, so it can then exceed the size of
  // vertIndexLoops; a negative count becomes 0.
  numLoops = count > 0 ? count : 0;
}

void ModelFace::setTexCoordIndexLoops(int32_t count, const IndexLoop* loops) {
  texCoordIndexLoops.clear();
  if (count > 0 && loops != nullptr) texCoordIndexLoops.assign(loops, loops + count);
}

void ModelObject::setName(const std::string& text) { objectName = cutText(text); }

void ModelObject::setVertices(int32_t count, const double* positions) {
  setTriples(vertices, numVertices, count, positions);
}

void ModelObject::setVertices(int32_t count, const float* positions) {
  setTriples(vertices, numVertices, count, positions);
}

void ModelObject::setVertexNormals(int32_t count, const double* normals) {
  setTriples(vertexNormals, numVertexNormals, count, normals);
}

void ModelObject::setTexCoords(int32_t count, const double* pairs) {
  setPairs(texCoords, numTexCoords, count, pairs);
}

void ModelObject::setTexCoords(int32_t count, const float* pairs) {
  setPairs(texCoords, numTexCoords, count, pairs);
}

void ModelObject::setFaces(int32_t count, const ModelFace* source) {
  std::vector<ModelFace> copy;
  if (count > 0 && source != nullptr) copy.assign(source, source + count);
  // Both ways of setting faces end in takeFaces, which keeps numFaces and faceOrder in step with
  // the list.
  takeFaces(std::move(copy));
}

void ModelObject::takeFaces(std::vector<ModelFace>&& source) {
  faces = std::move(source);
  numFaces = static_cast<int32_t>(faces.size());
  faceOrder.resize(faces.size());
  // Three faces give the order 0, 1, 2. The entries must stay valid indices into faces, because
  // the readers of faceOrder use them without a check.
  std::iota(faceOrder.begin(), faceOrder.end(), 0);
}

// Changes the stored positions in place. An Extent computed earlier keeps its old bounds and has
// to be computed again.
void ModelObject::scaleVertices(double sx, double sy, double sz) {
  for (Vector3& v : vertices) {
    v.x *= sx;
    v.y *= sy;
    v.z *= sz;
  }
}

void ModelMaterial::setName(const std::string& text) { materialName = cutText(text); }
void ModelMaterial::setFileName(const std::string& text) { fileName = cutText(text); }

void ModelMaterial::setColor(double r, double g, double b, double a) {
  color[0] = r;
  color[1] = g;
  color[2] = b;
  color[3] = a;
}

ModelData::ModelData() : materials(kInitialCapacity), objects(kInitialCapacity) {}

// The copy is made before the list can grow, so the argument may be an object held in this same
// model.
void ModelData::addObject(const ModelObject& object) { addObject(ModelObject(object)); }

void ModelData::addObject(ModelObject&& object) {
  growFor(objects, numObjects);
  objects[static_cast<std::size_t>(numObjects++)] = std::move(object);
}

void ModelData::addMaterial(const ModelMaterial& material) {
  growFor(materials, numMaterials);
  materials[static_cast<std::size_t>(numMaterials++)] = material;
}

void ModelData::setMaterials(int32_t count, const ModelMaterial* source) {
  materials.clear();
  if (count > 0 && source != nullptr) materials.assign(source, source + count);
  // Counting what was stored, not the argument, gives 0 when the source is null. No spare slots
  // remain, so the next addMaterial has to grow the list.
  numMaterials = static_cast<int32_t>(materials.size());
}

void ModelData::assign(const ModelData& other) {
  // Assigning a vector from its own iterators is undefined, so self-assignment has to leave here.
  if (&other == this) return;
  numObjects = other.numObjects;
  numMaterials = other.numMaterials;
  objects.assign(other.objects.begin(), other.objects.begin() + other.numObjects);
  materials.assign(other.materials.begin(), other.materials.begin() + other.numMaterials);
  std::copy(std::begin(other.positiveGroups), std::end(other.positiveGroups), positiveGroups);
  std::copy(std::begin(other.negativeGroups), std::end(other.negativeGroups), negativeGroups);
}

void ModelData::computeGroupFlags() {
  // One pass over the faces sets what a scan per group number would.
  std::fill(std::begin(positiveGroups), std::end(positiveGroups), false);
  std::fill(std::begin(negativeGroups), std::end(negativeGroups), false);
  for (int32_t o = 0; o < numObjects; ++o) {
    const ModelObject& object = objects[static_cast<std::size_t>(o)];
    for (const ModelFace& face : object.faces) {
      const int32_t group = face.displayGroup;
      // Group 3 sets positiveGroups[3] and -3 sets negativeGroups[3], while 0 passes both tests
      // and sets entry 0 of both. Groups from 20 up or from -20 down set nothing, which keeps the
      // index inside the arrays.
      if (group >= 0 && group < kDisplayGroups) positiveGroups[group] = true;
      if (group <= 0 && group > -kDisplayGroups) negativeGroups[-group] = true;
    }
  }
}

void ModelData::orderFacesByMaterial() {
  // Decreasing alpha: opaque materials first, the most transparent last. A
  // stable ascending sort reversed, so equal alphas end in decreasing index.
  std::vector<int32_t> order(static_cast<std::size_t>(numMaterials));
  std::iota(order.begin(), order.end(), 0);
  // For alphas 1.0, 0.5 and 1.0 the sort gives 1, 0, 2 and the reversal 2, 0, 1, so of the two
  // opaque materials the later one comes first.
  std::stable_sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
    return materials[static_cast<std::size_t>(a)].color[3] <
           materials[static_cast<std::size_t>(b)].color[3];
  });
  std::reverse(order.begin(), order.end());

  for (int32_t o = 0; o < numObjects; ++o) {
    ModelObject& object = objects[static_cast<std::size_t>(o)];
    // Each face goes into one list, so the rebuilt order names it once, and faces sharing a
    // material stay in index order. With the material order 2, 0, 1, four faces of materials 1, 2,
    // 0, 2 come out as 1, 3, 2, 0. The pass starts from the face indices, not from the old
    // faceOrder, so a repeated call gives the same result.
    std::vector<std::vector<int32_t>> byMaterial(order.size());
    std::vector<int32_t> without;  // faces naming no existing material keep their place last
    for (int32_t f = 0; f < object.numFaces; ++f) {
      const int32_t id = object.faces[static_cast<std::size_t>(f)].materialId;
      if (id >= 0 && id < numMaterials)
        byMaterial[static_cast<std::size_t>(id)].push_back(f);
      else
        without.push_back(f);
    }
    object.faceOrder.clear();
    for (int32_t id : order) {
      const auto& faces = byMaterial[static_cast<std::size_t>(id)];
      object.faceOrder.insert(object.faceOrder.end(), faces.begin(), faces.end());
    }
    object.faceOrder.insert(object.faceOrder.end(), without.begin(), without.end());
  }
}

void ModelData::writeXml(std::FILE* file) const {
  // A null file leaves only a log entry. An open one is not closed here; that stays with the
  // caller.
  if (file == nullptr) {
    logMessage("Model export file is NULL! \n");
    return;
  }
  std::fprintf(file, "<Model>\n");
  std::fprintf(file, "    <numObjects value = '%d' />\n", numObjects);
  std::fprintf(file, "    <numMaterials value = '%d' />\n", numMaterials);
  for (int32_t id = 0; id < numObjects; ++id) {
    const ModelObject& object = objects[static_cast<std::size_t>(id)];
    std::fprintf(file, "    <Object id = '%d'>\n", id);
    std::fprintf(file, "        <objectName value = '%s' />\n", object.objectName.c_str());
    for (std::size_t v = 0; v < object.vertices.size(); ++v) {
      const Vector3& p = object.vertices[v];
      std::fprintf(file, "        <Vertix id = '%d' x = '%f' y = '%f' z = '%f' />\n",
                   static_cast<int>(v), p.x, p.y, p.z);
    }
    for (std::size_t t = 0; t < object.texCoords.size(); ++t)
      std::fprintf(file, "        <TexCoords id = '%d' x = '%f' y = '%f' />\n", static_cast<int>(t),
                   object.texCoords[t].u, object.texCoords[t].v);
    for (std::size_t n = 0; n < object.vertexNormals.size(); ++n) {
      const Vector3& p = object.vertexNormals[n];
      std::fprintf(file, "        <VertNormal id = '%d' x = '%f' y = '%f' z = '%f' />\n",
                   static_cast<int>(n), p.x, p.y, p.z);
    }
    // Faces are written in faceOrder, but the id is the position in faces, so the ids need not
    // ascend.
    for (int32_t index : object.faceOrder) {
      const ModelFace& face = object.faces[static_cast<std::size_t>(index)];
      std::fprintf(file, "        <Face id = '%d'>\n", index);
      std::fprintf(file, "            <hasTexture value = '%d' />\n", face.hasTexture ? 1 : 0);
      std::fprintf(file, "            <materialId value = '%d' />\n", face.materialId);
      std::fprintf(file, "            <normal x = '%f' y = '%f' z = '%f' />\n", face.normal.x,
                   face.normal.y, face.normal.z);
      std::fprintf(file, "            <numLoops value = '%d' />\n", face.numLoops);
      writeLoops(file, face.vertIndexLoops, "vertIndexLoop");
      writeLoops(file, face.texCoordIndexLoops, "texCoordIndexLoop");
      std::fprintf(file, "        </Face>\n");
    }
    std::fprintf(file, "    </Object>\n");
  }
  for (int32_t id = 0; id < numMaterials; ++id) {
    const ModelMaterial& m = materials[static_cast<std::size_t>(id)];
    std::fprintf(file, "    <Material id = '%d'>\n", id);
    std::fprintf(file, "        <materialName value = '%s' />\n", m.materialName.c_str());
    std::fprintf(file, "        <fileName value = '%s' />\n", m.fileName.c_str());
    std::fprintf(file, "        <color R = '%4.3f' G = '%4.3f' B = '%4.3f' A = '%4.3f' />\n",
                 m.color[0], m.color[1], m.color[2], m.color[3]);
    std::fprintf(file, "        <texId value = '%d' />\n", m.texId);
    std::fprintf(file, "    </Material>\n");
  }
  std::fprintf(file, "</Model>\n");
}

void ModelData::logBrief() const {
  logMessage("Display Model brief information\nObjects: total %d \n", numObjects);
  for (int32_t id = 0; id < numObjects; ++id) {
    const ModelObject& object = objects[static_cast<std::size_t>(id)];
    // An object without faces names no material: -1.
    const int32_t firstMaterial =
        object.faceOrder.empty()
            ? -1
            : object.faces[static_cast<std::size_t>(object.faceOrder.front())].materialId;
    // The material shown is that of the first face in faceOrder. After orderFacesByMaterial this
    // is one of the most opaque materials the object uses, if its faces name existing ones.
    logMessage("  Obj %d: Name=%s Verts=%d Faces=%d TexCoords=%d MaterialID = %d \n", id,
               object.objectName.c_str(), object.numVertices, object.numFaces, object.numTexCoords,
               firstMaterial);
    const auto untextured = std::count_if(object.faces.begin(), object.faces.end(),
                                          [](const ModelFace& f) { return !f.hasTexture; });
    if (untextured > 0)
      logMessage("           %d faces has not texture\n", static_cast<int>(untextured));
  }
  logMessage("Materials: total %d \n", numMaterials);
  for (int32_t id = 0; id < numMaterials; ++id) {
    const ModelMaterial& m = materials[static_cast<std::size_t>(id)];
    logMessage("  Mat %d: Name=%s FileName=%s texID=%d color:(%3.2f,%3.2f,%3.2f,%3.2f)\n", id,
               m.materialName.c_str(), m.fileName.c_str(), m.texId, m.color[0], m.color[1],
               m.color[2], m.color[3]);
  }
}

void Extent::computeExtent(const ModelData& model) {
  // Inverted bounds let the first vertex replace both ends; starting from 0 would force the origin
  // into the box.
  maximum = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
  minimum = {DBL_MAX, DBL_MAX, DBL_MAX};
  // The two tests are independent because a first value has to set both high and low. A NaN
  // coordinate fails both and widens nothing.
  auto widen = [](double value, double& high, double& low) {
    if (value > high || !(high >= -DBL_MAX)) high = value;
    if (value < low) low = value;
  };
  for (int32_t o = 0; o < model.numObjects; ++o) {
    const ModelObject& object = model.objects[static_cast<std::size_t>(o)];
    // Vertices are reached through the face loops, so one that no face names does not enlarge the
    // extent.
    for (int32_t index : object.faceOrder) {
      for (const IndexLoop& loop : object.faces[static_cast<std::size_t>(index)].vertIndexLoops) {
        for (int32_t v : loop.indices) {
          if (v < 0 || v >= object.numVertices) continue;  // a bad index names no vertex
          const Vector3& p = object.vertices[static_cast<std::size_t>(v)];
          widen(p.x, maximum.x, minimum.x);
          widen(p.y, maximum.y, minimum.y);
          widen(p.z, maximum.z, minimum.z);
        }
      }
    }
  }
  // If no vertex was visited, the two limits cancel to a centre of 0 and both radii below come out
  // infinite.
  centre = {(minimum.x + maximum.x) / 2, (minimum.y + maximum.y) / 2, (minimum.z + maximum.z) / 2};
  const double hx = (maximum.x - minimum.x) / 2;
  const double hy = (maximum.y - minimum.y) / 2;
  const double hz = (maximum.z - minimum.z) / 2;
  // Half the diagonal of the box, first in the x-y plane and then in space: a box of 6 by 8 by 24
  // has halves 3, 4 and 12, which give a planRadius of 5 and a radius of 13.
  planRadius = std::sqrt(hx * hx + hy * hy);
  radius = std::sqrt(hx * hx + hy * hy + hz * hz);
}

void Extent::assign(const Extent& other) {
  maximum = other.maximum;
  minimum = other.minimum;
  centre = other.centre;
  planRadius = other.planRadius;
  radius = other.radius;
}

}  // namespace vz
