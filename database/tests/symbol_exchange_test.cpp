// The exchange of two symbols' places: records, attributes and the point
// references change numbers together, and one undo step puts them back, also
// when the steps before it are undone after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_exchange.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kMark = 7;
constexpr int kFirst = -100, kPastLast = -101;  // an integer attribute telling the symbols apart

class SymbolExchange : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    Journal_Step(0);
    p_ = makePoint(5, 5);
    a_ = makeSymbol(p_);
    b_ = makeSymbol(0);
    setHeight(a_, 2.0);
    setHeight(b_, 9.0);
    Put_NGA_Number(kSymbolClass, a_, kMark, 11);
    Put_NGA_Number(kSymbolClass, b_, kMark, 22);
  }
  static void setHeight(int n, double h) {
    Load_Symbol(n);
    Put_Symbol_J(n, 2);
    Current.symbol.rec.setDbl(symbol::kHeight, h);
    Put_Symbol_J(n, 3);
  }
  static double height(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(symbol::kHeight);
  }
  // Which of the two attribute values symbol n carries (0 neither).
  static int mark(int n) {
    for (int v : {11, 22})
      if (Entity_Has_NGA_Value(kSymbolClass, n, kMark + 10000, v) != 0) return v;
    return 0;
  }
  bool pointNames(int n) const {
    const std::vector<int> refs = chainOf(p_);
    return std::find(refs.begin(), refs.end(), kSymbolWordBase + n) != refs.end();
  }
  // Heights, attributes and the tie of the first and second number.
  void expectOrder(double ha, double hb, int ma, int mb, bool tieOnA) {
    EXPECT_DOUBLE_EQ(height(a_), ha);
    EXPECT_DOUBLE_EQ(height(b_), hb);
    EXPECT_EQ(mark(a_), ma);
    EXPECT_EQ(mark(b_), mb);
    EXPECT_EQ(pointNames(a_), tieOnA);
    EXPECT_EQ(pointNames(b_), !tieOnA);
  }
  int p_ = 0, a_ = 0, b_ = 0;
};

TEST_F(SymbolExchange, RecordsAttributesAndPointReferencesChangeNumbers) {
  expectOrder(2.0, 9.0, 11, 22, true);
  Journal_Step(0);
  Exchange_Symbols_J(a_, b_);
  expectOrder(9.0, 2.0, 22, 11, false);
  Load_Symbol(b_);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kTie1], p_) << "the tied symbol keeps its point";
}

TEST_F(SymbolExchange, OneUndoSwapsBackAndRedoSwapsAgain) {
  Journal_Step(0);
  Exchange_Symbols_J(a_, b_);
  Undo_Steps(1);
  expectOrder(2.0, 9.0, 11, 22, true);
  Redo_Steps(1);
  expectOrder(9.0, 2.0, 22, 11, false);
}

TEST_F(SymbolExchange, UndoingTheStepsBeforeTheSwapChangesTheRightSymbol) {
  Journal_Step(0);
  setHeight(a_, 4.0);  // a step journalled by number before the swap
  Journal_Step(0);
  Exchange_Symbols_J(a_, b_);
  Undo_Steps(1);
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(height(a_), 2.0) << "the old height goes back onto the changed symbol";
  EXPECT_DOUBLE_EQ(height(b_), 9.0) << "the other symbol is left as it was";
  Undo_Steps(1);
  Load_Symbol(a_);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0) << "the first step's symbols go with it";
}

struct Refused_Case {
  const char* name;
  int a, b;  // kFirst and kPastLast stand for those numbers, others as they are
};

class ExchangeRefused : public SymbolExchange,
                        public ::testing::WithParamInterface<Refused_Case> {};

TEST_P(ExchangeRefused, LeavesTheStoreAndJournalAlone) {
  const auto number = [this](int v) { return v == kFirst ? a_ : (v == kPastLast ? b_ + 1 : v); };
  Journal_Step(0);
  Exchange_Symbols_J(number(GetParam().a), number(GetParam().b));
  expectOrder(2.0, 9.0, 11, 22, true);
  // Nothing was journalled: one undo takes back the set-up's step.
  Undo_Steps(1);
  Load_Symbol(a_);
  EXPECT_EQ(Current.symbol.rec.w[symbol::kCode], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExchangeRefused,
                         ::testing::Values(Refused_Case{"Itself", kFirst, kFirst},
                                           Refused_Case{"PastTheLast", kFirst, kPastLast},
                                           Refused_Case{"Zero", kFirst, 0},
                                           Refused_Case{"Negative", -2, kFirst}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
