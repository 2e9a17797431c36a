/*
 * Puts attributes on entities, saves the drawing, clears memory and reads the chain back to see
 * that each text sits on the same entity under its new number. A save leaves deleted entities out
 * and closes the gap, so the expected numbers are those after the save. The round trip is made
 * with the full and the compact layout, while one test spells out the attribute words of a compact
 * chain. The last test needs no store and checks how texts are kept in memory.
 */
#include <gtest/gtest.h>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "files/attribute_section.h"
#include "files/tests/drawing_fixture.h"

using namespace yv;
using namespace yv::test;
using namespace yv::test::drawing_fixture;
using namespace yv::drawing;

namespace {

using Attributes = DrawingChain;

// Reads the text straight back, so that an attribute not taken shows up here and not as a loss in
// the save. A failing ASSERT leaves only this helper; the calling test goes on.
void put(int cls, int n, int code, const std::string& t) {
  Put_NGA(cls, n, code, t, static_cast<int>(t.size()));
  ASSERT_EQ(attributeText(code, n, cls).empty(), t.empty()) << "attribute " << code << " taken";
}

struct Case {
  int cls, n, code;
  std::string text;
};

// Attributes on every class; numbers before the save, the deleted point 7
// moves point 8 to 7.
const std::vector<Case> kCases = {
    {kPointClass, 8, 1, "PUMP-7"},    {kPointClass, 1, 5, "12345"},
    {kLineClass, 2, 3, "STEEL"},      {kCurveClass, 1, 40, "PATH"},
    {kCircleClass, 2, 2, "ELLIPSE"},  {kSymbolClass, 1, 117, "LINK"},
    {kPlaneClass, 1, 81, "ROOF.BMP"}, {kDimensionClass, 1, 9, "CHECKED"},
};

int renumbered(const Case& c) { return c.cls == kPointClass && c.n == 8 ? 7 : c.n; }

TEST_F(Attributes, EveryEntitysAttributesComeBackFromBothLayouts) {
  buildDrawing();
  for (const Case& c : kCases) put(c.cls, c.n, c.code, c.text);
  setAttributeControlFile("PLANT.YVA");
  save("FULL", true);
  save("COMPACT", false);
  for (bool full : {true, false}) {
    freshDrawing();
    // Emptied so that PLANT.YVA can come back only from the chain just read.
    setAttributeControlFile("");
    ASSERT_EQ(full ? readFull("FULL") : readCompact("COMPACT"), 0) << full;
    for (const Case& c : kCases)
      EXPECT_EQ(attributeText(c.code, renumbered(c), c.cls), c.text) << full << c.text;
    EXPECT_EQ(attributeText(5, 1, kPointClass), "12345");
    // Point 1 was given a single attribute, so a second one here would belong to another entity or
    // be a duplicate.
    EXPECT_EQ(entityAttributes(kPointClass, 1).size(), 1u);
    EXPECT_EQ(attributeControlFile(), "PLANT.YVA") << full;
  }
}

TEST_F(Attributes, ASecondCopyPutsItsAttributesOnItsOwnEntities) {
  buildDrawing();
  put(kLineClass, 2, 3, "STEEL");
  save("C", false);
  freshDrawing();
  ASSERT_EQ(readCompact("C"), 0);
  ASSERT_EQ(readCompact("C"), 0);
  EXPECT_EQ(attributeText(3, 2, kLineClass), "STEEL");
  EXPECT_EQ(attributeText(3, 2 + 3, kLineClass), "STEEL");
  EXPECT_EQ(attributeText(3, 1 + 3, kLineClass), "");
}

TEST_F(Attributes, TheCompactSectionHasItsWords) {
  const int a = point(0, 0, 0);
  put(kPointClass, a, 4, "AB");
  put(kPointClass, a, 6, "42");  // a number goes as its digits
  setAttributeControlFile("NGACONT.YVA");
  save("ONE", false);
  // head 10, layer 16, no line types, one point (7), curves' end, the font's
  // name (17), the ends of symbols, circles, planes, dimensions and one more.
  const std::size_t at = 10 + 16 + 1 + 7 + 1 + 17 + 5;
  // From word 57 on come two opening words, sixteen of the control file name, three for each of
  // the two attributes and eleven ends, 92 words in all.
  const std::vector<int> w = chainOf("ONE", static_cast<int>(at) + 2 + 16 + 2 * 3 + 11);
  std::vector<int> want = {9999, (4 * 16) << 16};
  const std::string name = yv::fixedField("NGACONT.YVA", 64);
  for (int k = 0; k < 16; ++k) want.push_back(store::textWord(name.substr(4 * k, 4)));
  // The second word of an attribute holds its code in the lower half and the text length in the
  // upper: code 4 with two characters gives 4 + 131072 = 131076.
  want.insert(want.end(), {10000001, 4 | (2 << 16), store::textWord("AB"), 10000001, 6 | (2 << 16),
                           store::textWord("42")});
  for (int i = 0; i < 11; ++i) want.push_back(-999);
  EXPECT_EQ(std::vector<int>(w.begin() + static_cast<long>(at), w.end()), want);
}

TEST_F(Attributes, TheDrawingsOwnAttributeListFollowsItsEntityWhenRenumbered) {
  buildDrawing();
  // Point 8 (7 after the save) carries the drawing's attributes.
  Drawing_Counts.w[kAttributeClassWord] = kPointClass;
  Drawing_Counts.w[kAttributeNumberWord] = 8;
  put(kPointClass, 8, 20, "DRAWING OWNER");
  save("FULL", true);
  const std::vector<int> w = chainOf("FULL", kCountsWords);
  // The chain vector counts from 0 and Drawing_Counts.w from 1 here, hence the - 1.
  EXPECT_EQ(w[kAttributeClassWord - 1], kPointClass);
  EXPECT_EQ(w[kAttributeNumberWord - 1], 7);
  freshDrawing();
  ASSERT_EQ(readFull("FULL"), 0);
  EXPECT_EQ(Drawing_Counts.w[kAttributeNumberWord], 7);
  EXPECT_EQ(attributeText(20, 7, kPointClass), "DRAWING OWNER");
}

TEST_F(Attributes, AnAttributeEntityThatIsNotWrittenGivesClassZero) {
  buildDrawing();
  Drawing_Counts.w[kAttributeClassWord] = kPointClass;
  Drawing_Counts.w[kAttributeNumberWord] = 7;  // the deleted point
  save("FULL", true);
  const std::vector<int> w = chainOf("FULL", kCountsWords);
  EXPECT_EQ(w[kAttributeClassWord - 1], 0);
  EXPECT_EQ(w[kAttributeNumberWord - 1], 0);
  freshDrawing();
  EXPECT_EQ(readFull("FULL"), 0);
}

TEST(AttributeValues, NumbersAndTextsAreKeptApart) {
  const struct {
    std::string text;
    bool number;
  } cases[] = {{"123", true},          {"0123", true}, {"1 2", true},
               {"0", false},           {"000", false}, {"-5", false},
               {"+7", false},          {"1.5", false}, {"1234567890123456", false},
               {"99999999999", false}, {"   ", false}};
  yv::test::clearDrawingState();
  int n = 1;
  for (const auto& c : cases) {
    Put_NGA(kLineClass, n, 7, c.text, static_cast<int>(c.text.size()));
    const std::vector<Stored_Attribute> list = entityAttributes(kLineClass, n);
    ASSERT_EQ(list.size(), 1u) << c.text;
    // Digits with a value above zero come back in plain form, "0123" as "123". Since stoi stops at
    // a blank and would make 1 of "1 2", that case is given as "12".
    if (c.number)
      EXPECT_EQ(list[0].text, std::to_string(std::stoi(c.text == "1 2" ? "12" : c.text))) << c.text;
    else
      EXPECT_EQ(list[0].text, c.text);
    ++n;
  }
  // Setting the same attribute again rewrites its record.
  Put_NGA(kLineClass, 1, 7, "TEXT", 4);
  EXPECT_EQ(entityAttributes(kLineClass, 1).size(), 1u);
  EXPECT_EQ(attributeText(7, 1, kLineClass), "TEXT");
}

}  // namespace
