#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "files/line_type_section.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/attribute_words.h"
#include "graphics/line_type_table.h"
#include "graphics/tests/line_type_samples.h"
#include "symbols/merge_drawing.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;
using namespace yv::line_type;

namespace {

class DrawingLineTypes : public DrawingChain {
 protected:
  // A type whose second element holds a text in symbol file `font`.
  static Line_Type_Record textType(const std::string& name, int font) {
    Line_Type_Record r = dashType(name, 10.0);
    r.setWord(kTextFlag, 1);
    r.setChars(kText, "GAS", kTextChars);
    r.setElementFont(2, font);
    r.setWord(kTextPosition + 4, 1);
    r.setWord(kTextLength + 4, 3);
    r.setReal4(kTextHeight + 4, 0.75f);
    return r;
  }
  // A composite of the given components.
  static Line_Type_Record compositeType(const std::string& name,
                                        const std::vector<int>& components) {
    Line_Type_Record r;
    r.setChars(kName, name, kNameChars);
    int k = 0;
    for (int c : components) {
      ++k;
      r.setComponent(k, c);
      r.setChars(kText + 32 * (k - 1), "C" + std::to_string(k), kComponentNameChars);
      r.setReal4(kComponentOffset + 4 * (k - 1), 0.5f * static_cast<float>(k));
      r.setWord(kComponentPen + 4 * (k - 1), -1);
    }
    r.setWord(kComponentCount, k);
    r.setReal8(kPatternLength, 1.0);
    r.setWord(kCapFlags, 3);
    return r;
  }
  static int withType(int layerWord, int type) {
    Set_Attribute_Line_Type(layerWord, type);
    return layerWord;
  }
  static std::string nameOf(int type) {
    return std::string(yv::trimmedRight(yv::storedLineType(type).name()));
  }
  static int typeOfLine(int n) {
    std::int32_t pair[2];
    Get_Store_Pair(Stores.lineAttrs, n, pair);
    return Attribute_Line_Type(pair[1]);
  }
  // A line from a new pair of points on layer 1 with the line type.
  static void lineWithType(int type) {
    const int pts[2] = {point(0, 0, 0), point(1, 1, 0)};
    Current.attrLayerWord = withType(1, type);
    lineOf(pts, 3);
  }
  static void words(std::vector<int>& v, const Line_Type_Record& r) {
    v.insert(v.end(), r.w, r.w + kRecordWords);
  }
  static void real(std::vector<int>& v, double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    v.push_back(static_cast<int>(bits >> 32));
    v.push_back(static_cast<int>(bits & 0xffffffffu));
  }
};

// The drawing of the round trip: an unused type, a dash type on a line, a
// type with a text in symbol file ISO on a circle, and a composite (of a
// type no entity uses and a built-in one) on the curve and the plane.
// The composite has all sixteen components: the type no entity uses first
// and last, the built-in one between.
std::vector<int> sixteenComponents(int part) {
  std::vector<int> components(kMaxComponents, 3);
  components.front() = components.back() = part;
  return components;
}

struct Built {
  int unused, dashes, texts, part, composite;
};

TEST_F(DrawingLineTypes, UserTypesComeBackUnderTheirNamesFromBothLayouts) {
  Symbol_File_Table.count = 3;
  Symbol_File_Table.names[2] = yv::fixedField("SPARE", 256);
  Symbol_File_Table.names[3] = yv::fixedField("ISO", 256);
  buildDrawing();
  Built b{};
  b.unused = addType(dashType("UNUSED"));
  b.dashes = addType(dashType("DASHES", 6.0));
  b.texts = addType(textType("GASLINE", 3));
  b.part = addType(dashType("PART", 2.0));
  b.composite = addType(compositeType("PIPE", sixteenComponents(b.part)));
  ASSERT_EQ(b.composite, 22);
  // Line 1 with the dash type, the circle with the text type, the curve and
  // the plane with the composite; the dimension's line type is its own.
  std::int32_t pair[2];
  Get_Store_Pair(Stores.lineAttrs, 1, pair);
  pair[1] = withType(pair[1], b.dashes);
  Put_Store_Pair(Stores.lineAttrs, 1, pair);
  Load_Circle(1);
  Current.circle.rec.w[circle::kLayer] = withType(Current.circle.rec.w[circle::kLayer], b.texts);
  Put_Circle(1);
  Load_Curve(1);
  Current.curve.rec.w[curve::kLayer] = withType(Current.curve.rec.w[curve::kLayer], b.composite);
  Put_Curve(1);
  Load_Plane(1);
  Current.plane.rec.w[plane::kLayer] = withType(Current.plane.rec.w[plane::kLayer], b.composite);
  Put_Plane(1);
  save("FULL", true);
  save("COMPACT", false);
  for (bool full : {true, false}) {
    SCOPED_TRACE(full);
    freshDrawing();
    // The drawing read into has a type of its own first.
    ASSERT_EQ(addType(dashType("LOCAL")), 18);
    ASSERT_EQ(full ? readFull("FULL") : readCompact("COMPACT"), 0);
    int count = 0;
    Line_Type_Count(count);
    EXPECT_EQ(count, 23);  // four types written, the unused one not
    EXPECT_EQ(nameOf(typeOfLine(1)), "DASHES");
    EXPECT_EQ(typeOfLine(1), 19);
    EXPECT_EQ(typeOfLine(2), 5);  // built-in types keep their numbers
    Load_Circle(1);
    const int texts = Attribute_Line_Type(Current.circle.rec.w[circle::kLayer]);
    EXPECT_EQ(nameOf(texts), "GASLINE");
    Load_Curve(1);
    const int composite = Attribute_Line_Type(Current.curve.rec.w[curve::kLayer]);
    Load_Plane(1);
    EXPECT_EQ(Attribute_Line_Type(Current.plane.rec.w[plane::kLayer]), composite);
    EXPECT_EQ(nameOf(composite), "PIPE");
    // The records are the same but for the numbers they hold.
    EXPECT_EQ(yv::storedLineType(typeOfLine(1)), dashType("DASHES", 6.0));
    Line_Type_Record t = yv::storedLineType(texts);
    const int font = t.elementFont(2);
    ASSERT_GE(font, 1);
    EXPECT_EQ(std::string(yv::trimmedRight(Symbol_File_Table.names[font])).find("ISO"), 0u);
    t.setElementFont(2, 3);
    EXPECT_EQ(t, textType("GASLINE", 3));
    const Line_Type_Record c = yv::storedLineType(composite);
    EXPECT_EQ(nameOf(c.component(1)), "PART");
    EXPECT_EQ(c.component(2), 3);
    EXPECT_EQ(c.component(kMaxComponents), c.component(1));
    EXPECT_EQ(c, compositeType("PIPE", sixteenComponents(c.component(1))));
    // Types read in with the drawing count as used.
    for (int n = 19; n < 23; ++n) EXPECT_EQ(Line_Type_Table.usage[n], full ? kReadIn : kUsed) << n;
  }
}

TEST_F(DrawingLineTypes, RecordsAreWrittenWordForWordAfterTheLayers) {
  Line_Type_Table.current = dashType("DASH");
  const int n = addType(dashType("DASH"));
  addType(dashType("NOTUSED"));
  lineWithType(n);
  save("ONE", false);
  const std::vector<int> w = chainOf("ONE", 10 + 16 + 1 + 256 + 2 * 7 + 4);
  EXPECT_EQ(w[26], 1);  // one line-type record
  const std::vector<int> record(w.begin() + 27, w.begin() + 27 + 256);
  std::vector<int> want(256, 0);
  want[0] = 'D' | 'A' << 8 | 'S' << 16 | 'H' << 24;
  for (int k = 1; k < 16; ++k) want[static_cast<std::size_t>(k)] = 0x20202020;  // blank-padded name
  want[80] = 0;  // element 1: 0.5, low word first
  want[81] = 0x3fe00000;
  want[82] = 0;  // element 2: 0.25
  want[83] = 0x3fd00000;
  want[84] = 0;
  want[85] = 0x3fd00000;
  want[218] = 3;   // three elements
  want[219] = -1;  // no default pen
  want[220] = -1;  // no default line-style code
  want[252] = 0;   // pattern length 4.0
  want[253] = 0x40100000;
  EXPECT_EQ(record, want);
  // The line names the first written type, 18.
  EXPECT_EQ(Attribute_Line_Type(w.back()), 18);
  EXPECT_EQ(w.back() & 0xfff, 1);
}

TEST_F(DrawingLineTypes, FontsAndComponentsAreWrittenByTheirNewNumbers) {
  Symbol_File_Table.count = 3;
  Symbol_File_Table.names[2] = yv::fixedField("SPARE", 256);
  Symbol_File_Table.names[3] = yv::fixedField("ISO", 256);
  addType(dashType("FIRST"));  // 18, not used
  const int texts = addType(textType("TEXTS", 3));
  const int composite = addType(compositeType("BAND", {texts, 0, -1}));
  lineWithType(composite);
  int userTypes = 0, used = 0, layers = 0;
  Count_Used_Line_Types(userTypes, used, layers);
  EXPECT_EQ(yv::drawing::numberLineTypes(), 2);
  int files = 0;
  Number_Symbol_Files(files, nullptr);
  EXPECT_EQ(files, 2);  // the text font and ISO, which only the line type uses
  const Line_Type_Record t = yv::drawing::writtenLineType(texts);
  EXPECT_EQ(t.elementFont(2), 2);
  const Line_Type_Record c = yv::drawing::writtenLineType(composite);
  EXPECT_EQ(c.component(1), 18);
  EXPECT_EQ(c.component(2), 0);
  EXPECT_EQ(c.component(3), -1);  // unresolved: as it is
  EXPECT_EQ(yv::drawing::newLineType(composite), 19);
  EXPECT_EQ(yv::drawing::newLineType(18), 0);
  EXPECT_EQ(yv::drawing::newLineType(7), 7);
}

TEST_F(DrawingLineTypes, ReadingTwiceTakesTheTypesOverByName) {
  const int n = addType(dashType("SHARED"));
  lineWithType(n);
  save("F", true);
  freshDrawing();
  const int mine = addType(dashType("OTHER"));
  const int shared = addType(dashType("SHARED", 99.0));
  ASSERT_EQ(readFull("F"), 0);
  ASSERT_EQ(readFull("F"), 0);
  int count = 0;
  Line_Type_Count(count);
  EXPECT_EQ(count, shared + 1);
  EXPECT_EQ(typeOfLine(1), shared);
  EXPECT_EQ(typeOfLine(2), shared);
  EXPECT_EQ(yv::storedLineType(shared).patternLength(), 99.0);  // the drawing's own stays
  EXPECT_NE(mine, shared);
}

TEST_F(DrawingLineTypes, MergingADrawingTakesItsTypesOverByName) {
  const int a = addType(dashType("KEPT"));
  const int b = addType(dashType("ADDED"));
  lineWithType(a);
  lineWithType(b);
  save("F", true);
  freshDrawing();
  addType(dashType("SPARE"));
  const int kept = addType(dashType("KEPT"));
  int mode = yv::merge::kQuiet, flag = 0, penMap = 0, keep = 0, skip = 0;
  double sx = 1, sy = 1, sz = 1, x = 0, y = 0, z = 0, a1 = 0, a2 = 0, a3 = 0, factor = 0;
  position("F");
  Merge_Drawing_File(mode, flag, sx, sy, sz, x, y, z, a1, a2, a3, factor, skip, penMap, keep);
  Close_Store(-1);
  ASSERT_EQ(flag, 0);
  EXPECT_EQ(typeOfLine(1), kept);
  EXPECT_EQ(typeOfLine(2), kept + 1);
  EXPECT_EQ(nameOf(kept + 1), "ADDED");
}

TEST_F(DrawingLineTypes, AnOlderVersionCarriesLineTypesAfterItsLayers) {
  // Version 721, written by hand: one layer, two line-type records (the
  // first with a default line-style code of 20, which that version did not
  // know), two points and two lines of file types 18 and 19, a third line
  // of type 25 that the file has no record of.
  const std::string layer = yv::fixedField("PIPES", 64);
  std::vector<int> v = {1000721, 2, 3, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) v.push_back(store::textWord(layer.substr(4 * k, 4)));
  v.push_back(2);
  Line_Type_Record oldStyle = dashType("OLDSTYLE");
  oldStyle.setWord(kDefaultStyle, 20);
  words(v, oldStyle);
  Line_Type_Record kept = dashType("KEPTSTYLE");
  kept.setWord(kDefaultStyle, 15);
  words(v, kept);
  for (double d : {1.0, 2.0, 0.0}) real(v, d);
  v.push_back(0);
  for (double d : {3.0, 4.0, 0.0}) real(v, d);
  v.push_back(0);
  v.insert(v.end(), {1, 2, 5, 1 | 18 << 20, 1, 2, 5, 1 | 19 << 20, 2, 1, 5, 1 | 25 << 20});
  for (int i = 0; i < 5 + 1 + 11; ++i) v.push_back(-999);
  writeEntry(path("D.DTA"), "OLD721", v);
  addType(dashType("LOCAL"));
  ASSERT_EQ(readCompact("OLD721"), 0);
  EXPECT_EQ(typeOfLine(1), 19);
  EXPECT_EQ(typeOfLine(2), 20);
  EXPECT_EQ(typeOfLine(3), 0);  // no record: a solid line
  EXPECT_EQ(yv::storedLineType(19).word(kDefaultStyle), -1);
  EXPECT_EQ(yv::storedLineType(20).word(kDefaultStyle), 15);
  EXPECT_EQ(Layer_Number_Of(yv::fixedField("PIPES", 32)), 2);
  // Before 700 a chain has no line-type records.
  freshDrawing();
  std::vector<int> v650 = {1000650, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) v650.push_back(store::textWord(layer.substr(4 * k, 4)));
  for (double d : {5.0, 6.0, 7.0}) real(v650, d);
  v650.push_back(0);
  for (int i = 0; i < 5 + 1 + 11; ++i) v650.push_back(-999);
  writeEntry(path("D.DTA"), "OLD650", v650);
  ASSERT_EQ(readCompact("OLD650"), 0);
  EXPECT_EQ(Drawing_Counts.highest(kPointClass), 1);
  int count = 0;
  Line_Type_Count(count);
  EXPECT_EQ(count, 18);
}

TEST_F(DrawingLineTypes, ARefusedChainLeavesTheTableAsItWas) {
  addType(dashType("LOCAL"));
  std::vector<int> v = {1000970, 2, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) v.push_back(0x20202020);
  v.push_back(1);
  words(v, dashType("TRUNCATED"));
  real(v, 1.0);  // the chain ends inside the first point
  writeEntry(path("D.DTA"), "CUT", v);
  int countBefore = 0;
  Line_Type_Count(countBefore);
  EXPECT_NE(readCompact("CUT"), 0);
  int count = 0;
  Line_Type_Count(count);
  EXPECT_EQ(count, countBefore);
  EXPECT_EQ(Line_Type_Table.inUse[countBefore], 0);
  // A count word that cannot be one is refused too.
  std::vector<int> bad = {1000970, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 16; ++k) bad.push_back(0x20202020);
  bad.push_back(5000);
  for (int i = 0; i < 20; ++i) bad.push_back(-999);
  writeEntry(path("D.DTA"), "BAD", bad);
  EXPECT_NE(readCompact("BAD"), 0);
  Line_Type_Count(count);
  EXPECT_EQ(count, countBefore);
}

}  // namespace
