// Opcodes 89-99 of programs: their stack effects and what they do to files.
#include <gtest/gtest.h>

#include <string>

#include "base/tracing.h"
#include "base/text_window.h"
#include "kirn/kirn_files.h"
#include "kirn/tests/kirn_file_ops_fixture.h"

namespace kirntest {
namespace {

using FileOps = KirnFileOpsTest;

TEST_F(FileOps, AppendsPopTheirOperands) {
  const struct {
    const char* what;
    void (*pushes)();
    int op, operand, depthAfter;
    std::string line;
  } cases[] = {
      {"92 plain", [] { pushInt(42); }, 92, 0, 0, " 42"},
      {"92 with a width", [] { pushInt(42), pushInt(5); }, 92, 1, 0, "    42"},
      {"93 plain, the real stays", [] { pushReal(1.5); }, 93, 0, 1, " 1.500000"},
      {"93 with a width", [] { pushReal(1.5), pushInt(9); }, 93, 1, 1, "  1.500000"},
      // The width and decimals lie above the real: popped, the real stays.
      {"93 with width and decimals", [] { pushReal(3.14159), pushInt(8), pushInt(3); }, 93, 2, 1,
       "    3.142"},
  };
  for (const auto& c : cases) {
    Kirn_Machine.sp = kStackBase;
    c.pushes();
    run(c.op, c.operand);
    EXPECT_EQ(depth(), c.depthAfter) << c.what;
    EXPECT_EQ(internalLine(), c.line) << c.what;
  }
}

TEST_F(FileOps, RealAppendLeavesTheRealOnTop) {
  pushReal(3.14159);
  pushInt(8);
  pushInt(3);
  run(93, 2);
  EXPECT_EQ(depth(), 1);
  EXPECT_DOUBLE_EQ(topReal(), 3.14159);
}

TEST_F(FileOps, WriteLineGoesToTheCurrentFile) {
  const int n = openCurrent("OUT.TXT", 1);
  pushInt(7);
  run(92);
  run(95);
  EXPECT_EQ(depth(), 0);
  pushInt(n);
  run(91);
  EXPECT_EQ(depth(), 0);
  EXPECT_EQ(Kirn_Files.table[n].handle, nullptr);
  EXPECT_EQ(read("OUT.TXT"), " 7\n");
}

TEST_F(FileOps, TheInternalLineGoesByTheOutputMode) {
  const struct {
    int mode;
    bool messageLine, traceWindow;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {7, true, false}};
  int serial = 0;
  for (const auto& c : cases) {
    Kirn_Files.outputMode = c.mode;
    const std::string text = "LINE" + std::to_string(++serial);
    const auto sentBefore = viewerWindowSent().size();
    Kirn_Append_Text(text, 0, 0);
    run(95);
    const auto& lines = yv::textWindowLines();
    const bool shown = !lines.empty() && lines.back().find(text) != std::string::npos;
    EXPECT_EQ(shown, c.messageLine) << "mode " << c.mode;
    const auto& sent = viewerWindowSent();
    EXPECT_EQ(sent.size() > sentBefore && sent.back() == text, c.traceWindow) << "mode " << c.mode;
  }
}

TEST_F(FileOps, NumericFieldsUpdateTheVariable) {
  write("IN.TXT", "12,2.5,x\n");
  openCurrent("IN.TXT");
  run(99);
  ASSERT_EQ(topInt(), 1);
  Kirn_Machine.sp = kStackBase;
  constexpr int kIntVar = 3, kRealVar = 4;
  Kirn_Put_Int(kIntVar, -1);
  Kirn_Put_Real(kRealVar, -1.0);
  // 96 without a width: the address stays and becomes the status.
  pushInt(kIntVar);
  run(96);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 1);
  EXPECT_EQ(Kirn_Get_Int(kIntVar), 12);
  // 97 with a width popped.
  Kirn_Machine.sp = kStackBase;
  pushInt(kRealVar);
  pushInt(512);
  run(97, 1);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 1);
  EXPECT_DOUBLE_EQ(Kirn_Get_Real(kRealVar), 2.5);
  // No integer at "x": status 0 and the variable keeps its value.
  Kirn_Machine.sp = kStackBase;
  pushInt(kIntVar);
  run(96);
  EXPECT_EQ(topInt(), 0);
  EXPECT_EQ(Kirn_Get_Int(kIntVar), 12);
}

TEST_F(FileOps, LineReadPushesItsStatus) {
  write("IN.TXT", "only\n");
  openCurrent("IN.TXT");
  run(99);
  run(99);
  EXPECT_EQ(depth(), 2);
  EXPECT_EQ(Kirn_Get_Int(kStackBase + 1), 1);
  EXPECT_EQ(Kirn_Get_Int(kStackBase + 2), 0);
}

TEST_F(FileOps, OpcodesOutsideTheGroupDoNothing) {
  pushInt(5);
  for (int op : {89 + 11, 100, 120, -5}) {
    Kirn_Machine.opcode = op;
    Kirn_Ops_90();
  }
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(topInt(), 5);
}

}  // namespace
}  // namespace kirntest
