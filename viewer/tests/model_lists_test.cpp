// A model's display lists: every table compiled per group, the negative
// groups' presence published, lists drawn by the groups' states, released;
// and the render modes' background switch.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "viewer/model_view_mode.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

class ModelListsTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 64, 64, glut::kDisplayMode), 1);
  }
  // The window's pixels in window coordinates.
  static void viewWindow() {
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  test::COffscreenGlut seam_;
};

TEST_F(ModelListsTest, BuildFillsEveryTableAndReleaseEmptiesThem) {
  set("M", "model", "tri.y3b");
  auto m = loaded("M");
  // A face in the negative group -3 of the model.
  ModelData& data = const_cast<ModelData&>(m->frame(0).data);
  data.negativeGroups[3] = true;
  displayGroupTable() = DisplayGroupTable();
  m->buildDisplayLists(true);
  for (int table = 0; table < 24; ++table)
    for (int g = 0; g < 20; ++g) {
      EXPECT_NE(m->frame(0).lists[table][g], -1) << table << " " << g;
      EXPECT_TRUE(glIsList(static_cast<GLuint>(m->frame(0).lists[table][g])));
    }
  EXPECT_TRUE(displayGroupTable().groups[3].negativePresent);
  EXPECT_FALSE(displayGroupTable().groups[2].negativePresent);
  const int first = m->frame(0).lists[0][0];
  m->releaseGL();
  EXPECT_FALSE(glIsList(static_cast<GLuint>(first)));
  for (const auto& table : m->frame(0).lists)
    for (int id : table) EXPECT_EQ(id, -1);
}

TEST_F(ModelListsTest, DrawSelectsGroupsByState) {
  set("M", "model", "tri.y3b");
  auto m = loaded("M");  // the triangle in group 0, made 60 pixels wide
  ModelData& data = const_cast<ModelData&>(m->frame(0).data);
  data.objects[0].scaleVertices(60, 60, 1);
  m->buildDisplayLists(true);
  viewWindow();
  struct Case {
    int state;
    int groupState;
    int pass;
    bool drawn;
  };
  const Case cases[] = {{kGroupShown, 1, 1, true},  {kGroupShown, 2, 1, false},
                        {kGroupMesh, -1, -1, true}, {kGroupHidden, -1, -1, false},
                        {kGroupShown, 1, 2, false},  // the face is opaque
                        {kGroupShown, -1, -1, true}};
  for (const Case& c : cases) {
    displayGroupTable().groups[0].state = c.state;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m->draw(1, c.groupState, c.pass);
    unsigned char rgba[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[0] != 0 || rgba[1] != 0 || rgba[2] != 0, c.drawn)
        << c.state << " " << c.groupState << " " << c.pass;
  }
  displayGroupTable() = DisplayGroupTable();
}

// The triangle twice over itself: first in an opaque green material, then
// in a half-transparent red one, as one model draws it over a blue ground
// with the pass's blending on.
TEST_F(ModelListsTest, OnlyTheFacesThatNeedItAreBlendedAndThePassKeepsItsBlending) {
  set("M", "model", "tri.y3b");
  auto m = loaded("M");
  ModelData& data = const_cast<ModelData&>(m->frame(0).data);
  data.objects[0].scaleVertices(60, 60, 1);
  ModelMaterial opaque, translucent;
  opaque.setColor(0, 1, 0, 1);
  translucent.setColor(1, 0, 0, 0.5);
  data.setMaterials(2, std::vector<ModelMaterial>{opaque, translucent}.data());
  ModelObject& object = data.objects[0];
  object.faces.resize(1);
  object.faces[0].materialId = 0;
  object.faces.push_back(object.faces[0]);
  object.faces[1].materialId = 1;
  object.numFaces = 2;
  object.faceOrder = {0, 1};
  m->buildDisplayLists(true);
  viewWindow();
  struct Case {
    int renderMode;
    int pass;
    unsigned char red, green, blue;
  };
  // Render mode 0 unlit: the faces' own colours; mode 2 darkens even the
  // opaque face by half.
  const Case cases[] = {
      {0, 1, 0, 255, 0}, {0, 2, 128, 0, 128}, {0, -1, 128, 128, 0}, {2, 1, 0, 0, 128}};
  for (const Case& c : cases) {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    m->draw(c.renderMode, 1, c.pass);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.renderMode << " " << c.pass;
    glDisable(GL_BLEND);
    unsigned char rgba[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_NEAR(rgba[0], c.red, 2) << c.renderMode << " " << c.pass;
    EXPECT_NEAR(rgba[1], c.green, 2) << c.renderMode << " " << c.pass;
    EXPECT_NEAR(rgba[2], c.blue, 2) << c.renderMode << " " << c.pass;
  }
}

class RenderModeTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
  }
  test::COffscreenGlut seam_;
};

TEST_F(RenderModeTest, MonochromeModesDrawOnWhite) {
  set("SYSTEM", "background_color", "0.25, 0.5, 0.75");
  CDataModel model;
  ASSERT_TRUE(build(model));
  auto& m = *static_cast<CModelViewMode*>(model.viewMode("MODEL_VIEW_MODE"));
  struct Step {
    int mode;
    double red, alpha;
  };
  // A colour set in between is replaced by SYSTEM's when leaving 6 or 7.
  const Step steps[] = {{6, 1, 0}, {7, 1, 0}, {1, 0.25, 1}, {4, 0.25, 1}, {0, 0.25, 1}};
  for (const Step& s : steps) {
    if (s.mode == 1) m.setBackgroundColour(0.9, 0.9, 0.9, 0.5);
    m.setRenderMode(s.mode);
    EXPECT_EQ(m.renderMode(), s.mode);
    EXPECT_EQ(m.backgroundColour().red, s.red) << s.mode;
    EXPECT_EQ(m.backgroundColour().alpha, s.alpha) << s.mode;
  }
}

}  // namespace
}  // namespace vz
