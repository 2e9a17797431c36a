// Opcodes 440-449: a text placed by a program, a symbol moved to a point
// and by the user, the attribute control file read, bitwise AND and OR,
// the folders and drawing names a program reads, and the style of a
// dialog's control; what each leaves on the stack.
#include <filesystem>
#include <fstream>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "attributes/tests/control_file_fixture.h"
#include "base/directories.h"
#include "base/text_case.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/symbol_text.h"
#include "database/tests/symbol_makers.h"
#include "files/drawing_names.h"
#include "gui/dlg_engine.h"
#include "gui/dlg_table.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "kirn/tests/kirn_input_fixture.h"

namespace yv::test::ops440test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }

std::string fresh() {
  static int n = 0;
  return "P440_" + std::to_string(++n);
}

class Ops440Run : public KirnDrawingRun {
 protected:
  void runOk(const std::string& body) {
    ASSERT_EQ(run(withGlobals(body), fresh()), 1) << allShown();
  }
  static void position(int n, double& x, double& y) {
    double z = 0;
    Get_Symbol_Position(n, x, y, z);
  }
};

// 440: the symbol's number into v; an empty text makes none and gives 0.
TEST_F(Ops440Run, ATextIsPlacedAtThePointGiven) {
  const int before = Drawing_Counts.highest(kSymbolClass);
  runOk(
      ".string T \"north wall\"\n.string E \"\"\npush T\npushr 10.0\npushr 20.0\npushr 0.0\n"
      "leag 0\nop 440 0\npush E\npushr 1.0\npushr 1.0\npushr 0.0\nleag 1\nop 440 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  const int n = cellInt(0);
  ASSERT_EQ(n, before + 1);
  EXPECT_EQ(yv::symbolText(n), "north wall");
  double x = 0, y = 0;
  position(n, x, y);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 20.0);
  EXPECT_EQ(cellInt(1), 0);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), before + 1);
}

// 442: read quietly (m = 1) the definitions of the file named; a missing
// file is reported by 0 even when the default file stood in for it.
TEST_F(Ops440Run, TheControlFileNamedIsReadAndAMissingOneGivesZero) {
  const std::string file = write("PLANT.YVA",
                                 "ENT-NAME\nEntity name        1\n"
                                 "TAG\nPump tag           1\n"
                                 "COST\nPrice in EUR       1\n");
  const struct {
    const char* what;
    std::string name;
    int ok;
  } cases[] = {{"the file", file, 1}, {"missing", (folder / "NONE.YVA").string(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshTextStore();  // the definitions live in its first pages
    NGA_Index.definitionCount = 0;
    runOk(".string F \"" + c.name + "\"\npush F\npush 1\nop 442 0\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.ok);
    if (c.ok == 1) { EXPECT_EQ(NGA_Index.definitionCount, 3); }
  }
}

// 443 and 444: the result replaces a.
TEST_F(Ops440Run, BitwiseAndAndOrReplaceTheirFirstArgument) {
  const struct {
    int opcode, a, b, result;
  } cases[] = {{443, 6, 3, 2},   {444, 6, 3, 7},       {443, -1, 0x55, 0x55},
               {444, 0, -8, -8}, {443, 0xF0, 0x0F, 0}, {444, 0x100, 1, 0x101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.opcode) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
    runOk("push " + std::to_string(c.a) + "\npush " + std::to_string(c.b) + "\nop " +
          std::to_string(c.opcode) + " 0\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.result);
  }
}

// 445, 447 and 448: the program's own folder as it was started, the
// program folder and the work folder.
TEST_F(Ops440Run, FoldersArePassedAsStrings) {
  runOk("leag 0\nop 445 0\nleag 1\nop 447 0\nleag 2\nop 448 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), yv::upperCase(folder.string() + "/"));
  EXPECT_EQ(yv::kirn::poolText(cellInt(1)), yv::installDir());
  EXPECT_EQ(yv::kirn::poolText(cellInt(2)), yv::workDir());
}

// 446: the file name without its "^" and the name in the store; with no
// drawing file both are empty and found is 0.
TEST_F(Ops440Run, TheDrawingsNamesAndWhetherItHasAFile) {
  const struct {
    const char* what;
    const char* file;
    const char* store;
    const char* fileShown;
    const char* storeShown;
    int found;
  } cases[] = {{"a file", "^C:\\PLANS\\HOUSE.DTA", "GROUND", "C:\\PLANS\\HOUSE.DTA", "GROUND", 1},
               {"no file", "", "GROUND", "", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Current_Drawing_Names.fileName.set(c.file);
    Current_Drawing_Names.nameInStore.set(c.store);
    runOk("leag 0\nleag 1\nop 446 0\n");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.found);
    EXPECT_EQ(yv::kirn::poolText(cellInt(0)), c.fileShown);
    EXPECT_EQ(yv::kirn::poolText(cellInt(1)), c.storeShown);
  }
}

// 449: the style value of an edit box of the program's dialog.
TEST_F(Ops440Run, TheStyleOfADialogsEditBox) {
  int row = -1;
  yvDlgCreate(row, "Styles", 10, 10, 120, 100);
  ASSERT_GE(row, 0);
  yvDlgEditBox(row, "", 0, 10, 5, 5, 60, 12);
  runOk("push " + std::to_string(row) + "\npush 10\npush 7\nop 449 0\n" + "push " +
        std::to_string(row) + "\npush 99\npush 5\nop 449 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_NE(dialogRow(row), nullptr);
  EXPECT_EQ(dialogRow(row)->editBoxes[0].style, 7) << "an id of no control changes nothing";
}

// 441 with both coordinates -9999: the user places the symbol with a click
// and leaves its direction with a click beside the new place.
class Ops440Move : public KirnInputTest {};

TEST_F(Ops440Move, TheUserPlacesTheSymbol) {
  const int n = symbolAt(20, 20);
  clicks({clickStep(100, 70), clickStep(101, 70)});
  ASSERT_EQ(run(withGlobals("push " + std::to_string(n) +
                            "\npushr -9999.0\npushr -9999.0\npushr 0.0\nop 441 0\n")),
            1)
      << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(n, x, y, z);
  EXPECT_NEAR(x, 100, 1);
  EXPECT_NEAR(y, 70, 1);
}

// 441 to a point: the placement is one undo step with the program's work;
// a number that names no symbol moves nothing and writes no record.
TEST_F(Ops440Move, ASymbolMovesToThePointAndBackOnUndo) {
  const int n = symbolAt(5, 6);
  const int highest = Drawing_Counts.highest(kSymbolClass);
  ASSERT_EQ(run(withGlobals("push " + std::to_string(n) +
                            "\npushr 50.0\npushr 60.0\npushr 0.0\nop 441 0\n"
                            "push 999\npushr 1.0\npushr 2.0\npushr 0.0\nop 441 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(n, x, y, z);
  EXPECT_DOUBLE_EQ(x, 50.0);
  EXPECT_DOUBLE_EQ(y, 60.0);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), highest) << "no record made for 999";
  Undo_Steps(0);
  Get_Symbol_Position(n, x, y, z);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 6.0);
}

}  // namespace
}  // namespace yv::test::ops440test
