// Opcodes 660-669: the drawing exported under the program's name, reference
// symbols unpacked, multi-page printing, the main menu's sweep, the display
// factor, the drawing window and messages posted to it, the undo switch,
// the nearest symbol and the drawing file extension, each with the stack it
// leaves.
#include <filesystem>
#include <string>
#include <vector>

#include "base/pending_calls.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/tests/symbol_makers.h"
#include "exchange/tests/export_referee.h"
#include "geometry/drawing_scale.h"
#include "graphics/input_state.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_entity_run.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "output/print_job_state.h"
#include "symbols/symbol_services.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;
// The drawing window's message that asks for a program's procedure.
constexpr int kProgramMessage = 0x8888;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

using ExportOpcode = KirnEntityRun;

// 660: the name given (bit 0) is written without the options dialog (bit
// 2); the name comes back into the variable, the status into its cell.
TEST_F(ExportOpcode, TheDrawingIsExportedUnderTheProgramsName) {
  makeLine(makePoint(0, 0), makePoint(40, 30));
  const std::string dxf = (folder / "OUT.DXF").string();
  ASSERT_EQ(
      run(textConstant("N", dxf) + withGlobals("leag 0\npush N\nsti\nleag 0\npush 5\nop 660 0\n")),
      1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0) << "the status";
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), dxf);
  ASSERT_TRUE(std::filesystem::exists(dxf));
  const Referee_Verdict verdict = ezdxfReferee(dxf);
  ASSERT_TRUE(verdict.ran) << (verdict.findings.empty() ? "" : verdict.findings[0]);
  EXPECT_EQ(verdict.errors, 0);
  std::vector<std::string> modelLines;
  for (const std::string& entity : linesStarting(verdict, "ENT\t*MODEL\tLINE\t"))
    modelLines.push_back(tabFields(entity)[5]);
  ASSERT_EQ(modelLines.size(), 1u);
  EXPECT_EQ(modelLines[0], "0.000000 0.000000 0.000000 40.000000 30.000000 0.000000");
}

// 661: the unpacking asks its options; cancelled, nothing is unpacked and
// the replace mark is off again.
TEST_F(KirnInputTest, UnpackingReferenceSymbolsLeavesTheMarkOff) {
  bool asked = false;
  lookAtDialog([&](int) { asked = true; });
  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run(withGlobals("push 1\nop 661 0\n")), 1) << allShown();
  EXPECT_TRUE(asked);
  EXPECT_EQ(Reference_Symbol_State.replaceMark, 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 662 switches multi-page printing on; 663 runs the sweep (not built yet:
// its call is noted); 664 sets the display factor and leaves r.
TEST_F(KirnRun, PrintingSweepAndDisplayFactor) {
  clearPendingCallLog();
  ASSERT_EQ(run(withGlobals("op 662 0\nop 663 0\npushr 2.5\nop 664 0\n")), 1) << allShown();
  EXPECT_EQ(Print_Job_State.multiPage, 1);
  bool swept = false;
  for (const std::string& call : pendingCallLog()) swept = swept || call == "Main_Menu_Sweep(1)";
  EXPECT_TRUE(swept);
  EXPECT_DOUBLE_EQ(Drawing_Scale_Common.displayFactor, 2.5);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_DOUBLE_EQ(cellReal(Kirn_Machine.sp), 2.5);
}

// 665 gives the drawing window's number in the window system; 666 posts
// only to the program's own windows: a request posted to that window is
// taken, one to a foreign or the broadcast handle is refused quietly.
TEST_F(KirnInputTest, MessagesArePostedOnlyToTheProgramsOwnWindows) {
  const int own = static_cast<int>(yv::drawingWindowWord());
  ASSERT_NE(own, 0);
  const struct {
    const char* what;
    std::string handle;
    bool posted;
  } cases[] = {{"the drawing window", "ldg 0", true},
               {"a window of no window of this program", "push 8388607", false},
               {"the broadcast handle", "push -1", false},
               {"no window", "push 0", false}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int procedure = 40 + serial;
    ASSERT_EQ(run(withGlobals("leag 0\nop 665 0\n" + c.handle + "\npush " +
                              std::to_string(kProgramMessage) + "\npush " +
                              std::to_string(procedure) + "\npush 6\nop 666 0\n"),
                  "POST" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), own) << "665";
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "665 leaves its variable";
    EXPECT_EQ(yv::takeProgramRequest(procedure, 6), c.posted);
  }
  EXPECT_FALSE(shown("0x8888")) << "refused quietly";
}

// 667: the journal's switch, but 0 for a drawing without points and lines.
TEST_F(KirnDrawingRun, UndoSwitchIsZeroForAnEmptyDrawing) {
  const struct {
    const char* what;
    bool withPoint;
    int journalSwitch, pushed;
  } cases[] = {{"empty, switch on", false, 1, 0},
               {"a point, switch on", true, 1, 1},
               {"a point, switch off", true, 0, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingState();
    if (c.withPoint) makePoint(1, 2);
    Journal.journalSwitch = c.journalSwitch;
    ASSERT_EQ(run(withGlobals("op 667 0\n"), "UNDO" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.pushed);
  }
}

// 668: the nearest symbol without asking; its number into a, the flag
// pushed.
TEST_F(KirnInputTest, NearestSymbolGivesItsNumberAndAFlag) {
  const int symbol = symbolAt(50, 50);
  const struct {
    const char* at;
    int found, flag;
  } cases[] = {{"pushr 50.0\npushr 50.0", symbol, 1}, {"pushr 900.0\npushr 900.0", 0, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    ASSERT_EQ(run(withGlobals("leag 0\npush -5\nsti\n" + std::string(c.at) +
                              "\npushr 0.0\nleag 0\nop 668 0\n"),
                  "NEAR" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.found);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flag);
  }
}

// 669: the first four characters become the drawing file extension; an
// empty text leaves it.
TEST_F(KirnRun, DrawingExtensionTakesTheFirstFourCharacters) {
  const struct {
    const char* text;
    const char* extension;
  } cases[] = {{".DF3X", ".DF3"}, {".AB", ".AB"}, {"", ".DTA"}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    File_Name_Folders.storeExtension = ".DTA";
    ASSERT_EQ(run(textConstant("T", c.text) + withGlobals("push T\nop 669 0\n"),
                  "EXT" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(File_Name_Folders.storeExtension, c.extension);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "n stays";
  }
}

}  // namespace
}  // namespace yv::test
