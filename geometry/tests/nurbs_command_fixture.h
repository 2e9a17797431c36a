#pragma once
// A cleared drawing with the dialog layer up and an undo journal of its own,
// where the B-spline commands run on points typed in the drawing window,
// clicks on planes and dialog steps; with makers and readers of stored
// curves and surfaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/units.h"
#include "console/messages.h"
#include "console/point_input.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/model_entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/view_transforms.h"
#include "geometry/nurbs_entities.h"
#include "geometry/surface_pen.h"
#include "geometry/tests/drawing_fixture.h"
#include "geometry/tests/plane_clicks.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/status_panes.h"

namespace nurbstest {

using namespace yv::nurbs;
namespace fs = std::filesystem;

inline int strokes = 0;
inline void stroke(double, double, double) { ++strokes; }

class NurbsCommands : public yv::test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_TRUE(yv::test::startDialogToolkit());
    // The messages of the prompts, as the program has them.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Nurbs_Display = Nurbs_Display_Settings{};
    yv::noticesShown().clear();
    yv::test::clearDialogScript();
    strokes = 0;
    dir_ = fs::temp_directory_path() /
           ("yv_nurbs_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
  }
  void TearDown() override {
    if (clicking_) {
      EXPECT_TRUE(yv::test::Plane_Clicks::allClicksRead())
          << "the command ended before taking every click and point";
    }
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "a typed point was left";
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    yv::test::clearDialogScript();
    Close_Unit(yv::journal::kUnit);
    if (clicking_) clicks_.close();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
    fs::remove_all(dir_);
  }
  // The user clicks on the plane, or ends the picking with the right button.
  // The drawing window comes up with the first input given: until then a
  // point asked for is cancelled, as with no window to point in.
  void pickPlane(int plane) {
    startClicking();
    clicks_.clickOnPlane(plane);
  }
  void endPicks() {
    startClicking();
    clicks_.clickAt(0, 0, 2);
  }
  void startClicking() {
    if (clicking_) return;
    yv::resetLayerTable();  // every layer on, so that planes can be found
    clicks_.open();
    clicking_ = true;
  }
  // The user ends the point input with the right button.
  void endPoints() { endPicks(); }
  // The point typed: Space in the drawing window, then its coordinates.
  void at(double x, double y, double z) {
    startClicking();
    clicks_.typePoint(x, y, z);
  }
  // A stored point taken with the middle button over it in the plan view.
  void atPoint(int number) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(number, x, y, z);
    startClicking();
    clicks_.clickAt(x, y, 3);
  }
  // The pointer moved over world (x, y) of the plan view.
  void pointerAt(double x, double y) {
    startClicking();
    clicks_.moveTo(x, y);
  }
  // A stored kind-64 curve over new points at the positions (weight w).
  static int curve(const std::vector<std::vector<double>>& xyz, int order, double w = 1.0) {
    std::vector<int> numbers;
    for (const auto& p : xyz) numbers.push_back(point(p[0], p[1], p[2]));
    return curveOver(numbers, order, w);
  }
  // A stored kind-64 curve (open knots) over existing points, in an undo step.
  static int curveOver(const std::vector<int>& numbers, int order, double w = 1.0) {
    Journal_Step(0);
    const int n = static_cast<int>(numbers.size());
    int plane = 0, chain = 0;
    Begin_Mesh_Plane(plane, chain, kCurveKind);
    Nurbs_Control_Point* c = New_Nurbs_Controls(n);
    for (int i = 0; i < n; ++i) {
      Get_Point_Xyz(numbers[i], c[i].x, c[i].y, c[i].z);
      c[i].weight = w;
    }
    Nurbs_Curve* record = New_Nurbs_Curve(c, n, kOpenU, order);
    Ensure_Point_List(n);
    for (int i = 0; i < n; ++i) {
      Nurbs_Point_List.numbers[i] = numbers[i];
      Add_Plane_Ref_To_Point(numbers[i], plane);
    }
    Write_Nurbs_Curve(*record, chain);
    End_Mesh_Plane(0, plane, kCurveKind);
    Free_Nurbs_Curve(record);
    return plane;
  }
  static std::vector<double> xyzOf(int number) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(number, x, y, z);
    return {x, y, z};
  }
  struct Read_Curve {
    int n = 0, order = 0, flags = 0;
    std::vector<int> points;
    std::vector<double> weights;
  };
  static Read_Curve readCurve(int plane) {
    int head = plane + kPlaneChainBase;
    Nurbs_Curve* c = Read_Nurbs_Curve(head);
    Read_Curve r;
    if (!c) return r;
    r.n = c->n;
    r.order = c->order;
    r.flags = c->flags;
    r.points.assign(Nurbs_Point_List.numbers, Nurbs_Point_List.numbers + c->n);
    for (int i = 0; i < c->n; ++i) r.weights.push_back(c->controls[i].weight);
    Free_Nurbs_Curve(c);
    return r;
  }
  static Nurbs_Surface* readSurface(int plane) {
    int head = plane + kPlaneChainBase;
    return Read_Nurbs_Surface(head);
  }
  static int planes() { return Drawing_Counts.inUse(yv::kPlaneClass); }
  static int pointsInUse() { return Drawing_Counts.inUse(yv::kPointClass); }
  static std::vector<std::string> lastNotice() {
    return yv::noticesShown().empty() ? std::vector<std::string>{}
                                      : yv::noticesShown().back().lines;
  }
  yv::Scoped_Surface_Pen pen_{stroke, stroke};
  yv::test::Plane_Clicks clicks_;
  bool clicking_ = false;
  fs::path dir_;
};

}  // namespace nurbstest
