#pragma once
// A cleared drawing on a 200 x 100 drawing area of one pixel per world unit,
// the device calls recorded, and the makers of the circles and lines the
// drawer tests draw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "display/arc_drawing.h"
#include "display/arc_modes.h"
#include "display/entity_drawing.h"
#include "graphics/tests/pattern_fixture.h"

namespace yv::test {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2.0 * kPi;

class ArcTest : public PatternTest {
 protected:
  // Circle n's chord count code (the low half of word 7).
  static void setChordCode(int n, int code) {
    Load_Circle(n);
    Current.circle.rec.w[circle::kResolution] = code;
    Put_Circle(n);
  }
  static Extents_Block storedExtents(int n) {
    Load_Circle(n);
    return Current.circle.rec.extents(circle::kExtents);
  }
  // The draws that reached the device since the last clear.
  static int draws() {
    int n = 0;
    for (const Device_Call& c : deviceCalls()) n += c.kind == 'd' || c.kind == 'l' ? 1 : 0;
    return n;
  }
  // A line between two new points.
  static int storeLine(double x1, double y1, double x2, double y2) {
    int pair[2] = {0, 0};
    Store_Point(x1, y1, 0.0, pair[0], 0.5);
    Store_Point(x2, y2, 0.0, pair[1], 0.5);
    int line = 0, status = 0;
    Add_Line_Between_Points(pair, 0, 0, 1, 0, line, status);  // not drawn yet
    return line;
  }
  // Chord points k of the chord table, from 1 to count.
  static std::vector<std::vector<double>> chordRows(int k, int count) {
    std::vector<std::vector<double>> rows;
    for (int i = 1; i <= count; ++i) {
      const double* r = static_cast<const Arc_Chord_Table_Record&>(Arc_Chord_Table).row(k, i);
      rows.push_back({r[0], r[1], r[2]});
    }
    return rows;
  }
};

}  // namespace yv::test
