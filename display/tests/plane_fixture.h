#pragma once
// A cleared drawing on the 200 x 100 test area of one pixel per world unit
// (display/tests/arc_fixture.h) with the fills that reach the device
// recorded beside the moves and draws, and makers of planes.
#include <gtest/gtest.h>

#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/tests/console_fixture.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/plane_points.h"
#include "display/tests/arc_fixture.h"
#include "graphics/kernel_device.h"

namespace yv::test {

// One polygon fill: its vertices in device pixels and its fill style.
struct Fill_Call {
  std::vector<std::pair<int, int>> vertices;
  int style;
};

inline std::vector<Fill_Call>& fillCalls() {
  static std::vector<Fill_Call> calls;
  return calls;
}

class PlaneTest : public ArcTest {
 protected:
  void SetUp() override {
    ArcTest::SetUp();
    ASSERT_TRUE(setPromptFile(installedPromptFile()));
    fillCalls().clear();
    kernelDevice().fill = [](int n, const int* xs, const int* ys, int style) {
      Fill_Call f{{}, style};
      for (int i = 0; i < n; ++i) f.vertices.push_back({xs[i], ys[i]});
      fillCalls().push_back(f);
      deviceCalls().push_back({'f', n, style, 0, 0});
    };
  }
  static int point(double x, double y, double z = 0.0) {
    int n = 0;
    Store_Point(x, y, z, n, 0.5);
    return n;
  }
  // The code word of a plain plane with a fill kind and a hatch code.
  static int packed(int fill, int hatch) {
    int word = 0;
    Join_Halves(word, fill, hatch);
    return word;
  }
  // A plane of the code word whose chain holds the words.
  static int plane(const std::vector<int>& words, int code, int reference = 0, int angle = 0) {
    return yv::test::makePlaneWithChain(code, words, [=](Plane_Record& r) {
      r.w[plane::kLayer] = 1;
      r.w[plane::kHoleOf] = reference;
      r.w[plane::kSurfaceWord] = angle;
    });
  }
  // The points of an axis-parallel rectangle, anticlockwise from (x0, y0).
  static std::vector<int> rectangle(double x0, double y0, double x1, double y1) {
    return {point(x0, y0), point(x1, y0), point(x1, y1), point(x0, y1)};
  }
  static int draw(int n, int colour = 0) {
    int status = 0;
    Draw_Plane_Entity(n, colour, status);
    return status;
  }
  static int count(char kind) {
    int n = 0;
    for (const Device_Call& c : deviceCalls()) n += c.kind == kind ? 1 : 0;
    return n;
  }
  // How many lines of the text window hold message n.
  static int shown(int message) {
    const std::string text = messageUsed(message);
    int n = 0;
    for (const std::string& l : textWindowLines()) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // Row r of the shared plane point list.
  static std::vector<double> listRow(int r) {
    const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
    return {v[0], v[1], v[2]};
  }
};

}  // namespace yv::test
