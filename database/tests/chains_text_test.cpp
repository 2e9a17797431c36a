/*
 * Checks the word chains of points and curves, the paged text store and the packed number pairs,
 * mostly by writing through one call and reading back through another. A chain begins at its
 * owner's node and goes on in nodes taken from the counter in Chains, which the chain tests share
 * with the band limits that decide what can be read. Texts pass through the one buffer in
 * Text_Buffers, and a page and offset lead back to them. Chain tests start from a fresh drawing
 * and text tests reset the store themselves, while the packing tests need no state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "database/curve_point_list.h"
#include "console/text_buffers.h"
#include "database/chain_node.h"
#include "database/chain_read_view.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/packed_pairs.h"
#include "database/point_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/tests/fresh_drawing.h"

namespace {

using yv::test::FreshDrawing;

class Chain : public FreshDrawing {
 protected:
  // Builds point p's chain from the words given.
  void build(int p, const std::vector<int>& words) {
    // The same variable goes to every append: the first word lands in node p itself, the later
    // ones in nodes from the counter.
    int node = p;
    for (int w : words) Append_Chain_Word(w, node);
  }
  // Band 0 keeps each word as it is. At most 100 words come back, and count trims the vector, so
  // an empty chain gives an empty result.
  std::vector<int> words(int node) {
    std::vector<int> out(100);
    int count = 0;
    Get_Chain_Words(node, out.data(), 100, 0, count);
    out.resize(static_cast<std::size_t>(count));
    return out;
  }
};

TEST_F(Chain, AppendAllocatesNodesFromTheCounter) {
  build(7, {12, 40000003});
  int word = 0, next = 0;
  Get_Chain_Node(7, word, next);
  EXPECT_EQ(word, 12);
  EXPECT_EQ(next, yv::chain::kFirstFreeNode);
  // The node asked for is also the variable that receives its link, so each such call moves one
  // step along the chain.
  Get_Chain_Node(next, word, next);
  EXPECT_EQ(word, 40000003);
  // The last node already links to a reserved node that holds no word yet. Two appends therefore
  // take two numbers from the counter, although only one of those nodes is filled.
  EXPECT_EQ(next, yv::chain::kFirstFreeNode + 1);
  EXPECT_EQ(Chains.nextNode, yv::chain::kFirstFreeNode + 2);
  EXPECT_EQ(words(7), (std::vector<int>{12, 40000003}));
}

struct Removal {
  std::vector<int> before;
  int removed;
  std::vector<int> after;
};
class ChainRemoval : public Chain, public ::testing::WithParamInterface<Removal> {};

TEST_P(ChainRemoval, RemovesTheFirstOccurrenceKeepingTheOrder) {
  const Removal r = GetParam();
  build(3, r.before);
  // The list may hold a 0, which names no point; the removal from point 3 must work all the same.
  const int points[2] = {3, 0};
  Remove_Point_Refs(2, points, r.removed);
  EXPECT_EQ(words(3), r.after);
  // Point_Exists answers 0 for a point that is there and 1 for a free one. Even with its only word
  // removed, as in the first case, the point itself remains.
  EXPECT_EQ(Point_Exists(3), 0);
}

// In {5, 6, 5} only the first 5 goes, and a word that is not in the chain, such as 9, changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Table, ChainRemoval,
                         ::testing::Values(Removal{{5}, 5, {}}, Removal{{5, 6, 7}, 6, {5, 7}},
                                           Removal{{5, 6, 7}, 5, {6, 7}},
                                           Removal{{5, 6, 7}, 7, {5, 6}},
                                           Removal{{5, 6, 5}, 5, {6, 5}},
                                           Removal{{5, 6}, 9, {5, 6}}));

TEST_F(Chain, RemovingTheSecondOfThreeMovesTheThirdIntoTheSecondNode) {
  build(3, {5, 6, 7});
  int word = 0, second = 0, next = 0;
  // The second node's number is taken before the removal, to show afterwards that the node stays
  // in use and now holds 7 instead of 6.
  Get_Chain_Node(3, word, second);
  const int points[1] = {3};
  Remove_Point_Refs(1, points, 6);
  Get_Chain_Node(3, word, next);
  EXPECT_EQ(word, 5);
  Get_Chain_Node(second, word, next);
  EXPECT_EQ(word, 7);
}

// Data in the band store above the band's highest index is not read.
void Put_Stored_Pair_Behind_Band() {
  // Written straight into the store, past Put_Chain_Node, so the band's highest index does not
  // rise with it.
  const std::int32_t pair[2] = {77, 0};
  Put_Store_Pair(Stores.chainBands[6], 501, pair);
}

TEST_F(Chain, NodeBandsAndTheCounterBound) {
  Put_Chain_Node(60000500, 99, 0);  // band 6, index 500
  EXPECT_EQ(Chains.bandHighest[6], 500);
  int word = 0, next = 0;
  Get_Chain_Node(60000500, word, next);
  EXPECT_EQ(word, 0);  // above the next-node counter
  // Raising the counter is enough to make the node readable: its word was stored all along, and
  // only the bound hid it.
  Chains.nextNode = 70000000;
  Get_Chain_Node(60000500, word, next);
  EXPECT_EQ(word, 99);
  Put_Stored_Pair_Behind_Band();
  // The store holds 77 at this index, so a read that checked only the counter would return it.
  Get_Chain_Node(60000501, word, next);  // above the band's highest index
  EXPECT_EQ(word, 0);
}

// The view of a chain walk reads every node as Get_Chain_Node does: nodes
// written in several bands, read in an order that goes back and forth
// between the bands, beside the nodes written, above a band's highest index,
// on pages never written, above the next-node counter and below 1.
TEST_F(Chain, TheReadViewAnswersAsTheNodeRead) {
  build(7, {12, 40000003});
  Put_Chain_Node(30000005, 60000001, 0);
  Put_Chain_Node(60000700, 99, 60000001);  // band 6, a page of its own
  // With the counter here, 60000701 lies below it but above the band's highest index of 700, so
  // the two bounds are tried apart.
  Chains.nextNode = 60000702;
  Put_Stored_Pair_Behind_Band();  // band 6, index 501: above its highest index at first
  const std::vector<int> nodes = {7,        8,        60000001, 30000005, 60000002, 60000500,
                                  60000501, 60000700, 60000701, 60000702, 7,        30000006,
                                  60000700, 5000000,  10000007, 0,        -4,       79999999};
  // Made after the last write, with nothing written while it is in use; the test says nothing
  // about a view kept across writes.
  yv::Chain_Read_View view;
  for (int n : nodes) {
    int word = -1, next = -1, viewWord = -1, viewNext = -1;
    Get_Chain_Node(n, word, next);
    view.node(n, viewWord, viewNext);
    EXPECT_EQ(viewWord, word) << "node " << n;
    EXPECT_EQ(viewNext, next) << "node " << n;
  }
  // Equal answers would also come from two reads that both found nothing, so one node is checked
  // against the values written.
  int word = 0, next = 0;
  view.node(60000700, word, next);
  EXPECT_EQ(word, 99);
  EXPECT_EQ(next, 60000001);
}

struct BandCase {
  int band;
  std::vector<int> kept;
};
class ChainWordBands : public Chain, public ::testing::WithParamInterface<BandCase> {};
TEST_P(ChainWordBands, KeepOneEntityBandAsNumbers) {
  // A word is a band's base plus a number, and the bases do not follow the order of the band
  // argument: 1 keeps 40000000, 2 keeps 60000000, 3 keeps 70000000, 4 keeps 50000000 and 5 keeps
  // 80000000. The plain 4 belongs to none of them, so band 3 must give a single 4, from 70000004.
  build(9, {4, 40000002, 1000003 + 60000000, 70000004, 50000005, 80000006, 40000007});
  std::vector<int> out(10);
  int count = 0;
  Get_Chain_Words(9, out.data(), 10, GetParam().band, count);
  out.resize(static_cast<std::size_t>(count));
  EXPECT_EQ(out, GetParam().kept);
}
INSTANTIATE_TEST_SUITE_P(Table, ChainWordBands,
                         ::testing::Values(BandCase{1, {2, 7}}, BandCase{2, {1000003}},
                                           BandCase{3, {4}}, BandCase{4, {5}}, BandCase{5, {6}}));

TEST_F(Chain, TooManyWordsStopAtTheRoom) {
  build(2, {1, 2, 3, 4});
  std::vector<int> out(3);
  int count = 0;
  // Four words and room for three: the count stops at the room, so a full buffer does not tell
  // whether more words follow.
  Get_Chain_Words(2, out.data(), 3, 0, count);
  EXPECT_EQ(count, 3);
}

TEST_F(Chain, ReplaceAndCollectEntityChains) {
  // A curve's chain starts at its number plus the offset, which keeps curve 5 apart from point 5.
  int node = 5 + Chains.curveOffset;
  for (int w : {10, 10, 11, 12}) Append_Chain_Word(w, node);
  Replace_Chain_Word(yv::kCurveClass, 5, 11, 21);
  int count = 0;
  Collect_Chain_Points(yv::kCurveClass, 5, count);
  // The chain now reads 10, 10, 21, 12. The repeated 10 is collected once, which leaves three, and
  // the list is filled from index 1.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Curve_Point_List.count, 3);
  EXPECT_EQ(Curve_Point_List.words[1], 10);
  EXPECT_EQ(Curve_Point_List.words[2], 21);
  EXPECT_EQ(Curve_Point_List.words[3], 12);
}

TEST_F(Chain, DeletedPointIsFreeAndCountedOut) {
  build(4, {1});
  // The count is set by hand so that the drop from 4 to 3 can be seen.
  Drawing_Counts.inUse(yv::kPointClass) = 4;
  Put_Point_Xyz(4, 1, 2, 3);
  Delete_Point_Record(4);
  int word = 0, next = 0;
  Get_Chain_Node(4, word, next);
  EXPECT_EQ(word, yv::chain::kFreePoint);
  EXPECT_EQ(next, yv::chain::kFirstFreeNode);  // its link is kept
  EXPECT_EQ(Point_Exists(4), 1);
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 3);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(4, x, y, z);
  // Only x is overwritten with the mark of a deleted point; y keeps its old value.
  EXPECT_EQ(x, -1e19);
  EXPECT_EQ(y, 2.0);
}

// Text references and the text store.
struct RefCase {
  // The length takes the low 9 bits, the offset the next 10 and the page the rest: 45 * 524288 +
  // 100 * 512 + 10 = 23644170. So a length ends at 511, an offset at 1023, and a page above 4095
  // would reach the sign bit.
  int length, page, offset, ref;
};
class TextRefs : public ::testing::TestWithParam<RefCase> {};
TEST_P(TextRefs, PackAndUnpack) {
  const RefCase c = GetParam();
  int ref = 0;
  Pack_Text_Ref(ref, c.length, c.page, c.offset);
  EXPECT_EQ(ref, c.ref);
  int length = -1, page = -1, offset = -1;
  Unpack_Text_Ref(ref, length, page, offset);
  EXPECT_EQ(length, c.length);
  EXPECT_EQ(page, c.page);
  EXPECT_EQ(offset, c.offset);
}
INSTANTIATE_TEST_SUITE_P(Table, TextRefs,
                         ::testing::Values(RefCase{10, 45, 100, 23644170}, RefCase{0, 0, 0, 0},
                                           RefCase{511, 45, 1023, 45 * 524288 + 1023 * 512 + 511},
                                           RefCase{1, 4000, 0, 4000 * 524288 + 1}));

class TextStore : public ::testing::Test {
 protected:
  void SetUp() override {
    int status = 0;
    Recreate_Store(Text_Store.store, 1024, 4, status);
    // The page held in memory and the page being filled start out the same, with nothing in them
    // that needs writing back.
    Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
    Text_Store.fillOffset = 0;
    Text_Store.dirty = 0;
  }
  // The text travels in the shared buffer and only its length is passed; page and offset come back
  // as the place where it was put.
  void store(const std::string& text, int& page, int& offset) {
    Text_Buffers.text.set(text);
    Store_Text(static_cast<int>(text.size()), page, offset);
  }
  // Returns the whole buffer with its trailing blanks, so callers cut it to the length they
  // stored.
  std::string fetch(int length, int page, int offset) {
    Get_Stored_Text(length, page, offset);
    return Text_Buffers.text.str();
  }
};

struct FillCase {
  int fillOffset;
  int page, offset;  // where a 20-character text goes
};
class TextPageChange : public TextStore, public ::testing::WithParamInterface<FillCase> {};
TEST_P(TextPageChange, StartsANewPageWhenTheTextDoesNotFitBelow1024) {
  Text_Store.fillOffset = GetParam().fillOffset;
  int page = 0, offset = 0;
  store("abcdefghijklmnopqrst", page, offset);
  EXPECT_EQ(page, GetParam().page);
  EXPECT_EQ(offset, GetParam().offset);
  EXPECT_EQ(fetch(20, page, offset).substr(0, 20), "abcdefghijklmnopqrst");
}
// A text must end below 1024: 1003 + 20 = 1023 still fits on page 45, while 1004 + 20 = 1024 moves
// to the start of page 46.
INSTANTIATE_TEST_SUITE_P(Table, TextPageChange,
                         ::testing::Values(FillCase{0, 45, 0}, FillCase{1003, 45, 1003},
                                           FillCase{1004, 46, 0}));

TEST_F(TextStore, TextsSurvivePageChangesAndRewrites) {
  int p1 = 0, o1 = 0, p2 = 0, o2 = 0;
  store("first", p1, o1);
  // Moves the fill place close to the page's end: 1020 + 11 is past 1024, so the second text has
  // to start page 46.
  Text_Store.fillOffset = 1020;
  store("second text", p2, o2);
  EXPECT_EQ(p2, 46);
  EXPECT_EQ(fetch(5, p1, o1).substr(0, 5), "first");  // written back before page 46 was started
  EXPECT_EQ(fetch(11, p2, o2).substr(0, 11), "second text");
  Text_Buffers.text.set("FIRST");
  // A negative length rewrites at the page and offset given instead of choosing a place. The last
  // fetch was from page 46, so page 45 has to be brought back first.
  Store_Text(-5, p1, o1);  // rewrite in place
  // Loading another page pushes the changed one out of memory, so the fetch below sees the rewrite
  // only if it reached the store.
  Load_Text_Page(47);
  EXPECT_EQ(fetch(5, p1, o1).substr(0, 5), "FIRST");
}

TEST_F(TextStore, FetchBlanksTheRestOfTheBuffer) {
  int page = 0, offset = 0;
  store("hello", page, offset);
  // Filled with x beforehand, so blanks after the fifth character can only come from the fetch.
  Text_Buffers.text.set(std::string(512, 'x'));
  const std::string got = fetch(5, page, offset);
  EXPECT_EQ(got.substr(0, 5), "hello");
  EXPECT_EQ(got.substr(5), std::string(507, ' '));
  Text_Buffers.text.set("keep");
  Get_Stored_Text(0, page, offset);  // nothing for a length of 0
  EXPECT_EQ(Text_Buffers.text.str().substr(0, 4), "keep");
}

struct ScaleCase {
  double cosine, sine;
  int low, high;
};
class ScalePairs : public ::testing::TestWithParam<ScaleCase> {};
TEST_P(ScalePairs, PackRoundsAndSnapsToTheAxis) {
  const ScaleCase c = GetParam();
  int word = 0;
  Pack_Scale_Pair(word, c.cosine, c.sine);
  // The cast to short brings back the sign of the low half; without it -10000 would read as 55536.
  EXPECT_EQ(static_cast<short>(word & 0xFFFF), c.low);
  EXPECT_EQ(word >> 16, c.high);
}
// Each value is stored times 10000 and rounded: 0.00004 becomes 0.4 and then 0. A pair of zeros
// has no direction and is packed as cosine 1, sine 0.
INSTANTIATE_TEST_SUITE_P(Table, ScalePairs,
                         ::testing::Values(ScaleCase{1.0, 0.0, 10000, 0},
                                           ScaleCase{-1.0, 0.00004, -10000, 0},
                                           ScaleCase{0.0, 1.0, 0, 10000},
                                           ScaleCase{0.6, -0.8, 6000, -8000},
                                           ScaleCase{0.0, 0.0, 10000, 0}));

TEST(PackedPairs, UnpackClampsAndMilliPairsRoundTrip) {
  double c = 0, s = 0;
  Unpack_Scale_Pair(0, c, s);
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(s, 0.0);
  // The low half would give 1.2. The cosine is held at 1 and the sine becomes 0, not the 0.03 that
  // the high half holds.
  Unpack_Scale_Pair((300 << 16) | 12000, c, s);  // low half above 10000
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(s, 0.0);
  int word = 0;
  // One value is negative and the other above 1: the sign must survive in its half of the word,
  // and the limit of 1 on scale pairs must not apply here.
  Pack_Milli_Pair(word, -0.25, 1.5);
  double a = 0, b = 0;
  Unpack_Milli_Pair(word, a, b);
  EXPECT_DOUBLE_EQ(a, -0.25);
  EXPECT_DOUBLE_EQ(b, 1.5);
}

}  // namespace
