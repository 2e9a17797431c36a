// The capture buffer: recording on and off, the 0.1 filter, depth changes
// in 3D only, a full buffer, the collection lists and the drag image.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/drag_transform.h"
#include "console/output_areas.h"
#include "display/capture_buffer.h"
#include "display/group_pick_state.h"
#include "geometry/view_records.h"
#include "graphics/pen_moves.h"
#include "graphics/tests/kernel_fixture.h"

namespace {

using yv::test::Device_Call;
using yv::test::deviceCalls;
namespace cap = yv::capture;

class Capture : public yv::test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    Compute_View_Window();  // world window 0..200 x 0..100
    Set_Capture_Mode(1, 0.0, 0.0, 0.0);
    deviceCalls().clear();
  }
  void TearDown() override {
    Set_Capture_Mode(0, 0.0, 0.0, 0.0);
    KernelTest::TearDown();
  }
  static std::vector<float> reals() {
    return {Capture_Reals.value, Capture_Reals.value + Capture_Buffer.count};
  }
  // The captured items as drawn from a list of {code, x, y} points.
  static void capture(const std::vector<std::array<double, 3>>& points) {
    for (const auto& p : points) Capture_Point(static_cast<int>(p[0]), p[1], p[2], 0.0);
  }
};

TEST_F(Capture, MovesAndDrawsGoToTheBufferInsteadOfTheDevice) {
  EXPECT_EQ(Capture_Buffer.count, 0);
  EXPECT_EQ(Capture_Buffer.dragImageArea, cap::kRebuild);
  Move_To_XYZ(1, 2, 3);
  Draw_To(4, 5, 6);
  EXPECT_EQ(reals(), (std::vector<float>{1, 1, 2, 3, 2, 4, 5, 6}));
  EXPECT_TRUE(deviceCalls().empty());
}

TEST_F(Capture, EndingTheCaptureKeepsItsPictureAndDrawsAgain) {
  Move_To_XYZ(1, 2, 3);
  End_Capture();
  EXPECT_EQ(Pen_Moves_State.captureFlag, 0);
  EXPECT_EQ(Capture_Buffer.last[0], cap::kMarkerValue);
  Draw_To(40, 50, 0);
  EXPECT_EQ(Capture_Buffer.count, cap::kItemReals);
  EXPECT_FALSE(deviceCalls().empty());
  // The next capture starts afresh, also while the last picture is kept.
  Set_Capture_Mode(1, 0.0, 0.0, 0.0);
  EXPECT_EQ(Capture_Buffer.count, 0);
  EXPECT_EQ(Pen_Moves_State.captureFlag, 1);
  Move_To_XYZ(7, 8, 9);
  EXPECT_EQ(reals(), (std::vector<float>{1, 7, 8, 9}));
}

TEST_F(Capture, SwitchedOffNothingIsCaptured) {
  Set_Capture_Mode(0, 0.0, 0.0, 0.0);
  EXPECT_EQ(Capture_Buffer.count, cap::kNone);
  Move_To_XYZ(1, 2, 3);
  EXPECT_EQ(Capture_Buffer.count, cap::kNone);
  EXPECT_EQ(calls('m').size(), 1u);
}

TEST_F(Capture, PointsCloserThanATenthAreDropped) {
  capture({{1, 0.0, 0.0}, {2, 0.05, 0.0}, {2, 0.2, 0.0}, {2, 0.25, 0.09}});
  EXPECT_EQ(reals(), (std::vector<float>{1, 0, 0, 0, 2, 0.2f, 0, 0}));
}

TEST_F(Capture, ADepthChangeAloneCountsOnlyInA3DView) {
  struct Case {
    int viewMode;
    std::vector<float> want;
  };
  const Case cases[] = {{0, {1, 5, 5, 0}}, {1, {1, 5, 5, 0, 2, 5, 5, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewMode);
    Set_Capture_Mode(1, 0.0, 0.0, 0.0);
    View3D_State.currentMode = c.viewMode;
    Capture_Point(cap::kMove, 5.0, 5.0, 0.0);
    Capture_Point(cap::kDraw, 5.0, 5.0, 1.0);
    EXPECT_EQ(reals(), c.want);
    EXPECT_EQ(Capture_Buffer.last[2], 1.0);  // the last point moves in both
  }
  View3D_State.currentMode = 0;
}

TEST_F(Capture, AFullBufferStoresWholeItemsOnly) {
  constexpr int kWholeItems = cap::kLimit / cap::kItemReals;
  Capture_Buffer.count = (kWholeItems - 1) * cap::kItemReals;
  Capture_Point(cap::kDraw, 1.0, 1.0, 0.0);  // the last item that fits whole
  EXPECT_EQ(Capture_Buffer.count, kWholeItems * cap::kItemReals);
  Capture_Point(cap::kDraw, 5.0, 5.0, 0.0);  // two of its reals would fit: none is kept
  EXPECT_EQ(Capture_Buffer.count, kWholeItems * cap::kItemReals);
  const float* last = Capture_Reals.value + Capture_Buffer.count - cap::kItemReals;
  EXPECT_EQ((std::vector<float>(last, last + 4)), (std::vector<float>{2, 1, 1, 0}));
  // Single reals still fill the buffer to its end and no further.
  for (int i = 0; i < 5; ++i) Capture_Put_Real(9.0);
  EXPECT_EQ(Capture_Buffer.count, cap::kLimit);
}

TEST_F(Capture, ShiftedItemsMoveByTheOffsets) {
  capture({{1, 1.0, 2.0}, {2, 3.0, 4.0}});
  Shift_Captured(10.0, 20.0, 30.0);
  EXPECT_EQ(reals(), (std::vector<float>{1, 11, 22, 30, 2, 13, 24, 30}));
}

TEST_F(Capture, GroupMovesCollectEachSegmentAsAPair) {
  Group_Pick_State.moveMode = 3;
  Group_Pick_State.currentList = 1;
  capture({{1, 0.0, 0.0}, {2, 10.0, 0.0}, {2, 10.0, 5.0}});
  const Group_Pick_List& list = Group_Pick_State.list[1];
  ASSERT_EQ(list.count, 4);
  EXPECT_EQ((std::vector<double>(list.x, list.x + 4)), (std::vector<double>{0, 10, 10, 10}));
  EXPECT_EQ((std::vector<double>(list.y, list.y + 4)), (std::vector<double>{0, 0, 0, 5}));
  EXPECT_EQ((std::vector<double>(Group_Pick_State.box, Group_Pick_State.box + 4)),
            (std::vector<double>{10, 0, 5, 0}));
}

TEST_F(Capture, AFullCollectionListDropsFurtherPoints) {
  Group_Pick_State.moveMode = 4;
  Group_Pick_State.currentList = 2;
  Group_Pick_State.list[2].count = yv::group_pick::kListPoints - 1;
  capture({{1, 0.0, 0.0}, {2, 10.0, 0.0}});
  EXPECT_EQ(Group_Pick_State.list[2].count, yv::group_pick::kListPoints);
  EXPECT_EQ(Group_Pick_State.box[0], -yv::group_pick::kEmptyBox);  // only list 1 widens it
}

// The drag image drawn at device (50, 50) with the reference point at the
// origin: one pixel per unit, so captured points land 50 pixels up and right.
class DragImage : public Capture {
 protected:
  static std::vector<Device_Call> drawn(int x = 50, int y = 50) {
    deviceCalls().clear();
    Draw_Drag_Image(x, y);
    return deviceCalls();
  }
  static std::vector<Device_Call> framed(std::vector<Device_Call> lines) {
    lines.insert(lines.begin(), {'c', cap::kDragColour, 0, 0, 0});
    lines.push_back({'c', 0, 0, 0, 0});
    return lines;
  }
};

TEST_F(DragImage, TheCapturedPictureIsDrawnAtTheCursor) {
  capture({{1, 0.0, 0.0}, {2, 10.0, 0.0}, {2, 10.0, 10.0}});
  EXPECT_EQ(drawn(), framed({{'m', 50, 50, 0, 0}, {'d', 60, 50, 0, 0}, {'d', 60, 60, 0, 0}}));
  EXPECT_EQ(Capture_Buffer.deviceWords, 9);
}

TEST_F(DragImage, NothingWithoutACapture) {
  Set_Capture_Mode(0, 0.0, 0.0, 0.0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(DragImage, ItIsRebuiltOnlyAfterARegenerationOrATransformChange) {
  capture({{1, 0.0, 0.0}, {2, 10.0, 0.0}});
  drawn();
  Shift_Captured(5.0, 0.0, 0.0);
  const auto old = framed({{'m', 50, 50, 0, 0}, {'d', 60, 50, 0, 0}});
  EXPECT_EQ(drawn(), old);                       // the device list is replayed as it was built
  Capture_Buffer.dragImageArea = cap::kRebuild;  // what every regeneration does
  EXPECT_EQ(drawn(), framed({{'m', 55, 50, 0, 0}, {'d', 65, 50, 0, 0}}));
}

TEST_F(DragImage, TheDragTransformTurnsAndScales) {
  struct Case {
    const char* what;
    Drag_Transform_Record transform;
    std::vector<Device_Call> lines;
  };
  const Case cases[] = {
      {"none", {0.0, 0.0, 0.0, 1.0}, {{'m', 50, 50, 0, 0}, {'d', 60, 50, 0, 0}}},
      {"quarter turn", {90.0, 0.0, 0.0, 1.0}, {{'m', 50, 50, 0, 0}, {'d', 50, 60, 0, 0}}},
      {"doubled", {0.0, 0.0, 0.0, 2.0}, {{'m', 50, 50, 0, 0}, {'d', 70, 50, 0, 0}}},
  };
  capture({{1, 0.0, 0.0}, {2, 10.0, 0.0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag_Transform = c.transform;
    EXPECT_EQ(drawn(), framed(c.lines));
  }
}

TEST_F(DragImage, RepeatedSegmentsAndRunsOfMovesAreLeftOut) {
  capture({{1, 0.0, 0.0},
           {1, 20.0, 20.0},  // a run of moves keeps its last
           {2, 30.0, 20.0},
           {2, 30.3, 20.0},    // the same pixel
           {2, 20.0, 20.0}});  // back along a drawn segment: a move
  EXPECT_EQ(drawn(), framed({{'m', 70, 70, 0, 0}, {'d', 80, 70, 0, 0}, {'m', 70, 70, 0, 0}}));
}

}  // namespace
