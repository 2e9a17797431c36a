// The 3DS reader on small chunk files the tests write: objects, faces,
// material lists before and after their materials, mapping coordinates,
// diffuse colours, unknown chunks, and malformed files that must give the
// built-in box with a log line naming the chunk and its offset.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "viewer/model_loader.h"
#include "viewer/tests/threeds_chunks.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

using test::Chunk;
using test::faceMaterials;
using test::faces;
using test::mainChunk;
using test::mapping;
using test::material;
using test::meshData;
using test::object;
using test::text0;
using test::twoObjects;
using test::vertices;

// Each test writes its bytes to a file and reads them back through loadModelFile(), so choosing
// the reader by file extension is exercised too.
class ThreeDsReaderTest : public test::ViewerFolder {
 protected:
  bool load(const std::string& bytes) {
    test::writeText(path("m.3ds"), bytes);
    // A fresh model keeps the objects of an earlier load from satisfying this load's checks, which
    // matters where one test loads many files.
    model_ = ModelData();
    return loadModelFile(model_, path("m.3ds"));
  }
  bool logHas(const std::string& text) const { return log().find(text) != std::string::npos; }
  ModelData model_;
};

TEST_F(ThreeDsReaderTest, ObjectsFacesMaterialsAndMappingCoordinates) {
  ASSERT_TRUE(load(twoObjects(true).bytes()));
  ASSERT_EQ(model_.numObjects, 2);
  ASSERT_EQ(model_.numMaterials, 3);
  const ModelObject& tri = model_.objects[0];
  const ModelObject& square = model_.objects[1];
  EXPECT_EQ(tri.objectName, "tri");
  EXPECT_EQ(square.objectName, "square");
  ASSERT_EQ(tri.numVertices, 3);
  EXPECT_EQ(tri.vertices[1].x, 1.0);
  ASSERT_EQ(square.numFaces, 2);
  EXPECT_EQ(square.faces[1].vertIndexLoops[0].indices, (std::vector<int32_t>{0, 2, 3}));
  ASSERT_EQ(square.numTexCoords, 4);
  EXPECT_EQ(square.texCoords[2].u, 1.0);
  // The first of two materials with one name; a face index beyond the faces
  // is passed over.
  EXPECT_EQ(tri.faces[0].materialId, 0);
  EXPECT_FALSE(tri.faces[0].hasTexture);
  // The Wood list names face 1 only, so face 0 keeps -1, the value for no material.
  EXPECT_EQ(square.faces[0].materialId, -1);
  EXPECT_EQ(square.faces[1].materialId, 1);
  // The flag follows the material: Wood names a texture file, while Red above has none.
  EXPECT_TRUE(square.faces[1].hasTexture);
  const ModelMaterial& red = model_.materials[0];
  EXPECT_EQ(red.materialName, "Red");
  // Colour bytes are divided by 256, not 255: 255 gives 0.99609375 and 128 gives exactly 0.5, so
  // full intensity stays just under 1.
  EXPECT_EQ(red.color[0], 0.99609375);
  EXPECT_EQ(red.color[1], 0.5);
  EXPECT_EQ(red.color[2], 0.0);
  EXPECT_EQ(red.color[3], 1.0);
  EXPECT_EQ(model_.materials[1].fileName, "wood.bmp");
  for (const ModelFace& face : square.faces) {
    EXPECT_EQ(face.displayGroup, 0);
    // The square lies flat in z = 0, so a computed face normal would have z = 1 or -1; zero shows
    // that the reader leaves face normals unset.
    EXPECT_EQ(face.normal.z, 0.0);
  }
  EXPECT_TRUE(model_.positiveGroups[0]);
}

// Material names are looked up while the face lists are read, and materials that come later are
// not matched afterwards. The file still loads, with -1 on each face.
TEST_F(ThreeDsReaderTest, MaterialsAfterTheObjectsLeaveTheFacesWithoutMaterial) {
  ASSERT_TRUE(load(twoObjects(false).bytes()));
  ASSERT_EQ(model_.numObjects, 2);
  for (int o = 0; o < 2; ++o)
    for (const ModelFace& face : model_.objects[std::size_t(o)].faces) {
      EXPECT_EQ(face.materialId, -1);
      EXPECT_FALSE(face.hasTexture);
    }
}

TEST_F(ThreeDsReaderTest, CubeVertexNormalsAreTheSumsOfTheirFaceVectors) {
  const std::vector<std::array<float, 3>> corners = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                                     {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
  const std::vector<std::array<unsigned, 3>> triangles = {
      {0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
      {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
  // The version 4 passed here brings the warning checked below, yet the file must still load.
  ASSERT_TRUE(load(
      mainChunk({meshData({object("cube", {vertices(corners), faces(triangles)})})}, 4).bytes()));
  EXPECT_TRUE(logHas("Warning: 3DS file is over version 3"));
  const ModelObject& cube = model_.objects[0];
  ASSERT_EQ(cube.numVertexNormals, 8);
  for (int v = 0; v < 8; ++v) {
    // The face vectors are summed without being normalised, so larger triangles weigh more and the
    // way a side is split matters. Vertex 0 touches two triangles at the bottom, two at y = 0 and
    // one at x = 0, each with a vector of length 4. The sum is (-4, -8, -8), its length 12, and
    // the normal (-1/3, -2/3, -2/3) rather than an even diagonal.
    double sum[3] = {0, 0, 0};
    for (const auto& t : triangles) {
      if (t[0] != unsigned(v) && t[1] != unsigned(v) && t[2] != unsigned(v)) continue;
      const auto &a = corners[t[0]], &b = corners[t[1]], &c = corners[t[2]];
      const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
      const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
      sum[0] += u[1] * w[2] - u[2] * w[1];
      sum[1] += u[2] * w[0] - u[0] * w[2];
      sum[2] += u[0] * w[1] - u[1] * w[0];
    }
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    const Vector3& n = cube.vertexNormals[std::size_t(v)];
    EXPECT_NEAR(n.x, sum[0] / length, 1e-12) << v;
    EXPECT_NEAR(n.y, sum[1] / length, 1e-12) << v;
    EXPECT_NEAR(n.z, sum[2] / length, 1e-12) << v;
    // Every corner of this cube points outwards.
    EXPECT_GT(n.x * (corners[std::size_t(v)][0] - 1) + n.y * (corners[std::size_t(v)][1] - 1) +
                  n.z * (corners[std::size_t(v)][2] - 1),
              0);
  }
  for (const ModelFace& face : cube.faces) EXPECT_EQ(face.normal.x, 0.0);
}

TEST_F(ThreeDsReaderTest, AnUnknownExtensionIsReadAsChunks) {
  test::writeText(path("m.xyz"), mainChunk({meshData({object("a", {})})}).bytes());
  ModelData model;
  ASSERT_TRUE(loadModelFile(model, path("m.xyz")));
  ASSERT_EQ(model.numObjects, 1);
  EXPECT_EQ(model.objects[0].objectName, "a");
  // Taken as a chunk header, the letters "ain " after the first two would be a length of over 500
  // million bytes.
  test::writeText(path("n.txt"), "plain words, not chunks");
  ModelData other;
  EXPECT_FALSE(loadModelFile(other, path("n.txt")));
  EXPECT_EQ(other.objects[0].objectName, "Yorvane Model") << "the built-in box";
}

TEST_F(ThreeDsReaderTest, MalformedFilesShowTheBoxAndNameTheChunk) {
  const std::string good = twoObjects(true).bytes();
  // The offset 32 expected below is the main header (6), its version chunk (10), the mesh header
  // (6) and its version chunk (10).
  Chunk shortChunk = mainChunk({meshData({Chunk{0x4000, "x", {}, 3}})});
  Chunk longChunk = mainChunk({meshData({Chunk{0x4000, "x", {}, 900}})});
  Chunk beyondVertices = mainChunk(
      {meshData({object("bad", {vertices({{0, 0, 0}, {1, 0, 0}}), faces({{0, 1, 2}})})})});
  Chunk fewVertices = mainChunk({meshData({object("v", {vertices({{0, 0, 0}})})})});
  // The path leads past both version chunks to the object, its mesh and the vertex list, where
  // data[0] is the low byte of the count. The list now claims 9 vertices and holds one.
  fewVertices.children[1].children[1].children[0].children[0].data[0] = 9;
  Chunk fewFaces = mainChunk({meshData({object("f", {faces({{0, 0, 0}})})})});
  fewFaces.children[1].children[1].children[0].children[0].data[0] = 40;
  // Three bytes cannot hold even the 6-byte header of the colour sub-chunk.
  Chunk shortColour = mainChunk({meshData({Chunk{0xAFFF, "", {Chunk{0xA020, "abc", {}}}}})});
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty file", "", "chunk 0x0000 at offset 0: the chunk's header is cut short"},
      {"main chunk longer than the file", good.substr(0, good.size() - 1),
       "chunk 0x4D4D at offset 0: the chunk runs past the end of its container"},
      {"chunk shorter than its header", shortChunk.bytes(),
       "chunk 0x4000 at offset 32: the chunk is shorter than its header"},
      {"chunk past its container", longChunk.bytes(),
       "chunk 0x4000 at offset 32: the chunk runs past the end of its container"},
      {"face index beyond the vertices", beyondVertices.bytes(),
       "chunk 0x4000 at offset 32: a face names vertex 2 of 2"},
      {"vertex count beyond the list", fewVertices.bytes(),
       "the vertex list is shorter than its count"},
      {"face count beyond the list", fewFaces.bytes(), "the face list is shorter than its count"},
      {"diffuse colour cut short", shortColour.bytes(), "the diffuse colour is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the "Using default model!" line of an earlier case would satisfy the check for
    // a later one.
    CMessagePool::instance().clear();
    EXPECT_FALSE(load(c.bytes));
    ASSERT_EQ(model_.numObjects, 1);
    EXPECT_EQ(model_.objects[0].objectName, "Yorvane Model");
    EXPECT_TRUE(logHas(c.message)) << log();
    EXPECT_TRUE(logHas("Using default model!")) << log();
  }
}

TEST_F(ThreeDsReaderTest, AFileCutAnywhereGivesAModelOrTheBox) {
  const std::string good = twoObjects(true).bytes();
  // The loop stops one byte short of the full file. Cuts below 6 bytes break the main header
  // itself; longer ones leave its length larger than the file.
  for (std::size_t size = 0; size < good.size(); ++size) {
    std::string cut = good.substr(0, size);
    // With its lengths kept the main chunk runs past the end: the box.
    EXPECT_FALSE(load(cut)) << size;
    EXPECT_EQ(model_.objects[0].objectName, "Yorvane Model") << size;
  }
  // Every byte turned to 0xFF in turn: a model or the box, never a crash.
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string bent = good;
    bent[at] = char(0xFF);
    // The result is left unchecked because either outcome is allowed: a changed letter in a name
    // still loads, while a changed length may not. Each round starts from the good bytes, so at
    // most one byte differs.
    load(bent);
    EXPECT_GE(model_.numObjects, 0);
  }
}

}  // namespace
}  // namespace vz
