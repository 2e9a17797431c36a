// The 3DS reader: little-endian chunks of a 16-bit identifier and a 32-bit
// length that counts the 6-byte header, nested. The file is read whole and
// taken apart in memory; every read stays inside its chunk, and a chunk that
// is shorter than its header or runs past its container, data shorter than
// its counts, or face indices beyond the object's vertices end the load with
// a log line naming the chunk and its offset.
#include <cmath>
#include <cstring>

#include "platform/files.h"
#include "viewer/message_pool.h"
#include "viewer/model_loader.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr std::size_t kChunkHeaderBytes = 6;
constexpr std::size_t kNameLimit = 255;

enum ChunkId : std::uint16_t {
  kVersion = 0x0002,
  kMeshData = 0x3D3D,
  kNamedObject = 0x4000,
  kTriangleMesh = 0x4100,
  kVertexList = 0x4110,
  kFaceList = 0x4120,
  kFaceMaterials = 0x4130,
  kMappingCoordinates = 0x4140,
  kMaterial = 0xAFFF,
  kMaterialName = 0xA000,
  kDiffuseColour = 0xA020,
  kTextureMap = 0xA200,
  kMappingFileName = 0xA300,
};

struct Chunk {
  std::uint16_t id = 0;
  std::size_t at = 0;    // offset of the header in the file
  std::size_t data = 0;  // offset of the first byte after the header
  std::size_t end = 0;   // offset just past the chunk
};

// Thrown inside the reader only (no C frames in between) and caught by load.
struct ChunkFault {
  Chunk chunk;
  std::string what;
};

class ThreeDsReader {
 public:
  ThreeDsReader(const std::string& bytes, ModelData& data) : file_(bytes), data_(data) {}

  void readMain() {
    const Chunk main = header(0, file_.size());
    readMainRules(main, main.data);
  }

 private:
  [[noreturn]] void fail(const Chunk& chunk, const std::string& what) const {
    throw ChunkFault{chunk, what};
  }

  std::uint16_t word16(std::size_t at) const {
    return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
  }
  std::uint32_t word32(std::size_t at) const {
    return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 |
           static_cast<std::uint32_t>(byte(at + 3)) << 24;
  }
  float real32(std::size_t at) const {
    const std::uint32_t bits = word32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  std::uint32_t byte(std::size_t at) const { return static_cast<std::uint8_t>(file_[at]); }

  // The chunk whose header starts at `at`, inside a container ending at `end`.
  Chunk header(std::size_t at, std::size_t end) const {
    Chunk chunk;
    chunk.at = at;
    if (at + kChunkHeaderBytes > end) {
      chunk.id = at + 2 <= end ? word16(at) : 0;
      fail(chunk, "the chunk's header is cut short");
    }
    chunk.id = word16(at);
    const std::uint32_t length = word32(at + 2);
    if (length < kChunkHeaderBytes) fail(chunk, "the chunk is shorter than its header");
    if (length > end - at) fail(chunk, "the chunk runs past the end of its container");
    chunk.data = at + kChunkHeaderBytes;
    chunk.end = at + length;
    return chunk;
  }

  // The chunk's data from `at` holds at least `bytes` more bytes.
  void need(const Chunk& chunk, std::size_t at, std::size_t bytes, const char* what) const {
    if (at > chunk.end || bytes > chunk.end - at) fail(chunk, what);
  }

  // A NUL-terminated name from `at` within the chunk, cut to `limit` bytes;
  // `at` moves past the NUL (or to the chunk's end when there is none).
  std::string name(const Chunk& chunk, std::size_t& at, std::size_t limit) const {
    std::string text;
    while (at < chunk.end) {
      const char c = file_[at++];
      if (c == '\0') break;
      if (text.size() < limit) text.push_back(c);
    }
    return text;
  }

  template <typename Handle>
  void readSubChunks(const Chunk& parent, std::size_t from, Handle handle) {
    for (std::size_t at = from; at < parent.end;) {
      const Chunk chunk = header(at, parent.end);
      handle(chunk);
      at = chunk.end;
    }
  }

  void readMainRules(const Chunk& parent, std::size_t from) {
    readSubChunks(parent, from, [this](const Chunk& chunk) {
      switch (chunk.id) {
        case kVersion: {
          need(chunk, chunk.data, 4, "the version is cut short");
          if (word32(chunk.data) > 3) logWarning("Warning: 3DS file is over version 3");
          break;
        }
        case kMeshData: {
          // The first sub-chunk is the mesh version, passed over whole.
          std::size_t at = chunk.data;
          if (at < chunk.end) at = header(at, chunk.end).end;
          readMainRules(chunk, at);
          break;
        }
        case kNamedObject: {
          std::size_t at = chunk.data;
          ModelObject object;
          object.setName(name(chunk, at, kNameLimit));
          readObjectRules(chunk, at, object);
          checkFaceIndices(chunk, object);
          data_.addObject(std::move(object));
          break;
        }
        case kMaterial: {
          ModelMaterial material;
          readMaterialRules(chunk, chunk.data, material);
          data_.addMaterial(material);
          break;
        }
        default: break;
      }
    });
  }

  void readObjectRules(const Chunk& parent, std::size_t from, ModelObject& object) {
    readSubChunks(parent, from, [this, &object](const Chunk& chunk) {
      switch (chunk.id) {
        case kTriangleMesh: readObjectRules(chunk, chunk.data, object); break;
        case kVertexList: {
          need(chunk, chunk.data, 2, "the vertex count is cut short");
          const int count = word16(chunk.data);
          need(chunk, chunk.data + 2, std::size_t(count) * 12,
               "the vertex list is shorter than its count");
          std::vector<float> positions(std::size_t(count) * 3);
          for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i] = real32(chunk.data + 2 + i * 4);
          object.setVertices(count, positions.data());
          break;
        }
        case kFaceList: readFaces(chunk, object); break;
        case kFaceMaterials: readFaceMaterials(chunk, object); break;
        case kMappingCoordinates: {
          need(chunk, chunk.data, 2, "the mapping count is cut short");
          const int count = word16(chunk.data);
          need(chunk, chunk.data + 2, std::size_t(count) * 8,
               "the mapping coordinates are shorter than their count");
          std::vector<float> pairs(std::size_t(count) * 2);
          for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = real32(chunk.data + 2 + i * 4);
          object.setTexCoords(count, pairs.data());
          break;
        }
        default: break;
      }
    });
  }

  // The faces, then the face list's own sub-chunks (the face material lists)
  // read as parts of the triangle mesh.
  void readFaces(const Chunk& chunk, ModelObject& object) {
    need(chunk, chunk.data, 2, "the face count is cut short");
    const std::size_t count = word16(chunk.data);
    need(chunk, chunk.data + 2, count * 8, "the face list is shorter than its count");
    std::vector<ModelFace> faces(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = chunk.data + 2 + i * 8;
      const std::int32_t indices[3] = {word16(at), word16(at + 2), word16(at + 4)};
      IndexLoop loop;
      loop.set(3, indices);
      faces[i].setVertIndexLoops(1, &loop);
    }
    object.takeFaces(std::move(faces));
    readObjectRules(chunk, chunk.data + 2 + count * 8, object);
  }

  void readFaceMaterials(const Chunk& chunk, ModelObject& object) {
    std::size_t at = chunk.data;
    const std::string material = name(chunk, at, kModelTextLimit);
    int found = -1;
    for (int i = 0; i < data_.numMaterials && found < 0; ++i)
      if (data_.materials[std::size_t(i)].materialName == material) found = i;
    if (found < 0) return;
    need(chunk, at, 2, "the face material count is cut short");
    const std::size_t count = word16(at);
    need(chunk, at + 2, count * 2, "the face material list is shorter than its count");
    const bool textured = !data_.materials[std::size_t(found)].fileName.empty();
    for (std::size_t i = 0; i < count; ++i) {
      const int index = word16(at + 2 + i * 2);
      if (index >= object.numFaces) continue;
      ModelFace& face = object.faces[std::size_t(object.faceOrder[std::size_t(index)])];
      face.materialId = found;
      face.hasTexture = textured;
    }
  }

  void readMaterialRules(const Chunk& parent, std::size_t from, ModelMaterial& material) {
    readSubChunks(parent, from, [this, &material](const Chunk& chunk) {
      std::size_t at = chunk.data;
      switch (chunk.id) {
        case kMaterialName: material.setName(name(chunk, at, kNameLimit + 1)); break;
        case kDiffuseColour:
          need(chunk, at, kChunkHeaderBytes + 3, "the diffuse colour is cut short");
          at += kChunkHeaderBytes;
          material.setColor(byte(at) / 256.0, byte(at + 1) / 256.0, byte(at + 2) / 256.0, 1.0);
          break;
        case kTextureMap: readMaterialRules(chunk, chunk.data, material); break;
        case kMappingFileName: material.setFileName(name(chunk, at, kNameLimit + 1)); break;
        default: break;
      }
    });
  }

  void checkFaceIndices(const Chunk& chunk, const ModelObject& object) const {
    for (const ModelFace& face : object.faces)
      for (const IndexLoop& loop : face.vertIndexLoops)
        for (const std::int32_t index : loop.indices)
          if (index >= object.numVertices)
            fail(chunk, "a face names vertex " + std::to_string(index) + " of " +
                            std::to_string(object.numVertices));
  }

  const std::string& file_;
  ModelData& data_;
};

// Each vertex's normal: the normalised sum of the (unnormalised) face vectors
// of the faces that name it among their first three indices.
void computeVertexNormals(ModelObject& object) {
  std::vector<Vector3> sums(object.vertices.size());
  for (const std::int32_t which : object.faceOrder) {
    const ModelFace& face = object.faces[std::size_t(which)];
    if (face.vertIndexLoops.empty() || face.vertIndexLoops[0].indices.size() < 3) continue;
    const std::int32_t* index = face.vertIndexLoops[0].indices.data();
    const Vector3& a = object.vertices[std::size_t(index[0])];
    const Vector3& b = object.vertices[std::size_t(index[1])];
    const Vector3& c = object.vertices[std::size_t(index[2])];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const Vector3 n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    for (int k = 0; k < 3; ++k) {
      Vector3& sum = sums[std::size_t(index[k])];
      sum.x += n.x;
      sum.y += n.y;
      sum.z += n.z;
    }
  }
  std::vector<double> normals;
  normals.reserve(sums.size() * 3);
  for (const Vector3& sum : sums) {
    const double length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z);
    const double scale = length > 0 ? 1 / length : 0;
    normals.insert(normals.end(), {sum.x * scale, sum.y * scale, sum.z * scale});
  }
  object.setVertexNormals(static_cast<std::int32_t>(sums.size()), normals.data());
}

}  // namespace

bool CM3DSLoader::load(ModelData& model, const std::string& fileName) {
  std::string bytes;
  if (fileName.empty() || !readWholeFile(fileName, bytes)) {
    loadDefaultModel(model);
    logError("Open given file '%s' fail! Using default model!", fileName.c_str());
    return false;
  }
  data_ = ModelData();
  try {
    ThreeDsReader(bytes, data_).readMain();
  } catch (const ChunkFault& fault) {
    logError("CM3DSLoader load '%s' fail: chunk 0x%04X at offset %zu: %s! Using default model!",
             fileName.c_str(), static_cast<unsigned>(fault.chunk.id), fault.chunk.at,
             fault.what.c_str());
    loadDefaultModel(model);
    return false;
  }
  for (int i = 0; i < data_.numObjects; ++i) computeVertexNormals(data_.objects[std::size_t(i)]);
  model.assign(data_);
  model.computeGroupFlags();
  return true;
}

}  // namespace vz
