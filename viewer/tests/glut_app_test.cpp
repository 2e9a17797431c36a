// The application's start sequence on the off-screen stand-in: the window
// from the current mode, the callbacks and the first timer, a failing
// resource load that leaves the window open, and a frame's calling order.
#include "viewer/glut_app.h"

#include <gtest/gtest.h>

#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz {
namespace {

// A scene object whose resources cannot be loaded.
class FailingObject : public CRenderObject {
 public:
  using CRenderObject::CRenderObject;
  bool load(const std::string&) override { return true; }
  CRenderObject* clone(CDataModelBase* owner) const override {
    return new FailingObject(name_, owner);
  }
  bool loadResources() override { return false; }
};

class GlutAppTest : public test::ViewerConfigTest {
 protected:
  void SetUp() override {
    test::ViewerConfigTest::SetUp();
    set("SYSTEM", "window_width", "48");
    set("SYSTEM", "window_height", "36");
    set("SYSTEM", "window_title", "Start");
    set("SYSTEM", "background_color", "1, 0, 0");
    glutSeam() = &seam_;
  }
  test::COffscreenGlut seam_;
};

TEST_F(GlutAppTest, AFailingResourceLoadLeavesTheWindowOpen) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  model.models().push_back(new FailingObject("BAD", &model));
  CViewerEventHandler handler(model, "", "");
  CViewerDisplay display(model);
  CViewerApp app(&model, &display, &handler);
  glutApplication() = &app;
  seam_.ticks(2).key('+');
  EXPECT_TRUE(app.run());
  EXPECT_NE(log().find("<Error>: 'BAD' Object load resource fail!<Error>: Load resources fail "
                       "before glutMainLoop()!"),
            std::string::npos)
      << log();
  EXPECT_EQ(seam_.title(), "Start");
  EXPECT_EQ(model.window(), 4242);
  EXPECT_EQ(app.windowWidth(), 48);
  // Drawn at the start and after each step, until the window closed.
  ASSERT_EQ(seam_.frames().size(), 3u);
  EXPECT_EQ(seam_.frames()[2].pixel(0, 0), 0xff0000u);  // the background around the model
  EXPECT_EQ(handler.exitCode(), 0);                     // the close box ended it
}

TEST_F(GlutAppTest, TimerTicksReachTheModeAndComeAgain) {
  CDataModel model;
  ASSERT_TRUE(build(model));
  test::RecordingMode mode("MODEL_VIEW_MODE", &model);
  *model.currentViewMode() = &mode;
  mode.init();
  CViewerEventHandler handler(model, "", "");
  CViewerDisplay display(model);
  CViewerApp app(&model, &display, &handler);
  glutApplication() = &app;
  seam_.ticks(3).closeBox();
  app.run();
  std::size_t ticks = 0;
  for (const test::Event& e : mode.events) ticks += e.code == event::kTimer ? 1 : 0;
  EXPECT_EQ(ticks, 3u);
  *model.currentViewMode() = nullptr;
}

// The viewer's application with its dispatched events kept.
class DispatchRecordingApp : public CViewerApp {
 public:
  using CViewerApp::CViewerApp;
  void dispatchEvent(int code, double x, double y, int key, int modifiers, const int*) override {
    events.push_back({code, x, y, key, modifiers});
  }
  std::vector<test::Event> events;
};

// The start mode's menu marks: the model view's for every mode but the walk
// and photo modes.
TEST_F(GlutAppTest, StartModeMenuMarks) {
  struct Case {
    const char* initial;
    const char* mode;
    int item;
  };
  const Case cases[] = {{"MODEL_VIEW_MODE", "MODEL_VIEW_MODE", 2001},
                        {"WALK_VIEW_MODE", "WALK_VIEW_MODE", 2002},
                        {"PHOTO_VIEW_MODE", "PHOTO_VIEW_MODE", 2004},
                        {"SHADOW_EDIT_VIEW_MODE", "SHADOW_EDIT_VIEW_MODE", 2001},
                        {"ZOOM_VIEW_MODE", "MODEL_VIEW_MODE", 2001},
                        {"", "MODEL_VIEW_MODE", 2001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    set("SYSTEM", "initial_view_mode", c.initial);
    CDataModel model;
    ASSERT_TRUE(build(model));
    CViewerEventHandler handler(model, "", "");
    CViewerDisplay display(model);
    DispatchRecordingApp app(&model, &display, &handler);
    app.initialise();
    EXPECT_EQ(app.events, (std::vector<test::Event>{{5000, 0, 0, c.item, 0}}));
    EXPECT_EQ((*model.currentViewMode())->name(), c.mode);
  }
}

}  // namespace
}  // namespace vz
