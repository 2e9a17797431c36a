// The ELLIPSE reader: the ratio cut to 4 decimals, the centre, start, end
// and major-axis end points handed out (of drawings ezdxf wrote and of
// extruded ellipses), and the base point.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "exchange/curve_accessors.h"
#include "exchange/curve_readers.h"
#include "exchange/spline_readers.h"
#include "exchange/tests/spline_reader_fixture.h"

namespace yv::test {
namespace {

constexpr double kTolerance = 1e-9;
using Point = std::array<double, 3>;

class EllipseReader : public SplineReaderTest {
 protected:
  struct Handed_Out {
    Point centre, start, end, major;
    double rotation[3];
    double ratio = 0;
    int pending = -1;
  };
  static Handed_Out handOut() {
    Handed_Out out;
    double e[12];
    int layer, pen, style, width;
    out.pending = rdwg_get_ellipse(e, out.rotation, out.ratio, layer, pen, style, width);
    Point* parts[4] = {&out.centre, &out.start, &out.end, &out.major};
    for (int p = 0; p < 4; ++p)
      for (int i = 0; i < 3; ++i) (*parts[p])[i] = e[3 * p + i];
    return out;
  }
};

void expectPoint(const Point& got, const Point& want, const std::string& label) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], kTolerance) << label << ", axis " << i;
}

TEST_F(EllipseReader, EllipsesOfTheFixture) {
  struct Case {
    const char* layer;
    double ratio;
    Point centre, start, end, major;
  };
  const Case cases[] = {
      // Ratio 0.123456 is cut, not rounded, to 0.1234; a whole ellipse
      // starts and ends on its major axis.
      {"ELLIPSE_RATIO", 0.1234, {10, 20, 0}, {14, 20, 0}, {14, 20, 0}, {14, 20, 0}},
      // Axis along y, 6 long, ratio 0.5: a quarter from the axis end to
      // the minor axis end on the left.
      {"ELLIPSE_QUARTER", 0.5, {0, 0, 0}, {0, 6, 0}, {-3, 0, 0}, {0, 6, 0}},
  };
  open(fixtureText("splines_ac1015.dxf"));
  for (const Case& c : cases) {
    bool found = false;
    for (int i = 0; i < 40 && !found; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      found = code == ITYPE_ELLIPSE && Rdwg_Resolved.layerName == c.layer;
    }
    ASSERT_TRUE(found) << c.layer;
    const Handed_Out out = handOut();
    EXPECT_DOUBLE_EQ(out.ratio, c.ratio) << c.layer;
    expectPoint(out.centre, c.centre, std::string(c.layer) + " centre");
    expectPoint(out.start, c.start, std::string(c.layer) + " start");
    expectPoint(out.end, c.end, std::string(c.layer) + " end");
    expectPoint(out.major, c.major, std::string(c.layer) + " major-axis end");
    EXPECT_EQ(out.pending, 0);
  }
}

// A real written in full, so that the drawing holds the value itself.
std::string real(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return text.str();
}

std::string ellipse(const std::string& extrusion, double ratio, double start, double end) {
  return groups({{0, "ELLIPSE"},
                 {8, "0"},
                 {10, "1"},
                 {20, "2"},
                 {30, "0"},
                 {11, "2"},
                 {21, "0"},
                 {31, "0"},
                 {40, real(ratio)},
                 {41, real(start)},
                 {42, real(end)}}) +
         extrusion;
}

TEST_F(EllipseReader, RatiosExtrusionsAndTheBasePoint) {
  const double quarter = std::numbers::pi / 2;
  struct Case {
    const char* label;
    std::string text;
    Point base;
    double ratio;
    Point centre, start, end, major;
    bool rotated;
  };
  const Case cases[] = {
      {"ratio 0.99999 stays below 1",
       ellipse("", 0.99999, 0, quarter),
       {},
       0.9999,
       {1, 2, 0},
       {3, 2, 0},
       {1, 2 + 2 * 0.9999, 0},
       {3, 2, 0},
       false},
      {"ratio 1",
       ellipse("", 1.0, 0, quarter),
       {},
       1.0,
       {1, 2, 0},
       {3, 2, 0},
       {1, 4, 0},
       {3, 2, 0},
       false},
      {"base point taken off",
       ellipse("", 0.5, 0, quarter),
       {1, 1, -1},
       0.5,
       {0, 1, 1},
       {2, 1, 1},
       {0, 2, 1},
       {2, 1, 1},
       false},
      // Seen from below (extrusion -Z) the quarter turns clockwise in the
      // world: from the axis end towards -y.
      {"extrusion -Z",
       ellipse(groups({{210, "0"}, {220, "0"}, {230, "-1"}}), 0.5, 0, quarter),
       {},
       0.5,
       {1, 2, 0},
       {3, 2, 0},
       {1, 1, 0},
       {3, 2, 0},
       true},
  };
  for (const Case& c : cases) {
    open(drawing(c.text));
    ASSERT_TRUE(onFirst(AD_ENT_ELLIPSE)) << c.label;
    for (int i = 0; i < 3; ++i) Rdwg_Current_Item.base[i] = c.base[i];
    ASSERT_EQ(rdwg_read_ellipse(), 0) << c.label;
    const Handed_Out out = handOut();
    EXPECT_DOUBLE_EQ(out.ratio, c.ratio) << c.label;
    expectPoint(out.centre, c.centre, std::string(c.label) + " centre");
    expectPoint(out.start, c.start, std::string(c.label) + " start");
    expectPoint(out.end, c.end, std::string(c.label) + " end");
    expectPoint(out.major, c.major, std::string(c.label) + " major-axis end");
    const bool rotated = out.rotation[0] != 0 || out.rotation[1] != 0 || out.rotation[2] != 0;
    EXPECT_EQ(rotated, c.rotated) << c.label;
    adCloseFile(Dwg_Handle_Table.drawing);
    Dwg_Handle_Table.drawing = nullptr;
  }
}

}  // namespace
}  // namespace yv::test
