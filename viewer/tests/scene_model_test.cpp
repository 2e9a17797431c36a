// The scene's models: their load routes, animation frames and ticks, the
// animation speed, centring and alignment, and the scale they take.
#include <gtest/gtest.h>

#include "viewer/message_pool.h"
#include "viewer/scene_object.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

// Drives CModel through small configuration sections: helpers write the keys, a model reads them
// on load, and the tests look at the frames, ticks, offsets, scale and sub-models that result.
// Keys have to be written before the load that reads them. A section leads to a single model file,
// an animation section or a model list, and the three differ in the frames, ticks and sub-models
// they report. The last animated extent is shared state outside the models, which the base fixture
// resets around each test.
class SceneModelTest : public test::SceneTest {
 protected:
  // An animation section of three frames, the middle one missing.
  void writeAnimation(const std::string& time) {
    set("M", "animation", "ANIM");
    set("M", "scale", "2, 0, 0");
    set("M", "position", "1, 2, 3");
    set("ANIM", "num", "3");
    set("ANIM", "0", "tri.y3b");
    set("ANIM", "1", "gone.y3b");
    set("ANIM", "2", "tri.y3b");
    set("ANIM", "time", time);
  }
  std::unique_ptr<CModel> animated(const std::string& time = "0") {
    writeAnimation(time);
    return loaded("M");
  }
  // A model list "list.kym" of the given sections, each showing the triangle.
  void writeList(std::initializer_list<const char*> sections) {
    // The list file is emptied first, so no entries of an earlier list remain. The sections' own
    // keys go into this file too; in scene.ini just M's model key points at it.
    const std::string list = path("list.kym");
    test::writeText(list, "");
    set("MODELS", "num", std::to_string(sections.size()), list);
    int i = 0;
    for (const char* section : sections) {
      set("MODELS", std::to_string(i++), section, list);
      set(section, "model", "tri.y3b", list);
    }
    set("M", "model", "list.kym");
  }
};

TEST_F(SceneModelTest, LoadRoutes) {
  set("ANIM", "num", "2");
  set("ANIM", "0", "tri.y3b");
  set("ANIM", "1", "tri.y3b");
  struct Case {
    const char* name;
    const char* file;       // given to load
    const char* model;      // "model" key
    const char* animation;  // "animation" key
    const char* loadedFile;
    int frames;
    int vertices;  // of the first frame
    int ticks;
  };
  // The cases keep bare pointers into this string, so it has to live as long as the table.
  const std::string tri = path("tri.y3b");
  // Each case writes both keys, blank ones included, so nothing carries over from the case before.
  // A file passed to load beats both keys, and an animation section beats the model key.
  const Case cases[] = {
      {"given file", tri.c_str(), "", "", tri.c_str(), 1, 3, 0},
      {"given file wins", tri.c_str(), "gone.y3b", "ANIM", tri.c_str(), 1, 3, 0},
      {"model key", "", "tri.y3b", "", tri.c_str(), 1, 3, 0},
      {"missing model", "", "gone.y3b", "", "defModel", 1, 8, 0},
      {"unreadable model", "", "junk.y3b", "", "defModel", 1, 8, 0},
      {"animation", "", "tri.y3b", "ANIM", "ANIM", 2, 3, 10},
  };
  test::writeText(path("junk.y3b"), std::string(40, '\xff'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set("M", "model", c.model);
    set("M", "animation", c.animation);
    auto m = model("M");
    EXPECT_EQ(m->currentFrame(), -1);
    EXPECT_TRUE(m->load(c.file));
    EXPECT_EQ(m->currentFrame(), 0);
    EXPECT_EQ(test::forwardSlashes(m->loadedFile()), c.loadedFile);
    ASSERT_EQ(m->frameCount(), c.frames);
    EXPECT_EQ(m->data().objects[0].numVertices, c.vertices);
    // ANIM has no time key here, so the animation runs at 10 ticks; a single model has 0.
    EXPECT_EQ(m->ticksPerFrame(), c.ticks);
    EXPECT_GT(m->extent().radius, 0);
    EXPECT_TRUE(m->subModels().empty());
  }
}

// Frame 0 supplies extent, scale and placement; a frame that does not load
// shows the built-in box in its place.
TEST_F(SceneModelTest, AnimationFramesTakeTheFirstFramesExtentAndScale) {
  auto m = animated();
  ASSERT_EQ(m->frameCount(), 3);
  EXPECT_EQ(m->frame(0).data.objects[0].numVertices, 3);
  EXPECT_EQ(m->frame(1).data.objects[0].numVertices, 8);
  EXPECT_EQ(m->frame(2).data.objects[0].numVertices, 3);
  // The triangle fills a 1 by 1 square, so its radius is sqrt(0.25 + 0.25) = 0.7071. The
  // eight-vertex box in frame 1 does not widen it.
  EXPECT_DOUBLE_EQ(m->extent().radius, kTriangleRadius);
  EXPECT_DOUBLE_EQ(lastAnimatedExtent().radius, kTriangleRadius);
  EXPECT_EQ(m->position().z, 3);
  EXPECT_EQ(m->scaleFactor().z, 2);
  for (const auto& table : m->frame(0).lists)
    for (int id : table) EXPECT_EQ(id, -1);
}

TEST_F(SceneModelTest, FramesAdvanceEveryTicksPerFrameTicks) {
  struct Case {
    const char* time;
    int ticksPerFrame;
  };
  const Case cases[] = {{"0", 10}, {"", 10}, {"-4", 10}, {"3", 3}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    auto m = animated(c.time);
    ASSERT_EQ(m->ticksPerFrame(), c.ticksPerFrame);
    std::vector<int> shown;
    // Four frame lengths cover the three frames and the wrap to the first. At 3 ticks per frame
    // the recorded frames are 0 0 1 1 1 2 2 2 0 0 0 1.
    for (int tick = 0; tick < 4 * c.ticksPerFrame; ++tick) {
      m->advanceFrame();
      shown.push_back(m->currentFrame());
    }
    for (int tick = 0; tick < 4 * c.ticksPerFrame; ++tick)
      EXPECT_EQ(shown[static_cast<std::size_t>(tick)], ((tick + 1) / c.ticksPerFrame) % 3) << tick;
  }
}

TEST_F(SceneModelTest, OneFrameNeverChangesWhateverTheSpeed) {
  set("M", "model", "tri.y3b");
  auto m = loaded("M");
  // The speeds are applied one after another to the same model. 250 ticks are more than twice the
  // slowest pace of 100 ticks per frame.
  for (int delta : {0, 5, -5}) {
    m->changeSpeed(delta);
    for (int tick = 0; tick < 250; ++tick) m->advanceFrame();
    EXPECT_EQ(m->currentFrame(), 0);
  }
}

TEST_F(SceneModelTest, ChangeSpeedKeepsOneToHundredTicks) {
  struct Case {
    int start;  // "time" of the animation
    int delta;
    int ticks;
  };
  // A positive delta takes ticks off, and the result is held to 1 to 100: 10 with 50 gives -40,
  // held at 1, and 99 with -5 gives 104, held at 100. Delta 0 is a case of its own and stops the
  // animation with 0 ticks.
  const Case cases[] = {{10, 1, 9},  {10, -1, 11},    {1, 1, 1},  {100, -1, 100},
                        {10, 50, 1}, {10, -500, 100}, {10, 0, 0}, {99, -5, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.delta);
    auto m = animated(std::to_string(c.start));
    m->changeSpeed(c.delta);
    EXPECT_EQ(m->ticksPerFrame(), c.ticks);
  }
  // Stopped, the frame stays; a new speed starts again from 1.
  auto m = animated("2");
  m->changeSpeed(0);
  for (int tick = 0; tick < 20; ++tick) m->advanceFrame();
  EXPECT_EQ(m->currentFrame(), 0);
  m->changeSpeed(-1);
  EXPECT_EQ(m->ticksPerFrame(), 1);
  m->advanceFrame();
  EXPECT_EQ(m->currentFrame(), 1);
}

TEST_F(SceneModelTest, CentringAndAlignmentOffsets) {
  // The triangle: centre (0.5, 0.5, 0), lowest z 0; placed at (1, 2, 3).
  set("M", "model", "tri.y3b");
  set("M", "position", "1, 2, 3");
  struct Case {
    bool alignX, alignY;
    int zMode;
    Vector3 offset;
    bool active;
  };
  // The x and y offsets are minus centre minus position: -0.5 - 1 = -1.5 and -0.5 - 2 = -2.5. Mode
  // 1 does the same for z, 0 - 3 = -3, while mode 2 leaves the position out. An offset can be
  // active and still be zero, as in the mode 2 case.
  const Case cases[] = {{false, false, 0, {0, 0, 0}, false},
                        {true, false, 0, {-1.5, 0, 0}, true},
                        {false, true, 1, {0, -2.5, -3}, true},
                        {false, false, 2, {0, 0, 0}, true},  // -minimum.z alone
                        {true, true, 1, {-1.5, -2.5, -3}, true}};
  for (const Case& c : cases) {
    auto m = loaded("M");
    m->setAlignment(c.alignX, c.alignY, c.zMode);
    EXPECT_EQ(m->offset().x, c.offset.x);
    EXPECT_EQ(m->offset().y, c.offset.y);
    EXPECT_EQ(m->offset().z, c.offset.z);
    EXPECT_EQ(m->offsetActive(), c.active);
  }
  auto m = loaded("M");
  m->setCentred(true);
  EXPECT_EQ(m->offset().x, -1.5);
  EXPECT_EQ(m->offset().y, -2.5);
  EXPECT_EQ(m->offset().z, -3);
  EXPECT_EQ(m->offsetFlags(), (std::array<int, 3>{1, 1, 1}));
  m->setCentred(true);  // already on: unchanged
  EXPECT_EQ(m->offset().x, -1.5);
  m->setCentred(false);
  EXPECT_FALSE(m->offsetActive());
  EXPECT_EQ(m->offsetFlags(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(SceneModelTest, SpinAndTiltStepAtMostThirtyDegrees) {
  struct Case {
    double delta;
    double step;
  };
  const Case cases[] = {{5, 5}, {-12.5, -12.5}, {45, 30}, {-400, -30}};
  for (const Case& c : cases) {
    set("M", "model", "tri.y3b");
    auto m = loaded("M");
    m->spin(c.delta);
    m->tilt(c.delta);
    EXPECT_EQ(m->rotation(0), c.step);
    EXPECT_EQ(m->rotation(1), c.step);
  }
  auto m = loaded("M");
  for (int i = 0; i < 13; ++i) m->spin(30);
  EXPECT_DOUBLE_EQ(m->rotation(0), 30);  // 390 folded
}

TEST_F(SceneModelTest, ApplyScaleMultipliesTheOwnScaleWithinLimits) {
  struct Case {
    const char* own;
    Vector3 common;
    Vector3 factor;  // the scale applied; (1, 1, 1) for none
    double vertexX;  // of the vertex (1, 0, 0)
  };
  // The factor is own scale times common scale per axis: (2, 2, 2) times (3, 1, 1) gives (6, 2,
  // 2). A product out of range, such as 20000 or 5000 * 3 = 15000, leaves the vertices alone and
  // the factor at the model's own scale. A common scale a millionth off 1 counts as none.
  const Case cases[] = {{"", {2, 2, 2}, {2, 2, 2}, 2},
                        {"2, 0, 0", {3, 1, 1}, {6, 2, 2}, 6},
                        {"", {20000, 1, 1}, {1, 1, 1}, 1},
                        {"", {1.000001, 1, 0.999999}, {1, 1, 1}, 1},
                        {"5000, 1, 1", {3, 1, 1}, {5000, 1, 1}, 1}};
  set("M", "model", "tri.y3b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    set("M", "scale", c.own);
    auto m = loaded("M");
    m->applyScale(c.common);
    EXPECT_DOUBLE_EQ(m->scaleFactor().x, c.factor.x);
    EXPECT_DOUBLE_EQ(m->scaleFactor().y, c.factor.y);
    EXPECT_DOUBLE_EQ(m->data().objects[0].vertices[1].x, c.vertexX);
  }
}

TEST_F(SceneModelTest, ModelListHoldsSubModels) {
  // The list takes its scale and extent from MODEL0, which stands second here: the name decides,
  // not the place in the list.
  writeList({"HOUSE", "MODEL0", "TREE"});
  set("MODEL0", "scale", "4, 0, 0", path("list.kym"));
  set("M", "scale", "0, 2, 0");
  auto m = model("M");
  EXPECT_TRUE(m->load(""));
  ASSERT_EQ(m->subModels().size(), 3u);
  EXPECT_EQ(m->subModels()[1]->name(), "MODEL0");
  EXPECT_EQ(test::forwardSlashes(m->subModels()[1]->profile().iniFile()), path("list.kym"));
  EXPECT_EQ(m->subModels()[2]->data().objects[0].numVertices, 3);
  EXPECT_EQ(m->frameCount(), 0);
  EXPECT_EQ(m->currentFrame(), 0);
  // The list's own scale: a missing component is 1.
  EXPECT_EQ(m->scaleFactor().x, 1);
  EXPECT_EQ(m->scaleFactor().y, 2);
  EXPECT_EQ(m->scaleFactor().z, 1);
  // Scale and extent are those of its MODEL0.
  EXPECT_EQ(m->scale().x, 4);
  EXPECT_EQ(m->scale().z, 4);
  EXPECT_DOUBLE_EQ(m->extent().radius, kTriangleRadius);
  m->applyScale({3, 1, 1});
  // HOUSE has no scale of its own, so the common x factor alone moves its vertex from 1 to 3.
  EXPECT_EQ(m->subModels()[0]->data().objects[0].vertices[1].x, 3);
  auto copy = std::unique_ptr<CRenderObject>(m->clone(nullptr));
  ASSERT_EQ(static_cast<CModel*>(copy.get())->subModels().size(), 3u);
}

TEST_F(SceneModelTest, ModelListWithoutMainModel) {
  writeList({"HOUSE"});
  auto m = loaded("M");
  EXPECT_EQ(m->scale().x, 0);
  EXPECT_EQ(m->scale().y, 0);
  // Its own extent: the last animated one, which nothing set here.
  EXPECT_EQ(m->extent().radius, 0);
}

// Hostile lists: counts beyond the entries and lists that name themselves
// end with a message.
TEST_F(SceneModelTest, HostileListsEndWithAMessage) {
  // Entry 0 is a plain model, entry 1 reads this same list again, and entry 2 does not exist
  // although the count goes far beyond it.
  writeList({"HOUSE"});
  set("MODELS", "num", "2000000000", path("list.kym"));
  set("LOOP", "model", "list.kym", path("list.kym"));
  set("MODELS", "1", "LOOP", path("list.kym"));
  auto m = model("M");
  EXPECT_FALSE(m->load(""));
  // The section that loops still stands as a sub-model; reading ends at the first entry that has
  // no key.
  ASSERT_EQ(m->subModels().size(), 2u);
  EXPECT_NE(log().find("names itself"), std::string::npos);
  EXPECT_NE(log().find("entry 2 missing"), std::string::npos);

  set("ANIM", "num", "1000000000");
  set("ANIM", "0", "tri.y3b");
  set("N", "animation", "ANIM");
  auto animated = loaded("N");
  // A missing entry key ends the animation, whereas a key naming an absent file still makes a
  // frame, shown as the box.
  EXPECT_EQ(animated->frameCount(), 1);
  EXPECT_NE(log().find("entry 1 missing"), std::string::npos);
}

TEST_F(SceneModelTest, CopiesAndPlacementCopies) {
  auto m = animated("4");
  m->advanceFrame();
  m->moveZ(5);
  std::unique_ptr<CRenderObject> copy(m->clone(nullptr));
  auto* model = static_cast<CModel*>(copy.get());
  EXPECT_EQ(model->frameCount(), 3);
  EXPECT_EQ(model->frame(2).data.objects[0].numVertices, 3);
  EXPECT_EQ(model->ticksPerFrame(), 4);
  EXPECT_EQ(model->tickCount(), 1);
  EXPECT_EQ(model->loadedFile(), "ANIM");
  EXPECT_EQ(model->currentPosition().z, 8);
  std::unique_ptr<CModel> placement(m->placementCopy(nullptr));
  // A placement copy has no frames but keeps the speed, position and scale factor.
  EXPECT_EQ(placement->frameCount(), 0);
  EXPECT_EQ(placement->ticksPerFrame(), 4);
  EXPECT_EQ(placement->currentPosition().z, 8);
  EXPECT_EQ(placement->scaleFactor().x, 2);
}

}  // namespace
}  // namespace vz
