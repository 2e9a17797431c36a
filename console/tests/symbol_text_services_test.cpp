// The symbol texts that the DDE server reads and sets: a drawn symbol's text
// changed with undo, the reference codes without a text, numbers that name
// no symbol.
#include <gtest/gtest.h>

#include <string>

#include "console/window_macro_services.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

namespace {

using namespace yv::test;

class SymbolTextServices : public FreshJournal {
 protected:
  // A symbol of the code with the text, stored outside any undo step.
  static int symbolWithText(const std::string& text, int code = 1) {
    const int n = makeSymbol(0, 0, code);
    Journal.off = 1;
    Store_Text_J(n, 0, text, static_cast<int>(text.size()));
    Journal.off = 0;
    return n;
  }
  static std::string textOf(int n) {
    std::string text = "stale";
    int length = -1;
    Get_Symbol_Text(n, text, length);
    EXPECT_EQ(length, static_cast<int>(text.size()));
    return text;
  }
};

TEST_F(SymbolTextServices, ANewTextReplacesTheOldOneAndUndoBringsItBack) {
  const int n = symbolWithText("DOOR");
  EXPECT_EQ(textOf(n), "DOOR");
  Journal_Step(0);
  Set_Symbol_Text(n, "WINDOW 2", 6);
  EXPECT_EQ(textOf(n), "WINDOW");
  Undo_Steps(1);
  EXPECT_EQ(textOf(n), "DOOR");
  Redo_Steps(1);
  EXPECT_EQ(textOf(n), "WINDOW");
}

TEST_F(SymbolTextServices, ALengthPastTheTextTakesTheTextOnly) {
  const int n = symbolWithText("A");
  Journal_Step(0);
  Set_Symbol_Text(n, "LONGER", 4000);
  EXPECT_EQ(textOf(n), "LONGER");
}

TEST_F(SymbolTextServices, ReferenceCodesAndNumbersOfNoSymbolGiveNoText) {
  const int reference = symbolWithText("SHOWN.DTA", -999);
  const int other = symbolWithText("OTHER.DTA", -998);
  const int plain = symbolWithText("KEPT");
  for (int n : {reference, other, 0, -3, plain + 1, 1 << 30}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(textOf(n), "");
    Set_Symbol_Text(n, "NEW", 3);
  }
  Load_Symbol(reference);
  EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kCode], -999);
  EXPECT_EQ(textOf(plain), "KEPT");
}

}  // namespace
