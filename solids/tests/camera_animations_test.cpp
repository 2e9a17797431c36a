// The walk-through and the fly-over put their settings back on every way
// out: the fit and model-output flags 0 and the eye height 1.0, whether the
// dialog is cancelled or the path pick is. A curve that is no polyline is
// refused with message 1260 and the pick asked again.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "display/camera_view.h"
#include "geometry/view_records.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "solids/animation_commands.h"
#include "solids/camera_path.h"

namespace {

using yv::test::clickStep;
using yv::test::Headless_Drawing;

class CameraAnimations : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    ASSERT_TRUE(drawing_.open());
  }
  void TearDown() override { drawing_.close(); }
  static void leftSettings() {
    View3D_State.fitAfterStep = 1;
    View3D_State.modelAfterStep = 1;
    Camera_Settings.eyeHeight = 7.0;
  }
  static bool putBack() {
    return View3D_State.fitAfterStep == 0 && View3D_State.modelAfterStep == 0 &&
           Camera_Settings.eyeHeight == 1.0;
  }
  static bool shown(int message) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  Headless_Drawing drawing_;
};

TEST_F(CameraAnimations, ACancelledDialogPutsTheSettingsBack) {
  for (void (*command)() : {Walk_Through, Fly_Over}) {
    leftSettings();
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    command();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_TRUE(putBack());
  }
}

// The path pick: a line-kind curve is refused, the right button then
// cancels the pick and the dialog comes again, and Escape ends it.
TEST_F(CameraAnimations, ACurveThatIsNoPathIsRefusedAndACancelledPickPutsTheSettingsBack) {
  using namespace yv::test;
  const int a = makePoint(20, 20), b = makePoint(80, 20);
  makeCurve({a, b}, 5);
  Load_Curve(1);
  Current.curve.rec.w[yv::curve::kKind] = 1;  // not a polyline
  Put_Curve_J(1, 4);
  leftSettings();
  clickInDialog(kDlgOkId);
  pressKeyInDialog(DialogKey::Escape);
  drawing_.clicks({clickStep(50, 20), clickStep(50, 50, Headless_Drawing::kRight)});
  Walk_Through();
  EXPECT_TRUE(shown(1260)) << "the curve was taken as a path";
  EXPECT_EQ(yv::test::Pick_Script::stepsLeft(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(putBack());
}

// A path of more points than views walks the first 999 of them.
TEST_F(CameraAnimations, APathOfMorePointsThanViewsIsWalkedOver999) {
  using namespace yv::test;
  struct Case {
    int points, views;
  } cases[] = {{3, 3}, {999, 999}, {1200, 999}};
  for (const Case& c : cases) {
    std::vector<int> points;
    for (int i = 0; i < c.points; ++i) points.push_back(makePoint(i * 0.1, 5.0 + (i % 2)));
    const int curve = makeCurve(points);
    const std::vector<yv::camera::Point3> views = yv::camera::pathViewPoints(curve);
    ASSERT_EQ(static_cast<int>(views.size()), c.views) << c.points << " points";
    EXPECT_DOUBLE_EQ(views.back().x, (c.views - 1) * 0.1) << "the first points, in order";
  }
}

}  // namespace
