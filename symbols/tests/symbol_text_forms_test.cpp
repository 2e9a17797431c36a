// A symbol's text in its three forms: as stored, with "|" made "_", and
// normalised for names (a single character named by its symbol file and
// index, blanks and DEL made "_" in longer texts).
#include <gtest/gtest.h>

#include <string>

#include "attributes/symbol_text.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/symbol_makers.h"

namespace {

using namespace yv::test;

class SymbolTextForms : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    saved_ = Symbol_File_Table;
    Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", 256);
    Symbol_File_Table.names[2] = yv::fixedField("PLANT.SYM  ", 256);
  }
  void TearDown() override { Symbol_File_Table = saved_; }
  // A text symbol of the text in symbol file `font`.
  static int textSymbol(const std::string& text, int font = 1) {
    const int n = makeSymbol(0, 0, font * 65536 + 1);
    giveSymbolText(n, text);
    return n;
  }
  static std::string form(int n, int mode) {
    std::string text;
    Symbol_Text(n, text, mode);
    EXPECT_EQ(text.size(), 256u);
    return yv::usedText(text);
  }
  Symbol_File_Table_Record saved_;
};

TEST_F(SymbolTextForms, EachModeGivesItsFormOfOneAndManyCharacterTexts) {
  struct Case {
    std::string text;
    int font;
    std::string mode0, mode1, mode2;
  };
  const Case cases[] = {
      {"A", 1, "A", "A", "ASCIISYM_34"},
      {"|", 2, "|", "_", "PLANT.SYM_93"},
      {" ", 1, "", "", "ASCIISYM_1"},
      {"\177", 1, "\177", "\177", "ASCIISYM_96"},
      {"A|B|C", 1, "A|B|C", "A_B_C", "A|B|C"},
      {"PUMP 12 A", 1, "PUMP 12 A", "PUMP 12 A", "PUMP_12_A"},
      {"X\177Y Z|", 1, "X\177Y Z|", "X\177Y Z_", "X_Y_Z|"},
      {"||", 1, "||", "__", "||"},
  };
  for (const Case& c : cases) {
    const int n = textSymbol(c.text, c.font);
    EXPECT_EQ(form(n, 0), c.mode0) << c.text;
    EXPECT_EQ(form(n, 1), c.mode1) << c.text;
    EXPECT_EQ(form(n, 2), c.mode2) << c.text;
  }
}

TEST_F(SymbolTextForms, TrailingBlanksWithinTheStoredLengthAreMadeUnderscoresInNameForm) {
  const int n = textSymbol("AB  ");
  std::string text;
  Symbol_Text(n, text, 2);
  EXPECT_EQ(text.substr(0, 5), "AB__ ");
}

TEST_F(SymbolTextForms, ASymbolWithoutTextGivesABlankField) {
  const int n = makeSymbol(0, 0, 1);
  for (int mode : {0, 1, 2}) EXPECT_EQ(form(n, mode), "") << mode;
}

}  // namespace
