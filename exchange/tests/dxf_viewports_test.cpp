// The viewports on the engine side: the up vector of a view, the reference
// symbol's frame (scale, point, refused scales), the drawing each viewport
// shows and the layer-set drawings that viewports share, viewports beyond
// the table's room, and the end report's lines of what was left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/directories.h"
#include "base/text_window.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_names.h"
#include "exchange/tests/exchange_fixture.h"
#include "geometry/local_axes.h"

namespace yv::test {
namespace {

namespace vp = yv::viewports;

class DxfViewports : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    keptState_ = Dxf_Import_State;
    keptNames_ = Dxf_Import_Names;
    Dxf_Viewport_Table = {};
    Dxf_Import_Names.storeName = "PLAN.DTA";
  }
  void TearDown() override {
    Dxf_Viewport_Table = {};
    Dxf_Import_State = keptState_;
    Dxf_Import_Names = keptNames_;
    ExchangeTest::TearDown();
  }
  // A viewport of height 100 at (50, 40) showing (5, 5) at view height 20.
  static int add(int frozenList = -1, int frozenCount = 0) {
    Dxf_Viewport_Entry e;
    e.centre[0] = 50;
    e.centre[1] = 40;
    e.width = 80;
    e.height = 100;
    e.viewCentre[0] = e.viewCentre[1] = 5;
    e.viewHeight = 20;
    e.number = 2 + static_cast<int>(Dxf_Viewport_Table.entries.size());
    e.on = 1;
    e.frozenList = frozenList;
    e.frozenCount = frozenCount;
    Dxf_Viewport_Table.entries.push_back(e);
    return static_cast<int>(Dxf_Viewport_Table.entries.size());
  }
  Dxf_Import_State_Record keptState_;
  Dxf_Import_Names_Record keptNames_;
};

TEST_F(DxfViewports, TheUpVectorFollowsTheViewDirection) {
  struct Case {
    double d[3];
    double up[3];
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}},         // plan
      {{0, 0, -1}, {0, 1, 0}},        // from below
      {{1, 0, 0}, {0, 0, 1}},         // along x
      {{0.5, 0.5, 0.7}, {0, 0, 1}},   // tilted
      {{0, 0.995, 0.995}, {0, 0, 1}}  // y near the axis too
  };
  for (const Case& c : cases) {
    double up[3];
    vp::upVector(c.d, up);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(up[k], c.up[k]) << c.d[0] << " " << c.d[1] << " " << c.d[2];
  }
}

TEST_F(DxfViewports, TheFramePlacesTheViewCentreOnTheViewportCentre) {
  const int i = add();
  double point[3], scale[3], angles[3];
  int failed = 1;
  Dxf_Viewport_Frame(i, point, scale, angles, failed);
  ASSERT_EQ(failed, 0);
  for (double s : scale) EXPECT_DOUBLE_EQ(s, 5.0) << "height 100 shows 20 of the model";
  // The view centre (5, 5), scaled, lands on the centre (50, 40).
  EXPECT_DOUBLE_EQ(point[0] + 5.0 * 5, 50);
  EXPECT_DOUBLE_EQ(point[1] + 5.0 * 5, 40);
  EXPECT_NEAR(angles[0], 0, 1e-9);
}

TEST_F(DxfViewports, AScaleOutOfRangeGivesNoFrame) {
  struct Case {
    double viewHeight, height;
    int failed;
  };
  const Case cases[] = {{20, 100, 0}, {1e-7, 1, 1}, {1e21, 1, 1}, {1e-6, 1, 0}, {5, 0, 1}};
  for (const Case& c : cases) {
    Dxf_Viewport_Table = {};
    const int i = add();
    vp::entry(i)->viewHeight = c.viewHeight;
    vp::entry(i)->height = c.height;
    double point[3], scale[3], angles[3];
    int failed = -1;
    Dxf_Viewport_Frame(i, point, scale, angles, failed);
    EXPECT_EQ(failed, c.failed) << c.viewHeight << " / " << c.height;
  }
}

// The symbol's angles turn the model as the viewport's view shows it: the
// model's axes land where the view puts them on the layout.
TEST_F(DxfViewports, TheViewDirectionTurnsTheModel) {
  struct Case {
    double direction[3];
    double yLands[3], zLands[3];
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}},    // plan: no turn
      {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}},    // from +x: y to the right, z up
      {{0, -1, 0}, {0, 0, -1}, {0, 1, 0}},  // from the front: z up
  };
  for (const Case& c : cases) {
    Dxf_Viewport_Table = {};
    const int i = add();
    for (int k = 0; k < 3; ++k) vp::entry(i)->direction[k] = c.direction[k];
    double point[3], scale[3], angles[3];
    int failed = 1;
    Dxf_Viewport_Frame(i, point, scale, angles, failed);
    ASSERT_EQ(failed, 0);
    Set_Local_Axes(0, 0, 0, angles[0], angles[1], angles[2], nullptr, yv::kAxesFromAngles);
    double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    Local_To_World(y[0], y[1], y[2]);
    Local_To_World(z[0], z[1], z[2]);
    Save_Local_Axes(2);
    yv::resetLocalAxes();
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(y[k], c.yLands[k], 1e-9) << c.direction[0] << c.direction[1] << c.direction[2];
      EXPECT_NEAR(z[k], c.zLands[k], 1e-9) << c.direction[0] << c.direction[1] << c.direction[2];
    }
  }
}

TEST_F(DxfViewports, TheTwistTurnsTheSymbol) {
  const int i = add();
  vp::entry(i)->twist = std::acos(-1.0) / 2;
  double point[3], scale[3], angles[3];
  int failed = 1;
  Dxf_Viewport_Frame(i, point, scale, angles, failed);
  ASSERT_EQ(failed, 0);
  EXPECT_NEAR(angles[0], 90, 1e-9);
}

TEST_F(DxfViewports, EachViewportShowsModelOrItsLayerSetDrawing) {
  const int plain = add();
  const int ab = add(1, 2);
  const int ba = add(1, 2);  // the same set of the reader
  const int c = add(2, 1);
  std::string name;
  const std::string prefix = yv::workDir() + "PLAN|";
  struct Case {
    int i;
    int oneDrawing;
    std::string drawing;
  };
  const Case cases[] = {{plain, 0, "MODEL"}, {ab, 0, "1"},     {ba, 0, "1"},
                        {c, 0, "2"},         {ab, 1, "MODEL"}, {c, 1, "MODEL"}};
  for (const Case& k : cases) {
    Dxf_Import_State.oneSubdrawing = k.oneDrawing;
    Dxf_Viewport_Name(k.i, name);
    EXPECT_EQ(name, prefix + k.drawing) << k.i << " " << k.oneDrawing;
  }
  EXPECT_EQ(Dxf_Import_State.layerSets, 2) << "two distinct sets of frozen layers";
}

TEST_F(DxfViewports, ViewportsBeyondTheTableAreCountedAndReported) {
  Dxf_Viewport_Table.entries.resize(vp::kMaxViewports);
  for (int k = 0; k < 3; ++k) {
    int status = 9;
    Dxf_Viewport(status);
    EXPECT_EQ(status, 0);
  }
  EXPECT_EQ(Dxf_Viewport_Table.entries.size(), static_cast<std::size_t>(vp::kMaxViewports));
  EXPECT_EQ(Dxf_Viewport_Table.leftOut, 3);
  Dxf_Import_State.paperSpaceFound = 0;
  Dxf_Import_State.xrefCount = 0;
  Dxf_Report_End();
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  EXPECT_NE(said.find("Viewports left out (more than 256): 3/"), std::string::npos) << said;
}

TEST_F(DxfViewports, ReferencesBeyondTheListAreCountedInTheReport) {
  Dxf_Import_State.paperSpaceFound = 0;
  Dxf_Import_State.xrefCount = 50;
  Dxf_Import_State.xrefNames.assign(50, "R");
  Dxf_Import_State.xrefUnlisted = 7;
  Dxf_Report_End();
  std::string said;
  for (const std::string& line : yv::textWindowLines()) said += line + "/";
  EXPECT_NE(said.find("/R/More external references translated: 7/"), std::string::npos) << said;
}

}  // namespace
}  // namespace yv::test
