// Opcodes 550-559: the message-wait switch, a symbol record rewritten as
// one undo step and redrawn, the layer indicator held, the perspective
// switched off, cell copies, list walks, attribute and symbol copies.
#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "geometry/view_records.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/tests/kirn_entity_run.h"
#include "links/hot_link_state.h"
#include "symbols/text_settings.h"

namespace ops550test {
namespace {

using yv::test::KirnEntityRun;

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P550_" + std::to_string(++n);
}

class Ops550Run : public KirnEntityRun {
 protected:
  // A text symbol "OLD" at (5, 6) as a program places one.
  static int oldText() {
    std::string text = "OLD";
    int length = 3, symbol = 0;
    double x = 5, y = 6, z = 0;
    Kirn_Add_Text(text, length, x, y, z, symbol);
    return symbol;
  }
  static std::string textOf(int n) {
    std::string stored;
    int notFound = 0;
    Symbol_Name(n, stored, notFound);
    return yv::usedText(stored);
  }
};

struct Stack_Case {
  const char* what;
  const char* body;
  int depth;
  void (*check)();
};

TEST_F(Ops550Run, WordsCopiesAndWalksLeaveTheirStack) {
  const Stack_Case cases[] = {
      {"550 keeps v: the waits only close", "push 1\nop 550 0\n", 1,
       [] { EXPECT_EQ(Message_Wait_Suppressed(), 1); }},
      {"550 with 0 waits again", "push 1\nop 550 0\npush 0\nop 550 0\n", 2,
       [] { EXPECT_EQ(Message_Wait_Suppressed(), 0); }},
      {"552 with 1 holds the indicator", "push 1\nop 552 0\n", 1,
       [] { EXPECT_EQ(Layer_Table.indicator, 0); }},
      {"552 with 0 gives it back", "push 1\nop 552 0\npush 0\nop 552 0\n", 2,
       [] { EXPECT_EQ(Layer_Table.indicator, 1); }},
      {"553 keeps v", "push 4\nop 553 0\n", 1, [] { EXPECT_EQ(View3D_State.perspective, 0); }},
      {"554 copies u's integer to w", "leag 0\npush 42\nsti\nleag 0\nleag 1\nop 554 0\n", 0,
       [] { EXPECT_EQ(yv::kirn::getInt(1), 42); }},
      {"555 the same", "leag 0\npush -7\nsti\nleag 0\nleag 1\nop 555 0\n", 0,
       [] { EXPECT_EQ(yv::kirn::getInt(1), -7); }},
      // A list of 5 then 9: from the first node, 5 and the next node; from
      // that one, 9 and the end; k = 0 finds nothing and leaves k and v.
      {"556 walks the list",
       "leag 0\nop 109 0\npush 5\nleag 0\nop 110 0\npush 9\nleag 0\nop 110 0\n"
       "leag 3\nldg 0\nleag 1\nop 149 0\nleag 1\nleag 2\nop 556 0\nsti\n"
       "leag 5\nldg 0\nleag 1\nleag 4\nop 557 0\nsti\n"
       "leag 6\npush 0\nsti\nleag 7\npush 77\nsti\n"
       "leag 8\nldg 0\nleag 6\nleag 7\nop 556 0\nsti\n",
       0,
       [] {
         using yv::kirn::getInt;
         EXPECT_EQ(getInt(3), 1) << "found";
         EXPECT_EQ(getInt(2), 5);
         EXPECT_EQ(getInt(5), 1);
         EXPECT_EQ(getInt(4), 9);
         EXPECT_EQ(getInt(8), 0) << "k = 0 finds nothing";
         EXPECT_EQ(getInt(6), 0);
         EXPECT_EQ(getInt(7), 77);
       }},
  };
  for (const Stack_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layer_Table.indicator = 1;
    View3D_State.perspective = 1;
    ASSERT_EQ(run(withGlobals(c.body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    c.check();
  }
}

// 551: text, sizes and reference vector rewritten; the change is one undo
// step, so undo brings the old record and text back.
TEST_F(Ops550Run, ARewrittenSymbolIsJournalledAsOneStep) {
  namespace sym = yv::symbol;
  const int n = oldText();
  Load_Symbol(n);
  const Symbol_Record before = Current.symbol.rec;
  const std::string body = ".string T \"NEW^^\"\npush " + std::to_string(n) +
                           "\npush T\npushr 2.5\npushr 4.0\npushr 0.75\n"
                           "pushr 0.125\npushr 0.25\npushr 0.5\npush 99\nop 551 0\n";
  Journal_Step(0);
  ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  EXPECT_EQ(r.dbl(sym::kHeight), 4.0) << "h";
  EXPECT_EQ(r.dbl(sym::kWidthRatio), 2.5) << "w";
  EXPECT_EQ(r.dbl(sym::kDouble20), 0.75) << "u";
  EXPECT_EQ(r.dbl(sym::kAngles), 0.125);
  EXPECT_EQ(r.dbl(sym::kAngles + 2), 0.25);
  EXPECT_EQ(r.dbl(sym::kAngles + 4), 0.5);
  EXPECT_EQ(textOf(n), "NEW") << "the carets left out";
  Undo_Steps(1);
  Load_Symbol(n);
  EXPECT_EQ(Current.symbol.rec.dbl(sym::kHeight), before.dbl(sym::kHeight));
  EXPECT_EQ(Current.symbol.rec.dbl(sym::kDouble20), before.dbl(sym::kDouble20));
  EXPECT_EQ(textOf(n), "OLD");
}

// 551 for a number that names no symbol changes nothing and pops all.
TEST_F(Ops550Run, ARewriteOfNoSymbolChangesNothing) {
  const int n = oldText();
  const std::string body = ".string T \"NEW\"\npush " + std::to_string(n + 5) +
                           "\npush T\npushr 1\npushr 1\npushr 1\npushr 1\npushr 1\npushr 1\n"
                           "push 0\nop 551 0\n";
  ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(textOf(n), "OLD");
  EXPECT_EQ(inUse(yv::kSymbolClass), 1);
}

// 558: every attribute of a goes to b; a stays on the stack.
TEST_F(Ops550Run, AttributesAreCopiedBetweenKinds) {
  const int a = yv::test::makePoint(0, 0), b = yv::test::makePoint(5, 0);
  const int line = yv::test::makeLine(a, b);
  const int symbol = yv::test::makeSymbol(a);
  Put_NGA(yv::kLineClass, line, 40, "PUMP", 4);
  using namespace yv::kirn;
  const std::string body = "push " + std::to_string(encodeEntityRef(kLineBit, line)) + "\npush " +
                           std::to_string(encodeEntityRef(kSymbolBit, symbol)) + "\nop 558 0\n";
  ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, 40, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), "PUMP");
}

// 559: a copy at the point held in p; s stays; hot-link mode 0 afterwards.
TEST_F(Ops550Run, ASymbolIsCopiedAtThePoint) {
  const int n = oldText();
  Hot_Link_State.word = 2;
  const std::string body = "leag 0\npush " + std::to_string(n) +
                           "\nsti\nleag 2\npushr 30\nstr\nleag 3\npushr 40\nstr\n"
                           "leag 4\npushr 0\nstr\nleag 0\nleag 1\nleag 2\nop 559 0\n";
  ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  const int copy = cellInt(1);
  ASSERT_GT(copy, n);
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(copy, x, y, z);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(textOf(copy), "OLD");
  EXPECT_EQ(Hot_Link_State.word, 0);
}

}  // namespace
}  // namespace ops550test
