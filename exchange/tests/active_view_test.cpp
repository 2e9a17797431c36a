// The *ACTIVE viewport of a drawing ezdxf wrote
// (data/write_active_view_fixture.py): its twist, window, centre made
// absolute by the target, height, aspect ratio and direction; nothing read
// in model-space-only mode; a drawing without one keeps no found view.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "exchange/block_definitions.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/xref_list.h"
#include "exchange/tests/reader_fixture.h"

namespace {

using yv::test::fixture;

// Clears the view record, the header step and the reference-pass mark before and after each test,
// since all three are globals that carry over from one test to the next. The model-space-only
// setting is saved and put back instead.
class ActiveView : public yv::test::ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    Rdwg_Active_View = {};
    saved_ = Dxf_Import_Settings.modelSpaceOnly;
    Dxf_Header_Step = {};
    Dxf_Import_State.xrefTranslating = 0;
  }
  void TearDown() override {
    Dxf_Import_Settings.modelSpaceOnly = saved_;
    Rdwg_Active_View = {};
    Dxf_Header_Step = {};
    Dxf_Import_State.xrefTranslating = 0;
    ReaderTest::TearDown();
  }
  int saved_ = 0;
};

TEST_F(ActiveView, TheActiveViewportGivesTheSavedView) {
  open(fixture("active_view_ac1015.dxf"));
  // Starting from -1 makes sure that the 0 expected below was written by the reader.
  int status = -1;
  rdwg_read_active_view(status);
  EXPECT_EQ(status, 0);
  const Rdwg_Active_View_Record& a = Rdwg_Active_View;
  EXPECT_EQ(a.found, 1);
  EXPECT_EQ(a.modelView, 1);
  EXPECT_DOUBLE_EQ(a.twist, 15.0);
  // The target lies at 100, 200, so 103, 204 stands for an offset of 3, 4 in the file.
  EXPECT_DOUBLE_EQ(a.centre[0], 103.0);  // relative to the target in the file
  EXPECT_DOUBLE_EQ(a.centre[1], 204.0);
  EXPECT_DOUBLE_EQ(a.height, 40.0);
  EXPECT_DOUBLE_EQ(a.aspect, 1.5);
  const double direction[3] = {1.0, 0.0, 1.0}, target[3] = {100.0, 200.0, 5.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(a.direction[i], direction[i]) << i;
    EXPECT_DOUBLE_EQ(a.target[i], target[i]) << i;
  }
  EXPECT_DOUBLE_EQ(a.upperRight[0], 1.0);
  EXPECT_DOUBLE_EQ(a.lowerLeft[1], 0.0);
}

// Passing over the view is no error: the status is 0 as well, and found tells the two outcomes
// apart.
TEST_F(ActiveView, ModelSpaceOnlyReadsNoView) {
  Dxf_Import_Settings.modelSpaceOnly = 1;
  open(fixture("active_view_ac1015.dxf"));
  int status = -1;
  rdwg_read_active_view(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Rdwg_Active_View.found, 0);
  EXPECT_DOUBLE_EQ(Rdwg_Active_View.height, 0.0);
}

TEST_F(ActiveView, ADrawingWithoutViewportsFindsNone) {
  open(yv::test::drawing(yv::test::groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "2"}})));
  // A found view with twist 9 is planted first, because after SetUp alone the zeros expected below
  // would hold even if the reader cleared nothing.
  Rdwg_Active_View.found = 1;
  Rdwg_Active_View.twist = 9;
  int status = -1;
  rdwg_read_active_view(status);
  EXPECT_EQ(Rdwg_Active_View.found, 0);
  EXPECT_DOUBLE_EQ(Rdwg_Active_View.twist, 0.0);
}

TEST_F(ActiveView, TheViewIsKeptForTheEndOfTheImport) {
  open(fixture("active_view_ac1015.dxf"));
  int status = 0;
  rdwg_read_active_view(status);
  double values[12]{};
  int found = 0;
  rdwg_view_values(values, found);
  EXPECT_EQ(found, 1);
  // The order starts with centre x and y, height, aspect ratio, direction, target and twist, so
  // index 7 is the target's x.
  const double want[12] = {103, 204, 40, 1.5, 1, 0, 1, 100, 200, 5, 15, 1};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(values[i], want[i]) << i;

  // Works from the record that rdwg_read_active_view filled, so it has to come after that call.
  Dxf_Active_View();
  EXPECT_EQ(Dxf_Header_Step.activeViewFlags, 2 | 1);  // found, a 3D view
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.viewTwist, 15);
  EXPECT_DOUBLE_EQ(Dxf_Header_Step.activeView[7], 100);
}

// Sets the record by hand, so no drawing is needed. A found view gives 2, and a direction off the
// z axis adds 1, as in the test above.
TEST_F(ActiveView, APlanViewOrNoViewOrAReferencePassKeepsNoneOr2D) {
  struct Case {
    int found;
    double direction[3];
    int xrefPass, flags;
  };
  const Case cases[] = {{1, {0, 0, 1}, 0, 2},   // a plan view
                        {0, {1, 0, 0}, 0, 0},   // no view
                        {1, {1, 0, 0}, 1, 7}};  // a reference's pass: left as it was
  for (const Case& c : cases) {
    Dxf_Header_Step = {};
    // No case outside a reference pass expects 7, so the second case proves that the flags are
    // reset to 0 and the third that they are not touched.
    Dxf_Header_Step.activeViewFlags = 7;
    Dxf_Import_State.xrefTranslating = c.xrefPass;
    Rdwg_Active_View = {};
    Rdwg_Active_View.found = c.found;
    for (int i = 0; i < 3; ++i) Rdwg_Active_View.direction[i] = c.direction[i];
    Dxf_Active_View();
    EXPECT_EQ(Dxf_Header_Step.activeViewFlags, c.flags) << c.found << " " << c.xrefPass;
  }
}

}  // namespace
