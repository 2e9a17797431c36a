// The windows that loops keep of the pages last read (Chain_Read_View's
// nodes, Point_Pages' heads and coordinates) hold only records that the
// views read from those pages, at the very slots the views read, up to the
// ends of pages, of the fixed array of points, of a band's highest index,
// of the next-node counter and of the points' capacity. A read through a
// view taken before the stores changed stops a debug build with the view's
// name; the line views take themselves again and read what the stores hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "database/chain_node.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/paged_store.h"
#include "database/read_views.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"

namespace {

using yv::test::FreshDrawing;
namespace chain = yv::chain;

// Node n's slot in its band's store, null when the page does not exist.
const unsigned char* nodeSlot(int n) {
  return yv::paged::existingSlot<yv::kPairShift, yv::kPairMask, chain::kPairBytes>(
      Stores.chainBands[n / chain::kBandSize], n % chain::kBandSize);
}

class ReadWindows : public FreshDrawing {};

// Nodes of band 0 about the end of its first page, of band 4 up to its
// highest index (data behind it in the store), of band 6 up to the counter
// (a band highest beyond it); the window taken after each probe's read.
TEST_F(ReadWindows, ANodeWindowHoldsTheNodesReadFromItsPage) {
  for (int n : {5, 511, 512, 513}) Put_Chain_Node(n, n, n + 1);
  for (int n : {40000600, 40000700}) Put_Chain_Node(n, 7, n);
  const std::int32_t behind[2] = {77, 1};
  Put_Store_Pair(Stores.chainBands[4], 701, behind);  // above band 4's highest index
  for (int n : {60000001, 60000510, 60000511, 60000512, 60000900, 60001600})
    Put_Chain_Node(n, -n, 3);
  Chains.nextNode = 60000900;
  struct Probe {
    int n;
    bool held;  // read from a page: the window holds the probe itself
  };
  const Probe probes[] = {
      {0, false},        {-4, false},       {5, true},         {511, true},       {512, true},
      {513, true},       {40000600, true},  {40000700, true},  {40000701, false}, {60000001, true},
      {60000510, true},  {60000511, true},  {60000512, true},  {60000899, true},  {60000900, true},
      {60000901, false}, {60001600, false}, {79999999, false}, {30000005, false}, {60000000, true}};
  yv::Chain_Read_View view;
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.n);
    int word = 0, next = 0;
    view.node(probe.n, word, next);
    const auto window = view.window(probe.n);
    EXPECT_EQ(window.holds(probe.n), probe.held);
    for (int m = probe.n - 600; m <= probe.n + 600; ++m) {
      if (!window.holds(m)) continue;
      ASSERT_EQ(window.at(m), nodeSlot(m)) << "node " << m;
      ASSERT_GE(m, 1);
      ASSERT_LE(m, Chains.nextNode);
      ASSERT_LE(m % chain::kBandSize, Chains.bandHighest[m / chain::kBandSize]) << "node " << m;
      std::int32_t pair[2];
      std::memcpy(pair, window.at(m), sizeof pair);
      Get_Chain_Node(m, word, next);
      ASSERT_EQ(pair[0], word) << "node " << m;
      ASSERT_EQ(pair[1], next) << "node " << m;
    }
  }
}

// Points in the fixed array and in the store, about the ends of the
// array, of pages of the store (2858, 2986) and of pages of the heads (512,
// 3072); heads up to a capacity below the highest head written.
TEST_F(ReadWindows, PointPagesHoldThePointsReadFromTheirPagesOfHeadsAndCoordinates) {
  Create_Point_Store(yv::kPointRecordBytes, yv::kPointsPerPage);
  for (int p = 1; p <= 3300; ++p) {
    Put_Point_Xyz(p, p, -p, 0.5 * p);
    Put_Chain_Node(p, p % 7 == 0 ? chain::kFreePoint : 0, 0);  // every seventh free
  }
  Numbering.capacity[yv::kPointClass] = 3200;
  struct Probe {
    int n;
    bool held;
  };
  const Probe probes[] = {{0, false},   {1, true},    {511, true},   {512, true},   {2729, true},
                          {2730, true}, {2857, true}, {2858, true},  {2986, true},  {3071, true},
                          {3072, true}, {3200, true}, {3201, false}, {3300, false}, {20000, false}};
  const yv::Point_Exists_View heads;
  const yv::PointSlots slots;
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.n);
    const yv::Point_Pages pages(heads, slots, probe.n);
    EXPECT_EQ(pages.holds(probe.n), probe.held);
    for (int m = probe.n - 600; m <= probe.n + 600; ++m) {
      if (!pages.holds(m)) continue;
      ASSERT_EQ(pages.coordinates(m), slots(m)) << "point " << m;
      ASSERT_EQ(pages.inUse(m), Point_Exists(m) == 0) << "point " << m;
      // The head and the coordinates lie on the probe's pages.
      ASSERT_EQ((m - 1 < yv::kFixedPointLast), (probe.n - 1 < yv::kFixedPointLast));
      ASSERT_EQ(m / yv::kPairPerPage, probe.n / yv::kPairPerPage);
      if (m > yv::kFixedPointLast) {
        ASSERT_EQ((m - yv::kFixedPoints) / yv::kPointsPerPage,
                  (probe.n - yv::kFixedPoints) / yv::kPointsPerPage);
      }
    }
  }
}

// The views of a drawing of a few points, lines and chain nodes, each
// taken, the stores then changed (a page added to a store the view does not
// read, or a chain counter the view keeps moved on), and the view read.
class StaleViews : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    Create_Point_Store(yv::kPointRecordBytes, yv::kPointsPerPage);
    for (int p = 1; p <= 3000; ++p) {
      Put_Point_Xyz(p, p, 2.0 * p, 0.0);
      Put_Chain_Node(p, 0, 0);
    }
    Numbering.capacity[yv::kPointClass] = 3200;
    const std::int32_t line[2] = {1, 2};
    Put_Store_Pair(Stores.linePoints, 1, line);
    Put_Store_Pair(Stores.lineAttrs, 1, line);
  }
  // A page added to the line attributes' store, far beyond its records.
  static void addPage() {
    const std::int32_t pair[2] = {3, 4};
    Put_Store_Pair(Stores.lineAttrs, 40000, pair);
  }
  // A node written above the first band's highest, on a page it has.
  static void raiseHighest() { Put_Chain_Node(3001, 0, 0); }

  // A view taken, and the read through it.
  using Read = std::function<void()>;
  struct Case {
    const char* view;  // the name the stop gives
    std::function<Read()> take;
  };
  static std::vector<Case> cases() {
    return {
        {"Chain_Read_View",
         []() -> Read {
           auto v = std::make_shared<yv::Chain_Read_View>();
           return [v] {
             int word = 0, next = 0;
             v->node(5, word, next);
           };
         }},
        {"Chain_Node_View",
         []() -> Read {
           auto v = std::make_shared<yv::Chain_Node_View>();
           return [v] {
             int word = 0, next = 0;
             (*v)(5, word, next);
           };
         }},
        {"Point_Exists_View",
         []() -> Read {
           auto v = std::make_shared<yv::Point_Exists_View>();
           return [v] { (void)(*v)(5); };
         }},
        {"PointSlots",
         []() -> Read {
           auto v = std::make_shared<yv::PointSlots>();
           return [v] { (void)(*v)(2900); };
         }},
        {"Point_Pages",
         []() -> Read {
           const yv::Point_Exists_View heads;
           const yv::PointSlots slots;
           auto v = std::make_shared<yv::Point_Pages>(heads, slots, 2900);
           EXPECT_TRUE(v->holds(2901));
           return [v] { (void)v->inUse(2901); };
         }},
        {"Page_Window",
         []() -> Read {
           yv::Chain_Read_View chain;
           int word = 0, next = 0;
           chain.node(5, word, next);
           auto v = std::make_shared<yv::paged::Page_Window<chain::kPairBytes>>(chain.window(5));
           EXPECT_TRUE(v->holds(6));
           return [v] { (void)v->at(6); };
         }},
        {"ReadView",
         []() -> Read {
           using View = yv::paged::ReadView<yv::kPairShift, yv::kPairMask, 8>;
           auto v = std::make_shared<View>(Stores.linePoints);
           return [v] { (void)v->slot(1); };
         }},
    };
  }
};

TEST_F(StaleViews, AFreshViewReadsAndAStaleOneStopsWithItsName) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds check no view";
#else
  const std::function<void()> changes[] = {addPage, raiseHighest};
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.view);
    c.take()();  // fresh: reads
    for (const auto& change : changes) {
      EXPECT_DEATH(
          {
            const Read read = c.take();
            change();
            read();
          },
          c.view);
    }
  }
#endif
}

// The line views kept across a change read what the stores then hold: the
// attribute words of a line whose page came after them, and the points of
// a line written over.
TEST_F(StaleViews, LineViewsTakeThemselvesAgain) {
  const yv::Line_Store_Views lines;
  int style = 0, layer = 0;
  lines.attrs(1, style, layer);
  EXPECT_EQ(style, 1);
  addPage();
  lines.attrs(40000, style, layer);
  EXPECT_EQ(style, 3);
  EXPECT_EQ(layer, 4);
  const std::int32_t far[2] = {7, 8};
  Put_Store_Pair(Stores.linePoints, 30000, far);
  int p1 = 0, p2 = 0;
  double a[3], b[3];
  lines.ends(30000, p1, p2, a, b);
  EXPECT_EQ(p1, 7);
  EXPECT_EQ(p2, 8);
  EXPECT_EQ(a[1], 14.0);
  EXPECT_EQ(b[0], 8.0);
}

}  // namespace
