/*
 * Saves drawings into a store, reads them back and compares snapshots, or compares the words of a
 * chain with a list written out by hand. The usual path is buildDrawing, save, freshDrawing and a
 * read; without the clearing, a read would add to what is in memory. Deleted entities are dropped
 * on the way out, so references are compared after renumbering. Further tests feed the reader
 * hand-made chains of older versions and broken ones, and check the names at the head of a backup.
 */
#include <gtest/gtest.h>

#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;

namespace {

TEST_F(DrawingChain, EveryEntityLayerAndSettingComesBackFromBothLayouts) {
  buildDrawing();
  Drawing_Counts.setReal(5, 0.125);
  Drawing_Counts.w[76] = 4242;
  Pen_Colour_Table.colour[2] = 990050;  // pen 3
  const Snapshot before = snapshot();
  // The deleted point still counts here, because the snapshot runs up to the highest number and
  // not over the points in use.
  ASSERT_EQ(before.points.size(), 8u);
  save("FULL", true);
  save("COMPACT", false);
  for (bool full : {true, false}) {
    freshDrawing();
    // The pen table is reset by hand so that 990050 for pen 3 can come only from the chain.
    Pen_Colour_Table = Pen_Colour_Table_Record{};
    const int status = full ? readFull("FULL") : readCompact("COMPACT");
    ASSERT_EQ(status, 0) << full;
    Snapshot after = snapshot();
    // The deleted point is dropped and every reference renumbered.
    Snapshot want = before;
    // Index 6 is point 7, the deleted one; the point after it becomes number 7.
    want.points.erase(want.points.begin() + 6);
    EXPECT_EQ(after.points, want.points);
    // Chain words can carry a sign, so -8 has to become -7 as well. Only the curve runs through
    // point 8; the lines, circles, symbol, plane and dimension use points 1 to 6 and need no
    // change. The loop below starts at kExtents because the words before it are record fields,
    // where an 8 would not be a point.
    auto renumber = [](int w) { return w == 8 ? 7 : w == -8 ? -7 : w; };
    for (auto& c : want.curves)
      for (std::size_t i = curve::kExtents; i < c.size(); ++i) c[i] = renumber(c[i]);
    EXPECT_EQ(after.lines, want.lines) << full;
    EXPECT_EQ(after.curves, want.curves) << full;
    EXPECT_EQ(after.circles, want.circles) << full;
    EXPECT_EQ(after.symbols, want.symbols) << full;
    EXPECT_EQ(after.planes, want.planes) << full;
    EXPECT_EQ(after.dimensions, want.dimensions) << full;
    EXPECT_EQ(after.texts, want.texts) << full;
    EXPECT_EQ(after.layers, want.layers) << full;
    for (int c = 1; c <= kClassCount; ++c)
      EXPECT_EQ(Drawing_Counts.highest(c), Drawing_Counts.inUse(c)) << c;
    // These settings are expected back from the full layout only; for the compact one nothing is
    // claimed about them.
    if (full) {
      EXPECT_EQ(Drawing_Counts.real(5), 0.125);
      EXPECT_EQ(Drawing_Counts.w[76], 4242);
      EXPECT_EQ(Pen_Colour_Table.colour[2], 990050);
    }
  }
}

// The renumbering must happen in the written words alone: point 7 stays deleted and point 8 keeps
// its number in memory, so the highest numbers may not drop either.
TEST_F(DrawingChain, TheDrawingInMemoryIsUnchangedBySaving) {
  buildDrawing();
  const Snapshot before = snapshot();
  int counts[8];
  for (int c = 1; c <= 7; ++c) counts[c] = Drawing_Counts.highest(c);
  save("A", true);
  save("B", false);
  EXPECT_EQ(snapshot(), before);
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Drawing_Counts.highest(c), counts[c]);
}

TEST_F(DrawingChain, AnEmptyDrawingGivesTheShortestCompactChain) {
  save("EMPTY", false);
  // Ten head words (one symbol file: the text font), the default layer, no
  // line types, the curves' end, the font's name, the ends of symbols,
  // circles, planes and dimensions, one more end and the eleven closing ends.
  std::vector<int> want = {1000970, 0, 0, 0, 0, 1, 0, 0, 0, 1};
  // The layer words are taken from the table's own store, so the test does not depend on what the
  // default layer holds.
  std::int32_t basic[16];
  Get_Store_Record(Layer_Table.store, 1, basic);
  want.insert(want.end(), basic, basic + 16);
  want.push_back(0);
  want.push_back(-999);
  // The count 16 stands ahead of the sixteen words of the font's name, four characters to a word.
  want.push_back(16);
  const std::string font = yv::fixedField("ASCIISYM.SYM", 64);
  for (int k = 0; k < 16; ++k) want.push_back(store::textWord(font.substr(4 * k, 4)));
  for (int i = 0; i < 4 + 1 + 11; ++i) want.push_back(-999);
  EXPECT_EQ(chainOf("EMPTY", static_cast<int>(want.size())), want);
  freshDrawing();
  EXPECT_EQ(readCompact("EMPTY"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 0);
}

TEST_F(DrawingChain, CompactHeadAndRecordsHaveTheirWords) {
  const int a = point(1.5, 0, 0), b = point(0, 2, 0);
  const int pts[2] = {a, b};
  Current.attrLayerWord = 1;
  lineOf(pts, 17);
  save("ONE", false);
  const std::vector<int> w = chainOf("ONE", 10 + 16 + 1 + 7 * 2 + 4);
  EXPECT_EQ(w[0], 1000970);
  EXPECT_EQ(w[1], 2);  // points
  EXPECT_EQ(w[2], 1);  // lines
  EXPECT_EQ(w[9], 1);  // layer records
  const std::size_t pt = 10 + 16 + 1;
  // As a double, 1.5 has the exponent bits 3ff and the top fraction bit set, which gives 3ff80000
  // above a low word of zero.
  EXPECT_EQ(w[pt], 0x3ff80000);  // 1.5, high word first
  EXPECT_EQ(w[pt + 1], 0);
  EXPECT_EQ(w[pt + 6], 0);  // end of the point record
  const std::size_t ln = pt + 14;
  // A line takes four words: its two points, the style 17 and the layer word 1.
  EXPECT_EQ((std::vector<int>(w.begin() + static_cast<long>(ln), w.end())),
            (std::vector<int>{1, 2, 17, 1}));
}

TEST_F(DrawingChain, ChainsOfOlderVersionsAreRead) {
  // Version 601: the first word is the point count; no layers, no layer words.
  std::vector<int> v601 = {2, 1, 0, 0, 0, 0, 0, 0};
  // Appends a double as two words, the high one first, the order in which the chain keeps reals.
  auto real = [](std::vector<int>& v, double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    v.push_back(static_cast<int>(bits >> 32));
    v.push_back(static_cast<int>(bits & 0xffffffffu));
  };
  for (double d : {1.0, 2.0, 0.0}) real(v601, d);
  v601.push_back(0);
  for (double d : {3.0, 4.0, 0.0}) real(v601, d);
  v601.push_back(0);
  // Without a layer word the line is three words long: points 1 and 2, then style 5.
  v601.insert(v601.end(), {1, 2, 5});
  for (int i = 0; i < 5 + 1 + 11; ++i) v601.push_back(-999);
  writeEntry(path("D.DTA"), "OLD601", v601);
  EXPECT_EQ(readCompact("OLD601"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
  EXPECT_EQ(Drawing_Counts.highest(kLineClass), 1);
  int p1 = 0, p2 = 0;
  Get_Line_Points(1, p1, p2);
  EXPECT_EQ(p1, 1);
  EXPECT_EQ(p2, 2);
  EXPECT_EQ(Get_Line_Attr(1), 5);
  // Version 830: layers, curve words of symbols in the older bands.
  freshDrawing();
  std::vector<int> v830 = {1000830, 1, 0, 0, 1, 0, 1, 0, 0, 1};
  const std::string name = yv::fixedField("OLDLAYER", 64);
  for (int k = 0; k < 16; ++k) v830.push_back(store::textWord(name.substr(4 * k, 4)));
  v830.push_back(0);  // line types
  for (double d : {5.0, 6.0, 7.0}) real(v830, d);
  v830.push_back(0);
  // a two-point curve (kind 6) on point 1
  v830.insert(v830.end(), {3, 1});
  for (int i = 0; i < 3; ++i) real(v830, 0.0);
  v830.insert(v830.end(), {6, 1, 1, 0, -999});
  // a symbol tied to the curve (2000000 + 1)
  v830.insert(v830.end(), {2, 1, 65, 0, 0, 0, 0, 2000001});
  real(v830, 1.0);
  for (int i = 1; i < 20; ++i) real(v830, 0.0);
  v830.push_back(store::textWord("AB"));
  for (int i = 0; i < 4 + 1 + 11; ++i) v830.push_back(-999);
  writeEntry(path("D.DTA"), "OLD830", v830);
  EXPECT_EQ(readCompact("OLD830"), 0);
  // The default layer already holds number 1, so the chain's first layer becomes 2, and the symbol
  // written with layer 1 must follow it there.
  EXPECT_EQ(Layer_Number_Of(yv::fixedField("OLDLAYER", 32)), 2);
  Load_Symbol(1);
  // The tie still names curve 1, but its band moves from 2000000 to 40000000.
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie2], 40000001);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kLayer] & 0xfff, 2);
  Load_Curve(1);
  EXPECT_EQ(Current.curve.rec.w[curve::kStyle], 3);
}

TEST_F(DrawingChain, ALineWhosePointIsGoneIsLeftOutAndTheReaderKeepsStep) {
  // Two lines in a row; the first keeps a point that is not written.
  auto make = [] {
    const int a = point(0, 0, 0), b = point(1, 0, 0), c = point(2, 0, 0);
    Current.attrLayerWord = 1;
    const int ab[2] = {a, b}, bc[2] = {b, c};
    lineOf(ab, 1);
    lineOf(bc, 2);
    Delete_Point_Record(a);
  };
  for (bool full : {false, true}) {
    freshDrawing();
    make();
    save(full ? "F" : "C", full);
    freshDrawing();
    ASSERT_EQ(full ? readFull("F") : readCompact("C"), 0);
    EXPECT_EQ(Drawing_Counts.highest(kPointClass), 2);
    ASSERT_EQ(Drawing_Counts.highest(kLineClass), 1);
    int p1 = 0, p2 = 0;
    Get_Line_Points(1, p1, p2);
    EXPECT_EQ(p1, 1);
    EXPECT_EQ(p2, 2);
    EXPECT_EQ(Get_Line_Attr(1), 2);
  }
}

TEST_F(DrawingChain, BrokenChainsAreRefusedAndLeaveTheDrawingAsItWas) {
  buildDrawing();
  save("GOOD", false);
  const std::vector<int> good = chainOf("GOOD", 400);
  // The built drawing stays in memory through the whole loop, so each refused read has something
  // it could spoil.
  const Snapshot before = snapshot();
  const std::vector<std::vector<int>> bad = {
      {},                                                  // nothing but the end filler
      std::vector<int>(good.begin(), good.begin() + 60),   // cut in the points
      std::vector<int>(good.begin(), good.begin() + 120),  // cut after the lines
      {1000970, -5, 0, 0, 0, 0, 0, 0, 0, 1},               // a negative count
      {1000970, 2000000000, 1, 1, 1, 1, 1, 1, 1, 1},       // an absurd count
      std::vector<int>(300, 0x41424344),                   // garbage
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    writeEntry(path("D.DTA"), "BAD" + std::to_string(i), bad[i]);
    EXPECT_NE(readCompact("BAD" + std::to_string(i)), 0) << i;
    const Snapshot after = snapshot();
    // The parts are compared one by one so that a failure names the part that changed and the
    // chain that did it.
    EXPECT_EQ(after.points, before.points) << i;
    EXPECT_EQ(after.lines, before.lines) << i;
    EXPECT_EQ(after.curves, before.curves) << i;
    EXPECT_EQ(after.circles, before.circles) << i;
    EXPECT_EQ(after.symbols, before.symbols) << i;
    EXPECT_EQ(after.planes, before.planes) << i;
    EXPECT_EQ(after.dimensions, before.dimensions) << i;
    EXPECT_EQ(after.layers, before.layers) << i;
    EXPECT_EQ(after.texts, before.texts) << i;
  }
}

}  // namespace

namespace {

TEST_F(DrawingChain, ABackupStartsWithItsFileAndEntryNames) {
  buildDrawing();
  const Snapshot before = snapshot();
  save("BACKUP", true, 101);
  // A name below 65 characters takes 16 words and no count word; then the
  // word 8 and the entry's name.
  const std::vector<int> w = chainOf("BACKUP", 26);
  // The name is padded to 64 characters, as in the chain, so that each group of four gives one
  // word.
  const std::string file =
      yv::fixedField(std::string(yv::trimmedRight(yv::store::currentStorePath())), 64);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(w[k], store::textWord(file.substr(4 * k, 4))) << k;
  EXPECT_EQ(w[16], 8);
  EXPECT_EQ(w[17], store::textWord("BACK"));
  // Sixteen words of file name, the count 8 and eight words of entry name come to 25, so the
  // ordinary chain starts at index 25 with its version.
  EXPECT_EQ(w[25], yv::drawing::kVersion);
  freshDrawing();
  position("BACKUP");
  int status = -1;
  // readFull passes false here; true goes with a chain that opens with the two names.
  yv::drawing::readFullChain(status, true);
  Close_Store(-1);
  ASSERT_EQ(status, 0);
  // Lines can be compared without renumbering, as they join points 1 to 4, below the deleted point
  // 7.
  EXPECT_EQ(snapshot().lines, before.lines);
}

}  // namespace

namespace {

// The two triples of the local-axes command are the drawing's own: they
// come back when the drawing is read.
TEST_F(DrawingChain, TheLocalAxesTriplesComeBackWithTheDrawing) {
  buildDrawing();
  // Each real gets a value of its own, 1.5, 2.5 and so on, so that reals coming back in the wrong
  // order would be noticed.
  for (int i = 0; i < counts::kAxesTripleReals; ++i)
    Drawing_Counts.setReal(counts::kRealAxesTriples + i, 1.5 + i);
  save("AXES", true);
  freshDrawing();
  ASSERT_EQ(readFull("AXES"), 0);
  for (int i = 0; i < counts::kAxesTripleReals; ++i)
    EXPECT_EQ(Drawing_Counts.real(counts::kRealAxesTriples + i), 1.5 + i) << i;
}

}  // namespace
