// Face compilation, checked by the pictures the lists draw: holes left open,
// outlines only, edges, textured colours, faces below ground, transparency
// classes, display groups, the colours of each list kind and a face the
// tessellator rejects.
#include "viewer/face_compiler.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

using Pixel = std::array<int, 4>;

constexpr int kSize = 64;

// One face of the test models: loops of (x, y, z) points in window pixels.
struct FaceSpec {
  std::vector<std::vector<Vector3>> loops;
  int material = 0;
  int group = 0;
  bool textured = false;
};

class FaceCompilerTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, kSize, kSize, glut::kDisplayMode), 1);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSize, 0, kSize, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
  }

  // Materials: 0 red opaque, 1 green translucent, 2 textured (-1, 0.5, -1, 1).
  static ModelData modelOf(std::initializer_list<FaceSpec> faces) {
    ModelData data;
    ModelMaterial red, green, textured;
    red.setColor(1, 0, 0, 1);
    green.setColor(0, 1, 0, 0.5);
    textured.setColor(-1, 0.5, -1, 1);
    for (const ModelMaterial& m : {red, green, textured}) data.addMaterial(m);
    ModelObject object;
    std::vector<double> points;
    std::vector<ModelFace> made;
    for (const FaceSpec& spec : faces) {
      ModelFace face;
      face.materialId = spec.material;
      face.displayGroup = spec.group;
      face.hasTexture = spec.textured;
      face.normal = {0, 0, 1};
      std::vector<IndexLoop> loops;
      for (const auto& loop : spec.loops) {
        std::vector<int32_t> indices;
        for (const Vector3& p : loop) {
          indices.push_back(static_cast<int32_t>(points.size() / 3));
          points.insert(points.end(), {p.x, p.y, p.z});
        }
        IndexLoop l;
        l.set(static_cast<int32_t>(indices.size()), indices.data());
        loops.push_back(l);
      }
      face.setVertIndexLoops(static_cast<int32_t>(loops.size()), loops.data());
      made.push_back(face);
    }
    object.setVertices(static_cast<int32_t>(points.size() / 3), points.data());
    object.setFaces(static_cast<int32_t>(made.size()), made.data());
    data.addObject(object);
    data.computeGroupFlags();
    return data;
  }
  static std::vector<Vector3> square(double x0, double y0, double x1, double y1, double z = 0) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  }
  // Draws the list on black and returns the picture's pixel at (x, y).
  void draw(unsigned list) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4d(0, 0, 1, 1);  // shows where a list sets no colour
    glCallList(list);
    glFinish();
    glDeleteLists(list, 1);
  }
  static Pixel at(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  static int litPixels() {
    std::vector<unsigned char> rgba(kSize * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int lit = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      if (rgba[i] != 0 || rgba[i + 1] != 0 || rgba[i + 2] != 0) ++lit;
    return lit;
  }
  unsigned compile(const ModelData& data, int mode, int group = 0, int transparency = kAllFaces,
                   bool skipBelowGround = false, Vector3 position = {},
                   Colour4 background = {0, 0, 0, 1}) {
    FaceCompiler compiler(background, position);
    const unsigned id = compiler.compile(data, group, skipBelowGround, transparency, mode);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return id;
  }
  test::COffscreenGlut seam_;
};

const Pixel kRed = {255, 0, 0, 255};
const Pixel kBlack = {0, 0, 0, 255};
const Pixel kBlue = {0, 0, 255, 255};

TEST_F(FaceCompilerTest, AHoleStaysOpenAndOutlineModesDrawOnlyOutlines) {
  const ModelData data = modelOf({{{square(8, 8, 56, 56), square(24, 24, 40, 40)}}});
  draw(compile(data, 1));
  EXPECT_EQ(at(14, 14), kRed);    // the ring
  EXPECT_EQ(at(32, 32), kBlack);  // the hole
  for (int mode : {4, 6}) {
    SCOPED_TRACE(mode);
    draw(compile(data, mode));
    EXPECT_EQ(at(14, 14), kBlack);  // inside the ring: not filled
    EXPECT_GT(litPixels(), 0);
    EXPECT_LT(litPixels(), 4 * 48 + 4 * 16 + 64);  // two outlines, about one pixel wide
  }
}

TEST_F(FaceCompilerTest, EachListKindColoursItsFaces) {
  const ModelData data = modelOf({{{square(8, 8, 56, 56)}}});
  const Colour4 background = {0.2, 0.4, 0.6, 1};
  struct Case {
    int mode;
    Pixel pixel;
  };
  const Case cases[] = {
      {0, kRed},
      {1, kRed},
      {2, {0, 0, 0, 128}},       // opaque material: alpha 0.5
      {3, kBlue},                // no colour: the current one stays
      {5, {51, 102, 153, 255}},  // the background
      {7, {51, 102, 153, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    draw(compile(data, c.mode, 0, kAllFaces, false, {}, background));
    const Pixel p = at(32, 32);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[k], c.pixel[k], 1) << k;
  }
  // Outline of mode 6 in the inverse background.
  draw(compile(data, 6, 0, kAllFaces, false, {}, background));
  bool inverse = false;
  for (int x = 6; x < 11; ++x) {
    const Pixel p = at(x, 32);
    if (std::abs(p[0] - 204) <= 1 && std::abs(p[1] - 153) <= 1 && std::abs(p[2] - 102) <= 1)
      inverse = true;
  }
  EXPECT_TRUE(inverse);
}

TEST_F(FaceCompilerTest, EdgesAreLinesExceptInShadowModes) {
  const ModelData data = modelOf({{{{{4, 32.5, 0}, {60, 32.5, 0}}}}});
  struct Case {
    int mode;
    bool drawn;
  };
  const Case cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {5, true}, {7, true}};
  for (const Case& c : cases) {
    draw(compile(data, c.mode, 0, kAllFaces, false, {}, {0.5, 0.5, 0.5, 1}));
    EXPECT_EQ(litPixels() > 0, c.drawn) << c.mode;
  }
  draw(compile(data, 1));
  EXPECT_EQ(at(32, 32), kRed);
  draw(compile(data, 7, 0, kAllFaces, false, {}, {0, 0, 0, 1}));
  EXPECT_EQ(at(32, 32), (Pixel{255, 255, 255, 255}));  // the inverse background
}

TEST_F(FaceCompilerTest, TexturedFacesTurnNegativeColoursWhite) {
  const ModelData data = modelOf({{{square(8, 8, 56, 56)}, 2, 0, true}});
  draw(compile(data, 0));
  const Pixel p = at(32, 32);
  EXPECT_EQ(p[0], 255);
  EXPECT_NEAR(p[1], 128, 1);
  EXPECT_EQ(p[2], 255);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));  // switched off again after the face
  // Untextured, mode 1 keeps the colour as given (negative: black).
  draw(compile(data, 1));
  EXPECT_EQ(at(32, 32)[0], 0);
}

TEST_F(FaceCompilerTest, FacesWhoseFirstLoopIsBelowGroundAreSkipped) {
  struct Case {
    double z;
    double lift;  // the object's position z
    bool skip;
    bool drawn;
  };
  const Case cases[] = {{-1, 0, true, false},
                        {-1, 0, false, true},
                        {-1, 2, true, true},
                        {0, 0, true, true},
                        {1, -2, true, false}};
  for (const Case& c : cases) {
    // The second loop reaches above ground: only the first one counts.
    const ModelData data = modelOf({{{square(8, 8, 56, 56, c.z), square(24, 24, 40, 40, 5)}}});
    draw(compile(data, 1, 0, kAllFaces, c.skip, {0, 0, c.lift}));
    EXPECT_EQ(at(14, 14) == kRed, c.drawn) << c.z << " " << c.lift << " " << c.skip;
  }
}

TEST_F(FaceCompilerTest, TransparencyClassesAndDisplayGroupsSelectFaces) {
  const ModelData data = modelOf({{{square(0, 16, 32, 64)}, 0, 3},   // red opaque, group 3
                                  {{square(32, 16, 64, 64)}, 1, 3},  // green translucent
                                  {{square(0, 0, 64, 8)}, 0, -2}});
  struct Case {
    int group;
    int transparency;
    bool left, right, bottom;
  };
  const Case cases[] = {
      {3, kOpaqueFaces, true, false, false},  {3, kTranslucentFaces, false, true, false},
      {3, kAllFaces, true, true, false},      {-2, kAllFaces, false, false, true},
      {2, kAllFaces, false, false, false},    {25, kAllFaces, false, false, false},
      {-100, kAllFaces, false, false, false}, {-19, kAllFaces, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.transparency);
    draw(compile(data, 1, c.group, c.transparency));
    EXPECT_EQ(at(10, 32) != kBlack, c.left);
    EXPECT_EQ(at(50, 32) != kBlack, c.right);
    EXPECT_EQ(at(10, 4) != kBlack, c.bottom);
  }
}

TEST_F(FaceCompilerTest, PositionIsCompiledIntoTheList) {
  const ModelData data = modelOf({{{square(0, 0, 8, 8)}}});
  draw(compile(data, 1, 0, kAllFaces, false, {40, 40, 0}));
  EXPECT_EQ(at(44, 44), kRed);
  EXPECT_EQ(at(4, 4), kBlack);
}

// A face the tessellator rejects is reported and left out, and the program
// goes on: the faces around it are drawn.
TEST_F(FaceCompilerTest, ARejectedFaceIsLoggedAndSkipped) {
  const ModelData data = modelOf({{{square(0, 0, 16, 64)}},
                                  {{{{40, 8, 0}, {1e200, 8, 0}, {60, 56, 0}}}},
                                  {{square(16, 0, 32, 64)}}});
  draw(compile(data, 1));
  EXPECT_EQ(at(8, 32), kRed);
  EXPECT_EQ(at(24, 32), kRed);
  EXPECT_EQ(at(50, 12), kBlack);  // nothing of the rejected face
  EXPECT_NE(log().find("Tessellation Error: "), std::string::npos) << log();
}

TEST_F(FaceCompilerTest, SceneObjectsCompileAgainstTheirPosition) {
  set("M", "model", "tri.y3b");
  set("M", "position", "10, 10, 0");
  auto m = loaded("M");
  ModelData data;
  data.assign(m->data());
  data.objects[0].scaleVertices(20, 20, 1);
  const unsigned id = m->compileFaces(data, 0, false, kAllFaces, 1);
  ASSERT_NE(id, 0u);
  draw(id);
  EXPECT_NE(at(14, 14), kBlack);  // inside the triangle moved by (10, 10)
  EXPECT_EQ(at(4, 4), kBlack);
}

// The shadow volume of a display group takes its faces of the transparency
// class, never its edges, and nothing of a group the model does not use.
TEST_F(FaceCompilerTest, ShadowPolygonsTakeTheGroupsFacesButNotItsEdges) {
  set("M", "model", "tri.y3b");
  auto m = loaded("M");
  const ModelData data = modelOf({{{square(0, 16, 32, 64)}, 0, 3},   // opaque, group 3
                                  {{square(32, 16, 64, 64)}, 1, 3},  // translucent
                                  {{{{0, 0, 0}, {8, 8, 0}}}, 0, 3},  // an edge
                                  {{square(0, 0, 64, 8)}, 0, -2},
                                  {{square(0, 0, 8, 8), square(2, 2, 4, 4)}, 1, -2}});
  struct Case {
    int group, transparency;
    std::size_t faces;
  };
  const Case cases[] = {{3, 0, 1}, {3, 1, 1},  {-2, 0, 1},  {-2, 1, 1},
                        {2, 0, 0}, {25, 0, 0}, {-100, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " " << c.transparency);
    ShadowVolume volume;
    m->collectShadowPolygons(volume, data, c.group, c.transparency);
    EXPECT_EQ(volume.faces().size(), c.faces);
  }
  // The square with a hole is one face of both its loops.
  const std::vector<ShadowMesh> meshes = shadowMeshes(data, FaceGroups(data), -2, 1);
  ASSERT_EQ(meshes.size(), 1u);
  ASSERT_EQ(meshes[0].faces.size(), 1u);
  EXPECT_EQ(meshes[0].faces[0].size(), 2u);
  EXPECT_EQ(meshes[0].vertices.size(), 3 * data.objects[0].vertices.size());
}

}  // namespace
}  // namespace vz
