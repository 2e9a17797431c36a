// Opcodes 680-689: values typed as text, the dimension pass, a plane's
// outline cut, the percent bar, the picture file dialog and the sign of a
// value, each with the stack it leaves.
#include <filesystem>
#include <fstream>
#include <string>

#include "base/pending_calls.h"
#include "gui/file_dialogs.h"
#include "gui/status_panes.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

bool noted(const std::string& call) {
  for (const std::string& c : pendingCallLog())
    if (c == call) return true;
  return false;
}

// 680: expressions are worked out; the status replaces the string.
TEST_F(KirnRun, TypedValuesAreEvaluated) {
  const struct {
    const char* text;
    double value;
    int status;
  } cases[] = {{"2*(3+4)", 14.0, 0}, {"12.5", 12.5, 0}, {"-3/4", -0.75, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(run(textConstant("T", c.text) + withGlobals("push T\nleag 0\nop 680 0\n"),
                  "TYPED" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.status);
    EXPECT_DOUBLE_EQ(cellReal(0), c.value);
  }
}

TEST_F(KirnRun, AValueThatIsNoExpressionGivesAStatus) {
  ASSERT_EQ(run(textConstant("T", "2*(3+") + withGlobals("push T\nleag 0\nop 680 0\n")), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_NE(cellInt(Kirn_Machine.sp), 0);
}

// 682: a plane without an outline gives status 1 and no results; a plane's
// outline goes to the cut, which (not built yet) cuts nothing: status 1.
TEST_F(KirnDrawingRun, OutlineCutGivesItsStatusInThePlanesCell) {
  const int plane = makePlane({makePoint(0, 0), makePoint(10, 0), makePoint(10, 10)});
  const struct {
    const char* what;
    int plane;
    bool cut;
  } cases[] = {{"no such plane", plane + 5, false}, {"a plane", plane, true}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearPendingCallLog();
    std::string body;
    for (int i = 0; i < 8; ++i) body += "leag " + std::to_string(i) + "\npush -4\nsti\n";
    body += "push " + std::to_string(c.plane) + "\n";
    for (int i = 0; i < 6; ++i) body += "pushr 1.0\n";
    body += "push 2\n";
    for (int i = 0; i < 8; ++i) body += "leag " + std::to_string(i) + "\n";
    ASSERT_EQ(run(withGlobals(body + "op 682 0\n"), "CUT" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cellInt(i), 0) << "b" << i + 1;
    EXPECT_EQ(noted("Cut_Plane_Outline(" + std::to_string(c.plane) + ",0,2)"), c.cut);
  }
}

// 681 runs the dimension pass (its call noted until it is built); 683 and
// 684 switch to the percent bar and update it.
TEST_F(KirnRun, DimensionPassAndPercentBar) {
  clearPendingCallLog();
  ASSERT_EQ(run(withGlobals("op 681 0\npush 1\nop 683 0\npush 0\npush 100\npush 3\npush 7\nop 684 "
                            "0\n")),
            1)
      << allShown();
  EXPECT_TRUE(noted("Dimension_Pass()"));
  EXPECT_EQ(yv::statusMode(), kPercentPane);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(run(withGlobals("push 0\nop 683 0\n"), "BARBACK"), 1) << allShown();
  EXPECT_EQ(yv::statusMode(), kInformationPane);
}

// 687: the chosen picture's name, or a single blank when cancelled.
TEST_F(KirnRun, PictureFileDialogGivesTheNameOrABlank) {
  const std::string picture = (folder / "logo.bmp").string();
  std::ofstream(picture) << "BM";
  yv::test::answerFileChooser(picture);
  ASSERT_EQ(run(withGlobals("leag 0\nop 687 0\n")), 1) << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), picture);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  yv::test::cancelFileChooser();
  ASSERT_EQ(run(withGlobals("leag 0\nop 687 0\n"), "NOPICTURE"), 1) << allShown();
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), " ");
}

// 689: x with the sign of s: negative s turns x round, 0 does not.
TEST_F(KirnRun, SignOfTheSecondValue) {
  const struct {
    const char* x;
    const char* s;
    double result;
  } cases[] = {
      {"4.0", "-0.5", -4.0}, {"4.0", "0.0", 4.0}, {"-4.0", "2.0", -4.0}, {"-4.0", "-1.0", 4.0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " " + c.s);
    ASSERT_EQ(run(withGlobals(std::string("pushr ") + c.x + "\npushr " + c.s + "\nop 689 0\n"),
                  "SIGN" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_DOUBLE_EQ(cellReal(Kirn_Machine.sp), c.result);
  }
}

}  // namespace
}  // namespace yv::test
