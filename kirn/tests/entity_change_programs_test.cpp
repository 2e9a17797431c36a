// Programs put and read attributes, ask for the model outputs, delete
// symbols and dimensions and turn a hatched plane into its lines; and the
// built-ins that tie symbols to points and set an entity's three reals.
// What each leaves, the stack after it, and what undo gives back.
#include <cstdlib>
#include <string>
#include <tuple>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "gui/dialog_script.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

using yv::kirn::encodeEntityRef;

// Globals 0-9; the stack starts at cell 10, so an opcode that leaves
// nothing leaves the stack at cell 9.
constexpr int kEmptyStack = 9;

std::string str(int n) { return std::to_string(n); }

// 113 then 159: the text put is the text read, for the attribute code
// given (below 1 taken as 1 both ways).
TEST_F(KirnEntityRun, AnAttributePutByAProgramIsReadBackByIt) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int point = makePoint(5, 5);
  struct Case {
    const char* what;
    int ref, putCode, readCode;
    const char* text;
  } cases[] = {
      {"attribute 3 of a line", encodeEntityRef(yv::kirn::kLineBit, line), 3, 3, "PUMP 7"},
      {"code 0 is attribute 1", encodeEntityRef(yv::kirn::kLineBit, line), 0, 1, "VALVE"},
      {"a point's attribute read with code -2", point, 1, -2, "MARK A"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    const std::string listing = ".string T \"" + std::string(c.text) +
                                "\"\nreserve 10\npush T\npush " + str(c.putCode) + "\npush " +
                                str(c.ref) + "\nop 113 0\npush " + str(c.ref) + "\npush " +
                                str(c.readCode) + "\nleag 0\nop 159 0\nend\n";
    ASSERT_EQ(run(listing, "ATTR" + str(++serial)), 1) << c.what << "\n" << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmptyStack) << c.what;
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.text) << c.what;
  }
}

// 114 and 115 with mode 0 (taken as 2): the model output of that mode has
// nothing to write; the hidden-line view asks for its options, which the
// user cancels. Each sets its variable to 0 and leaves nothing.
TEST_F(KirnEntityRun, TheModelOutputsWithModeZeroSetTheirVariableToZero) {
  makeLine(makePoint(0, 0), makePoint(10, 0));
  ASSERT_EQ(run("reserve 10\nleag 0\npush 77\nsti\npush 0\nleag 0\nop 114 0\nend\n", "MODEL"), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmptyStack);
  EXPECT_EQ(cellInt(0), 0);

  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run("reserve 10\nleag 0\npush 77\nsti\npush 0\nleag 0\nop 115 0\nend\n", "HIDDEN"), 1)
      << allShown();
  EXPECT_EQ(dialogStepsLeft(), 0) << "the options were asked";
  EXPECT_EQ(Kirn_Machine.sp, kEmptyStack);
  EXPECT_EQ(cellInt(0), 0);
  EXPECT_EQ(inUse(kLineClass), 1) << "the drawing as it was";
}

// 125 and 126: the symbol and the dimension go, and one undo brings them
// back.
TEST_F(KirnEntityRun, DeletedSymbolsAndDimensionsComeBackWithUndo) {
  struct Case {
    const char* what;
    int opcode, cls;
    int (*make)();
  } cases[] = {
      {"125 a symbol", 125, kSymbolClass, [] { return makeSymbol(makePoint(1, 2)); }},
      {"126 a dimension", 126, kDimensionClass,
       [] { return makeDimension(makePoint(0, 0), makePoint(20, 0)); }},
  };
  for (const Case& c : cases) {
    const int n = c.make();
    ASSERT_EQ(inUse(c.cls), 1) << c.what;
    const std::string listing =
        "reserve 10\nleag 0\npush " + str(n) + "\nsti\nleag 0\nop " + str(c.opcode) + " 0\nend\n";
    ASSERT_EQ(run(listing, "DEL" + str(c.opcode)), 1) << c.what << "\n" << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmptyStack) << c.what;
    EXPECT_EQ(inUse(c.cls), 0) << c.what;
    Undo_Steps(1);
    EXPECT_EQ(inUse(c.cls), 1) << c.what << ": undone";
  }
}

// 135 on a hatched plane the program made: the plane is replaced by the
// lines of its hatch in an undo step of its own, which undo takes back.
TEST_F(KirnEntityRun, TheFilledRedrawOfAProgramsPlaneIsAStepOfItsOwn) {
  const std::string points =
      "pushr 0\npushr 0\npushr 0\nleag 0\nop 100 0\n"
      "pushr 40\npushr 0\npushr 0\nleag 1\nop 100 0\n"
      "pushr 40\npushr 30\npushr 0\nleag 3\nop 100 0\n"
      "pushr 0\npushr 30\npushr 0\nleag 4\nop 100 0\n";
  const std::string list =
      "leag 5\nop 109 0\nldg 0\nleag 5\nop 110 0\nldg 1\nleag 5\nop 110 0\n"
      "ldg 3\nleag 5\nop 110 0\nldg 4\nleag 5\nop 110 0\nldg 0\nleag 5\nop 110 0\n";
  // Hatch 5 at 45 degrees for new planes, the plane, then its filled redraw.
  const std::string body = points + list +
                           "push 5\npush 1\npushr 0.785398\nop 183 0\n"
                           "ldg 5\nleag 2\nop 105 0\nldg 2\npush 0\npush 0\nop 135 0\n";
  ASSERT_EQ(run("reserve 10\n" + body + "end\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmptyStack);
  EXPECT_EQ(cellInt(2), 1) << "the plane made";
  EXPECT_EQ(inUse(kPlaneClass), 0) << "replaced by its hatch";
  EXPECT_GT(inUse(kLineClass), 0) << "the hatch as lines";
  Undo_Steps(1);
  EXPECT_EQ(inUse(kLineClass), 0) << "the hatch lines undone";
  EXPECT_EQ(inUse(kPlaneClass), 1) << "the plane of the program's own step is back";
  Undo_Steps(1);
  EXPECT_EQ(inUse(kPlaneClass), 0);
  EXPECT_EQ(inUse(kPointClass), 0);
}

// The symbol tied to points: where it stands, its two tie words (a marked
// point carries the mark added) and the chains that hold it.
TEST_F(KirnEntityRun, ASymbolIsTiedToOneOrTwoPoints) {
  constexpr int kMark = yv::symbol::kTieNoLengthen;
  struct Case {
    const char* what;
    bool twoPoints;
    double offset;
    int mode, keep;
    double x, y;     // where the symbol stands afterwards
    int tie1, tie2;  // 1 point 1, 2 point 2, negative: the point negated; +kMark marked
  } cases[] = {
      {"one point moves it by the offset", false, 0, 0, 0, 13, 4, 1, 0},
      {"one point kept stays where it is", false, 0, 0, 1, 1, 2, -1, 0},
      {"two points without an offset", true, 0, 0, 0, 10, 0, 1, 2},
      {"mode 0 moves it away from point 2", true, 5, 0, 0, 5, 0, 1, 2},
      {"mode 1 marks point 2", true, 5, 1, 0, 5, 0, 1, 2 + kMark},
      {"mode 2 marks point 1 and stays at it", true, 5, 2, 0, 10, 0, 1 + kMark, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int old = makePoint(-50, -50);
    const int n = makeSymbol(old);
    const int p1 = makePoint(10, 0, 3), p2 = makePoint(30, 0, 9);
    Load_Symbol(n);
    const int style = Current.symbol.rec.w[yv::symbol::kStyle];
    int symbol = n, point1 = p1, point2 = c.twoPoints ? p2 : 0, mode = c.mode, keep = c.keep;
    double offset = c.offset, dx = 3, dy = 4;
    Kirn_Attach_Symbol(symbol, point1, point2, offset, dx, dy, mode, keep);
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    EXPECT_NEAR(r.dbl(yv::symbol::kPosition), c.x, 1e-9);
    EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 2), c.y, 1e-9);
    if (c.keep == 0) { EXPECT_NEAR(r.dbl(yv::symbol::kPosition + 4), 3, 1e-9) << "point 1's z"; }
    auto tie = [&](int code) {
      const int base = std::abs(code) % kMark == 1 ? p1 : std::abs(code) % kMark == 2 ? p2 : 0;
      return (code < 0 ? -base : base) + (std::abs(code) >= kMark ? kMark : 0);
    };
    EXPECT_EQ(r.w[yv::symbol::kTie1], tie(c.tie1));
    EXPECT_EQ(r.w[yv::symbol::kTie2], tie(c.tie2));
    EXPECT_EQ(r.w[yv::symbol::kStyle], c.keep != 0 ? -style : style);
    const int word = entityWord(kSymbolClass, n);
    EXPECT_FALSE(chainHas(old, word)) << "untied from the point it hung on";
    EXPECT_TRUE(chainHas(p1, word));
    EXPECT_EQ(chainHas(p2, word), c.twoPoints);
  }
}

// A circle's three reals are set and one undo gives the old ones back.
TEST_F(KirnEntityRun, ACirclesThreeRealsAreSetAndUndone) {
  const int circle = makeCircle(makePoint(0, 0), makePoint(5, 0));
  Load_Circle(circle);
  const std::tuple<double, double, double> before{Current.circle.rec.dbl(yv::circle::kAngles),
                                                  Current.circle.rec.dbl(yv::circle::kAngles + 2),
                                                  Current.circle.rec.dbl(yv::circle::kAngles + 4)};
  Journal_Step(0);
  int ref = encodeEntityRef(yv::kirn::kCircleBit, circle);
  double a = 0.5, b = -1.25, c = 2.0;
  Kirn_Set_Entity_Vector(ref, a, b, c);
  Load_Circle(circle);
  const auto reals = [] {
    return std::tuple<double, double, double>{Current.circle.rec.dbl(yv::circle::kAngles),
                                              Current.circle.rec.dbl(yv::circle::kAngles + 2),
                                              Current.circle.rec.dbl(yv::circle::kAngles + 4)};
  };
  EXPECT_EQ(reals(), std::make_tuple(0.5, -1.25, 2.0));
  Undo_Steps(1);
  Load_Circle(circle);
  EXPECT_EQ(reals(), before);
}

}  // namespace
}  // namespace yv::test
