// Opcodes 670-679: the frame of a plane through three points, the last line
// number, the switches that outlive the run, store entries looked for and
// removed, and planes relinked, each with the stack it leaves.
#include <sstream>
#include <string>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "base/pending_calls.h"
#include "console/file_prompts.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "solids/extraction_switches.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

// 670: 1 pushed when the three points span a plane; for points in one line
// or on one spot 0, and the results 0.
TEST_F(KirnRun, PlaneFrameFailsForPointsInOneLine) {
  const struct {
    const char* what;
    const char* points;
    int built;
  } cases[] = {{"a corner", "0.0 0.0 0.0 4.0 0.0 0.0 0.0 3.0 0.0", 1},
               {"in one line", "0.0 0.0 0.0 1.0 1.0 1.0 2.0 2.0 2.0", 0},
               {"one spot twice", "1.0 2.0 3.0 1.0 2.0 3.0 5.0 0.0 0.0", 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string body = "leag 0\npushr 9.0\nstr\nleag 1\npushr 9.0\nstr\nleag 2\npushr 9.0\nstr\n";
    std::istringstream values(c.points);
    for (std::string v; values >> v;) body += "pushr " + v + "\n";
    body += "leag 0\nleag 1\nleag 2\nop 670 0\n";
    ASSERT_EQ(run(withGlobals(body), "FRAME" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.built);
    if (c.built == 0) {
      for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(cellReal(i), 0.0) << i;
    } else {
      EXPECT_NE(cellReal(0) * cellReal(0) + cellReal(1) * cellReal(1) + cellReal(2) * cellReal(2),
                0.0);
    }
  }
}

TEST_F(KirnDrawingRun, LastLineNumberIsTheHighestInUse) {
  const int a = makePoint(0, 0), b = makePoint(5, 0), c = makePoint(5, 5);
  makeLine(a, b);
  makeLine(b, c);
  const int last = makeLine(c, a);
  ASSERT_EQ(run(withGlobals("leag 0\nop 671 0\n")), 1) << allShown();
  EXPECT_EQ(cellInt(0), last);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 672, 673, 675, 676 and 678 set their switches, which keep their values
// once the run has ended; 679 hands the plane to the relinking.
TEST_F(KirnRun, SwitchesKeepTheirValuesAfterTheRun) {
  clearPendingCallLog();
  ASSERT_EQ(run(withGlobals("push 3\nop 672 0\npush 1\nop 673 0\npush 0\nop 675 0\npush 7\nop 676 "
                            "0\npush 1\nop 678 0\npush 12\nop 679 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  Kirn_Clear_Slots();
  EXPECT_EQ(Extraction_Switches.facetSwitch, 3);
  EXPECT_EQ(Extraction_Switches.tessellationStop, 1);
  EXPECT_EQ(Drawing_Chooser_Switches.thumbnail, 0);
  EXPECT_EQ(Extraction_Switches.outputOff, 7);
  EXPECT_EQ(Session_Flags.noQuestions, 1);
  bool relinked = false;
  for (const std::string& call : pendingCallLog())
    relinked = relinked || call == "Relink_Plane(12)";
  EXPECT_TRUE(relinked);
}

// 677 looks for an entry of a store, 674 removes it: 1 in the store's
// string cell when done, 0 when the entry or the store is not there.
TEST_F(KirnRun, StoreEntriesAreFoundAndRemoved) {
  const std::string store = (folder / "S.DTA").string();
  Init_New_Store(0);
  int st = 0;
  Open_Store(yv::fixedField(store, 256), 2, st);
  ASSERT_EQ(st, 0);
  Close_Store(1);
  Store_File_State.writeIntent = 1;
  Open_Store(yv::fixedField(store, 256), 1, st);
  ASSERT_EQ(st, 0);
  int first = 0;
  std::string name = yv::fixedField("FIRST", 32);
  Store_Directory(first, 1, name, 0);
  ASSERT_GT(first, 0);
  Set_Store_Word_Pos(0);
  UFILBF(7);
  UFLBUF();
  Close_Store(1);

  const struct {
    const char* what;
    std::string store, entry;
    int opcode, done;
  } cases[] = {{"found", store, "FIRST", 677, 1},
               {"not there", store, "OTHER", 677, 0},
               {"no such store", (folder / "NONE.DTA").string(), "FIRST", 677, 0},
               {"removed", store, "FIRST", 674, 1},
               {"gone after the removal", store, "FIRST", 677, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(textConstant("N", c.store) + textConstant("T", c.entry) +
                      withGlobals("push N\npush T\nop " + std::to_string(c.opcode) + " 0\n"),
                  "STORE" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.done);
  }
}

}  // namespace
}  // namespace yv::test
