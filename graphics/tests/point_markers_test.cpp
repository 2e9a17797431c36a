// Point markers: the three shapes, the XOR extension of the diagonals, the
// duplicate list, the viewport edge, and the inverted squares of
// Mark_Point_All_Views that a second call removes.
#include <string>

#include "graphics/point_markers.h"
#include "graphics/tests/pointing_scene.h"

namespace devicetest {
namespace {

class Markers : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    plainPointingView(kWidth, kHeight);
    set_pen_rgb(1, 999999);
  }
  // A device row of the marker around (50, 50) as '#' and '.'.
  static std::string markerRow(int dy) {
    std::string s;
    for (int dx = -4; dx <= 4; ++dx) s += atDevice(50 + dx, 50 + dy) != kBlack ? '#' : '.';
    return s;
  }
};

TEST_F(Markers, TheThreeKindsAndTheXorExtension) {
  const struct {
    int mode, kind;
    const char* top;     // device row +3
    const char* middle;  // device row 0
    const char* below;   // device row -3
  } cases[] = {{0, 0, ".#.....#.", "....#....", ".#.....#."},
               {0, 2, ".#######.", ".#.....#.", ".#######."},
               {0, 1, ".#######.", ".#..#..#.", ".#######."},
               // XOR: the diagonals reach their far corners, and cross out
               // the centre they share.
               {2, 0, ".#.....#.", ".........", ".#.....#."}};
  for (const auto& c : cases) {
    clear_viewport(1);
    Draw_Point_Marker(50, 50, c.mode, c.kind);
    EXPECT_EQ(markerRow(3), c.top) << c.mode << " " << c.kind;
    EXPECT_EQ(markerRow(0), c.middle) << c.mode << " " << c.kind;
    EXPECT_EQ(markerRow(-3), c.below) << c.mode << " " << c.kind;
  }
}

TEST_F(Markers, TheDuplicateListDrawsAPositionOnceWhileItIsOn) {
  const struct {
    int count;
    bool secondDrawn;
  } cases[] = {{-1, true}, {0, false}, {yv::markers::kListSize, true}};
  for (const auto& c : cases) {
    clear_viewport(1);
    Marker_List.count = c.count;
    Draw_Point_Marker(50, 50, 2, 0);
    Draw_Point_Marker(50, 50, 2, 0);  // XOR: drawn twice it vanishes
    EXPECT_EQ(atDevice(47, 47) == kBlack, c.secondDrawn) << c.count;
  }
  EXPECT_EQ(Marker_List.count, yv::markers::kListSize) << "a full list does not grow";
  Marker_List.count = 0;
  Draw_Point_Marker(10, 20, 0, 0);
  Draw_Point_Marker(11, 20, 0, 0);
  EXPECT_EQ(Marker_List.count, 2);
  Marker_List.count = 0;  // a new pass forgets the positions
  Draw_Point_Marker(10, 20, 0, 0);
  EXPECT_EQ(Marker_List.count, 1);
}

TEST_F(Markers, APointOnTheViewportEdgeIsMarkedAndOnePixelBeyondIsNot) {
  // World x 190 lies at device 200, the right edge.
  const struct {
    double x, y;
    bool marked;
  } cases[] = {{190, 50, true},  {191, 50, false}, {50, 110, true},
               {50, 111, false}, {-10, 50, true},  {-11, 50, false}};
  for (const auto& c : cases) {
    Marker_List.count = 0;
    Mark_Point(c.x, c.y, 0.0, 0, 0);
    EXPECT_EQ(Marker_List.count, c.marked ? 1 : 0) << c.x << "," << c.y;
  }
  Marker_List.count = -1;
}

TEST_F(Markers, InvertedSquaresHaveTheirSizesStayOffTheEdgeAndUndoThemselves) {
  const struct {
    int half;
    double x;
    int lit;
  } cases[] = {{0, 40, 16}, {1, 40, 16}, {2, 40, 25}, {10, 40, 225}, {10, 200, 0}};
  for (const auto& c : cases) {
    clear_viewport(1);
    Mark_Point_All_Views(c.half, c.x, 40.0);
    EXPECT_EQ(pixelsWhere(isLit), c.lit) << c.half << " at " << c.x;
    Mark_Point_All_Views(c.half, c.x, 40.0);
    EXPECT_EQ(pixelsWhere(isLit), 0) << "the second call restores the window";
  }
}

}  // namespace
}  // namespace devicetest
