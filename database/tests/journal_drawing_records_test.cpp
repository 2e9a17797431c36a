// Undo and redo of the drawing-wide records: view shifts, whole-drawing
// moves, attribute texts and numbers, the move transformation, and the
// curve records of fixed and transformed generated points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/pending.h"
#include "commands/curve_fixing.h"
#include "database/move_transform.h"
#include "database/journal.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/point_store.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "display/viewport_layout.h"
#include "files/whole_drawing.h"
#include "geometry/transforms.h"
#include "graphics/world_coordinates.h"

namespace {

using namespace yv;
using namespace yv::test;

class Drawing_Records : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    // The attribute index needs its base for each class, numbered from 1, before attributes are
    // stored or looked up. The next free record starts at the first overflow record, so the
    // overflow area begins empty.
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = nga::kFirstOverflow;
  }
  // Writes a journal record of any code directly, without the operation that would normally make
  // it. The values start at index 1 of the pending buffer, and the count is in words of half a
  // double: 12 values count as 24.
  static void record(int code, int n, const std::vector<double>& values) {
    std::memcpy(&Journal.pending[1], values.data(), sizeof(double) * values.size());
    Journal.pendingCount = static_cast<int>(2 * values.size());
    Journal_Record(code, n);
  }
  // The integer attribute attr of a point, walking its chain (-1 absent).
  static int numberOf(int p, int attr) {
    int record = Nga_Head_Record(kPointClass, p), code = 0, value = 0, next = 0;
    while (record != 0) {
      Get_Nga_Record(record, code, value, next);
      // The record with next 0 ends the chain and holds no attribute, so this test comes before
      // the code is compared.
      if (next == 0) return -1;
      // Numbers are stored under the attribute's number plus an offset, so a text of the same
      // attribute does not match.
      if (code == attr + nga::kNumericCode) return value;
      record = next;
    }
    return -1;
  }
};

TEST_F(Drawing_Records, ViewShiftIsTakenBackAndDoneAgain) {
  // Layout and view are globals; these copies are put back at the end of the test.
  const Viewport_Layout_Record layout = Viewport_Layout;
  const View_Transform_Record view = View_Transform;
  Viewport_Layout.count = 1;
  View_Transform.xOrigin = 5.0;
  View_Transform.yOrigin = -2.0;
  // Closes the step of the setup, so that the undo below takes back the shift alone.
  Journal_Step(0);
  Shift_Views_By_Vector(3.0, 4.0, 0.0);
  EXPECT_EQ(journalEntries(path_).back().code(), 801);
  const double x = View_Transform.xOrigin, y = View_Transform.yOrigin;
  // If the shift did nothing, the undo and redo checks would pass without proving anything.
  EXPECT_NE(x, 5.0);
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 5.0);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, -2.0);
  Redo_Steps(1);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, x);
  EXPECT_DOUBLE_EQ(View_Transform.yOrigin, y);
  EXPECT_EQ(journalEntries(path_).size(), 1u) << "replay journals nothing";
  Viewport_Layout = layout;
  View_Transform = view;
}

TEST_F(Drawing_Records, WholeDrawingMoveIsUndoneInTheReverseOrderAndRedoneAsMade) {
  // A turn and a translation do not commute: undo must turn back before it
  // adds the translation back, and redo must subtract before it turns.
  const int p = makePoint(10.0, 0.0, 1.0), q = makePoint(-3.0, 4.0, 0.0);
  const double a = std::acos(-1.0) / 2;  // a quarter turn
  Journal_Step(0);
  Transform_Whole_Drawing(2.0, 1.0, 0.5, 0.0, 0.0, a, 1);
  const Journal_Entry e = journalEntries(path_).back();
  EXPECT_EQ(e.code(), 803);
  // Twelve words are six doubles: the three shifts and the three angles.
  EXPECT_EQ(e.count(), 12);
  EXPECT_EQ(e.entity(), 1);
  // The shift is subtracted first: (10, 0, 1) less (2, 1, 0.5) is (8, -1, 0.5). The quarter turn
  // then takes (x, y) to (-y, x).
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);  // (10 - 2, 0 - 1) turned: (1, 8)
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 8.0, 1e-12);
  EXPECT_NEAR(z, 0.5, 1e-12);

  // Turning (1, 8) back gives (8, -1), and adding (2, 1) gives (10, 0). In the wrong order it
  // would be (3, 9) and then (9, -3).
  Undo_Steps(1);
  Get_Point_Xyz(p, x, y, z);
  EXPECT_NEAR(x, 10.0, 1e-12);
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(z, 1.0, 1e-12);
  Get_Point_Xyz(q, x, y, z);
  EXPECT_NEAR(x, -3.0, 1e-12);
  EXPECT_NEAR(y, 4.0, 1e-12);
  Redo_Steps(1);
  Get_Point_Xyz(p, x, y, z);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_NEAR(y, 8.0, 1e-12);
}

TEST_F(Drawing_Records, AttributeTextsAndNumbersGoBackAndForth) {
  const int p = makePoint(1.0, 1.0);
  Put_NGA(kPointClass, p, 5, "ABC", 3);
  Put_NGA_Number(kPointClass, p, 7, 41);
  // The first values belong to an earlier step, so one undo must stop at them and not remove the
  // attributes.
  Journal_Step(0);
  Put_NGA(kPointClass, p, 5, "A LONGER TEXT", 13);
  Put_NGA_Number(kPointClass, p, 7, 42);
  Put_NGA_Number(kPointClass, p, 8, 9);  // appended
  auto entries = journalEntries(path_);
  // Counted from the end, because the setup has written records of its own.
  const Journal_Entry& text = entries[entries.size() - 3];
  EXPECT_EQ(text.code(), 807);
  // Old and new text are stored together: 3 + 13 = 16 characters fill four words, and four leading
  // words make eight. The third and fourth of these hold the two text lengths.
  EXPECT_EQ(text.count(), (3 + 13 - 1) / 4 + 5);
  EXPECT_EQ(text.data(3), 3);
  EXPECT_EQ(text.data(4), 13);
  const Journal_Entry& number = entries[entries.size() - 2];
  EXPECT_EQ(number.code(), 809);
  // The record keeps both the old and the new number, so it serves undo and redo alike.
  EXPECT_EQ(number.data(3), 41);
  EXPECT_EQ(number.data(4), 42);
  EXPECT_EQ(entries.back().data(3), 0) << "an appended record had no value";

  Undo_Steps(1);
  EXPECT_EQ(attributeText(5, p, kPointClass), "ABC");
  EXPECT_EQ(numberOf(p, 7), 41);
  // The undo sets the value to 0 but leaves the appended record in the chain; an absent attribute
  // would give -1.
  EXPECT_EQ(numberOf(p, 8), 0);
  Redo_Steps(1);
  EXPECT_EQ(attributeText(5, p, kPointClass), "A LONGER TEXT");
  EXPECT_EQ(numberOf(p, 7), 42);
  EXPECT_EQ(numberOf(p, 8), 9);
}

TEST_F(Drawing_Records, NumericTextReplacedByATextAndBack) {
  const int p = makePoint(2.0, 1.0);
  Put_NGA(kPointClass, p, 4, " 042", 4);  // stored as the number 42
  Journal_Step(0);
  Put_NGA(kPointClass, p, 4, "PUMP", 4);
  const Journal_Entry e = journalEntries(path_).back();
  // The old length is 2 for "42", not 4 for " 042": the blank and the leading zero were lost when
  // the text became a number, so undo cannot bring them back.
  EXPECT_EQ(e.data(3), 2) << "the old value in its plain decimal form";
  Undo_Steps(1);
  EXPECT_EQ(attributeText(4, p, kPointClass), "42");
  Redo_Steps(1);
  EXPECT_EQ(attributeText(4, p, kPointClass), "PUMP");
}

TEST_F(Drawing_Records, EmptyingAnAbsentAttributeWritesNothing) {
  const int p = makePoint(1.0, 1.0);
  // The journal's size is compared before and after, since the point may have left records of its
  // own.
  const std::size_t before = journalEntries(path_).size();
  Put_NGA(kPointClass, p, 6, "", 0);
  EXPECT_EQ(journalEntries(path_).size(), before);
}

TEST_F(Drawing_Records, DeletedEntityGetsItsAttributesBack) {
  const int a = makePoint(0, 0), b = makePoint(1, 0);
  const int line = makeLine(a, b);
  Put_NGA_Number(kLineClass, line, 3, 77);
  Journal_Step(0);
  Line_Operation(line, entity_mode::kDeleteJournalled);
  int code = 0, value = 0, next = 0;
  Get_Nga_Record(Nga_Head_Record(kLineClass, line), code, value, next);
  // Code 0 in the head record means that the deleted line has no attribute left.
  EXPECT_EQ(code, 0);
  Undo_Steps(1);
  Get_Nga_Record(Nga_Head_Record(kLineClass, line), code, value, next);
  EXPECT_EQ(code, 3 + nga::kNumericCode);
  EXPECT_EQ(value, 77);
}

// A journal written by another version, or damaged, may hold actions no
// record of this one is written with: replay passes over them and still
// takes back and does again the step's known records.
TEST_F(Drawing_Records, UnknownActionsArePassedOverAndTheStepStillReplays) {
  const Viewport_Layout_Record layout = Viewport_Layout;
  const View_Transform_Record view = View_Transform;
  Viewport_Layout.count = 1;
  View_Transform.xOrigin = 5.0;
  Journal_Step(0);
  // The counter is compared with its value here and not with zero, as earlier calls may have
  // raised it.
  const int pendingBefore = pendingCallsSeen();
  // These records come before the shift in the same step. Redo therefore meets them first and must
  // get past all four to reach the shift, while undo meets them after it.
  for (const int code : {199, 299, 99, 999}) record(code, 1, {1, 2});
  Shift_Views_By_Vector(3.0, 4.0, 0.0);
  const double x = View_Transform.xOrigin;
  Undo_Steps(1);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, 5.0);
  Redo_Steps(1);
  EXPECT_DOUBLE_EQ(View_Transform.xOrigin, x);
  EXPECT_EQ(pendingCallsSeen(), pendingBefore);
  Viewport_Layout = layout;
  View_Transform = view;
}

TEST_F(Drawing_Records, MoveTransformIsSetFromTheRecordOfItsDirection) {
  // The first nine values are the arguments of Build_Transform_Matrix, the last three the centre.
  // The centres differ in x, 1 and 11, so the checks can tell which record was used.
  const std::vector<double> forward = {2, 2, 2, 10, 0, 0, 90, 0, 0, 1, 1, 0};
  const std::vector<double> inverse = {0.5, 0.5, 0.5, -10, 0, 0, -90, 0, 0, 11, 1, 0};
  // Starts from a cleared state, so that the active flag and the matrix checked below can only
  // come from the replay.
  Move_Transform_State = Move_Transform_State_Record{};
  Journal_Step(0);
  record(811, 1, forward);
  record(812, 2, inverse);
  double expected[16];
  Undo_Steps(1);  // 812 sets the inverse, 811 is passed over
  Build_Transform_Matrix(0.5, 0.5, 0.5, -10, 0, 0, -90, 0, 0, expected);
  EXPECT_EQ(Move_Transform_State.active, 1);
  // Exact comparison is right here: both matrices come from the same nine arguments, so no
  // rounding difference is expected.
  EXPECT_EQ(std::vector<double>(Move_Transform_State.matrix, Move_Transform_State.matrix + 16),
            std::vector<double>(expected, expected + 16));
  EXPECT_EQ(Move_Transform_State.centre[0], 11.0);
  Redo_Steps(1);  // 811 sets the forward one, 812 is passed over
  Build_Transform_Matrix(2, 2, 2, 10, 0, 0, 90, 0, 0, expected);
  EXPECT_EQ(std::vector<double>(Move_Transform_State.matrix, Move_Transform_State.matrix + 16),
            std::vector<double>(expected, expected + 16));
  EXPECT_EQ(Move_Transform_State.centre[0], 1.0);
}

TEST_F(Drawing_Records, MirroredMoveKeepsZ) {
  Move_Transform_State = Move_Transform_State_Record{};
  Move_Transform_State.mirrorMode = move_mirror::kXAxis;
  // Asks for a z shift of 5 and a turn of 30 about the second axis. With the mirror on, the third
  // row must still be 0, 0, 1, 0, so neither of them changes z.
  Set_Move_Transform(1, -1, 1, 0, 0, 5, 0, 30, 0);
  const double third[4] = {0, 0, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Move_Transform_State.matrix[8 + i], third[i]);
  // Clears the global mirror mode again, so that it does not reach a later move.
  Move_Transform_State = Move_Transform_State_Record{};
}

TEST_F(Drawing_Records, FixedAndTransformedCurvesReplayWithTheirModes) {
  // The two lists hold the calls expected from undo and redo, in order: the routine's letter, F
  // for fixing and T for transforming, then the curve and the mode.
  struct Case {
    int fixMode, transformOperation;
    std::vector<Curve_Fixing_Call> undone, redone;
  };
  // A curve of seven points: enough generated points to be fixed.
  std::vector<int> points;
  // The y values run 0, 1, 4, 4, 1, 0, 1, so the points do not lie on one line.
  for (int i = 0; i < 7; ++i) points.push_back(yv::test::makePoint(i, (i * i) % 5));
  const int n = yv::test::makeCurve(points);
  // Undo goes from the last record to the first and swaps the fixing modes: 1 is undone by 2, and
  // 2 by 1. Transform operation 1 is undone by a call with 1, while operation 2 causes no call on
  // undo. Redo repeats both calls as they were made.
  const Case cases[] = {
      {1, 1, {{'T', n, 1}, {'F', n, 2}}, {{'F', n, 1}, {'T', n, 1}}},
      {2, 2, {{'F', n, 1}}, {{'F', n, 2}, {'T', n, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixMode);
    Journal_Step(0);
    Fix_Or_Restore_Curve(n, c.fixMode);
    Transform_Curve_Scratch_Points(c.transformOperation, n);
    const auto entries = journalEntries(path_);
    EXPECT_EQ(entries[entries.size() - 2].code(), 308);
    EXPECT_EQ(entries.back().code(), 309);
    EXPECT_EQ(entries.back().data(1), c.transformOperation);
    // Turns the logged calls into texts such as "F1/2", curve 1 with mode 2, so that whole lists
    // can be compared and a failure is readable.
    const auto calls = [] {
      int count = 0;
      const Curve_Fixing_Call* list = curveFixingCalls(count);
      std::vector<std::string> out;
      for (int i = 0; i < count; ++i)
        out.push_back(std::string(1, list[i].routine) + std::to_string(list[i].curve) + "/" +
                      std::to_string(list[i].mode));
      return out;
    };
    const auto text = [](const std::vector<Curve_Fixing_Call>& list) {
      std::vector<std::string> out;
      for (const Curve_Fixing_Call& k : list)
        out.push_back(std::string(1, k.routine) + std::to_string(k.curve) + "/" +
                      std::to_string(k.mode));
      return out;
    };
    // Empties the log, so that it holds only the calls the undo makes.
    clearCurveFixingCalls();
    Undo_Steps(1);
    EXPECT_EQ(calls(), text(c.undone));
    clearCurveFixingCalls();
    Redo_Steps(1);
    EXPECT_EQ(calls(), text(c.redone));
    clearCurveFixingCalls();
  }
}

}  // namespace
