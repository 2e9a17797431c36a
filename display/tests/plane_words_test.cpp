// Plane kinds and outline words: the second cylinder form, old marker
// words, and the word and point lists of an outline, bounded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/plane_words.h"
#include "display/tests/plane_fixture.h"

namespace {

using namespace yv::test;
using yv::plane_words::kMaxWords;

// Runs tables of kinds, marker words and outlines through the plane word routines. For outlines, a
// chain is stored as a plane, Get_Plane_Points fills the shared Plane_Word_Lists and returns two
// counts, and the fixture copies that many entries out to compare. The lists are overwritten by
// the next read, so each result is checked before another plane is read.
TEST(SplitCylinderKind, SecondFormsComeBackToTheFirst) {
  const struct {
    int kind, after, result;
  } cases[] = {{17, 11, 1}, {15, 9, 1}, {20, 14, 1}, {14, 14, 0}, {9, 9, 0}, {64, 58, 1}};
  // A second form lies 6 above its first, as 17 gives 11 and 64 gives 58. Kinds 9 and 14 are first
  // forms already: they answer 0 and stay as they are. The kind is changed in place, hence the
  // copy.
  for (const auto& c : cases) {
    int k = c.kind;
    EXPECT_EQ(Split_Cylinder_Kind(k), c.result) << c.kind;
    EXPECT_EQ(k, c.after) << c.kind;
  }
}

TEST(ConvertOldMarkerWord, OnlyOldDrawingsAndOnlyTheOldBand) {
  const struct {
    int version, word, after;
  } cases[] = {
      {830, 31000005, 370000100},  {830, -31000005, -370000100}, {831, 31000005, 31000005},
      {970, -31000005, -31000005}, {830, 29999999, 29999999},    {830, 5, 5},
      {830, 370000000, 370000000}, {830, 30000000, 350000000},
  };
  // In a converted word the distance above 30,000,000 is multiplied by 20 and added to
  // 350,000,000: 31,000,005 gives 350,000,000 + 1,000,005 * 20 = 370,000,100. The sign is kept.
  // Version 831 is already too new, and 29,999,999 and 370,000,000 lie outside the band.
  for (const auto& c : cases) {
    int w = c.word;
    Convert_Old_Marker_Word(c.version, w);
    EXPECT_EQ(w, c.after) << c.version << " " << c.word;
  }
}

TEST(PlaneModuleConstant, IsTheTabledValue) { EXPECT_DOUBLE_EQ(Plane_Module_Constant(), 1.987); }

class PlaneWords : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    // The chains below name these points by their numbers 1 to 6, so they have to be the first
    // ones made.
    for (int k = 1; k <= 6; ++k) point(10.0 * k, k);
  }
  // The lists count from 1, so the copy starts one past begin() and entry 0 is never compared.
  std::vector<int> words(int count) const {
    return {Plane_Word_Lists.words.begin() + 1, Plane_Word_Lists.words.begin() + 1 + count};
  }
  std::vector<int> points(int count) const {
    return {Plane_Word_Lists.points.begin() + 1, Plane_Word_Lists.points.begin() + 1 + count};
  }
};

TEST_F(PlaneWords, ListsOfOutlines) {
  // An arc about a new centre from point 1 to point 2.
  const int circle = storeCircle(0, 0, 10, 1, false, 20, 2);
  // The centre is a point made along with the circle; its number is read from the loaded record so
  // that the table can expect it.
  Load_Circle(circle);
  const int centre = Current.circle.rec.w[yv::circle::kCentre];
  const struct {
    const char* what;
    std::vector<int> chain;
    int code, noClose, sign;
    std::vector<int> words, points;
  } cases[] = {
      {"closed by the list", {1, 2, 3}, 0, 0, 1, {1, 2, 3, 1}, {1, 2, 3}},
      {"an outline-only plane stays open", {1, 2, 3}, -999, 0, 1, {1, 2, 3}, {1, 2, 3}},
      {"a repeated word is dropped", {1, 2, 2, 3, 1}, 0, 0, 1, {1, 2, 3, 1}, {1, 2, 3}},
      {"a missing point is left out", {1, 2, 40, 3}, 0, 0, 1, {1, 2, 3, 1}, {1, 2, 3}},
      {"an arc keeps its reference", {1, -2, circle, 3}, 0, 0, 1, {1, -2, circle, 3, 1}, {1, 2, 3}},
      {"centres asked for", {1, -2, circle, 3}, 0, 0, -1, {1, -2, circle, 3, 1}, {1, 2, centre, 3}},
      {"no close keeps every point", {1, 2, 3, 1}, 0, 1, 1, {1, 2, 3, 1}, {1, 2, 3, 1}},
      {"a hole",
       {1, 2, 3, 1, -4, -32000, 5, 6, 4},
       0,
       0,
       1,
       {1, 2, 3, 1, -4, -32000, 5, 6, 4, 1},
       {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = plane(c.chain, c.code);
    int wordCount = 0, pointCount = 0;
    // A negative plane number asks for arc centres too: {1, -2, circle, 3} then lists the points
    // 1, 2, centre, 3 instead of 1, 2, 3.
    Get_Plane_Points(c.sign * n, wordCount, pointCount, c.noClose);
    EXPECT_EQ(words(wordCount), c.words);
    EXPECT_EQ(points(pointCount), c.points);
    EXPECT_EQ(Plane_Word_Lists.truncated, 0);
  }
}

TEST_F(PlaneWords, ControlNetsListTheirPoints) {
  // Kind 64: a count, two header words, then point and weight pairs; kind
  // 63: two counts, three header words, then the net.
  const int net = plane({3, 7, 7, 1, 9, 2, 9, 3, 9}, -964);
  // The count 3 and the header words 7, 7 are passed over, then of each pair only the point is
  // kept and the weight 9 dropped, leaving 1, 2, 3. The surface below has 2 * 2 = 4 points after
  // its three header words.
  int wordCount = 0, pointCount = 0;
  Get_Plane_Points(net, wordCount, pointCount, 0);
  EXPECT_EQ(words(wordCount), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pointCount, 3);
  const int surface = plane({2, 2, 7, 7, 7, 1, 2, 3, 4}, -963);
  Get_Plane_Points(surface, wordCount, pointCount, 0);
  EXPECT_EQ(words(wordCount), (std::vector<int>{1, 2, 3, 4}));
  // A hostile count reads no further than the chain and the bound.
  const int hostile = plane({2000000000, 2000000000, 7, 7, 7, 1, 2}, -963);
  // The product of the two counts, 4 * 10^18, does not fit a 32-bit int. The read has to end with
  // the chain, after the two points it really holds.
  Get_Plane_Points(hostile, wordCount, pointCount, 0);
  EXPECT_EQ(words(wordCount), (std::vector<int>{1, 2}));
}

TEST_F(PlaneWords, AnOutlineBeyondTheBoundIsCutWithOneMessage) {
  std::vector<int> chain;
  // Neighbouring words differ, so none is dropped as a repeat and the chain really runs 50 words
  // past the bound.
  for (int i = 0; i < kMaxWords + 50; ++i) chain.push_back(1 + i % 2);
  const int n = plane(chain, 0);
  int wordCount = 0, pointCount = 0;
  Get_Plane_Points(n, wordCount, pointCount, 0);
  EXPECT_EQ(wordCount, kMaxWords);
  EXPECT_EQ(Plane_Word_Lists.truncated, 1);
  // Points are listed once each, however often the words name them, and this chain names only
  // points 1 and 2.
  EXPECT_EQ(pointCount, 2);
  EXPECT_EQ(shown(yv::plane_words::kFullMessage), 1);
  EXPECT_EQ(shown(yv::plane_words::kLimitMessage), 1);
  // Outlines of at least 100,000 words are whole.
  std::vector<int> long_(100000);
  for (int i = 0; i < 100000; ++i) long_[static_cast<std::size_t>(i)] = 1 + i % 3;
  // The code -999 adds no closing word, so the count must come out as exactly 100,000. The
  // truncated mark, left at 1 by the read before, has to return to 0.
  Get_Plane_Points(plane(long_, -999), wordCount, pointCount, 0);
  EXPECT_EQ(wordCount, 100000);
  EXPECT_EQ(Plane_Word_Lists.truncated, 0);
}

}  // namespace
