#pragma once
// Curves of a cleared drawing on the kernel tests' 200 x 100 area of one
// pixel per world unit, the curve output's stream of moves and draws
// recorded, and the makers of curves from points and chain words.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/text_window.h"
#include "database/curve_point_list.h"
#include "console/messages.h"
#include "console/tests/console_fixture.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/curve_output.h"
#include "display/curve_points.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/tests/pattern_fixture.h"

namespace yv::test {

struct Curve_Output {
  char what;  // 'm' move, 'd' draw
  double x, y, z;
};

inline std::vector<Curve_Output>& curveStream() {
  static std::vector<Curve_Output> stream;
  return stream;
}

class CurveTest : public PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    ASSERT_TRUE(setPromptFile(installedPromptFile()));
    Reset_Transforms();
    Drawing_Scale_Common = Drawing_Scale_Common_Record{};
    curveStream().clear();
    curveOutputObserver() = [](char what, double x, double y, double z) {
      curveStream().push_back({what, x, y, z});
    };
  }
  void TearDown() override {
    curveOutputObserver() = nullptr;
    PatternTest::TearDown();
  }

  // A curve of the kind over the chain words (point numbers, arc-end and
  // bulge words as stored).
  static int curveOfWords(int kind, const std::vector<int>& words) {
    const int n = makeCurve(words);
    Load_Curve(n);
    Current.curve.rec.w[curve::kKind] = kind;
    Current.curve.rec.resetExtents(curve::kExtents);
    Put_Curve(n);
    return n;
  }
  // A curve of the kind through new points.
  static int curveThrough(int kind, const std::vector<std::pair<double, double>>& points) {
    std::vector<int> words;
    for (const auto& [x, y] : points) words.push_back(makePoint(x, y));
    return curveOfWords(kind, words);
  }
  static int arcEnd(int point) { return curve_words::kArcEndBase + point; }
  static int bulgeWord(int k) { return curve_words::kBulgeBase + k; }

  // The generated rows of curve n.
  static std::vector<std::array<double, 3>> rowsOf(int n, int* kind = nullptr) {
    int count = 0, k = 0;
    Get_Curve_Points(n, count, k);
    if (kind != nullptr) *kind = k;
    std::vector<std::array<double, 3>> rows;
    for (int r = 1; r <= count; ++r) {
      const double* p = Curve_Point_Coords.row(r);
      rows.push_back({p[0], p[1], p[2]});
    }
    return rows;
  }
  // The stream of one drawing of curve n.
  static const std::vector<Curve_Output>& drawnStream(int n) {
    curveStream().clear();
    Redraw_Curve(n, 0);
    return curveStream();
  }
  static int draws(const std::vector<Curve_Output>& s) {
    int count = 0;
    for (const Curve_Output& o : s) count += o.what == 'd' ? 1 : 0;
    return count;
  }
  // The largest distance of a draw of the stream from the point (x, y).
  static double farthestFrom(const std::vector<Curve_Output>& s, double x, double y) {
    double d = 0.0;
    for (const Curve_Output& o : s) d = std::max(d, std::hypot(o.x - x, o.y - y));
    return d;
  }
  static bool saidMessage(int n) {
    const std::string text = messageUsed(n);
    for (const auto& line : textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static int timesSaid(int n) {
    const std::string text = messageUsed(n);
    int times = 0;
    for (const auto& line : textWindowLines()) times += line.find(text) != std::string::npos;
    return times;
  }
};

}  // namespace yv::test
