// Opcodes 560-569: symbols and lines re-created as one undo step, the
// dimension texts, a plane from the lines around a position (none made:
// plane number 0), the drawing's emptiness, the arrow pointer, the file
// test, the viewport margins, the print options word and the clock.
#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "graphics/rubber_band.h"
#include "graphics/viewports.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/tests/kirn_entity_run.h"
#include "output/print_job_state.h"
#include "symbols/dimension_settings.h"
#include "symbols/text_settings.h"

namespace ops560test {
namespace {

using yv::test::KirnEntityRun;

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;
constexpr int kTag = 5;  // an attribute the copies must keep

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P560_" + std::to_string(++n);
}

std::string storeInt(int cell, int value) {
  return "leag " + std::to_string(cell) + "\npush " + std::to_string(value) + "\nsti\n";
}

class Ops560Run : public KirnEntityRun {
 protected:
  // The first word of the entity's record: 0 once it is deleted.
  static int codeOf(int cls, int n) {
    if (cls == yv::kLineClass) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      return p1;
    }
    Load_Symbol(n);
    return Current.symbol.rec.w[yv::symbol::kCode];
  }
  static bool tagged(int cls, int n) { return Entity_Has_NGA_Value(cls, n, kTag + 10000, 77) == 1; }
};

// 560 and 561: the variable gets the new number; the old entity is gone,
// the new one keeps place and attributes; one undo takes it all back.
TEST_F(Ops560Run, SymbolsAndLinesAreRecreatedAsOneUndoStep) {
  struct Recreate_Case {
    const char* what;
    int opcode;
    int cls;
  };
  for (const Recreate_Case& c : {Recreate_Case{"symbol", 560, yv::kSymbolClass},
                                 Recreate_Case{"line", 561, yv::kLineClass}}) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingState();
    const int a = yv::test::makePoint(2, 3), b = yv::test::makePoint(12, 3);
    int old = 0;
    if (c.cls == yv::kLineClass) {
      old = yv::test::makeLine(a, b);
    } else {
      std::string text = "VALVE";
      int length = 5;
      double x = 2, y = 3, z = 0;
      Kirn_Add_Text(text, length, x, y, z, old);
    }
    Put_NGA_Number(c.cls, old, kTag, 77);
    Journal_Step(0);
    ASSERT_EQ(run(withGlobals(storeInt(0, old) + "leag 0\nop " + std::to_string(c.opcode) + " 0\n"),
                  fresh()),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    const int made = cellInt(0);
    ASSERT_NE(made, old);
    ASSERT_GT(made, 0);
    EXPECT_EQ(codeOf(c.cls, old), 0) << "the old one deleted";
    EXPECT_TRUE(tagged(c.cls, made));
    if (c.cls == yv::kLineClass) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(made, p1, p2);
      EXPECT_EQ(p1, a);
      EXPECT_EQ(p2, b);
    } else {
      double x = 0, y = 0, z = 0;
      Get_Symbol_Position(made, x, y, z);
      EXPECT_EQ(x, 2);
      EXPECT_EQ(y, 3);
    }
    Undo_Steps(1);
    EXPECT_NE(codeOf(c.cls, old), 0);
    EXPECT_TRUE(tagged(c.cls, old)) << "the old one is back";
  }
}

// 562: a text longer than two characters loses its closing carets.
TEST_F(Ops560Run, DimensionTextsDropTheirClosingCarets) {
  const struct {
    const char* first;
    const char* second;
    const char* firstStored;
    int firstLength, secondLength;
  } cases[] = {
      {"ABC^^", "mm", "ABC", 3, 2},
      {"^^", "", "^^", 2, 0},
      {"X^", "DIA ^^", "X^", 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const std::string body = std::string(".string A \"") + c.first + "\"\n.string B \"" + c.second +
                             "\"\npush A\npush B\nop 562 0\n";
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(Dimension_Settings.prefixLength, c.firstLength);
    EXPECT_EQ(Dimension_Settings.suffixLength, c.secondLength);
    EXPECT_EQ(yv::usedText(Dimension_Settings.prefix), c.firstStored);
    EXPECT_EQ(Dimension_Settings.prefix.size(), 256u);
  }
}

// 563 with no lines around the position: no plane, so p is 0 (not the
// number it held), f 1; a quiet flag of 0 shows why.
TEST_F(Ops560Run, NoPlaneMadeGivesPlaneNumberZero) {
  for (const int quiet : {1, 0}) {
    SCOPED_TRACE(quiet);
    yv::clearTextWindowLines();
    const std::string body = storeInt(0, 77) + storeInt(1, quiet) +
                             "pushr 5\npushr 5\npushr 0\nleag 0\nleag 1\nop 563 0\n";
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(cellInt(0), 0) << "no stale plane number";
    EXPECT_EQ(cellInt(1), 1);
    EXPECT_EQ(inUse(yv::kPlaneClass), 0);
  }
}

struct Stack_Case {
  const char* what;
  std::string body;
  int depth;
  void (*check)();
};

TEST_F(Ops560Run, QueriesAndSettingsLeaveTheirStack) {
  const std::filesystem::path present = folder / "THERE.TXT";
  std::ofstream(present) << "x";
  set_window_margins(3, 4);
  const Stack_Case cases[] = {
      {"564 on an empty drawing", "op 564 0\n", 1,
       [] { EXPECT_EQ(yv::kirn::getInt(Kirn_Machine.sp), 1); }},
      {"565 the arrow in cursor mode 2", "op 565 0\n", 0,
       [] { EXPECT_EQ(Rubber_Band_State.cursorMode, yv::echo::kModeEcho); }},
      {"566 finds a file", ".string F \"" + present.string() + "\"\npush F\nop 566 0\n", 1,
       [] { EXPECT_EQ(yv::kirn::getInt(Kirn_Machine.sp), 1); }},
      {"566 misses one",
       ".string F \"" + (folder / "NOT_THERE.TXT").string() + "\"\npush F\nop 566 0\n", 1,
       [] { EXPECT_EQ(yv::kirn::getInt(Kirn_Machine.sp), 0); }},
      {"567 the margins", "leag 2\nleag 3\nop 567 0\n", 0,
       [] {
         EXPECT_EQ(yv::kirn::getInt(2), 3);
         EXPECT_EQ(yv::kirn::getInt(3), 4);
       }},
      {"568 keeps v", "push 12345\nop 568 0\n", 1,
       [] { EXPECT_EQ(Print_Session.fullOptions, 12345); }},
      {"569 pushes the time of day", "op 569 0\n", 1,
       [] {
         const int t = yv::kirn::getInt(Kirn_Machine.sp);
         EXPECT_GE(t, 0);
         EXPECT_LT(t, 24 * 3600 * 100);
       }},
  };
  for (const Stack_Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(withGlobals(c.body), fresh()), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    c.check();
  }
  yv::test::makePoint(1, 1);
  ASSERT_EQ(run(withGlobals("op 564 0\n"), fresh()), 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0) << "a point: not empty";
}

}  // namespace
}  // namespace ops560test
