// Programs that read whether settings may be written, name the drawing
// folder, read the folder for writable files, scramble texts, make
// one-letter texts, set the pick mode, hold the undo journal in one step,
// set the hatch scale and read the drawing's extents.
#include <functional>
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_store_name.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/records.h"
#include "display/hatch_state.h"
#include "graphics/pen_state.h"
#include "graphics/point_wrappers.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_entity_run.h"
#include "shell/config_paths.h"

namespace ops500test {

using yv::test::KirnDrawingRun;

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;

std::string withGlobals(const std::string& strings, const std::string& body) {
  return strings + "reserve 20\n" + body + "end\n";
}

class Ops500Run : public KirnDrawingRun {
 protected:
  int runOnce(const std::string& strings, const std::string& body) {
    static int serial = 0;
    return run(withGlobals(strings, body), "OPS500_" + std::to_string(++serial));
  }
  static std::string text(int cell) { return yv::kirn::poolText(cellInt(cell)); }
};

struct Op_Case {
  const char* what;
  std::string strings;  // .string lines
  std::string body;     // the pushes and the opcode
  int depth;            // cells left above the globals
  std::function<void()> before;
  std::function<void()> check;  // cells of the run that ended
};

class Ops500Table : public Ops500Run, public ::testing::WithParamInterface<Op_Case> {};

TEST_P(Ops500Table, ResultsAndStackDepth) {
  const Op_Case& c = GetParam();
  if (c.before) c.before();
  ASSERT_EQ(runOnce(c.strings, c.body), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
  c.check();
}

std::string folderField() { return yv::usedText(Drawing_Store_Name.folder.str()); }

INSTANTIATE_TEST_SUITE_P(
    Table, Ops500Table,
    ::testing::Values(
        Op_Case{"500 settings may be written", "", "op 500 0\n", 1,
                [] { Config.Ini_Write_Off = 0; },
                [] { EXPECT_EQ(yv::kirn::getInt(kEmpty + 1), 0); }},
        Op_Case{"500 NOWRITEPROFILE set", "", "op 500 0\n", 1, [] { Config.Ini_Write_Off = 1; },
                [] { EXPECT_EQ(yv::kirn::getInt(kEmpty + 1), 1); }},
        Op_Case{"502 names the folder, upper case and split; 501 reads it back",
                ".string F \"c:\\\\jobs\\\\plan\\\\   \"\n", "push F\nop 502 0\nleag 0\nop 501 0\n",
                1, nullptr,
                [] {
                  EXPECT_EQ(folderField(), "C:\\JOBS\\PLAN\\");
                  EXPECT_EQ(Drawing_Store_Name.folderLength, 13);
                  EXPECT_EQ(Drawing_Store_Name.parentLength, 8);
                  EXPECT_EQ(yv::kirn::poolText(yv::kirn::getInt(0)), "C:\\JOBS\\PLAN\\");
                }},
        Op_Case{"502 with the empty text blanks the name; 501 gives the empty text",
                ".string F \"c:\\\\old\\\\\"\n.string E \"\"\n",
                "push F\nop 502 0\npush E\nop 502 0\nleag 0\nop 501 0\n", 2, nullptr,
                [] {
                  EXPECT_EQ(folderField(), "");
                  EXPECT_EQ(Drawing_Store_Name.folderLength, 0);
                  EXPECT_EQ(yv::kirn::poolText(yv::kirn::getInt(0)), "");
                }},
        Op_Case{"503 the folder for writable files, cut after its last non-blank", "",
                "leag 0\nop 503 0\n", 0,
                [] { Config.Second_Directory = yv::fixedField("C:\\WRITE HERE\\", 224); },
                [] { EXPECT_EQ(yv::kirn::poolText(yv::kirn::getInt(0)), "C:\\WRITE HERE\\"); }}));

// 505 replaces n by its string: one cell per call, the code's low byte.
TEST_F(Ops500Run, OneLetterFromTheLowByte) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{65, "A"}, {321, "A"}, {0, ""}, {97 + 256 * 7, "a"}, {-191, "A"}};
  for (const auto& c : cases) {
    ASSERT_EQ(runOnce("", "leag 0\npush " + std::to_string(c.n) + "\nop 505 0\nsti\n"), 1)
        << allShown();
    EXPECT_EQ(text(0), c.text) << c.n;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.n;
  }
}

// 504 encodes and decodes with the same key; the key's cell becomes 0.
TEST_F(Ops500Run, ScrambledTextComesBackUnscrambled) {
  for (const char* key : {"KEY7", ""}) {
    SCOPED_TRACE(key);
    const std::string strings =
        std::string(".string K \"") + key + "\"\n.string T \"north wall, 12 m\"\n";
    const std::string body =
        "push K\npush T\nleag 0\npush 1\nop 504 0\n"  // cell 0: encoded
        "push K\nldg 0\nleag 1\npush 2\nop 504 0\n";  // cell 1: decoded
    ASSERT_EQ(runOnce(strings, body), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
    EXPECT_EQ(cellInt(kEmpty + 1), 0);
    EXPECT_EQ(cellInt(kEmpty + 2), 0);
    EXPECT_NE(text(0), "north wall, 12 m");
    EXPECT_EQ(text(0).size(), 16u);
    EXPECT_EQ(text(1), "north wall, 12 m");
  }
}

// 506: the pick mode by k, the input mode 3 for 1 to 3 and 1 otherwise;
// k stays.
TEST_F(Ops500Run, PickModeAndInputModeByK) {
  const struct {
    int k, pick, input;
  } cases[] = {{1, 1, 3}, {2, -2, 3}, {3, 0, 3}, {7, 0, 1}, {0, 0, 1}, {-1, 0, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(runOnce("", "push " + std::to_string(c.k) + "\nop 506 0\n"), 1) << allShown();
    EXPECT_EQ(Get_Pick_Mode(), c.pick) << c.k;
    EXPECT_EQ(Pen_State.pointInputWord, c.input) << c.k;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << c.k;
    EXPECT_EQ(cellInt(kEmpty + 1), c.k);
  }
}

// 508: a positive scale as given, any other 1.0.
TEST_F(Ops500Run, HatchScaleAboveZeroElseOne) {
  const struct {
    const char* x;
    double scale;
  } cases[] = {{"2.5", 2.5}, {"0.0", 1.0}, {"-3.0", 1.0}, {"0.125", 0.125}};
  for (const auto& c : cases) {
    ASSERT_EQ(runOnce("", std::string("pushr ") + c.x + "\nop 508 0\n"), 1) << allShown();
    EXPECT_DOUBLE_EQ(Hatch_State_Common.currentScale, c.scale) << c.x;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.x;
  }
}

// 509: the two point variables get the drawing's lowest and highest
// corner, from points the program makes on a new drawing.
TEST_F(Ops500Run, ExtentsIntoTwoPointVariables) {
  Drawing_Counts.setReal(yv::counts::kRealModelLimit, yv::extents::kNewModelLimit);
  yv::resetModelWindow();
  Reset_Model_Extents();
  std::string points;
  for (const char* p : {"-5.0\npushr 10.0\npushr 2.0", "40.0\npushr -20.0\npushr 0.0",
                        "12.0\npushr 30.0\npushr 7.0"})
    points += std::string("pushr ") + p + "\nleag 0\nop 100 0\n";
  ASSERT_EQ(runOnce("", points + "leag 3\nleag 6\nop 509 0\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const double low[3] = {-5, -20, 0}, high[3] = {40, 30, 7};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(cellReal(3 + k), low[k], 1e-9) << k;
    EXPECT_NEAR(cellReal(6 + k), high[k], 1e-9) << k;
  }
}

// ---- 507: the undo journal held in one step

struct Hold_Case {
  int hold;
  int linesAfterUndo;
};

class Ops507Undo : public yv::test::KirnEntityRun, public ::testing::WithParamInterface<Hold_Case> {
 protected:
  // Two lines; between them 516 opens an undo step of its own (it deletes
  // nothing, as nothing is hidden). hold goes to 507 first, 0 at the end.
  int runTwoLines(int hold) {
    const std::string line =
        "pushr 1.0\npushr 2.0\npushr 0.0\nleag 0\nop 100 0\n"
        "pushr 9.0\npushr 2.0\npushr 0.0\nleag 1\nop 100 0\n"
        "ldg 0\nldg 1\nleag 2\nop 101 0\n";
    return run("reserve 20\npush " + std::to_string(hold) + "\nop 507 0\n" + line + "op 516 0\n" +
               line + "push 0\nop 507 0\nend\n");
  }
};

// Held, the step 516 opens joins the program's: one undo takes both lines.
TEST_P(Ops507Undo, HeldStepsAreUndoneAtOnce) {
  const Hold_Case& c = GetParam();
  ASSERT_EQ(runTwoLines(c.hold), 1) << allShown();
  ASSERT_EQ(inUse(yv::kLineClass), 2);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2) << "507 leaves v";
  Undo_Steps(1);
  EXPECT_EQ(inUse(yv::kLineClass), c.linesAfterUndo);
}

INSTANTIATE_TEST_SUITE_P(Table, Ops507Undo,
                         ::testing::Values(Hold_Case{0, 1}, Hold_Case{1, 0}, Hold_Case{-4, 0}));

// A program that ends with the journal held lets go of it, so the user's
// next commands are undone one by one again.
TEST_F(Ops507Undo, TheHoldEndsWithTheProgram) {
  ASSERT_EQ(run("reserve 20\npush 1\nop 507 0\nend\n"), 1) << allShown();
  EXPECT_EQ(Journal_Hold_Word.value, 0);
}

}  // namespace ops500test
