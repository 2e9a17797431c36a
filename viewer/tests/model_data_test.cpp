/*
 * Checks the display model's storage, the results derived from it and its text dumps. Models come
 * either from defaultModel(), which has the loader build its box, or are put together by hand from
 * objects, materials and faceOf(). A model built by hand gets its group flags and face order only
 * when computeGroupFlags() and orderFacesByMaterial() are called after the objects are added; the
 * box arrives with both already worked out. The dump tests run in a ViewerFolder because they
 * compare a written file and the log.
 */
#include "viewer/model_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/model_loader.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

// Makes a face with a single index loop and leaves its normal alone. Tests of groups and ordering
// pass {0, 0}, as the vertices play no part there.
ModelFace faceOf(int32_t material, int32_t group, std::vector<int32_t> indices) {
  ModelFace face;
  face.materialId = material;
  face.displayGroup = group;
  IndexLoop loop;
  loop.set(static_cast<int32_t>(indices.size()), indices.data());
  face.setVertIndexLoops(1, &loop);
  return face;
}

ModelData defaultModel() {
  ModelData model;
  CM3DSLoader loader("x");
  loader.loadDefaultModel(model);
  return model;
}

TEST(ModelDataTest, NewModelAndGrowthByDoubling) {
  ModelData model;
  EXPECT_EQ(model.objectCapacity(), 32);
  EXPECT_EQ(model.materialCapacity(), 32);
  // The 33rd object is the first that does not fit into 32 places, so the capacity doubles once;
  // the 65 materials below force two doublings, 32 to 64 to 128.
  for (int i = 0; i < 33; ++i) {
    ModelObject object;
    object.setName("o" + std::to_string(i));
    model.addObject(object);
  }
  EXPECT_EQ(model.numObjects, 33);
  EXPECT_EQ(model.objectCapacity(), 64);
  EXPECT_EQ(model.objects[32].objectName, "o32");
  for (int i = 0; i < 65; ++i) model.addMaterial(ModelMaterial{});
  EXPECT_EQ(model.materialCapacity(), 128);
}

TEST(ModelDataTest, CopiesAreDeep) {
  ModelData model = defaultModel();
  ModelData copy;
  copy.assign(model);
  // A copy gets just the room its contents need, one object and six materials, and not the 32
  // places of a new model.
  EXPECT_EQ(copy.objectCapacity(), 1);
  EXPECT_EQ(copy.materialCapacity(), 6);
  // Changes the copy at two depths, a vertex and an index inside a face's loop; a buffer shared at
  // either level would show in the original.
  copy.objects[0].vertices[0].x = 99;
  copy.objects[0].faces[0].vertIndexLoops[0].indices[0] = 7;
  EXPECT_EQ(model.objects[0].vertices[0].x, 0);
  EXPECT_EQ(model.objects[0].faces[0].vertIndexLoops[0].indices[0], 0);
  // Assigning a model to itself must not free the contents before they are copied.
  copy.assign(copy);
  EXPECT_EQ(copy.numObjects, 1);
  EXPECT_TRUE(copy.positiveGroups[0]);
}

TEST(ModelDataTest, TextsAreCutTo254) {
  ModelMaterial material;
  material.setName(std::string(300, 'm'));
  material.setFileName(std::string(260, 'f'));
  ModelObject object;
  // 255 is the shortest text that gets cut, losing a single character.
  object.setName(std::string(255, 'o'));
  EXPECT_EQ(material.materialName, std::string(254, 'm'));
  EXPECT_EQ(material.fileName.size(), 254u);
  EXPECT_EQ(object.objectName.size(), 254u);
}

TEST(ModelDataTest, GroupFlags) {
  struct Case {
    int32_t group;
    int positive;  // flag index set, -1 none
    int negative;
  } cases[] = {{-3, -1, 3}, {0, 0, 0}, {25, -1, -1}, {19, 19, -1}, {-19, -1, 19}};
  // The sign picks the array and the size picks the index: -3 sets negative flag 3. Group 0 has no
  // sign and sets both arrays, while 25 lies outside the flags and sets neither.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    ModelData model;
    ModelObject object;
    ModelFace face = faceOf(0, c.group, {0, 0});
    object.setFaces(1, &face);
    model.addObject(object);
    model.computeGroupFlags();
    for (int k = 0; k < kDisplayGroups; ++k) {
      EXPECT_EQ(model.positiveGroups[k], k == c.positive) << k;
      EXPECT_EQ(model.negativeGroups[k], k == c.negative) << k;
    }
  }
}

TEST(ModelDataTest, FacesOrderedByDecreasingAlpha) {
  ModelData model;
  const double alphas[6] = {1, 1, 0.6, 1, 0.5, 1};
  for (double a : alphas) {
    ModelMaterial material;
    material.setColor(0, 0, 0, a);
    model.addMaterial(material);
  }
  ModelObject object;
  std::vector<ModelFace> faces;
  // Face i uses material i, so the numbers in the expected order can be read as indices into
  // alphas.
  for (int i = 0; i < 6; ++i) faces.push_back(faceOf(i, 0, {0, 0}));
  object.setFaces(6, faces.data());
  model.addObject(object);
  model.orderFacesByMaterial();
  // The four opaque faces come first, then 0.6, then 0.5, so that translucent faces are drawn over
  // what lies behind them. Faces of equal alpha come out as 5, 3, 1, 0; the test fixes that order
  // too.
  EXPECT_EQ(model.objects[0].faceOrder, (std::vector<int32_t>{5, 3, 1, 0, 2, 4}));
}

TEST(ModelDataTest, DefaultModelIsTheBox) {
  const ModelData model = defaultModel();
  ASSERT_EQ(model.numObjects, 1);
  const ModelObject& box = model.objects[0];
  EXPECT_EQ(box.objectName, "Yorvane Model");
  EXPECT_EQ(box.numVertices, 8);
  EXPECT_EQ(box.numFaces, 6);
  EXPECT_EQ(box.numVertexNormals, 0);
  EXPECT_EQ(model.numMaterials, 6);
  // No ordering call is made here: the loader must have done it already.
  EXPECT_EQ(box.faceOrder, (std::vector<int32_t>{5, 3, 1, 0, 2, 4}));
  for (int k = 0; k < kDisplayGroups; ++k) {
    EXPECT_EQ(model.positiveGroups[k], k == 0);
    EXPECT_EQ(model.negativeGroups[k], k == 0);
  }
  // Every loop runs counter-clockwise seen from where its normal points.
  for (const ModelFace& face : box.faces) {
    // Three corners are enough to find the direction of a flat face.
    const auto& i = face.vertIndexLoops[0].indices;
    const Vector3 &a = box.vertices[i[0]], &b = box.vertices[i[1]], &c = box.vertices[i[2]];
    const Vector3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    // The cross product of two edges points to the side from which the corners run
    // counter-clockwise: edges (1, 0, 0) and (0, 1, 0) give (0, 0, 1). A positive product with the
    // stored normal means that both point the same way.
    const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    EXPECT_GT(n.x * face.normal.x + n.y * face.normal.y + n.z * face.normal.z, 0);
  }
}

TEST(ExtentTest, BoxAndModelWithoutFaces) {
  Extent extent;
  extent.computeExtent(defaultModel());
  EXPECT_EQ(extent.maximum.z, 30);
  EXPECT_EQ(extent.minimum.y, 0);
  EXPECT_EQ(extent.centre.y, 10);
  // The half sides are 5, 10 and 15. The plan radius leaves out z, giving about 11.18, and the
  // full radius is about 18.71.
  EXPECT_DOUBLE_EQ(extent.planRadius, std::sqrt(25.0 + 100.0));
  EXPECT_DOUBLE_EQ(extent.radius, std::sqrt(25.0 + 100.0 + 225.0));

  ModelData empty;
  ModelObject object;
  const double lone[3] = {5, 5, 5};
  object.setVertices(1, lone);  // a vertex no face uses counts for nothing
  empty.addObject(object);
  Extent none;
  none.computeExtent(empty);
  // With no face to visit, the limits keep their starting values, the largest double with either
  // sign. Their sum, and so the centre, is 0, but their difference overflows and makes both radii
  // infinite.
  EXPECT_EQ(none.maximum.x, -1.7976931348623157e308);
  EXPECT_EQ(none.minimum.x, 1.7976931348623157e308);
  EXPECT_EQ(none.centre.x, 0);
  EXPECT_TRUE(std::isinf(none.planRadius));
  EXPECT_TRUE(std::isinf(none.radius));
}

class ModelDumpTest : public test::ViewerFolder {};

TEST_F(ModelDumpTest, WriteXmlMatchesReference) {
  ModelData model = defaultModel();
  // Gives one material a name and a picture file, so that the reference covers filled texts as
  // well as empty ones.
  model.materials[2].setName("glass");
  model.materials[2].setFileName("glass.jpg");
  std::FILE* file = std::fopen(path("box.xml").c_str(), "w");
  model.writeXml(file);
  // Closing flushes the text; reading the file back earlier could find it incomplete.
  std::fclose(file);
  EXPECT_EQ(test::readText(path("box.xml")),
            test::readText(std::string(YV_TEST_DATA) + "/default_model.xml"));
  // A null file must be reported in the log and otherwise do nothing.
  model.writeXml(nullptr);
  EXPECT_EQ(log(), "<Msg>: Model export file is NULL! \n");
}

TEST_F(ModelDumpTest, BriefListing) {
  ModelData model = defaultModel();
  model.addObject(ModelObject{});  // an object without faces names material -1
  model.logBrief();
  // Single passages are searched for, so other lines of the listing may change without failing the
  // test.
  const std::string text = log();
  EXPECT_NE(text.find("<Msg>: Display Model brief information\nObjects: total 2 \n"),
            std::string::npos);
  EXPECT_NE(
      text.find("<Msg>:   Obj 0: Name=Yorvane Model Verts=8 Faces=6 TexCoords=0 MaterialID = 5 \n"
                "<Msg>:            6 faces has not texture\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("Obj 1: Name= Verts=0 Faces=0 TexCoords=0 MaterialID = -1 \n"),
            std::string::npos);
  EXPECT_NE(text.find("<Msg>: Materials: total 6 \n"), std::string::npos);
  // Half-transparent blue at index 4, the material whose face comes last in the box's order; texID
  // is -1 while no texture is loaded.
  EXPECT_NE(text.find("<Msg>:   Mat 4: Name= FileName= texID=-1 color:(0.00,0.00,1.00,0.50)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vz
