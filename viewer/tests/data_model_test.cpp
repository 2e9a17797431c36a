// The viewer's data model: the scene lists built from the configuration,
// the start mode, animation lists, mode switching and the deep copy.
#include "viewer/data_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

class DataModelTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    // Mode switches set GL state: they get a context of their own.
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 32, 24, glut::kDisplayMode), 1);
  }
  static std::vector<std::string> names(const ObjectList& list) {
    std::vector<std::string> result;
    for (const CRenderObject* object : list) result.push_back(object->name());
    return result;
  }
  static CViewMode& current(CDataModel& model) { return **model.currentViewMode(); }

  test::COffscreenGlut seam_;
};

TEST_F(DataModelTest, ListsComeFromModelsCamerasAndLights) {
  set("MODELS", "num", "3");
  set("MODELS", "0", "SCENE3D");
  set("MODELS", "1", "MODEL0");  // always the main model, made once, last
  set("MODELS", "2", "HOUSE");
  set("CAMERAS", "num", "2");
  set("CAMERAS", "0", "CAM_A");
  set("CAMERAS", "1", "CAM_B");
  set("LIGHTS", "num", "3");
  set("LIGHTS", "0", "TORCH");
  set("LIGHTS", "1", "LAMP");  // neither light kind: skipped
  set("LIGHTS", "2", "ENVLIGHT");
  CDataModel model;
  ASSERT_TRUE(build(model));
  EXPECT_EQ(names(model.models()), (std::vector<std::string>{"SCENE3D", "HOUSE", "MODEL0"}));
  EXPECT_NE(dynamic_cast<CEnvironment*>(model.models()[0]), nullptr);
  EXPECT_NE(dynamic_cast<CModel*>(model.models()[1]), nullptr);
  EXPECT_EQ(names(model.cameras()), (std::vector<std::string>{"CAM_A", "CAM_B"}));
  EXPECT_NE(dynamic_cast<CCamera*>(model.cameras()[1]), nullptr);
  EXPECT_EQ(names(model.lights()), (std::vector<std::string>{"TORCH", "ENVLIGHT"}));
  EXPECT_NE(dynamic_cast<CTorch*>(model.lights()[0]), nullptr);
  EXPECT_EQ(names(model.layoutObjects()), (std::vector<std::string>{"LAYOUT2D"}));
  // Every object reads the working configuration through its own profile.
  EXPECT_EQ(model.models()[1]->profile().iniFile(), config_);
  // The main model's file is missing: the built-in box, its scale 1.
  ASSERT_NE(model.mainModel(), nullptr);
  EXPECT_EQ(model.mainModel()->loadedFile(), "defModel");
  EXPECT_EQ(model.modelScale().x, 1.0);
}

// A model file that is missing or does not read shows the built-in box.
TEST_F(DataModelTest, UnreadableModelFilesShowTheBuiltInBox) {
  test::Y3bWriter good;
  good.colourTable(3);
  good.triangle(2, 25, 1);
  good.save(path("good.y3b"));
  test::writeText(path("cut.y3b"), good.bytes.substr(0, good.bytes.size() - 30));
  test::writeText(path("junk.y3d"), "not a model");
  struct Case {
    const char* file;
    const char* loaded;
    int vertices;
  };
  const Case cases[] = {{"good.y3b", "good.y3b", 3},
                        {"cut.y3b", "defModel", 8},
                        {"junk.y3d", "defModel", 8},
                        {"gone.y3b", "defModel", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CDataModel model;
    ASSERT_TRUE(build(model, path(c.file)));
    const CModel& main = *model.mainModel();
    EXPECT_EQ(main.loadedFile(), std::string(c.loaded) == "defModel" ? "defModel" : path(c.file));
    ASSERT_EQ(main.data().numObjects, 1);
    EXPECT_EQ(main.data().objects[0].numVertices, c.vertices);
    EXPECT_GT(main.extent().radius, 0);
  }
}

// A camera reads its place from its section; the common scale moves it.
TEST_F(DataModelTest, CamerasArePlacedFromTheirSections) {
  struct Case {
    const char* scale;
    double factor;
  };
  const Case cases[] = {{"1, 1, 1", 1}, {"2, 0, 0", 2}, {"20000, 1, 1", 1}};
  test::Y3bWriter writer;
  writer.colourTable(3);
  writer.triangle(2);
  writer.save(path("m.y3b"));
  set("CAMERAS", "num", "1");
  set("CAMERAS", "0", "EYE");
  set("EYE", "position", "100, 50, 20");
  set("EYE", "direction", "0, 400, 0");
  set("EYE", "direction2", "-30, 0, 0");
  set("EYE", "direction3", "0, 0, 7");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    set("MODEL0", "scale", c.scale);
    CDataModel model;
    ASSERT_TRUE(build(model, path("m.y3b")));
    const CRenderObject& eye = *model.cameras()[0];
    EXPECT_EQ(eye.position().x, 100 * c.factor);
    EXPECT_EQ(eye.position().z, 20 * c.factor);
    EXPECT_EQ(eye.angle(0), -30.0);  // negative angles keep their sign
    EXPECT_EQ(eye.angle(1), 40.0);
    EXPECT_EQ(eye.angle(2), 7.0);
  }
}

// The main model's scale is the common one: it is applied to the main model
// once, and to every other model on top of that model's own.
TEST_F(DataModelTest, CommonScaleIsTheMainModelsOwnNotItsSquare) {
  struct Case {
    const char* mainScale;
    const char* houseScale;
    double mainX;  // of the vertex (1, 0, 0)
    double houseX;
  };
  const double fit = 50.0 / std::sqrt(0.5);  // the triangle's sphere to radius 50
  const Case cases[] = {{"2, 0, 0", "", 2, 2},
                        {"2, 0, 0", "3, 0, 0", 2, 6},
                        {"", "", fit, fit},
                        {"", "0.5, 0, 0", fit, fit / 2},
                        {"1, 1, 1", "4, 0, 0", 1, 4}};
  test::writeTriangleY3b(path("m.y3b"));
  set("MODELS", "num", "1");
  set("MODELS", "0", "HOUSE");
  set("HOUSE", "model", "m.y3b");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainScale << " / " << c.houseScale);
    set("MODEL0", "scale", c.mainScale);
    set("HOUSE", "scale", c.houseScale);
    CDataModel model;
    ASSERT_TRUE(build(model, path("m.y3b")));
    const auto& house = dynamic_cast<const CModel&>(*model.models()[0]);
    EXPECT_NEAR(model.mainModel()->data().objects[0].vertices[1].x, c.mainX, 1e-9);
    EXPECT_NEAR(house.data().objects[0].vertices[1].x, c.houseX, 1e-9);
    EXPECT_NEAR(model.modelScale().x, c.mainX, 1e-9);
  }
}

TEST_F(DataModelTest, MissingListCountsMakeEmptyLists) {
  test::writeText(config_, "[SYSTEM]\n");
  CDataModel model;
  ASSERT_TRUE(build(model));
  EXPECT_EQ(names(model.models()), (std::vector<std::string>{"MODEL0"}));
  EXPECT_TRUE(model.cameras().empty());
  EXPECT_TRUE(model.lights().empty());
  EXPECT_EQ(model.layoutObjects().size(), 1u);
}

TEST_F(DataModelTest, InitialViewMode) {
  struct Case {
    const char* value;
    const char* mode;
  };
  const Case cases[] = {{"", "MODEL_VIEW_MODE"},
                        {"WALK_VIEW_MODE", "WALK_VIEW_MODE"},
                        {"PHOTO_VIEW_MODE", "PHOTO_VIEW_MODE"},
                        {"SHADOW_EDIT_VIEW_MODE", "SHADOW_EDIT_VIEW_MODE"},
                        {"ZOOM_VIEW_MODE", "MODEL_VIEW_MODE"},
                        {"walk_view_mode", "MODEL_VIEW_MODE"},
                        {"MODEL_VIEW_MODE", "MODEL_VIEW_MODE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    set("SYSTEM", "initial_view_mode", c.value);
    CDataModel model;
    ASSERT_TRUE(build(model));
    EXPECT_EQ(current(model).name(), c.mode);
  }
}

// The list as the main program's animation export writes it: fixed-width
// numbers and frame names blank-filled to 256 characters.
void writeAnimationList(const std::string& path, int frames) {
  char line[300];
  std::string text = "[MODELS]\nNUM=1\n0=MODEL0\n[MODEL0]\nanimation=ANI_MODEL1\n[ANI_MODEL1]\n";
  std::snprintf(line, sizeof line, "TIME=%4d\nNUM=%3d\n", 0, frames);
  text += line;
  for (int i = 1; i <= frames; ++i) {
    std::string name =
        "= FRAME" + std::string(3 - std::to_string(i).size(), '0') + std::to_string(i) + ".Y3B";
    name.resize(256, ' ');
    std::snprintf(line, sizeof line, "%3d", i - 1);
    text += line + name + "\n";
  }
  test::writeText(path, text);
}

TEST_F(DataModelTest, AnimationListNamesTheModelsReadFromIt) {
  const std::string list = path("ANIRS.KYM");
  writeAnimationList(list, 3);
  set("MODELS", "num", "1");
  set("MODELS", "0", "MODEL0");
  CDataModel model;
  ASSERT_TRUE(build(model, list));
  ASSERT_EQ(names(model.models()), (std::vector<std::string>{"MODEL0"}));
  CProfile& own = model.models()[0]->profile();
  EXPECT_EQ(own.iniFile(), list);
  EXPECT_EQ(own.appDirectory(), "");
  std::string value;
  own.getString("MODEL0", "animation", value);
  EXPECT_EQ(value, "ANI_MODEL1");
  own.getString("ANI_MODEL1", "2", value);
  EXPECT_EQ(value, "FRAME003.Y3B");
  int num = 0;
  own.getInt("ANI_MODEL1", "num", &num);
  EXPECT_EQ(num, 3);
}

TEST_F(DataModelTest, EmptyAnimationListAddsNoMainModel) {
  const std::string list = path("anirs.kym");
  test::writeText(list, "[MODELS]\nNUM=0\n");
  CDataModel model;
  ASSERT_TRUE(build(model, list));
  EXPECT_TRUE(model.models().empty());
  EXPECT_EQ(model.modelScale().x, 0.0);
}

// A count far beyond the entries written (a damaged list) ends at the
// first missing entry instead of making models for every number.
TEST_F(DataModelTest, AnimationListCountBeyondItsEntriesEndsAtTheFirstMissing) {
  const std::string list = path("anirs.kym");
  writeAnimationList(list, 1);
  pl::profileWrite(list, "MODELS", "NUM", "2000000000");
  CDataModel model;
  build(model, list);
  EXPECT_EQ(names(model.models()), (std::vector<std::string>{"MODEL0"}));
  EXPECT_NE(log().find("[MODELS] entry 1 missing"), std::string::npos);
}

TEST_F(DataModelTest, SwitchingModesAndEnteringZoom) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  model.setViewMode("WALK_VIEW_MODE");
  EXPECT_EQ(current(model).name(), "WALK_VIEW_MODE");
  model.setViewMode("ANYTHING");
  EXPECT_EQ(current(model).name(), "ZOOM_VIEW_MODE");
  auto& zoom = static_cast<CZoomViewMode&>(current(model));
  EXPECT_EQ(zoom.enteredFrom(), model.viewMode("WALK_VIEW_MODE"));
  model.setViewMode("SHADOW_EDIT_VIEW_MODE");
  EXPECT_EQ(current(model).name(), "SHADOW_EDIT_VIEW_MODE");
  model.reshape(300, 200);
  for (const char* name : {"MODEL_VIEW_MODE", "WALK_VIEW_MODE", "PHOTO_VIEW_MODE", "ZOOM_VIEW_MODE",
                           "SHADOW_EDIT_VIEW_MODE"})
    EXPECT_EQ(model.viewMode(name)->windowSize(), (IntPair{300, 200})) << name;
}

TEST_F(DataModelTest, DeepCopyClonesEveryObjectAndMode) {
  set("CAMERAS", "num", "1");
  set("CAMERAS", "0", "EYE");
  set("SYSTEM", "window_title", "Copied");
  CDataModel model;
  ASSERT_TRUE(build(model));
  model.setWindow(77);
  model.setViewMode("PHOTO_VIEW_MODE");
  model.setViewMode("ZOOM_VIEW_MODE");
  CDataModel copy;
  copy = model;
  copy = copy;  // no effect on itself
  EXPECT_EQ(copy.window(), 77);
  EXPECT_EQ(copy.getProfile()->iniFile(), config_);
  for (auto list : {&CDataModel::models, &CDataModel::cameras, &CDataModel::lights,
                    &CDataModel::layoutObjects}) {
    ObjectList& mine = (copy.*list)();
    ObjectList& theirs = (model.*list)();
    ASSERT_EQ(names(mine), names(theirs));
    for (std::size_t i = 0; i < mine.size(); ++i) {
      EXPECT_NE(mine[i], theirs[i]);
      EXPECT_EQ(mine[i]->owner(), &copy);
    }
  }
  // The copy's zoom mode is current, entered from the copy's photo mode.
  auto& zoom = static_cast<CZoomViewMode&>(current(copy));
  EXPECT_EQ(zoom.name(), "ZOOM_VIEW_MODE");
  EXPECT_EQ(zoom.enteredFrom(), copy.viewMode("PHOTO_VIEW_MODE"));
  EXPECT_NE(&zoom, &current(model));
  EXPECT_EQ(zoom.owner(), &copy);
  EXPECT_EQ(zoom.windowTitle(), "Copied");
  // The copy's main model holds its own data.
  ASSERT_NE(copy.mainModel(), nullptr);
  EXPECT_NE(copy.mainModel(), model.mainModel());
  EXPECT_EQ(copy.mainModel()->data().numObjects, model.mainModel()->data().numObjects);
  // A copy of a model in the walk mode has its walk mode current.
  model.setViewMode("WALK_VIEW_MODE");
  copy = model;
  EXPECT_EQ(&current(copy), copy.viewMode("WALK_VIEW_MODE"));
}

TEST_F(DataModelTest, LoadResourcesAndTheModelsFlag) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  EXPECT_TRUE(model.loadResources());
  model.setModelsFlag(0);
  for (CRenderObject* object : model.models()) EXPECT_FALSE(object->isEnabled());
  model.setModelsFlag(1);
  for (CRenderObject* object : model.models()) EXPECT_TRUE(object->isEnabled());
}

}  // namespace
}  // namespace vz
