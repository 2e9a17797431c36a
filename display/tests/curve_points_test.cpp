// Curves expanded into generated rows: the word grammar per kind, break rows
// where the pen lifts, arc pieces by centre and by bulge, the closed curve's
// wrap, repeated and missing points, the full list, and the saved points of
// curves without points of their own.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <functional>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/units.h"
#include "database/chains.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/layers.h"
#include "database/utilities.h"
#include "display/curve_scratch_points.h"
#include "display/tests/curve_fixture.h"
#include "display/transform_stack.h"

namespace {

using namespace yv;
using namespace yv::test;
using namespace yv::curve_rows;

class CurvePoints : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    // A at the origin keeps every curve's plane off: rows are model points.
    const double at[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 5}, {30, 5}};
    for (int i = 0; i < 6; ++i) p_[static_cast<char>('A' + i)] = makePoint(at[i][0], at[i][1]);
  }
  int p(char name) const { return p_.at(name); }
  // The rows as letters: the points by name, '|' a break, '(' an arc, ')' a
  // large arc, '*' a generated centre.
  std::string rowText(int n, int* kind = nullptr) const {
    std::string text;
    for (const auto& row : rowsOf(n, kind)) {
      if (row[0] == kBreak)
        text += '|';
      else if (row[0] == kArc)
        text += '(';
      else if (row[0] == kLargeArc)
        text += ')';
      else
        text += letterAt(row[0], row[1]);
    }
    return text;
  }
  char letterAt(double x, double y) const {
    for (const auto& [name, n] : p_) {
      double px = 0, py = 0, pz = 0;
      Get_Point_Xyz(n, px, py, pz);
      if (std::fabs(px - x) < 1e-9 && std::fabs(py - y) < 1e-9) return name;
    }
    return '*';
  }
  static void freePoint(int point) {
    int word = 0, next = 0;
    Get_Chain_Node(point, word, next);
    Put_Chain_Node(point, -32000, next);
  }
  std::map<char, int> p_;
};

TEST_F(CurvePoints, TheWordsOfEachKindGiveTheirRows) {
  struct Case {
    const char* what;
    int kind;
    std::vector<int> words;
    const char* rows;
  };
  const int A = p('A'), B = p('B'), C = p('C'), D = p('D');
  const Case cases[] = {
      {"a polyline", 6, {A, B, C}, "ABC"},
      {"a change of sign lifts the pen", 6, {A, B, -C, -D}, "AB|CD"},
      {"a first negative word starts with a break", 6, {-A, -B}, "|AB"},
      {"an arc about a centre point", 6, {A, arcEnd(C), B}, "A(BC"},
      {"an arc of bulge 0 is straight", 6, {A, arcEnd(C), bulgeWord(0)}, "AC"},
      {"so is one of bulge 4999", 6, {A, arcEnd(C), bulgeWord(4999)}, "AC"},
      {"bulge 5000 is an arc", 6, {A, arcEnd(C), bulgeWord(5000)}, "A(*C"},
      {"more than half a turn", 7, {A, arcEnd(C), bulgeWord(-12000000)}, "A)*C"},
      {"a closed curve wraps round", 1, {A, B, C, D}, "DABCDAB"},
      {"a Bezier curve keeps a repeated point", 2, {A, A, B, C}, "AABC"},
      {"an open smooth curve drops it", 0, {A, A, B, C}, "ABC"},
      {"a polyline drops it", 6, {A, B, B, C}, "ABC"},
      {"a B-spline keeps it", 21, {A, B, B, C}, "ABBC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = curveOfWords(c.kind, c.words);
    int kind = -99;
    EXPECT_EQ(rowText(n, &kind), c.rows);
    EXPECT_EQ(kind, c.kind);
  }
}

TEST_F(CurvePoints, TheListNamesThePointOfEachRow) {
  const int n = curveOfWords(6, {p('A'), p('B'), -p('C'), arcEnd(p('E')), p('D')});
  rowsOf(n);
  // A B | C ( D E: the break and the arc marker name no point.
  const std::vector<int> expected = {p('A'), p('B'), 0, p('C'), 0, p('D'), p('E')};
  std::vector<int> numbers(expected.size());
  Copy_Curve_Point_Numbers(static_cast<int>(numbers.size()), numbers.data());
  EXPECT_EQ(numbers, expected);
  int first = 0, second = 0;
  Curve_First_Point_Numbers(n, first, second);
  EXPECT_EQ(first, p('A'));
  EXPECT_EQ(second, p('B'));
  double xyz[3] = {};
  Get_Listed_Point_Xyz(2, xyz);
  EXPECT_EQ(xyz[0], 10.0);
}

TEST_F(CurvePoints, AMissingPointIsPassedOver) {
  const int n = curveOfWords(6, {p('A'), p('E'), p('B')});
  freePoint(p('E'));
  EXPECT_EQ(rowText(n), "AB");
}

TEST_F(CurvePoints, AGeneratedCentreMakesTheArcsTurn) {
  // A quarter turn anticlockwise from B (10, 0) to D (0, 10): centre A.
  const int n = curveOfWords(6, {p('B'), arcEnd(p('D')), bulgeWord(4142136)});
  const auto rows = rowsOf(n);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NEAR(rows[2][0], 0.0, 1e-6);
  EXPECT_NEAR(rows[2][1], 0.0, 1e-6);
}

TEST_F(CurvePoints, AFullListWarnsOnceAndRefusesTheRest) {
  int count = kWarnAt - 2;
  std::vector<int> statuses;
  for (int i = 0; i < 5; ++i) {
    int status = -1;
    Append_Curve_Point(count, 1, 2, 3, status);
    statuses.push_back(status);
  }
  EXPECT_EQ(statuses, (std::vector<int>{0, 0, 0, 1, 1}));
  EXPECT_EQ(count, kWarnAt + 1);
  EXPECT_EQ(timesSaid(kFullMessage), 1);
  EXPECT_EQ(timesSaid(kCapacityMessage), 1);
}

TEST_F(CurvePoints, ALongChainStopsAtAFullList) {
  // Points alternating in sign: a break before every point fills the list
  // with half as many points.
  std::vector<int> words;
  for (int i = 0; i < 30000; ++i) {
    const int point = makePoint(i % 200, i / 200);
    words.push_back(i % 2 == 0 ? point : -point);
  }
  const int n = curveOfWords(6, words);
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  EXPECT_EQ(count, kWarnAt + 1);
  EXPECT_EQ(timesSaid(kFullMessage), 1);
  EXPECT_FALSE(isMarker(Curve_Point_Coords.row(count)[0])) << "no break row ends the list";
}

// A polyline passes over a point that repeats the one before: a point
// repeated more times than the list has room for takes one row, and the
// list never fills.
TEST_F(CurvePoints, APolylineTakesARepeatedPointOnce) {
  std::vector<int> words(kRows + 10, p('A'));
  words.push_back(p('B'));
  const int n = curveOfWords(6, words);
  EXPECT_EQ(rowText(n), "AB");
  EXPECT_EQ(timesSaid(kFullMessage), 0);
}

TEST_F(CurvePoints, AChainThatRunsInACircleEnds) {
  const int n = curveOfWords(6, {p('A'), p('B')});
  const int head = n + Chains.curveOffset;
  int word = 0, next = 0;
  Get_Chain_Node(head, word, next);
  Put_Chain_Node(next, p('B'), head);  // the second word leads back to the first
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  EXPECT_GE(count, 2);
  EXPECT_LE(count, kWarnAt + 1);
}

// A circle of ten words, eight of them of points that do not exist, ends
// after four times the list's room of words: a Bezier curve, whose points
// are neither skipped nor compacted when they repeat, has rows for the two
// points of every ten words. The last of them and the first that ends the
// walk are two points in a row.
TEST_F(CurvePoints, AChainOfMissingPointsThatRunsInACircleEndsAfterItsLongestWalk) {
  std::vector<int> words = {p('A')};
  for (int i = 1; i <= 8; ++i) words.push_back(makePoint(i, 2 * i));
  words.push_back(p('B'));
  const int n = curveOfWords(2, words);
  for (int i = 1; i <= 8; ++i) freePoint(words[static_cast<std::size_t>(i)]);
  // The node of the last point word leads back to the first node.
  int node = n + Chains.curveOffset, word = 0, next = 0, nextWord = 0, after = 0;
  for (;;) {
    Get_Chain_Node(node, word, next);
    Get_Chain_Node(next, nextWord, after);
    if (nextWord == 0) break;
    node = next;
  }
  Put_Chain_Node(node, word, n + Chains.curveOffset);
  int count = 0, kind = 0;
  Get_Curve_Points(n, count, kind);
  EXPECT_EQ(count, 2 * (4 * kRows / 10));
}

// Rows written straight into the list and compacted from row `start` on:
// letters are points at their own places ('a' lies where 'A' does), '|' a
// break, '(' an arc marker, 'N' a point whose x is not a number; each row is
// numbered by its place, so that the numbers left show which rows stayed.
TEST_F(CurvePoints, CompactingDropsEachPointRowEqualToTheRowKeptBeforeIt) {
  struct Case {
    const char* rows;
    int start;
    const char* kept;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"ABC", 1, "ABC", {1, 2, 3}},
      {"AaBC", 1, "ABC", {1, 3, 4}},
      {"ABbC", 1, "ABC", {1, 2, 4}},
      {"ABbbbC", 1, "ABC", {1, 2, 6}},
      {"ABCc", 1, "ABC", {1, 2, 3}},
      {"AAAA", 1, "A", {1}},
      {"A|a", 1, "A|A", {1, 2, 3}},             // the pen lifts between them
      {"|AaB", 1, "|AB", {1, 2, 4}},            // a break first
      {"A(aBbC", 1, "A(ABC", {1, 2, 3, 4, 6}},  // the arc's centre and end stay
      {"A(BbbC", 1, "A(BBC", {1, 2, 3, 4, 6}},  // its end equal to its centre too
      {"AaBbC", 3, "AABC", {1, 2, 3, 5}},       // the rows before the start stay as they are
      {"AB", 3, "AB", {1, 2}},                  // nothing from the start on
      {"ANN", 1, "ANN", {1, 2, 3}},             // not a number equals nothing
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::map<char, std::array<double, 3>> rowOf = {{'A', {0, 0, 0}},
                                                       {'B', {10, 0, 0}},
                                                       {'C', {10, 10, 0}},
                                                       {'|', {kBreak, kMarkerYZ, kMarkerYZ}},
                                                       {'(', {kArc, kMarkerYZ, kMarkerYZ}},
                                                       {'N', {nan, 0, 0}}};
  const int n = curveOfWords(6, {p('A'), p('B')});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    int count = 0;
    for (const char* r = c.rows; *r != 0; ++r) {
      ++count;
      const std::array<double, 3>& at = rowOf.at(static_cast<char>(std::toupper(*r)));
      for (int k = 0; k < 3; ++k) Curve_Point_Coords.row(count)[k] = at[k];
      Curve_Point_List.words[count] = count;
    }
    Compact_Curve_Points(c.start, count, n);
    std::string kept;
    std::vector<int> numbers;
    for (int r = 1; r <= count; ++r) {
      const double* row = Curve_Point_Coords.row(r);
      char letter = 'N';  // not a number: equal to no row
      for (const auto& [name, at] : rowOf)
        if (row[0] == at[0] && row[1] == at[1] && row[2] == at[2]) letter = name;
      kept += letter;
      numbers.push_back(Curve_Point_List.words[r]);
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(numbers, c.numbers);
  }
}

class CurveScratch : public CurvePoints {
 protected:
  // Curve n's rows saved as its generated points.
  static void saveAsGenerated(int n) {
    int count = 0, kind = 0;
    Get_Curve_Points(n, count, kind);
    int first = 0;
    Save_Curve_Points(count, first);
    Load_Curve(n);
    int word = 0;
    Join_Halves(word, kind, first);
    Current.curve.rec.w[curve::kKind] = word;
    Put_Curve(n);
  }
  static int pointsOf(int count) {
    std::vector<int> words;
    for (int i = 0; i < count; ++i) words.push_back(makePoint(i, 50 + (i % 2)));
    return curveOfWords(6, words);
  }
};

TEST_F(CurveScratch, RecordsOfTwentyOneSlotsTheFirstHoldingTheCount) {
  struct Case {
    int points, records;
  } cases[] = {{1, 1}, {19, 1}, {20, 2}, {40, 2}, {41, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const int before = Curve_Scratch_State.nextFree;
    saveAsGenerated(pointsOf(c.points));
    EXPECT_EQ(Curve_Scratch_State.nextFree - before, c.records);
  }
}

TEST_F(CurveScratch, SavedPointsComeBackInsteadOfTheChain) {
  const int n = curveOfWords(6, {p('A'), p('B'), -p('C'), p('D')});
  saveAsGenerated(n);
  EXPECT_TRUE(Curve_Has_Scratch_Points(n));
  EXPECT_EQ(Curve_Scratch_State.where, curve_scratch::kFile);
  // The chain changes; the saved points stay what they were.
  Store_Curve_Words(n, std::vector<int>{p('E'), p('F')}.data(), 2);
  EXPECT_EQ(rowText(n), "AB|C|D");
  EXPECT_EQ(rowText(-n), "EF") << "a negative number expands the chain";
}

TEST_F(CurveScratch, AFileThatCannotBeOpenedKeepsThePointsInMemory) {
  curveScratchOpener() = [] { return false; };
  const int n = curveOfWords(6, {p('A'), p('B'), p('C')});
  saveAsGenerated(n);
  EXPECT_EQ(Curve_Scratch_State.where, curve_scratch::kMemory);
  EXPECT_TRUE(saidMessage(curve_scratch::kOpenFailedMessage));
  const int m = curveOfWords(6, {p('D'), p('E')});
  saveAsGenerated(m);
  Store_Curve_Words(n, std::vector<int>{p('F'), p('F')}.data(), 2);
  EXPECT_EQ(rowText(n), "ABC");
  EXPECT_EQ(rowText(m), "DE");
  EXPECT_EQ(timesSaid(curve_scratch::kOpenFailedMessage), 1);
}

TEST_F(CurveScratch, TheWritersTakeTheCountThenEveryPointAsSaved) {
  // 20 points: two records, the second all zeros; their words fit in the
  // writer's record buffer.
  const int n = pointsOf(20);
  saveAsGenerated(n);
  Load_Curve(n);
  int kind = 0, first = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], kind, first);
  int rows = 0;
  Read_Curve_Scratch_Points(rows, first, curve_scratch::kIntoRows);
  ASSERT_EQ(rows, 20);
  std::vector<double> saved;
  for (int r = 1; r <= rows; ++r)
    for (int i = 0; i < 3; ++i) saved.push_back(Curve_Point_Coords.row(r)[i]);
  // The words the writer's buffer holds after a put of index and points.
  static constexpr int kWords = 1 + 20 * 3 * 2;
  auto buffered = [](const std::function<void()>& put) {
    Set_Store_Word_Pos(0);
    put();
    EXPECT_EQ(Store_File_State.wordPos, kWords);
    return std::vector<std::int32_t>(Store_File_State.buffer + 1,
                                     Store_File_State.buffer + 1 + kWords);
  };
  const auto expected = buffered([&] {
    UFILBF(5 + 20);
    for (double v : saved) Put_Store_Double_U(v);
  });
  const auto written = buffered([&] {
    int index = 5;  // the rows before the curve's
    Read_Curve_Scratch_Points(index, first, curve_scratch::kToDrawingStore);
    EXPECT_EQ(index, 5 + 20);
  });
  EXPECT_EQ(written, expected);
}

TEST_F(CurveScratch, ADamagedRecordReadsNoPoints) {
  const int n = curveOfWords(6, {p('A'), p('B'), p('C')});
  saveAsGenerated(n);
  Load_Curve(n);
  int kind = 0, first = 0;
  Split_Halves(Current.curve.rec.w[curve::kKind], kind, first);
  struct Case {
    const char* what;
    double count;
  } cases[] = {{"a negative count", -5}, {"not a number", std::nan("")}, {"a huge count", 1e30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    curve_scratch::Record r{};
    r[0] = c.count;
    int status = 0;
    Unit_Write_Direct(curve_scratch::kUnit, first, r.data(), curve_scratch::kRecordBytes, status);
    ASSERT_EQ(status, 0);
    int count = 0;
    Read_Curve_Scratch_Points(count, first, curve_scratch::kIntoRows);
    EXPECT_LE(count, curve_scratch::kSlots) << "at most the zero slots of the one record";
  }
}

}  // namespace

namespace {

TEST_F(CurveScratch, EndPointsAreTheChainsOuterWordsUpToAMissingPoint) {
  yv::resetLayerTable();  // the curves' layer on: a hidden curve gives nothing
  int first = -1, last = -1, scratch = -1;
  const int n = curveOfWords(6, {p('A'), -p('B'), p('C'), p('D')});
  Curve_End_Points(n, first, last, scratch);
  EXPECT_EQ(first, p('A'));
  EXPECT_EQ(last, p('D'));
  EXPECT_EQ(scratch, 0);
  EXPECT_EQ(yv::curveChainPoints(n), (std::vector<int>{p('A'), p('B'), p('C'), p('D')}));

  saveAsGenerated(n);
  Curve_End_Points(n, first, last, scratch);
  EXPECT_EQ(scratch, 1) << "the generated points are in the scratch store";

  const int m = curveOfWords(6, {p('E'), p('F'), p('C'), p('A')});
  freePoint(p('C'));
  Curve_End_Points(m, first, last, scratch);
  EXPECT_EQ(first, p('E'));
  EXPECT_EQ(last, p('F')) << "the walk ends at the missing point";
  EXPECT_EQ(yv::curveChainPoints(m), (std::vector<int>{p('E'), p('F')}));
}

}  // namespace
