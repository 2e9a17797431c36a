// The entity built-ins of KIRN programs called as the opcodes call them:
// texts, curve codes, pens, layers, attributes, flashing and planes from an
// integer outline.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/candidate_flash.h"
#include "database/curve_record.h"
#include "database/entity_class.h"
#include "database/int_work_array.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/tests/kirn_entity_run.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

using yv::kirn::encodeEntityRef;
using yv::kirn::kLineBit;

struct CodeCase {
  int kind, degree, closed, code;
};

class CurveCodesFromKinds : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CurveCodesFromKinds, FollowKindDegreeAndClosing) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(Kirn_Curve_Code(c.kind, c.degree, c.closed), c.code)
      << "kind " << c.kind << " degree " << c.degree << " closed " << c.closed;
}

// For kind 4 the tens digit is the degree held between 1 and 9, and the last digit is 4, or 5 when
// closed: degree 12 gives 94, degree 0 gives 14 and degree 3 closed gives 35. Kind 6 gives 65536 +
// 6. The code -1 comes back for an open curve of kind 1 as well as for kind 9.
INSTANTIATE_TEST_SUITE_P(Table, CurveCodesFromKinds,
                         ::testing::Values(CodeCase{1, 3, 0, -1}, CodeCase{1, 3, 1, 0},
                                           CodeCase{2, 3, 0, 1}, CodeCase{3, 3, 0, 2},
                                           CodeCase{3, 3, 1, 3}, CodeCase{4, 12, 0, 94},
                                           CodeCase{4, 0, 0, 14}, CodeCase{4, 3, 1, 35},
                                           CodeCase{5, 3, 1, 6}, CodeCase{6, 3, 0, 65542},
                                           CodeCase{9, 3, 0, -1}));

// The length cuts the text before pairs are looked for, and pairs are taken from the left: "A@@"
// with length 2 keeps one plain at sign, and "@@@" becomes a break and an at sign. The expected
// "A\x7f" and "B" are separate literals because B is a hex digit and would be read as part of the
// escape.
TEST(KirnTextBreaks, DoubledAtSignsBecomeLineBreaks) {
  const struct {
    std::string text;
    int length;
    std::string stored;
  } cases[] = {{"A@@B", 4,
                "A\x7f"
                "B"},
               {"@@@", 3, "\x7f@"},
               {"AB", 1, "A"},
               {"A@@", 2, "A@"},
               {"", 0, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(Kirn_Text_With_Breaks(c.text, c.length), c.stored) << c.text;
  // A longer text is cut to 511 characters, not refused.
  EXPECT_EQ(Kirn_Text_With_Breaks(std::string(600, 'x'), 600).size(), 511u);
}

class EntityBuiltins : public KirnEntityRun {};

TEST_F(EntityBuiltins, ATextWithDoubledAtSignsHasTwoLinesAndUndoTakesItAway) {
  Journal_Step(0);
  std::string text = "A@@B";
  int length = 4, symbol = 0;
  double x = 10, y = 20, z = 0;
  Kirn_Add_Text(text, length, x, y, z, symbol);
  ASSERT_EQ(symbol, 1);
  std::string stored;
  int notFound = 0;
  Symbol_Name(symbol, stored, notFound);
  EXPECT_EQ(yv::usedText(stored),
            "A\x7f"
            "B");
  Undo_Steps(1);
  EXPECT_EQ(inUse(kSymbolClass), 0);
}

TEST_F(EntityBuiltins, AnEmptyTextMakesNothing) {
  std::string text;
  int length = 0, symbol = 7;
  double x = 0, y = 0, z = 0;
  Kirn_Add_Text(text, length, x, y, z, symbol);
  EXPECT_EQ(symbol, 0);
  EXPECT_EQ(inUse(kSymbolClass), 0);
}

TEST_F(EntityBuiltins, AChangedTextComesBackWithUndo) {
  std::string text = "OLD";
  int length = 3, symbol = 0;
  double x = 0, y = 0, z = 0;
  Kirn_Add_Text(text, length, x, y, z, symbol);
  // The step begins once the first text is in place, so one undo reverses the change alone and
  // leaves the symbol standing with its old text.
  Journal_Step(0);
  std::string now = "NEW@@LINE";
  int nowLength = 9;
  Kirn_Change_Text(symbol, now, nowLength);
  std::string stored;
  int notFound = 0;
  Symbol_Name(symbol, stored, notFound);
  EXPECT_EQ(yv::usedText(stored), "NEW\x7fLINE");
  Undo_Steps(1);
  Symbol_Name(symbol, stored, notFound);
  EXPECT_EQ(yv::usedText(stored), "OLD");
}

TEST_F(EntityBuiltins, APolynomialCurveOfDegreeTwelveHasCodeNinetyFour) {
  // Eleven points: the code's tens and two more.
  std::string body = "reserve 20\nleag 15\nop 109\n";
  // Each pass stores a point in global 0 and appends its number to the list in global 15. Global 0
  // can be used again because the list receives the number, not the variable.
  for (int i = 0; i < 11; ++i)
    body += "pushr " + std::to_string(i) + "\npushr " + std::to_string(i % 3) +
            "\npushr 0\nleag 0\nop 100\nldg 0\nleag 15\nop 110\n";
  body += "ldg 15\npush 4\npush 12\npush 0\nleag 1\nop 106\nend\n";
  ASSERT_EQ(run(body), 1) << allShown();
  ASSERT_EQ(cellInt(1), 1);
  Load_Curve(1);
  EXPECT_EQ(Current.curve.rec.w[curve::kKind], 94);
}

// Kind 4 with degree 3 has code 34, and by the count used for degree twelve, three tens and two
// more ask for five points; the list has three. The run itself still succeeds, and the refusal
// shows as 0 in global 1 and as the message.
TEST_F(EntityBuiltins, TooFewPointsForACurveShowMessage63) {
  const std::string body =
      "reserve 20\nleag 15\nop 109\npushr 0\npushr 0\npushr 0\nleag 0\nop 100\nldg 0\nleag 15\n"
      "op 110\npushr 5\npushr 0\npushr 0\nleag 0\nop 100\nldg 0\nleag 15\nop 110\n"
      "pushr 5\npushr 5\npushr 0\nleag 0\nop 100\nldg 0\nleag 15\nop 110\n"
      "ldg 15\npush 4\npush 3\npush 0\nleag 1\nop 106\nend\n";
  ASSERT_EQ(run(body), 1);
  EXPECT_EQ(cellInt(1), 0);
  EXPECT_EQ(inUse(kCurveClass), 0);
  EXPECT_TRUE(shown(message(63))) << allShown();
}

// A value of -1 takes the current pen, set to 3 here, while 0 is a pen value in its own right. The
// current pen is checked after each call, since later entities would otherwise be drawn with the
// wrong one.
TEST_F(EntityBuiltins, APenOfItsOwnOrTheCurrentOneLeavesTheCurrentPenAlone) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  Set_KIRN_Attributes(3, -1, -1, -1, -1, 0.0, 0);
  int ref = encodeEntityRef(kLineBit, line);
  const struct { int value, pen; } cases[] = {{7, 7}, {-1, 3}, {12, 12}, {0, 0}};
  for (const auto& c : cases) {
    int value = c.value;
    Kirn_Set_Entity_Pen(ref, value);
    EXPECT_EQ(Get_Line_Attr(line) & yv::attr::kPenMask, c.pen) << "value " << c.value;
    EXPECT_EQ(Pen_State.chosenPen, 3) << "value " << c.value;
  }
}

TEST_F(EntityBuiltins, AColourCodeGoesIntoTheLineTypeField) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  int ref = encodeEntityRef(kLineBit, line), value = 4;
  Kirn_Set_Entity_Colour(ref, value);
  // Called for what it leaves in Current.attrLayerWord, which holds the line type as well as the
  // layer; the word it returns carries the pen and is not needed here.
  Get_Line_Attr(line);
  EXPECT_EQ(Attribute_Line_Type(Current.attrLayerWord), 4);
}

TEST_F(EntityBuiltins, ALayerChangeIsUndone) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  Get_Line_Attr(line);
  const int before = Layer_Of_Word(Current.attrLayerWord);
  Journal_Step(0);
  int ref = encodeEntityRef(kLineBit, line), layer = 5;
  Kirn_Set_Entity_Layer(ref, layer);
  Get_Line_Attr(line);
  EXPECT_EQ(Layer_Of_Word(Current.attrLayerWord), 5);
  Undo_Steps(1);
  Get_Line_Attr(line);
  EXPECT_EQ(Layer_Of_Word(Current.attrLayerWord), before) << "the old layer is back";
}

TEST_F(EntityBuiltins, AttributesArePutReadAndSeen) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  int ref = encodeEntityRef(kLineBit, line), flag = -1;
  Kirn_Has_Attributes(ref, flag);
  EXPECT_EQ(flag, 0);
  // The code goes in as 0 and comes back as the attribute number used, 1. The read further down
  // with code -4 finds the same text, so reading raises low codes in the same way.
  int code = 0, status = -1;
  std::string text = "PUMP 7";
  Kirn_Put_Attribute(ref, code, text, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(code, 1) << "a code below 1 is attribute 1";
  Kirn_Has_Attributes(ref, flag);
  EXPECT_EQ(flag, 1);
  std::string read;
  int length = 0, readCode = -4;
  Kirn_Get_Attribute(ref, readCode, read, length);
  EXPECT_EQ(read.substr(0, static_cast<std::size_t>(length)), "PUMP 7");
  // The text comes back 256 characters long whatever the attribute holds, so a caller must cut it
  // to the returned length, as the line above does.
  EXPECT_EQ(read.size(), 256u);
  int nothing = 0;
  Kirn_Put_Attribute(nothing, code, text, status);
  EXPECT_EQ(status, 1) << "a reference naming nothing";
}

TEST_F(EntityBuiltins, AFlashedEntityGivesTheAnswer) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  int ref = encodeEntityRef(kLineBit, line), mode = yv::pick::kKeepHighlighted, answer = 0;
  Kirn_Flash_Entity(ref, mode, answer);
  EXPECT_EQ(answer, yv::pick::kAccept);
  EXPECT_EQ(Candidate_Flash_State.shown, 1);
}

// Outline rows (z, x, y1, y2) into the work array.
void handOver(const std::vector<std::vector<int>>& rows) {
  // Rows go in from index 1 and take four cells each, so row r, counted from 0, starts at 4r + 1.
  // Cell 6 is therefore the x of the second row.
  int i = 1;
  for (const auto& row : rows)
    for (int v : row) Int_Work_Array[i++] = v;
}

using Corners = std::set<std::tuple<double, double, double>>;

struct OutlineCase {
  const char* what;
  std::vector<std::vector<int>> rows;
  int count;   // rows afterwards
  int planes;  // planes built
  Corners corners;
};

class OutlinePlanes : public KirnEntityRun, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(OutlinePlanes, BuildQuadrilateralsPerStrip) {
  const OutlineCase& c = GetParam();
  handOver(c.rows);
  int count = static_cast<int>(c.rows.size()), direction = 1;
  Kirn_Planes_From_Outline(count, direction);
  EXPECT_EQ(count, c.count) << c.what;
  EXPECT_EQ(inUse(kPlaneClass), c.planes) << c.what;
  // Places are compared as a set, so the order in which the points were made does not matter, and
  // two points at one place count once.
  EXPECT_EQ(pointsInUse(), c.corners) << c.what;
  EXPECT_EQ(inUse(kLineClass), 2 * c.planes) << c.what;
}

// A step of 50 in x keeps two rows in one strip and a step of 150 does not; a strip of a single
// row builds no plane. A middle row with the same y range adds no corners, so x 0, 50 and 100 give
// one plane from 0 to 100. The ranges 0 to 10 and 30 to 40 do not meet, so a row from 0 to 40 is
// added at x 50: the count becomes 3 and the plane's far edge runs from 0 to 40.
INSTANTIATE_TEST_SUITE_P(
    Table, OutlinePlanes,
    ::testing::Values(
        OutlineCase{"two rows, one plane",
                    {{0, 0, 0, 10}, {0, 50, 0, 10}},
                    2,
                    1,
                    {{0, 0, 0}, {50, 0, 0}, {50, 10, 0}, {0, 10, 0}}},
        OutlineCase{"the middle row passed over",
                    {{0, 0, 0, 10}, {0, 50, 0, 10}, {0, 100, 0, 10}},
                    3,
                    1,
                    {{0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {0, 10, 0}}},
        OutlineCase{
            "a step in x above 100 starts a strip", {{0, 0, 0, 10}, {0, 150, 0, 10}}, 2, 0, {}},
        OutlineCase{"a gap row joins rows far apart in y",
                    {{0, 0, 0, 10}, {0, 50, 30, 40}},
                    3,
                    1,
                    {{0, 0, 0}, {50, 0, 0}, {50, 40, 0}, {0, 10, 0}}}));

TEST_F(EntityBuiltins, TheGapRowStaysInTheWorkArraySortedByY1) {
  handOver({{0, 50, 30, 40}, {0, 0, 0, 10}});
  int count = 2, direction = -1;
  Kirn_Planes_From_Outline(count, direction);
  ASSERT_EQ(count, 3);
  const std::vector<int> rows(Int_Work_Array.first(), Int_Work_Array.first() + 12);
  // The rows were handed over with the far one first. The gap row takes x 50 and y2 40 from that
  // row and y1 0 from the other, so it sorts ahead of the row that starts at 30.
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 10, 0, 50, 0, 40, 0, 50, 30, 40}));
}

TEST_F(EntityBuiltins, RowsTheWorkArrayCannotHoldFaultTheRunAndChangeNothing) {
  // With a gap row for each, these rows would pass the array's end.
  handOver({{0, 0, 0, 10}, {0, 50, 0, 10}});
  // Four cells for a row and four for its possible gap row make eight, so this is the smallest
  // count that passes the capacity; 8000 cells, say, would give 1001 rows. Just two rows are
  // filled in, so the refusal has to come from the count.
  int count = yv::work::kIntWorkCapacity / 8 + 1, direction = 1;
  const int handed = count;
  Kirn_Planes_From_Outline(count, direction);
  EXPECT_EQ(count, handed);
  EXPECT_EQ(inUse(kPlaneClass), 0);
  EXPECT_EQ(inUse(kPointClass), 0);
  EXPECT_EQ(Kirn_Machine.faulted, 1);
  EXPECT_TRUE(shown(message(4244))) << allShown();
  EXPECT_EQ(Int_Work_Array[6], 50) << "the rows are left as they were";
}

}  // namespace
}  // namespace yv::test
