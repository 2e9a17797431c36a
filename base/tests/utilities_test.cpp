/*
 * Checks small helpers with fixed inputs and known answers: intrusive linked lists, a random
 * generator, angles and lines, in-place text editing and guards for 32-bit arithmetic. The tests
 * do not depend on one another, but the generator and keepInt carry state from call to call, so
 * the order of calls inside their tests matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/angles.h"
#include "base/kirn_guards.h"
#include "base/linked_lists.h"
#include "base/random_numbers.h"
#include "base/text_utilities.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(LinkedLists, EmptyListsAndBothEnds) {
  List_Header list;
  listInit(list);
  int visited = 0;
  // An empty list still yields a node, an end marker whose next is null; that is why the loop
  // tests n->next and not n.
  for (List_Node* n = listFirst(list); n->next != nullptr; n = n->next) ++visited;
  EXPECT_EQ(visited, 0);
  EXPECT_EQ(listRemHead(list), nullptr);
  EXPECT_EQ(listRemTail(list), nullptr);

  List_Node a, b, c;
  listAddHead(list, &a);
  EXPECT_EQ(listRemTail(list), &a);
  EXPECT_TRUE(listIsEmpty(list));

  listAddTail(list, &b);
  listAddHead(list, &a);
  // c goes in after b, the last node, so it has to become the new tail, which the removal from the
  // tail below confirms. The nodes live on the stack; the list only links them.
  listInsertAfter(&b, &c);
  std::vector<List_Node*> order;
  for (List_Node* n = listFirst(list); n->next != nullptr; n = n->next) order.push_back(n);
  EXPECT_EQ(order, (std::vector<List_Node*>{&a, &b, &c}));
  listRemove(&b);
  EXPECT_EQ(listRemHead(list), &a);
  EXPECT_EQ(listRemTail(list), &c);
  EXPECT_TRUE(listIsEmpty(list));
}

TEST(RandomNumbers, TheFirstStepsFromSeedZero) {
  // Seed and state are both set, so earlier draws cannot affect the values. The first draw is the
  // new state divided by 2^31: 1672442548 / 2147483648 = 0.77879...
  randSetSeed(0);
  randSetState(0);
  EXPECT_DOUBLE_EQ(randUnit(), 0.7787917498499155);
  EXPECT_EQ(randState(), 1672442548u);
  randStep();
  EXPECT_EQ(randState(), 134127984u);
  const double s = randSigned();
  EXPECT_GT(s, -1.0);
  EXPECT_LE(s, 1.0);
}

// Angles are in radians except for the wrap360 and wrap180 helpers. Two equal points give pi/2
// instead of an error, and (-1,-1) gives 5pi/4 where atan2 would give -3pi/4.
TEST(Angles, DirectionsAndSweeps) {
  struct Case {
    double x2, y2, expected;
  } cases[] = {
      {0, 0, kPi / 2}, {-1, 0, kPi}, {1, 0, 0}, {0, -1, -kPi / 2}, {-1, -1, kPi + kPi / 4}};
  for (const auto& c : cases)
    EXPECT_NEAR(angleOf(0, 0, c.x2, c.y2), c.expected, 1e-12) << c.x2 << "," << c.y2;
  EXPECT_NEAR(sweepAngle(1, 0, 0, 1, 0, 0), kPi / 2, 1e-12);
  // Sweeps run counterclockwise, so swapping the ends of a quarter turn gives three quarters, and
  // equal ends mean a full turn, not zero.
  EXPECT_NEAR(sweepAngle(0, 1, 1, 0, 0, 0), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(sweepAngle(1, 0, 1, 0, 0, 0), 2 * kPi, 1e-12);
  EXPECT_EQ(wrap360(370), 10);
  EXPECT_EQ(wrap360(-360), 0);
  EXPECT_EQ(wrap180(540), 180);
  EXPECT_EQ(wrap180(-190), 170);
  EXPECT_NEAR(wrapPi(3 * kPi), kPi, 1e-12);
}

TEST(Angles, LinesAndCrossings) {
  double x = 0, y = 0;
  EXPECT_EQ(lineIntersection(0, 0, 2, 2, 0, 2, 2, 0, x, y), 1);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  // Lines only 0.05 degrees apart count as parallel, so no crossing is reported.
  const double t = std::tan(0.05 * kPi / 180);
  EXPECT_EQ(lineIntersection(0, 0, 1, 0, 0, 1, 1, 1 + t, x, y), 0);
  double a, b, c;
  // Two equal points fix no direction; the result falls back to a horizontal line, a = 0 and b =
  // 1.
  lineCoefficients(1, 1, 1, 1, a, b, c);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  double v = 7.5;
  floorToMultiple(v, 2);
  EXPECT_EQ(v, 6);
  v = -7.5;
  // Rounds toward zero despite the name: -7.5 becomes -6, not -8.
  floorToMultiple(v, 2);
  EXPECT_EQ(v, -6);
  EXPECT_TRUE(collinear3(0, 0, 1, 1, 2, 2));
  EXPECT_FALSE(collinear3(0, 0, 1, 1, 2, 2.001));
}

TEST(TextUtilities, TrimmingStrippingReplacing) {
  // Zeros go only after a decimal point, along with a point left bare, so "100" stays. Each text
  // is copied first because stripZeros edits in place.
  struct Case {
    const char *in, *out;
  } zeros[] = {{"2.500", "2.5"}, {"3.000", "3"}, {"10", "10"}, {"1.0", "1"}, {"100", "100"}};
  for (const auto& c : zeros) {
    char t[16];
    std::snprintf(t, sizeof t, "%s", c.in);
    stripZeros(t);
    EXPECT_STREQ(t, c.out) << c.in;
  }
  char t[32] = "abc   ";
  EXPECT_EQ(trimRight(t), 3);
  EXPECT_EQ(trimRight(nullptr), 0);
  char lead[] = "--x-y";
  stripLeading(lead, "-");
  EXPECT_STREQ(lead, "x-y");
  char r[16] = "Hello World";
  // The last argument asks for exact case: with 0 "WORLD" matches "World", with 1 "you" does not
  // match "You". A result too long for the buffer changes nothing.
  EXPECT_EQ(replaceText(r, sizeof r, "WORLD", "You", 0), 1);
  EXPECT_STREQ(r, "Hello You");
  EXPECT_EQ(replaceText(r, sizeof r, "you", "x", 1), 0);
  EXPECT_EQ(replaceText(r, sizeof r, "", "x", 0), 0);
  EXPECT_EQ(replaceText(r, sizeof r, "You", "a much longer text", 0), 0);  // would not fit
  EXPECT_STREQ(r, "Hello You");
  char n[] = "My File-1.DTA";
  sanitizeName(n, '_');
  EXPECT_STREQ(n, "my_file_1.dta");
  EXPECT_EQ(roundUpTo(4, 9), 12);
  EXPECT_EQ(roundUpTo(4, 8), 8);
  EXPECT_EQ(keepInt(5), 5);
  // Zero asks for the value kept by the previous call, so this line depends on the one before it.
  EXPECT_EQ(keepInt(0), 5);
  std::vector<std::pair<std::string, std::string>> a = {{"k", "1"}, {"m", "2"}},
                                                   b = {{"k", "9"}, {"k", "8"}};
  mergeValues(a, b);
  // With a key given twice in b, the first value wins; keys absent from b keep theirs.
  EXPECT_EQ(a[0].second, "9");
  EXPECT_EQ(a[1].second, "2");
  double d[] = {3, 1, 2};
  sortDoubles(d, 3);
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[2], 3);
  EXPECT_STREQ(loadText(4), "Error: Couldn't initialise dialog boxes");
  EXPECT_STREQ(loadTextLine(5), "\nError: Couldn't initialise GUI");
  EXPECT_STREQ(loadText2(77), "");
}

TEST(KirnGuards, OverflowsOfThe32BitRange) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int. The cases
  // sit on the edges: -1 + -2147483647 just fits, while -2 + -2147483647 is one too low.
  struct Case {
    int a, b;
    bool add, sub;
  } cases[] = {
      {2147483647, 1, true, false},       {-1, -2147483647, false, false},
      {-2, -2147483647, true, false},     {0, -2147483647 - 1, false, true},
      {-1, -2147483647 - 1, true, false}, {5, 7, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Add_Overflows(c.a, c.b), c.add) << c.a << " + " << c.b;
    EXPECT_EQ(Subtract_Overflows(c.a, c.b), c.sub) << c.a << " - " << c.b;
  }
  EXPECT_TRUE(Divide_Overflows(-1, -2147483647 - 1));
  EXPECT_TRUE(Divide_Overflows(-2147483647 - 1, -1));
  EXPECT_FALSE(Divide_Overflows(0, -1));
  EXPECT_TRUE(Multiply_Overflows(65536, 65536));
  // The product is exactly -2^31, the lowest value that fits; 65536 * 65536 is 2^32 and does not.
  EXPECT_FALSE(Multiply_Overflows(-65536, 32768));
}

}  // namespace
