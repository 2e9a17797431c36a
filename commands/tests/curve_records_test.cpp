// A curve stored from the shared list of rows: a short list keeps every
// point row, a long one six rows spread over it (both ends, the second and
// the last but one, and two at the thirds); the rows are saved in the
// curve point scratch store.
#include <gtest/gtest.h>

#include <vector>

#include "database/curve_point_list.h"
#include "commands/curve_records.h"
#include "commands/tests/line_input_fixture.h"
#include "database/curve_record.h"
#include "database/journalled_puts.h"
#include "database/new_curve_words.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/work_arrays.h"
#include "display/curve_draw_state.h"

namespace {

class CurveRecords : public constructiontest::LineInput {
 protected:
  // Rows 1 .. n of the list, each on a point of its own along a slant.
  static std::vector<int> listOf(int n) {
    std::vector<int> points;
    for (int r = 1; r <= n; ++r) {
      const double x = 10.0 + 5.0 * r, y = 20.0 + 3.0 * r;
      const int p = yv::test::makePoint(x, y);
      double* row = Curve_Point_Coords.row(r);
      row[0] = x, row[1] = y, row[2] = 0.0;
      Curve_Point_List.words[r] = p;
      points.push_back(p);
    }
    Curve_Point_List.count = n;
    return points;
  }
  static std::vector<int> wordsOf(int curve) {
    int count = 0;
    Get_Curve_Words(curve, count);
    std::vector<int> words;
    for (int i = 1; i <= count; ++i) words.push_back(Get_Work_Int_1(i));
    return words;
  }
};

TEST_F(CurveRecords, AShortListKeepsEveryRowAndALongOneSixSpreadRows) {
  struct Row {
    int rows;
    std::vector<int> kept;  // the rows the curve keeps, from 1
  };
  const Row table[] = {{3, {1, 2, 3}}, {6, {1, 2, 3, 4, 5, 6}}, {20, {1, 2, 7, 13, 19, 20}}};
  for (const Row& t : table) {
    SCOPED_TRACE(t.rows);
    yv::test::clearDrawingState();
    const std::vector<int> points = listOf(t.rows);
    yv::curve::setNewCurveWords(Current.curve.rec, -1);
    const int before = Drawing_Counts.highest(yv::kCurveClass);
    int scratch = 0;
    Store_Curve_Record(t.rows, scratch, 0);
    const int curve = Drawing_Counts.highest(yv::kCurveClass);
    ASSERT_EQ(curve, before + 1);
    std::vector<int> want;
    for (int r : t.kept) want.push_back(points[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(wordsOf(curve), want);
    EXPECT_GT(scratch, 0) << "the rows are saved";
  }
}

// Point words as they are; a negative point followed by a circle number is
// an arc ending at that point about the circle's centre; marker words are
// copied.
TEST_F(CurveRecords, ANewCurveTakesItsArcsFromTheCirclesNamed) {
  const int a = yv::test::makePoint(20, 20), b = yv::test::makePoint(60, 20);
  const int c = yv::test::makePoint(40, 20), d = yv::test::makePoint(60, 60);
  const int circle = yv::test::makeCircle(c, a, b);
  constexpr int kMarker = yv::curve_list::kMarkerWords + 7;
  const int words[] = {a, -b, circle, kMarker, d};
  int curve = 0, status = 0;
  New_Curve_From_Points(words, 5, -1, curve, 0, 0, status);
  ASSERT_EQ(status, 0);
  ASSERT_GT(curve, 0);
  EXPECT_EQ(wordsOf(curve), (std::vector<int>{a, yv::curve_list::kArcWordBase + b, c, kMarker, d}));
}

}  // namespace
