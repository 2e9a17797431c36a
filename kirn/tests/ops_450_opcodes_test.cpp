// Opcodes 450-459: a dialog's check box, another program started (and the
// driver coming back to the caller or not), attributes present, a text's
// width, texts compared and split, an entity flashed for an answer, device
// positions, device lines and the pen of the output area; what each leaves
// on the stack.
#include <algorithm>
#include <string>
#include <vector>

#include "attributes/macro_programs.h"
#include "base/directories.h"
#include "database/candidate_flash.h"
#include "database/tests/entity_makers.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/screen_pixels.h"
#include "graphics/world_coordinates.h"
#include "gui/dlg_engine.h"
#include "gui/dlg_table.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/pool_texts.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "kirn/tests/kirn_start_fixture.h"
#include "symbols/text_settings.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace yv::test::ops450test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P450_" + std::to_string(++n);
}

std::string n(int v) { return std::to_string(v); }

class Ops450Run : public KirnDrawingRun {
 protected:
  void runOk(const std::string& body) {
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  }
};

// 450: ticked for any flag but 0; an id of no control changes nothing.
TEST_F(Ops450Run, ACheckBoxIsTickedAndCleared) {
  int row = -1;
  yvDlgCreate(row, "Checks", 10, 10, 120, 100);
  ASSERT_GE(row, 0);
  yvDlgCheckBox(row, "Keep it", 30, 5, 5, 60, 12);
  const struct {
    int flag;
    unsigned char checked;
  } cases[] = {{5, 1}, {0, 0}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    runOk("push " + n(row) + "\npush 30\npush " + n(c.flag) + "\nop 450 0\npush " + n(row) +
          "\npush 99\npush 0\nop 450 0\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(dialogRow(row)->checkBoxes[0].checked, c.checked);
  }
}

// 451 with m = 1 does nothing but take its three arguments; m = 2 forgets
// the programs to come back to; in both the run goes on.
TEST_F(Ops450Run, StartingWithModeOneOrTwoStartsNothing) {
  const struct {
    int mode;
    std::size_t pending;
  } cases[] = {{1, 1}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Kirn_Chain.programStack = {{" back", "EARLIER"}};
    runOk(".string N \"NOWHERE\"\n.string A \" args\"\npush N\npush A\npush " + n(c.mode) +
          "\nop 451 0\nleag 0\npush 5\nsti\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_EQ(cellInt(0), 5) << "the run went on";
    EXPECT_EQ(Kirn_Chain.programStack.size(), c.pending);
    EXPECT_FALSE(shown("NOWHERE"));
  }
}

// 452: the flag replaces e.
TEST_F(Ops450Run, AnEntityWithAnAttributeHasAttributes) {
  const int tagged = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int plain = makeLine(makePoint(0, 5), makePoint(10, 5));
  const int taggedRef = yv::kirn::encodeEntityRef(yv::kirn::kLineBit, tagged);
  const int plainRef = yv::kirn::encodeEntityRef(yv::kirn::kLineBit, plain);
  runOk(".string T \"pump 4\"\npush T\npush 4\npush " + n(taggedRef) + "\nop 113 0\npush " +
        n(taggedRef) + "\nop 452 0\npush " + n(plainRef) + "\nop 452 0\npush 0\nop 452 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 3);
  EXPECT_EQ(cellInt(kEmpty + 1), 1);
  EXPECT_EQ(cellInt(kEmpty + 2), 0);
  EXPECT_EQ(cellInt(kEmpty + 3), 0) << "a reference naming nothing";
}

// 453: the width grows with the text; measuring leaves the user's text
// settings as they were; a number of no symbol gives 0.
TEST_F(Ops450Run, TheWidthOfATextLeavesTheTextSettings) {
  Text_Settings.justification = 1;
  Text_Settings.wanted.justification = 5;  // what the program's texts take
  runOk(
      ".string W \"W\"\n.string F \"WWWW\"\n"
      "push W\npushr 10.0\npushr 10.0\npushr 0.0\nleag 0\nop 440 0\n"
      "push F\npushr 10.0\npushr 30.0\npushr 0.0\nleag 1\nop 440 0\n"
      "ldg 0\nleag 4\nop 453 0\nldg 1\nleag 6\nop 453 0\npush 999\nleag 8\nop 453 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const double one = cellReal(4), four = cellReal(6);
  EXPECT_GT(one, 0.0);
  EXPECT_GT(four, 3.0 * one);
  EXPECT_DOUBLE_EQ(cellReal(8), 0.0);
  EXPECT_EQ(Text_Settings.justification, 1);
}

// 454: blank-padded byte order; m = 1 compares upper-cased.
TEST_F(Ops450Run, TextsCompareInByteOrder) {
  const struct {
    const char* a;
    const char* b;
    int m, cmp;
  } cases[] = {{"a", "A", 1, 0},    {"a", "A", 0, 1}, {"A", "a", 0, -1}, {"abc", "abd", 0, -1},
               {"ab", "ab ", 0, 0}, {"b", "a", 1, 1}, {"", " ", 0, 0},   {"Z", "a", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + n(c.m));
    runOk(".string A \"" + std::string(c.a) + "\"\n.string B \"" + c.b +
          "\"\npush A\npush B\npush " + n(c.m) + "\nop 454 0\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.cmp);
  }
}

// 455: the line once, then an empty text for each further field; quotes
// group, a doubled quote is one; an exhausted line leaves the variable.
TEST_F(Ops450Run, ALineIsSplitIntoItsFields) {
  // Each call's flag goes into cell 10 + k.
  std::string body = ".string L \"a,\\\"b,\\\"\\\"c\\\"\\\"\\\",d\"\n.string E \"\"\n";
  const char* kLines[] = {"L", "E", "E", "E"};
  for (int k = 0; k < 4; ++k)
    body += "leag " + n(10 + k) + "\npush " + kLines[k] + "\nleag " + n(k) +
            "\npush 44\nop 455 0\nsti\n";
  runOk("leag 3\npush 77\nsti\n" + body);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), "a");
  EXPECT_EQ(yv::kirn::poolText(cellInt(1)), "b,\"c\"");
  EXPECT_EQ(yv::kirn::poolText(cellInt(2)), "d");
  const int found[] = {1, 1, 1, 0};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cellInt(10 + k), found[k]) << k;
  EXPECT_EQ(cellInt(3), 77) << "nothing more was found";
}

// 456: the entity shown alone is accepted at once; a reference naming
// nothing is a cancel. The answer replaces e.
TEST_F(Ops450Run, AFlashedEntityLeavesTheAnswer) {
  const int line = makeLine(makePoint(0, 0), makePoint(10, 0));
  const int ref = yv::kirn::encodeEntityRef(yv::kirn::kLineBit, line);
  runOk("push " + n(ref) + "\npush " + n(yv::pick::kKeepHighlighted) + "\nop 456 0\npush 0\npush " +
        n(yv::pick::kKeepHighlighted) + "\nop 456 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 2);
  EXPECT_EQ(cellInt(kEmpty + 1), yv::pick::kAccept);
  EXPECT_EQ(cellInt(kEmpty + 2), yv::pick::kCancelFrom);
}

// ---- the device, in the headless drawing window: one pixel per world
// unit from its lower left.

class Ops450Device : public KirnInputTest {
 protected:
  // Pixels that differ between two shots within four rows of the device
  // height y (device rows count upwards from the window's last row).
  static int changedNear(const pl::Surface& a, const pl::Surface& b, int y) {
    const int row = a.height() - 1 - y;
    int count = 0;
    for (int r = std::max(0, row - 4); r <= std::min(a.height() - 1, row + 4); ++r)
      for (int x = 0; x < a.width(); ++x) count += a.pixel(x, r) != b.pixel(x, r) ? 1 : 0;
    return count;
  }
  static std::string lineAt(int y) {
    return "push 10\npush " + n(y) + "\npush 150\npush " + n(y) + "\nop 458 0\n";
  }
};

// 457: the nearest integers of the device position, not clipped to the
// window; 1 replaces x and the stack shrinks by four cells.
TEST_F(Ops450Device, APointsDevicePositionInIntegers) {
  // Where the viewport puts the world's origin.
  double originX = 0, originY = 0;
  Model_To_Device(0, 0, 0, originX, originY);
  const struct {
    const char *x, *y;
    int u, w;
  } cases[] = {{"30.4", "40.6", 30, 41}, {"-500.4", "2000.6", -500, 2001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    ASSERT_EQ(run(withGlobals(std::string("pushr ") + c.x + "\npushr " + c.y +
                              "\npushr 0.0\nleag 0\nleag 1\nop 457 0\n"),
                  fresh()),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
    EXPECT_EQ(cellInt(0), c.u + Nearest_Int(originX));
    EXPECT_EQ(cellInt(1), c.w + Nearest_Int(originY));
  }
}

// 458 draws the line; 459's settings change how: a wider line lights more
// pixels, values out of their ranges leave the settings as they were, and
// the erasing colour leaves the window as it was.
TEST_F(Ops450Device, DeviceLinesInTheOutputSettings) {
  flush_output();
  const pl::Surface before = drawingWindowShot();
  // 459 takes w, c, u, t: line style, pen colour, pen mode, width less one.
  ASSERT_EQ(
      run(withGlobals(lineAt(20) + "push -99\npush 0\npush -99\npush 3\nop 459 0\n" + lineAt(40) +
                      "push 3000\npush 3\npush 9\npush 9\nop 459 0\n" + lineAt(60) +
                      "push -99\npush 1\npush -99\npush -99\nop 459 0\n" + lineAt(80)),
          fresh()),
      1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  flush_output();
  const pl::Surface after = drawingWindowShot();
  const int plain = changedNear(before, after, 20);
  EXPECT_GE(plain, 100);
  EXPECT_GE(changedNear(before, after, 40), 3 * plain) << "width 4";
  EXPECT_EQ(changedNear(before, after, 60), changedNear(before, after, 40))
      << "nothing in range: as before";
  EXPECT_EQ(changedNear(before, after, 80), 0) << "erasing";
}

// ---- starting another program through the program driver

class Ops450Chain : public KirnStartTest {
 protected:
  void program(const std::string& name, const std::string& listing) const {
    const auto a = yv::kirnasm::assemble(listing);
    ASSERT_TRUE(a.ok) << a.error;
    writeFile(work() + "/" + name + ".Y2X", a.y2x);
  }
  static int timesShown(const std::string& text) {
    int count = 0;
    for (const auto& l : yv::textWindowLines()) count += l.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
};

// The caller starts the callee with 451 (m = 0): the callee runs with the
// argument text, the caller's run ends there, and the driver comes back
// to the caller (which knows by its cell 0 that it ran before) unless the
// callee forgot the chain with m = 2. m = 1 starts nothing.
TEST_F(Ops450Chain, AStartedProgramEndsTheCallerAndTheDriverComesBack) {
  const struct {
    const char* what;
    int mode;
    bool forget;
    int callee, again, after;
  } cases[] = {{"the driver comes back", 0, false, 1, 1, 0},
               {"the callee forgot the chain", 0, true, 1, 0, 0},
               {"m = 1 starts nothing", 1, false, 0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::clearTextWindowLines();
    Kirn_Clear_Slots();
    program("CALLEE",
            ".string N \"x\"\n.string A \"x\"\n.string R \"callee ran with\"\nreserve 20\n"
            "push R\nfputs\nleag 0\nop 375 0\nldg 0\nfputs\nfwrite\n" +
                std::string(c.forget ? "push N\npush A\npush 2\nop 451 0\n" : "") + "end\n");
    program("CALLER", ".string C \"" + work() + "/CALLEE\"\n.string A \" from the caller\"\n" +
                          ".string S \"caller starts\"\n.string G \"caller again\"\n"
                          ".string F \"caller after the start\"\nreserve 20\n"
                          "ldg 0\njumpf first\npush G\nfputs\nfwrite\nend\n"
                          "first: leag 0\npush 1\nsti\npush S\nfputs\nfwrite\n"
                          "push C\npush A\npush " +
                          std::to_string(c.mode) + "\nop 451 0\npush F\nfputs\nfwrite\nend\n");
    Kirn_Loader.programName = yv::workDir() + "CALLER";
    Run_Kirn_Program(yv::kirn::kAskOnceProgram);
    EXPECT_EQ(timesShown("caller starts"), 1);
    EXPECT_EQ(timesShown("callee ran with from the caller"), c.callee);
    EXPECT_EQ(timesShown("caller again"), c.again);
    EXPECT_EQ(timesShown("caller after the start"), c.after);
    EXPECT_TRUE(Kirn_Chain.programStack.empty());
  }
}

}  // namespace
}  // namespace yv::test::ops450test
