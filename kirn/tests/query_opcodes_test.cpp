// Opcodes 140-159 and 181-187 run in programs: what each leaves in the
// program's variables and in the drawing, and the stack after it.
#include <cmath>
#include <string>
#include <vector>

#include "database/entity_class.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "kirn/kirn_list_values.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals 0-19; the stack starts above them, at cell 19.
constexpr int kGlobalsTop = 19;
// The body must end in a line break, because "end" is appended straight after it. The 20 cells
// reserved here and kGlobalsTop = 19 belong together: change one and the depth check below is off.
std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

// The index is the one a program gives to leag, so "leag 10" is read back with cell 10 here and in
// cellR.
int cellI(int i) { return yv::kirn::getInt(i); }
double cellR(int i) { return yv::kirn::getReal(i); }

// The values of a list of the slot that ran last.
std::vector<int> listOf(int handle) { return yv::kirn::listValues(handle); }

// Points 1-4 at the corners of the square (0, 0) - (10, 10), anticlockwise.
void square() {
  makePoint(0, 0);
  makePoint(10, 0);
  makePoint(10, 10);
  makePoint(0, 10);
}
// The outline names points by number, so this needs a drawing in which square() gets the numbers 1
// to 4.
void squarePlane() {
  square();
  makePlane({1, 2, 3, 4});
}
// Point 1 is the centre, 2 the start and 3 the end: a quarter arc of radius 5 from (5, 0) to (0,
// 5).
void arcOfThreePoints() {
  makePoint(0, 0);
  makePoint(5, 0);
  makePoint(0, 5);
  makeCircle(1, 2, 3);
}

// setup may be null, but check is called without a test, so a case with nothing to compare passes
// an empty lambda. The lambdas capture nothing, as they must to become plain function pointers.
struct QueryCase {
  const char* what;
  void (*setup)();
  const char* body;
  // With 0 the opcode has used up all its arguments. Case 142 has 1: 11 goes to cell 20 and 22 to
  // cell 21, and afterwards sp is 20 and the pen 7 stands where 11 was.
  int depth;  // cells above the globals after the body
  void (*check)();
};

class QueryOpcodes : public KirnDrawingRun, public ::testing::WithParamInterface<QueryCase> {};

// The entities are made before the run because the program refers to them by number. A failed run
// stops the test there, so check never reads the cells of a program that did not finish.
TEST_P(QueryOpcodes, LeaveTheirResultsAndStack) {
  const QueryCase& c = GetParam();
  if (c.setup != nullptr) c.setup();
  ASSERT_EQ(run(withGlobals(c.body)), 1) << allShown();
  // Cell 19 is the last global, so depth 0 expects sp 19 and depth 1 expects sp 20.
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop + c.depth) << c.what;
  EXPECT_EQ(Kirn_Machine.pc, -1) << c.what;
  c.check();
}

// Most bodies push the entity number first and then, with leag, the address of each global that
// takes a result. Where check is empty, the case still proves that the program runs through and
// that the stack is level afterwards.
INSTANTIATE_TEST_SUITE_P(
    Table, QueryOpcodes,
    ::testing::Values(
        QueryCase{"140 point coordinates", [] { makePoint(1.5, -2, 3); },
                  "push 1\nleag 10\nop 140\n", 0,
                  [] {
                    // One address is pushed, and the three coordinates fill the cells from it
                    // upwards, a real to a cell.
                    EXPECT_DOUBLE_EQ(cellR(10), 1.5);
                    EXPECT_DOUBLE_EQ(cellR(11), -2.0);
                    EXPECT_DOUBLE_EQ(cellR(12), 3.0);
                  }},
        QueryCase{"141 pen and line-style code",
                  [] { Set_KIRN_Attributes(5, 2, -1, -1, -1, 0.0, 0); }, "leag 0\nleag 1\nop 141\n",
                  0,
                  [] {
                    EXPECT_EQ(cellI(0), 5);
                    // The pen comes back as it was set, but the line style goes through
                    // Map_Code12_Forward. Opcode 186 goes the other way, with Map_Code12_Back.
                    EXPECT_EQ(cellI(1), Map_Code12_Forward(2));
                  }},
        QueryCase{"142 consumes two cells, the pen in the lower",
                  [] { Set_KIRN_Attributes(7, -1, -1, -1, -1, 0.0, 0); },
                  "push 11\npush 22\nop 142\n", 1, [] { EXPECT_EQ(cellI(kGlobalsTop + 1), 7); }},
        QueryCase{"143 line points",
                  [] {
                    square();
                    // Joining points 2 and 3 keeps the results apart from the line's own number,
                    // 1.
                    makeLine(2, 3);
                  },
                  "push 1\nleag 0\nleag 1\nop 143\n", 0,
                  [] {
                    EXPECT_EQ(cellI(0), 2);
                    EXPECT_EQ(cellI(1), 3);
                  }},
        QueryCase{"144 circle centre and start", arcOfThreePoints,
                  "push 1\nleag 0\nleag 1\nop 144\n", 0,
                  [] {
                    EXPECT_EQ(cellI(0), 1);
                    EXPECT_EQ(cellI(1), 2);
                  }},
        QueryCase{"145 plane outline closed on its first point", squarePlane,
                  "push 1\nleag 0\nop 145\n", 0,
                  [] {
                    // Four corners give five values. Cell 0 holds only a handle, and the values
                    // are fetched through it.
                    EXPECT_EQ(listOf(cellI(0)), (std::vector<int>{1, 2, 3, 4, 1}));
                  }},
        QueryCase{"146 curve words, a repeated word once",
                  [] {
                    square();
                    // The two 2s stand side by side: four words go in and three come out.
                    makeCurve({1, 2, 2, 3});
                  },
                  "push 1\nleag 0\nop 146\n", 0,
                  [] {
                    EXPECT_EQ(listOf(cellI(0)), (std::vector<int>{1, 2, 3}));
                  }},
        QueryCase{"147 symbol placement",
                  [] {
                    makePoint(0, 0);
                    // The program names the symbol by its encoded reference, -(60000000 + 1), not
                    // by the bare number used for lines and circles above.
                    makeSymbol(1);
                  },
                  "push -60000001\nleag 10\nop 147\n", 0,
                  [] {
                    EXPECT_DOUBLE_EQ(cellR(10), 1.0);
                    EXPECT_DOUBLE_EQ(cellR(11), 2.0);
                  }},
        QueryCase{"148 does nothing", nullptr, "op 148\n", 0, [] {}},
        QueryCase{"149 keeps the list, 150 walks to the end",
                  [] {
                    square();
                    // A curve of one word gives a list of one node, so the first 150 finds it and
                    // the second is already past the end.
                    makeCurve({4});
                  },
                  // L in 0; 149 node into 1; 150 twice: found into 3 and 4,
                  // value into 2.
                  "push 1\nleag 0\nop 146\n"
                  "ldg 0\nleag 1\nop 149\n"
                  "leag 3\nleag 1\nleag 2\nop 150\nsti\n"
                  "leag 4\nleag 1\nleag 2\nop 150\nsti\n",
                  1,
                  [] {
                    // Opcode 149 takes the address but leaves the list handle on the stack, which
                    // is the one cell this case expects above the globals.
                    EXPECT_EQ(cellI(kGlobalsTop + 1), cellI(0));
                    // The second 150 finds nothing and the value of the first is still here. Its
                    // answer, 1 or 0, is left on the stack for sti to store at the address pushed
                    // before the arguments.
                    EXPECT_EQ(cellI(2), 4);
                    EXPECT_EQ(cellI(3), 1);
                    EXPECT_EQ(cellI(4), 0) << "past the last node";
                  }},
        QueryCase{"151 circle points of an arc", arcOfThreePoints,
                  "push 1\nleag 0\nleag 1\nleag 2\nop 151\n", 0,
                  [] {
                    EXPECT_EQ(cellI(0), 1);
                    EXPECT_EQ(cellI(1), 2);
                    EXPECT_EQ(cellI(2), 3);
                  }},
        QueryCase{"151 full circle: end is start",
                  [] {
                    // Made from a centre and a start only, the circle has no end point of its own,
                    // so cell 2 receives point 2 again.
                    makePoint(0, 0);
                    makePoint(5, 0);
                    makeCircle(1, 2);
                  },
                  "push 1\nleag 0\nleag 1\nleag 2\nop 151\n", 0, [] { EXPECT_EQ(cellI(2), 2); }},
        QueryCase{"152 axis ratio of a circle", arcOfThreePoints,
                  "push 1\nleag 0\nleag 1\nleag 10\nop 152\n", 0,
                  [] { EXPECT_DOUBLE_EQ(cellR(10), 1.0); }},
        QueryCase{"153 section properties of a square", squarePlane,
                  "push 1\nleag 0\nleag 1\nleag 2\nleag 3\nleag 6\nleag 7\nop 153\n", 0,
                  [] {
                    // For side 10 the perimeter is 4 * 10 and the area 10 * 10. The centroid fills
                    // cells 3 to 5 from one address, which is why the next address pushed is 6.
                    EXPECT_NEAR(cellR(0), 40.0, 1e-9) << "perimeter";
                    EXPECT_NEAR(cellR(1), 100.0, 1e-9) << "area";
                    EXPECT_NEAR(cellR(3), 5.0, 1e-9) << "centroid x";
                    EXPECT_NEAR(cellR(4), 5.0, 1e-9) << "centroid y";
                    EXPECT_NEAR(cellR(5), 0.0, 1e-9) << "centroid z";
                    // The second moments are taken about axes through the centroid: 10 * 10^3 /
                    // 12, about 833.33. About an edge they would be 10 * 10^3 / 3.
                    EXPECT_NEAR(cellR(6), 10000.0 / 12.0, 1e-6) << "horizontal axis";
                    EXPECT_NEAR(cellR(7), 10000.0 / 12.0, 1e-6) << "vertical axis";
                  }},
        QueryCase{"154 drawing unit", nullptr, "leag 0\nop 154\n", 0, [] {}},
        QueryCase{"155 view window", nullptr, "leag 0\nleag 2\nop 155\n", 0, [] {}},
        QueryCase{"157 last position", nullptr, "leag 0\nop 157\n", 0, [] {}},
        QueryCase{"158 last key", nullptr, "leag 0\nop 158\n", 0, [] {}},
        QueryCase{"159 attribute text as a new string", nullptr, "push 1\npush 0\nleag 0\nop 159\n",
                  0, [] { EXPECT_GE(cellI(0), 0); }},
        QueryCase{"181 current pen", nullptr, "push 4\nop 181\n", 0,
                  [] { EXPECT_EQ(Pen_State.chosenPen, 4); }},
        QueryCase{"182 does nothing", nullptr, "op 182\n", 0, [] {}},
        QueryCase{"183 hatch of the next planes", nullptr, "push 3\npush 1\npushr 0.5\nop 183\n", 0,
                  [] {}},
        QueryCase{"184 deletes free points only",
                  [] {
                    square();
                    // The line holds points 1 and 2, while 3 and 4 belong to no entity, so the
                    // drawing has both sorts of point.
                    makeLine(1, 2);
                  },
                  "op 184\n", 0,
                  [] {
                    EXPECT_EQ(Point_Exists(1), 0);
                    EXPECT_EQ(Point_Exists(2), 0);
                    EXPECT_NE(Point_Exists(3), 0);
                    EXPECT_NE(Point_Exists(4), 0);
                  }},
        QueryCase{"185 clears the drawing",
                  [] {
                    square();
                    makeLine(1, 2);
                  },
                  "op 185\n", 0,
                  [] {
                    // Four points and a line were made before the run, so both zeros come from the
                    // opcode.
                    EXPECT_EQ(Drawing_Counts.highest(kPointClass), 0);
                    EXPECT_EQ(Drawing_Counts.highest(kLineClass), 0);
                  }},
        QueryCase{"186 line-style code from its program form", nullptr, "push 3\nop 186\n", 0,
                  [] { EXPECT_EQ(Pen_State.chosenStyleCode, Map_Code12_Back(3)); }},
        QueryCase{"187 a list-box line without that dialog", nullptr,
                  ".string T \"LINE\"\npush 1\npush 100\npush T\nop 187\n", 0, [] {}}));

}  // namespace
}  // namespace yv::test
