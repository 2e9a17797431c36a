// The attributes a symbol's definition carries: fixed texts go onto the
// placed symbol as they are, prompt fields are asked of the user.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/text_window.h"
#include "database/nga_store.h"
#include "symbols/symbol_attributes.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

// Attribute definitions are written straight into the symbol image, a symbol "A" is made, and
// Ask_Symbol_Attributes turns the definitions into attributes that attributeText reads back.
// Dialog answers have to be queued before that call, in the order in which the fields will ask for
// them. The last two tests work on damaged data: a definition longer than the area that holds it,
// and an attribute chain that closes on itself.
constexpr int kPromptStart = 5000;

class SymbolAttributes : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
  }
  // Gives symbol "A" of the loaded file the attribute names, in order.
  static void defineAttributes(const std::vector<std::pair<int, std::string>>& attributes) {
    // k counts words from 1, as the stored prompt start does, so each access to definitions
    // subtracts 1.
    int k = kPromptStart;
    Symbol_File_Image.prompts['A' - 32] = k;
    for (const auto& [number, name] : attributes) {
      const int length = static_cast<int>(name.size());
      // The low half holds the attribute number times 256 plus the text length, so a length must
      // stay below 256. "MAKER ACME" for attribute 11 gives 11 * 256 + 10 = 2826 at word 5000, its
      // text fills words 5001 to 5003, and the next header stands at 5004.
      Symbol_File_Image.definitions[k - 1] =
          packHalves(symfile::kPromptMarker, number * 256 + length);
      ++k;
      for (int i = 0; i < length; i += 4) {
        unsigned word = 0;
        // The first character goes into the lowest byte, and a short last word keeps zeros above
        // its text. Without the step through unsigned char, a negative char would set all the
        // higher bytes.
        for (int b = 0; b < 4 && i + b < length; ++b)
          word |= static_cast<unsigned>(static_cast<unsigned char>(name[i + b])) << (8 * b);
        Symbol_File_Image.definitions[k - 1] = static_cast<int>(word);
        ++k;
      }
    }
    Symbol_File_Image.definitions[k - 1] = 0;
  }
  static int symbolA() {
    // The new record takes its text from this shared buffer, so it is filled first.
    Text_Buffers.text.set("A");
    int n = 0;
    New_Symbol_Record(n, 1, 0, 0, 0);
    return n;
  }
  static bool shown(const std::string& part) { return shownLine(part); }
};

TEST_F(SymbolAttributes, FixedTextsAreStoredAndPromptFieldsAsked) {
  defineAttributes({{11, "MAKER ACME"}, {12, "##Serial"}, {13, "#?Colour"}});
  const int n = symbolA();
  yv::test::answerInDialog("A-4711");
  // The trailing blanks are typed on purpose: the stored value is expected without them.
  yv::test::answerInDialog("RED  ");
  Ask_Symbol_Attributes(n, 0);
  EXPECT_EQ(attributeText(11, n, kSymbolClass), "MAKER ACME");
  EXPECT_EQ(attributeText(12, n, kSymbolClass), "A-4711");
  EXPECT_EQ(attributeText(13, n, kSymbolClass), "RED");
  EXPECT_TRUE(shown("( Colour )")) << "the last field asked";
}

TEST_F(SymbolAttributes, ANonZeroModeStoresOnlyTheFixedTexts) {
  defineAttributes({{11, "FIXED"}, {12, "##Asked"}});
  const int n = symbolA();
  Ask_Symbol_Attributes(n, 1);
  EXPECT_EQ(attributeText(11, n, kSymbolClass), "FIXED");
  EXPECT_EQ(attributeText(12, n, kSymbolClass), "");
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SymbolAttributes, ACancelEndsTheAsking) {
  defineAttributes({{12, "##First"}, {13, "##Second"}, {14, "AFTER"}});
  const int n = symbolA();
  // "!" is the cancelling answer. It also keeps the fixed text of attribute 14 from being stored,
  // because that one comes after the cancelled field.
  yv::test::answerInDialog("!");
  Ask_Symbol_Attributes(n, 0);
  EXPECT_EQ(attributeText(12, n, kSymbolClass), "");
  EXPECT_EQ(attributeText(14, n, kSymbolClass), "");
  EXPECT_FALSE(shown("( Second )"));
}

TEST_F(SymbolAttributes, ABarePromptShowsTheAttributesOwnName) {
  defineAttributes({{21, "##"}});
  const int n = symbolA();
  yv::test::answerInDialog("X");
  Ask_Symbol_Attributes(n, 0);
  // This call puts the attribute's own name into the shared state read on the next line. The
  // prompt shows that name as a field of 12, unlike a prompt text from the definition.
  NGA_Attribute_Name(1, 21);
  const std::string name(trimmedRight(Attribute_Definition_State.name.view()));
  EXPECT_TRUE(shown("( " + fixedField(name, 12) + " )"));
  EXPECT_EQ(attributeText(21, n, kSymbolClass), "X");
}

TEST_F(SymbolAttributes, AGroupRunningPastTheDefinitionAreaStops) {
  Symbol_File_Image.prompts['A' - 32] = symfile::kDefinitionWords;
  // The header sits in the very last word and promises 200 characters, which is 50 words beyond
  // the end.
  Symbol_File_Image.definitions[symfile::kDefinitionWords - 1] =
      packHalves(symfile::kPromptMarker, 11 * 256 + 200);
  const int n = symbolA();
  Ask_Symbol_Attributes(n, 1);
  EXPECT_EQ(attributeText(11, n, kSymbolClass).size(), 0u);
}

TEST_F(SymbolAttributes, AnAttributeChainThatRunsInACircleEnds) {
  const int n = symbolA();
  Put_NGA(kSymbolClass, n, 11, "RED", 3);
  ASSERT_EQ(attributeText(11, n, kSymbolClass), "RED");
  // The last record before the chain's terminator leads back to the head.
  const int head = Nga_Head_Record(kSymbolClass, n);
  // last stays 0 if the head is already the terminator, and the assertion after the loop then
  // stops the test.
  int last = 0, code = 0, value = 0, next = 0;
  for (int r = head;; r = next) {
    Get_Nga_Record(r, code, value, next);
    if (next == 0) break;
    last = r;
  }
  ASSERT_NE(last, 0);
  // The loop's final read left the terminator's values in code and value, so the record is read
  // again before only its link is changed.
  Get_Nga_Record(last, code, value, next);
  Put_Nga_Record(last, code, value, head);
  EXPECT_EQ(attributeText(11, n, kSymbolClass), "RED");
  EXPECT_EQ(attributeText(12, n, kSymbolClass), "") << "ends instead of going round for ever";
  // An unchanged free counter shows that no record was taken for the refused attribute.
  const int counter = NGA_Index.nextFree;
  Put_NGA(kSymbolClass, n, 12, "BLUE", 4);
  EXPECT_EQ(NGA_Index.nextFree, counter) << "nothing stored in a damaged chain";
  EXPECT_EQ(attributeText(12, n, kSymbolClass), "");
  EXPECT_EQ(attributeText(11, n, kSymbolClass), "RED");
}

}  // namespace
