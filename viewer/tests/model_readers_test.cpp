// The y3b and y3d readers and the record assembly they share, on small files
// the tests write: well-formed ones, and malformed ones that must give their
// chunk message and never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "viewer/model_loader.h"
#include "viewer/model_readers.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

// A channel value is scaled by 1/255 rounded to float and then widened, so 255 * kChannel lies
// about 6e-8 above 1. That is too far off for EXPECT_DOUBLE_EQ against 1.0, hence expected colours
// are built from this constant.
constexpr double kChannel = static_cast<float>(1.0 / 255.0);

// One model_ and one message log serve a whole test. A test that loads several files resets model_
// so that objects[0] belongs to the latest load, and clears the message pool where older messages
// could satisfy or spoil a check.
class ModelReadersTest : public test::ViewerFolder {
 protected:
  bool load(const std::string& name) { return loadModelFile(model_, path(name)); }
  // Needs a load that added an object. A file that cannot be opened still gives the default box,
  // but a malformed one can leave the model with no object at all, so check the load or numObjects
  // first.
  const ModelObject& object() const { return model_.objects[0]; }
  bool logHas(const std::string& text) const { return log().find(text) != std::string::npos; }
  ModelData model_;
};

// Rotations go through sines and cosines, which leave residues near 1e-16 where the exact result
// is 0, so the components are compared within a tolerance.
void expectNear(const Vector3& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-9);
  EXPECT_NEAR(v.y, y, 1e-9);
  EXPECT_NEAR(v.z, z, 1e-9);
}

// A group begin record: -999, (0, 1), scale, translation, angles (az, ax, ay).
void groupBegin(test::Y3bWriter& f, std::initializer_list<double> scale,
                std::initializer_list<double> offset, std::initializer_list<double> angles) {
  // The mark stands where a facet's colour number would, so the reader meets it while reading a
  // colour. Each call writes a record of its own, and their order is the file's.
  f.ints({-999});
  f.ints({0, 1});
  f.reals(scale);
  f.reals(offset);
  f.reals(angles);
}

// Closes the innermost open group: the enclosing group's transform applies again to what follows.
// Without an open group the file is malformed.
void groupEnd(test::Y3bWriter& f) {
  f.ints({-999});
  f.ints({0, 2});
}

// One facet of every record kind: a textured facet with its own mix colour,
// two loops and vertex normals inside a group, then the texture table.
test::Y3bWriter everyRecordKind() {
  test::Y3bWriter f;
  f.colourTable(4);
  // Scale 1 and no shift or turn: the group's records are exercised while the coordinates stay as
  // written.
  groupBegin(f, {1, 1, 1}, {0, 0, 0}, {0, 0, 0});
  // A negative number picks a texture, here number 1 of the table at the end. The -1 after it
  // announces a colour of the facet's own in the next record; a 0 there would mean no mix colour.
  f.ints({-1});
  f.ints({-1});
  f.ints({255, 0, 0});
  // Transparency 0, then display group 3.
  f.ints({0, 3});
  // Two loops, five vertices over all loops, and the 1 in fifth place says that a normal per
  // vertex follows the vertices.
  f.ints({2, 5, 0, 0, 1, 0});
  // With more than one loop, each loop's length has its own record, and they must add up to the
  // five above: 3 + 2. A facet of one loop goes straight from its options to its normal.
  f.ints({3});
  f.ints({2});
  f.reals({0, 0, 1});
  // A textured facet's vertices carry u and v after x, y and z; an untextured one's have the three
  // coordinates only.
  for (int i = 0; i < 5; ++i) f.reals({double(i), 0, 0, 0.5, 0.25});
  for (int i = 0; i < 5; ++i) f.reals({0, 0, 1});
  groupEnd(f);
  // This plain facet has neither texture coordinates nor vertex normals, which shows how the
  // arrays are kept in step when facets differ.
  f.triangle(2);
  // The texture table comes after the facets, so a facet's number can be tied to a file name only
  // once the whole body has been read.
  f.ints({-9999});
  f.ints({1});
  f.textureName("wood.jpg");
  return f;
}

// A table without facets is a valid y3b file, unlike in y3d, where the same content is an error.
// Colours become materials only when a facet uses them, so 128 colours give none.
TEST_F(ModelReadersTest, Y3bColourTableOnlyLoadsAnEmptyObject) {
  test::Y3bWriter f;
  f.colourTable(128);
  f.save(path("m.y3b"));
  ASSERT_TRUE(load("m.y3b"));
  ASSERT_EQ(model_.numObjects, 1);
  EXPECT_EQ(object().objectName, "Yorvane Model");
  EXPECT_EQ(object().numVertices, 0);
  EXPECT_EQ(object().numFaces, 0);
  EXPECT_EQ(model_.numMaterials, 0);
  EXPECT_EQ(log(), "");
}

TEST_F(ModelReadersTest, Y3bEveryRecordKind) {
  everyRecordKind().save(path("all.y3b"));
  ASSERT_TRUE(load("all.y3b")) << log();
  EXPECT_EQ(log(), "");
  ASSERT_EQ(object().numFaces, 2);
  const ModelFace& textured = object().faces[0];
  EXPECT_TRUE(textured.hasTexture);
  EXPECT_EQ(textured.numLoops, 2);
  EXPECT_EQ(textured.displayGroup, 3);
  // Indices run on through the loops of a facet: the first loop takes 0 to 2 and the second
  // continues at 3.
  EXPECT_EQ(textured.vertIndexLoops[0].indices, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(textured.vertIndexLoops[1].indices, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(object().numVertices, 8);
  // The plain triangle gets a zero pair for each vertex, so a texture coordinate has the same
  // index as its vertex.
  EXPECT_EQ(object().numTexCoords, 8);
  EXPECT_EQ(object().texCoords[4].u, 0.5);
  EXPECT_EQ(object().texCoords[5].u, 0);  // an untextured vertex
  // Normals are not filled in after the last facet that has them: five here, against eight
  // vertices.
  EXPECT_EQ(object().numVertexNormals, 5);
  const ModelMaterial& wood = model_.materials[textured.materialId];
  EXPECT_EQ(wood.fileName, "wood.jpg");
  EXPECT_EQ(wood.materialName, "texture");
  // The mix colour given in the file is colour 5 (colours 0..4 before it).
  EXPECT_DOUBLE_EQ(wood.color[0], 255 * kChannel);
  EXPECT_EQ(wood.color[1], 0);
  EXPECT_EQ(wood.color[3], 1);
  EXPECT_TRUE(model_.positiveGroups[3]);
  EXPECT_TRUE(model_.positiveGroups[0]);
}

// A material is one combination of colour and transparency. The six facets give five: colour 3
// opaque (used twice), 3 at 50, 71, none, and 3 at -30.
TEST_F(ModelReadersTest, ColoursAndMaterialKeys) {
  test::Y3bWriter f;
  f.colourTable(128);
  f.triangle(3);
  f.triangle(3);
  f.triangle(3, 50);
  // The divisor is the table's size plus one, because colour 0 takes a place before the table's
  // 128: 200 - 129 = 71.
  f.triangle(200);     // 200 mod 129 = colour 71
  f.triangle(0);       // no colour given
  f.triangle(3, -30);  // the remainder keeps the sign of the transparency
  f.save(path("c.y3b"));
  ASSERT_TRUE(load("c.y3b")) << log();
  ASSERT_EQ(model_.numMaterials, 4 + 1);
  const auto& faces = object().faces;
  EXPECT_EQ(faces[0].materialId, faces[1].materialId);
  const ModelMaterial& opaque = model_.materials[faces[0].materialId];
  const ModelMaterial& half = model_.materials[faces[2].materialId];
  EXPECT_DOUBLE_EQ(opaque.color[0], 3 * kChannel);
  EXPECT_EQ(opaque.color[3], 1);
  EXPECT_NEAR(half.color[3], 0.5, 1e-6);
  EXPECT_DOUBLE_EQ(model_.materials[faces[3].materialId].color[2], 71 * kChannel);
  // A red of -1 marks a material without a colour, so it cannot be mistaken for black.
  EXPECT_EQ(model_.materials[faces[4].materialId].color[0], -1);
  // Alpha is 1 - transparency / 100 and is not clamped on reading: -30 gives 1.3.
  EXPECT_NEAR(model_.materials[faces[5].materialId].color[3], 1.3, 1e-6);
  // Material numbers follow the order of first use.
  EXPECT_EQ(faces[0].materialId, 0);
  EXPECT_EQ(faces[2].materialId, 1);
  EXPECT_EQ(faces[3].materialId, 2);
}

TEST_F(ModelReadersTest, TextureTableAndMixColours) {
  test::Y3bWriter f;
  f.colourTable(2);
  // Texture 2 lies within the table of two and is taken as it is; 5 lies beyond it and wraps.
  for (int32_t texture : {2, 5}) {
    f.ints({-texture});
    f.ints({0});
    f.ints({0, 0});
    // Two vertices span no plane, so such a facet has no normal record: its vertices follow the
    // options at once, and its normal stays zero.
    f.ints({1, 2, 0, 0, 0, 0});
    f.reals({0, 0, 0, 0, 0});
    f.reals({1, 0, 0, 1, 1});
  }
  f.ints({-9999});
  f.ints({2});
  f.textureName("a.jpg");
  f.textureName("b.bmp");
  f.save(path("t.y3b"));
  ASSERT_TRUE(load("t.y3b")) << log();
  const ModelMaterial& second = model_.materials[object().faces[0].materialId];
  EXPECT_EQ(second.fileName, "b.bmp");
  EXPECT_EQ(second.materialName, "texture");
  EXPECT_EQ(second.color[0], -1);
  // Texture 5 of two is 5 mod 2 = texture 1.
  EXPECT_EQ(model_.materials[object().faces[1].materialId].fileName, "a.jpg");
  EXPECT_EQ(object().numVertices, 4);  // two vertices, no face normal
  EXPECT_EQ(object().faces[0].normal.z, 0);
}

// Vertex (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then shifted to
// (10, 2, 0). Normals are turned but keep length 1, hence vy / 2. Angles beyond a full turn wrap:
// 450 acts as 90 and -450 as -90.
TEST_F(ModelReadersTest, GroupTransformsOfVerticesAndNormals) {
  struct Case {
    double angle;
    double vy;
  } cases[] = {{90, 2}, {450, 2}, {-450, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    test::Y3bWriter f;
    f.colourTable(1);
    groupBegin(f, {2, 2, 2}, {10, 0, 0}, {c.angle, 0, 0});
    f.ints({1});
    f.ints({0, 0});
    f.ints({1, 3, 0, 0, 1, 0});
    f.reals({1, 0, 0});
    f.reals({1, 0, 0});
    f.reals({0, 0, 0});
    f.reals({0, 0, 1});
    for (int i = 0; i < 3; ++i) f.reals({1, 0, 0});
    groupEnd(f);
    f.save(path("g.y3b"));
    model_ = ModelData{};
    ASSERT_TRUE(load("g.y3b")) << log();
    expectNear(object().vertices[0], 10, c.vy, 0);
    expectNear(object().vertices[2], 10, 0, 2);
    expectNear(object().faces[0].normal, 0, c.vy / 2, 0);
    expectNear(object().vertexNormals[1], 0, c.vy / 2, 0);
  }
}

// A group may be left open at the end of the file: the facets read before it stay and nothing is
// logged.
TEST_F(ModelReadersTest, GroupBeginAsLastRecordEndsTheBody) {
  test::Y3bWriter f;
  f.colourTable(1);
  f.triangle(1);
  groupBegin(f, {1, 1, 1}, {0, 0, 0}, {0, 0, 0});
  f.save(path("end.y3b"));
  ASSERT_TRUE(load("end.y3b")) << log();
  EXPECT_EQ(object().numFaces, 1);
  EXPECT_EQ(log(), "");
}

TEST_F(ModelReadersTest, NestedGroupsApplyInnerAfterOuter) {
  test::Y3bWriter f;
  f.colourTable(1);
  groupBegin(f, {1, 1, 1}, {100, 0, 0}, {0, 0, 0});
  groupBegin(f, {3, 3, 3}, {0, 0, 0}, {0, 0, 0});
  f.triangle(1);
  groupEnd(f);
  f.triangle(1);
  groupEnd(f);
  f.triangle(1);
  f.save(path("n.y3b"));
  ASSERT_TRUE(load("n.y3b")) << log();
  // The inner scale acts first, 1 * 3 + 100 = 103; the other order would give 3 * (1 + 100) = 303.
  expectNear(object().vertices[1], 103, 0, 0);  // outer x inner: scale then shift
  expectNear(object().vertices[4], 101, 0, 0);  // the outer group again
  expectNear(object().vertices[7], 1, 0, 0);    // no group
}

// The nine vertices before the first facet with normals get zero normals, so that normal 9 belongs
// to vertex 9.
TEST_F(ModelReadersTest, VertexNormalsStayAligned) {
  test::Y3bWriter f;
  f.colourTable(1);
  for (int i = 0; i < 3; ++i) f.triangle(1);
  f.ints({1});
  f.ints({0, 0});
  f.ints({1, 3, 0, 0, 1, 0});
  f.reals({0, 0, 1});
  for (int i = 0; i < 3; ++i) f.reals({0, 0, 0});
  for (int i = 0; i < 3; ++i) f.reals({0, 1, 0});
  f.save(path("v.y3b"));
  ASSERT_TRUE(load("v.y3b")) << log();
  ASSERT_EQ(object().numVertexNormals, 12);
  expectNear(object().vertexNormals[8], 0, 0, 0);
  expectNear(object().vertexNormals[9], 0, 1, 0);
}

TEST_F(ModelReadersTest, FactoryByExtension) {
  test::Y3bWriter f;
  f.colourTable(1);
  f.triangle(1);
  // The extension is matched without regard to case.
  f.save(path("UPPER.Y3B"));
  ASSERT_TRUE(load("UPPER.Y3B"));
  EXPECT_EQ(object().numFaces, 1);

  // Any other type goes to the 3DS reader: a file that is not chunks gives
  // the box.
  test::writeText(path("thing.obj"), "v 1 2 3\n");
  model_ = ModelData{};
  EXPECT_FALSE(load("thing.obj"));
  EXPECT_EQ(object().numFaces, 6);

  model_ = ModelData{};
  EXPECT_FALSE(load("noextension"));
  EXPECT_TRUE(logHas("<Error>: CModelLoaderFactory::getLoader() given type string is NULL!"));
  EXPECT_TRUE(logHas("Open given file '" + path("noextension") + "' fail! Using default model!"));
  EXPECT_EQ(object().numFaces, 6);
}

TEST_F(ModelReadersTest, MissingFilesGiveTheBox) {
  for (const char* name : {"gone.y3b", "gone.y3d"}) {
    SCOPED_TRACE(name);
    model_ = ModelData{};
    CMessagePool::instance().clear();
    EXPECT_FALSE(load(name));
    // The whole log is compared, so a second message or a missing one fails too.
    EXPECT_EQ(log(), "<Error>: Open '" + path(name) + "' fail!\nUsing default model!\n");
    EXPECT_EQ(object().numFaces, 6);
    EXPECT_EQ(model_.numMaterials, 6);
  }
}

TEST_F(ModelReadersTest, Y3bMalformedRecords) {
  // The byte reported is where the failing chunk starts. Records take 8 bytes besides their 4-byte
  // integers: colour (12) and transparency with group (16) put the options at table + 28, and the
  // options' 32 bytes put the loop lengths at table + 60.
  const std::size_t table = 8 + 20;  // the colour table of one colour
  struct Case {
    const char* name;
    std::function<void(test::Y3bWriter&)> body;
    const char* chunk;
    std::size_t byte;
    const char* reason;
  } cases[] = {
      {"group end without begin", [](test::Y3bWriter& f) { groupEnd(f); }, "color", table,
       "Matrix start and finish mark is not math!!!\n"},
      {"unknown group mark",
       [](test::Y3bWriter& f) {
         f.ints({-999});
         f.ints({0, 3});
       },
       "color", table, "translate parameter B is neither 1 nor 2!"},
      {"sum_verts below 2",
       [](test::Y3bWriter& f) {
         f.ints({1});
         f.ints({0, 0});
         f.ints({1, 1, 0, 0, 0, 0});
       },
       "operation", table + 28, "options.sum_verts should be equal to or greater than 2!"},
      {"sum_verts beyond the file",
       [](test::Y3bWriter& f) {
         f.ints({1});
         f.ints({0, 0});
         f.ints({1, 2000000000, 0, 0, 0, 0});
       },
       "operation", table + 28, "options.sum_verts is more than the file holds!"},
      {"loops beyond the file",
       [](test::Y3bWriter& f) {
         f.ints({1});
         f.ints({0, 0});
         f.ints({2000000000, 4, 0, 0, 0, 0});
         // Room enough for the four vertices, so that sum_verts passes and the loop count is what
         // fails.
         for (int i = 0; i < 6; ++i) f.reals({0, 0, 0});
       },
       "vertices number", table + 60, "options.num_loops is more than the file holds!"},
      {"loop lengths that do not add up",
       [](test::Y3bWriter& f) {
         f.ints({1});
         f.ints({0, 0});
         f.ints({2, 4, 0, 0, 0, 0});
         // The lengths give 3 + 3 = 6 against a sum_verts of 4.
         f.ints({3});
         f.ints({3});
         for (int i = 0; i < 8; ++i) f.reals({0, 0, 0});
       },
       "vertices number", table + 60,
       "sum of the loops' vertices numbers is not options.sum_verts!"},
      {"a loop of one vertex",
       [](test::Y3bWriter& f) {
         f.ints({1});
         f.ints({0, 0});
         f.ints({2, 4, 0, 0, 0, 0});
         // 1 + 3 matches sum_verts, so only the short loop itself can be refused.
         f.ints({1});
         f.ints({3});
         for (int i = 0; i < 8; ++i) f.reals({0, 0, 0});
       },
       "vertices number", table + 60,
       "vertices number < 2! it should be equal to or greater than 2!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Y3bWriter f;
    f.colourTable(1);
    c.body(f);
    f.ints({0});  // something after, so the body does not end early
    f.save(path("bad.y3b"));
    model_ = ModelData{};
    CMessagePool::instance().clear();
    EXPECT_FALSE(load("bad.y3b"));
    // Unlike a file that cannot be opened, a malformed one does not bring in the default box.
    EXPECT_EQ(model_.numObjects, 0);  // nothing added
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "CMY3BLoader load 'y3b' file fail when loading %s chunk!\nError byte %d:\n  %s\n",
                  c.chunk, static_cast<int>(c.byte), c.reason);
    EXPECT_TRUE(logHas(expected)) << log();
  }
}

TEST_F(ModelReadersTest, Y3bBadColourTables) {
  struct Case {
    int32_t count;
    const char* reason;
  } cases[] = {{0, "number of color in color table < 1!"},
               {-5, "number of color in color table < 1!"},
               {1000000000, "number of color in color table is more than the file holds!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    test::Y3bWriter f;
    // The count is checked against the bytes left before any colour is read, so the error is at
    // byte 0, the start of the table.
    f.ints({c.count});
    f.ints({1, 2, 3});
    f.save(path("t.y3b"));
    CMessagePool::instance().clear();
    EXPECT_FALSE(load("t.y3b"));
    EXPECT_EQ(log(), std::string("<Error>: \nCMY3BLoader load 'y3b' file fail when loading color "
                                 "table chunk!\nError byte 0:\n  ") +
                         c.reason + "\n");
  }
  test::Y3bWriter f;
  f.colourTable(1);
  f.ints({-9999});
  f.ints({100000000});
  f.textureName("x");
  f.save(path("t.y3b"));
  EXPECT_FALSE(load("t.y3b"));
  EXPECT_TRUE(logHas("number of texture in texture table is more than the file holds!"));
}

TEST_F(ModelReadersTest, Y3bCutAnywhereNeverCrashes) {
  const std::string whole = everyRecordKind().bytes;
  // Every fifth length: a cut lands inside every record kind.
  for (std::size_t size = 0; size < whole.size(); size += 5) {
    SCOPED_TRACE(size);
    test::writeText(path("cut.y3b"), whole.substr(0, size));
    model_ = ModelData{};
    CMessagePool::instance().clear();
    if (!load("cut.y3b")) {
      EXPECT_TRUE(logHas("CMY3BLoader load 'y3b' file fail when loading") || logHas("num_loops"))
          << log();
    }
  }
  // A cut inside the vertices of the first facet names that chunk.
  test::writeText(path("cut.y3b"), whole.substr(0, 560));
  CMessagePool::instance().clear();
  // No facet is complete at this point, so there is nothing to keep and the load fails.
  EXPECT_FALSE(load("cut.y3b"));
  EXPECT_TRUE(logHas("<Warn>: \nCMY3BLoader load 'y3b' file fail when loading vertices chunk!"))
      << log();
}

// ---- y3d ----

test::Y3dWriter threeTriangles() {
  test::Y3dWriter f;
  // A line before the colour table's mark is passed over.
  f.line("Yorvane 3D model");
  f.colourTable(2);
  f.triangle(1);
  // Colour 2, transparency 40 (alpha 0.6) and display group -2, which is recorded in
  // negativeGroups under its absolute value.
  f.triangle(2, 40, -2);
  f.triangle(1);
  return f;
}

TEST_F(ModelReadersTest, Y3dReadsWhatTheMainProgramWrites) {
  test::Y3dWriter f = threeTriangles();
  f.int1(-1);  // a textured facet with its own colour, in three-digit reals
  f.int1(-1);
  f.int3(0, 255, 0);
  f.int2(0, 0);
  f.int6(1, 3, 0, 0, 0, 0);
  f.real3(0, 0, 1);
  f.real5(1.5, 0, 0, 0.25, 0.75);
  f.real5(0, 1.5e-3, 0, 1, 0);
  f.real5(0, 0, 0, 0, 0);
  f.line("[TEXTURE TABLE]");
  f.int1(1);
  // Blanks and tabs around a file name are not part of it.
  f.line("  brick.jpg  \t");
  f.save(path("m.y3d"));
  ASSERT_TRUE(load("m.y3d")) << log();
  EXPECT_EQ(log(), "");
  ASSERT_EQ(object().numFaces, 4);
  EXPECT_EQ(object().faces[1].displayGroup, -2);
  EXPECT_TRUE(model_.negativeGroups[2]);
  EXPECT_NEAR(model_.materials[object().faces[1].materialId].color[3], 0.6, 1e-6);
  // Vertices 0 to 8 belong to the three triangles, so the textured facet starts at 9.
  EXPECT_DOUBLE_EQ(object().vertices[9].x, 1.5);
  EXPECT_DOUBLE_EQ(object().vertices[10].y, 1.5e-3);
  EXPECT_DOUBLE_EQ(object().texCoords[9].v, 0.75);
  const ModelMaterial& brick = model_.materials[object().faces[3].materialId];
  EXPECT_EQ(brick.fileName, "brick.jpg");
  EXPECT_DOUBLE_EQ(brick.color[1], 255 * kChannel);
}

TEST_F(ModelReadersTest, Y3dHeaderInAnyCase) {
  test::Y3dWriter f;
  // The mark is found in either spelling, COLOR or COLOUR, as well as in any case.
  f.line("[Colour Table]");
  f.int1(1);
  f.int3(1, 1, 1);
  f.triangle(1);
  f.save(path("h.y3d"));
  EXPECT_TRUE(load("h.y3d")) << log();
}

TEST_F(ModelReadersTest, Y3dMalformedFiles) {
  struct Case {
    const char* name;
    std::string text;
    bool loads;
    int faces;
    std::string message;
  } cases[] = {
      {"no colour table header", "stuff\n 1\n", false, 0,
       "<Error>: Could not find start mark: [COLOUR TABLE] for [COLOR TABLE]!\n"},
      {"colour table only", "[COLOR TABLE]\n 1\n 1 1 1\n", false, 0,
       "CMY3DLoader load 'y3d' file fail when loading color chunk!\nError line 3:\n  read color "
       "index or matrix head mark error!"},
      {"colour count beyond the file", "[COLOR TABLE]\n 99999999\n 1 1 1\n", false, 0,
       "color table chunk!\nError line 1:\n  number of color in color table is more than the "
       "file holds!"},
      {"short colour line", "[COLOR TABLE]\n 2\n 1 1 1\n 2 2\n", false, 0,
       "color table chunk!\nError line 1:\n  Read color value error!"},
      {"transparency without display group",
       "[COLOR TABLE]\n 1\n 1 1 1\n 1\n 0\n 1 2 0 0 0 0\n 0 0 0\n 1 1 1\n", false, 0,
       "color chunk!\nError line 3:\n  Display group number reading error."},
      {"short options line", "[COLOR TABLE]\n 1\n 1 1 1\n 1\n 0 0\n 1 2 0 0\n", false, 0,
       "operation chunk!\nError line 5:\n  read operation num_loops"},
      {"group end without begin", "[COLOR TABLE]\n 1\n 1 1 1\n -999\n 0 2\n", false, 0,
       "color chunk!\nError line 3:\n  Matrix start and finish mark is not math!!!\n"},
      {"unknown group mark", "[COLOR TABLE]\n 1\n 1 1 1\n -999\n 0 7\n", false, 0,
       "translate parameter B is neither 1 nor 2!"},
      {"loop lengths that do not add up",
       "[COLOR TABLE]\n 1\n 1 1 1\n 1\n 0 0\n 2 5 0 0 0 0\n 2\n 2\n 0 0 1\n 0 0 0\n 0 0 0\n 0 0 "
       "0\n 0 0 0\n 0 0 0\n",
       false, 0,
       "vertices number chunk!\nError line 6:\n  sum of the loops' vertices numbers is not "
       "options.sum_verts!"},
      {"huge vertex count", "[COLOR TABLE]\n 1\n 1 1 1\n 1\n 0 0\n 1 2000000000 0 0 0 0\n", false,
       0, "options.sum_verts is more than the file holds!"},
      {"texture count beyond the file", "[TEXTURE TABLE]\n 100000\n a.jpg\n", false, 0,
       "texture table chunk!\nError line 0:\n  number of texture in texture table is more than "
       "the file holds!"},
      {"texture name missing", "[COLOR TABLE]\n 1\n 1 1 1\n[TEXTURE TABLE]\n 2\n a.jpg\n", false, 0,
       "Read texture file name string error!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeText(path("bad.y3d"), c.text);
    model_ = ModelData{};
    CMessagePool::instance().clear();
    EXPECT_EQ(load("bad.y3d"), c.loads);
    EXPECT_TRUE(logHas(c.message)) << log();
  }
}

// Once a facet is complete, a later error ends the reading with a warning and the load still
// succeeds with the facets read so far. The line reported is the count of lines before the failing
// chunk: 4 for the colour table, 2 * 7 for the triangles and 4 for the third facet up to its
// normal make 22.
TEST_F(ModelReadersTest, Y3dFailureAfterFacetsKeepsThem) {
  test::Y3dWriter f;
  f.colourTable(2);
  f.triangle(1);
  f.triangle(2);
  f.int1(1);
  f.int2(0, 0);
  f.int6(1, 3, 0, 0, 0, 0);
  f.real3(0, 0, 1);
  f.line("  1.0 2.0");  // a vertex without its z
  f.real3(0, 0, 0);
  f.real3(0, 0, 0);
  f.save(path("third.y3d"));
  ASSERT_TRUE(load("third.y3d")) << log();
  EXPECT_EQ(object().numFaces, 2);
  EXPECT_TRUE(
      logHas("<Warn>: \nCMY3DLoader load 'y3d' file fail when loading vertices chunk!\n"
             "Error line 22:\n  read vertices data error!\n"))
      << log();
}

TEST_F(ModelReadersTest, Y3dCutAnywhereNeverCrashes) {
  test::Y3dWriter f = threeTriangles();
  f.line("[TEXTURE TABLE]");
  f.int1(1);
  f.line("wood.jpg");
  const std::string whole = f.text();
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    SCOPED_TRACE(size);
    test::writeText(path("cut.y3d"), whole.substr(0, size));
    model_ = ModelData{};
    CMessagePool::instance().clear();
    // A cut between facets can load with fewer of them, so success is accepted; a failure must say
    // why.
    if (!load("cut.y3d")) { EXPECT_NE(log(), ""); }
  }
}

}  // namespace
}  // namespace vz
