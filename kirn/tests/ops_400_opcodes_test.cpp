// Opcodes 400-410: reference symbols added at a point or where the user
// clicks, redisplayed, tested and read back; the general file dialogs and
// their filter lists; the attribute control file name and the program's
// own name. Each with the stack it leaves.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "database/records.h"
#include "graphics/pen_state.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/tests/symbol_makers.h"
#include "gui/file_dialogs.h"
#include "gui/file_name_dialogs.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_input_fixture.h"
#include "symbols/add_reference_symbol.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the stack starts above them.
constexpr int kEmpty = 19;
// The dialog flag "hide read-only" that the general dialogs always add.
constexpr int kHideReadOnly = 0x4;

std::string str(double x) { return std::to_string(x); }

// 400 with the name, the position and the six reals (width ratio 2,
// height 3, slant 0.5, angles 30, 0, 0) and aux 7 into cell 0, then 403
// on that symbol into cells 1-8.
std::string addAndRead(const std::string& name, double x, double y) {
  return ".string N \"" + name + "\"\nreserve 20\npush N\npushr " + str(x) + "\npushr " + str(y) +
         "\npushr 0.0\npushr 2.0\npushr 3.0\npushr 0.5\npushr 30.0\npushr 0.0\npushr 0.0\n"
         "push 7\nleag 0\nop 400 0\n"
         "ldg 0\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nleag 6\nleag 7\nleag 8\nop 403 0\nend\n";
}

class ReferenceSymbolOps : public KirnInputTest {
 protected:
  static double positionOf(int n, int axis) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(symbol::kPosition + 2 * axis);
  }
  // The values 403 read back into cells 1-8 of the symbol 400 made.
  void expectReadBack(const std::string& text) {
    EXPECT_EQ(kirn::poolText(cellInt(1)), text);
    const double reals[] = {2.0, 3.0, 0.5, 30.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(cellReal(2 + i), reals[i]) << "real " << i + 1;
    EXPECT_EQ(cellInt(8), 7) << "the aux code is the attribute word's high half";
  }
};

// Any position but x = y = -9999 writes the symbol there at once: nothing
// is asked. A drawing store's name becomes the store as a whole; a part
// file's name is kept.
TEST_F(ReferenceSymbolOps, AGivenPositionStoresTheSymbolWithoutAsking) {
  const struct {
    const char* name;
    double x, y;
    const char* stored;
  } cases[] = {
      {"A.DF3", 10, 20, "A.DF3"},
      {"a.dta", 10, 20, "A|"},
      {"  plan.dta  ", -9999, 5, "PLAN|"},
      {"part.df7", 5, -9999, "PART.DF7"},
      {"AB", 1, 1, "AB"},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Drawing_Counts.highest(kSymbolClass);
    ASSERT_EQ(run(addAndRead(c.name, c.x, c.y), "ADD" + std::to_string(++serial)), 1) << allShown();
    const int n = cellInt(0);
    EXPECT_EQ(n, before + 1);
    EXPECT_EQ(symbolCode(n), kReferenceCode);
    EXPECT_EQ(symbolText(n), c.stored);
    EXPECT_DOUBLE_EQ(positionOf(n, 0), c.x);
    EXPECT_DOUBLE_EQ(positionOf(n, 1), c.y);
    expectReadBack(c.stored);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << "every operand popped";
  }
  EXPECT_TRUE(inputUsedUp()) << "no position was asked for";
}

// x = y = -9999: the symbol goes where the user clicks, with the
// program's values and no dialog; the placing ends with Esc.
TEST_F(ReferenceSymbolOps, MinusNineThousandsPlaceWhereTheUserClicks) {
  clicks({clickStep(30, 40), keyStep(pl::key::escape)});
  const int before = Drawing_Counts.highest(kSymbolClass);
  ASSERT_EQ(run(addAndRead("a.dta", -9999, -9999)), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  const int n = cellInt(0);
  ASSERT_EQ(n, before + 1);
  EXPECT_EQ(symbolText(n), "A|");
  EXPECT_NEAR(positionOf(n, 0), 30, 1);
  EXPECT_NEAR(positionOf(n, 1), 40, 1);
  expectReadBack("A|");
  EXPECT_EQ(Reference_Symbol_Preset.marked, 0) << "the preset is cleared afterwards";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// Each click places one more symbol; v is the last one placed.
TEST_F(ReferenceSymbolOps, EveryClickPlacesOneSymbolAndVNamesTheLast) {
  clicks({clickStep(30, 40), clickStep(60, 20), keyStep(pl::key::escape)});
  const int before = Drawing_Counts.highest(kSymbolClass);
  ASSERT_EQ(run(addAndRead("PART.DF3", -9999, -9999)), 1) << allShown();
  EXPECT_TRUE(inputUsedUp());
  EXPECT_EQ(cellInt(0), before + 2);
  for (int n : {before + 1, before + 2}) {
    EXPECT_EQ(symbolCode(n), kReferenceCode);
    EXPECT_EQ(symbolText(n), "PART.DF3");
  }
  EXPECT_NEAR(positionOf(before + 2, 0), 60, 1);
}

TEST_F(ReferenceSymbolOps, APlacementGivenUpAtOnceGivesMinusOne) {
  clicks({keyStep(pl::key::escape)});
  const int before = Drawing_Counts.highest(kSymbolClass);
  ASSERT_EQ(run(addAndRead("a.dta", -9999, -9999)), 1) << allShown();
  EXPECT_EQ(cellInt(0), -1);
  EXPECT_EQ(Drawing_Counts.highest(kSymbolClass), before);
  EXPECT_EQ(cellInt(8), -1) << "403 of symbol -1: none";
}

// 402 leaves n in place and pushes nothing: the flag replaces it.
TEST_F(ReferenceSymbolOps, TheReferenceTestReplacesTheNumberByItsFlag) {
  const int reference = makeSymbol(0, 0, kReferenceCode);
  const int text = makeSymbol(0, 0, kTextCode);
  const struct { int n, flag; } cases[] = {{reference, 1}, {text, 0}, {999, 0}, {0, 0}, {-3, 0}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    ASSERT_EQ(run("reserve 20\npush " + std::to_string(c.n) + "\nop 402 0\nend\n",
                  "TEST" + std::to_string(++serial)),
              1);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.flag);
  }
}

// 403 of a symbol that is not there: an empty text, zeros and -1; an
// ordinary symbol's aux is -1 too.
TEST_F(ReferenceSymbolOps, ReadingAMissingOrOrdinarySymbolGivesMinusOne) {
  const int text = makeSymbol(0, 0, kTextCode);
  giveSymbolText(text, "HELLO");
  const struct {
    int n;
    const char* text;
  } cases[] = {{999, ""}, {0, ""}, {text, "HELLO"}};
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    std::string listing = "reserve 20\n";
    for (int k = 1; k <= 8; ++k) listing += "leag " + std::to_string(k) + "\npush 55\nsti\n";
    listing += "push " + std::to_string(c.n) +
               "\nleag 1\nleag 2\nleag 3\nleag 4\nleag 5\nleag 6\nleag 7\nleag 8\nop 403 0\nend\n";
    ASSERT_EQ(run(listing, "READ" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(kirn::poolText(cellInt(1)), c.text);
    if (c.n != text) {
      for (int k = 2; k <= 7; ++k) EXPECT_EQ(cellReal(k), 0.0) << "cell " << k;
    }
    EXPECT_EQ(cellInt(8), -1);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 401 on a reference symbol keeps v and asks nothing; on another symbol v
// = 0 asks, and the answer comes back in v (a cancel leaves it).
TEST_F(ReferenceSymbolOps, RedisplayAsksTheModeOnlyForOrdinarySymbols) {
  const struct {
    const char* what;
    int code, given;
    void (*answer)();
    int after;
  } cases[] = {
      {"a reference symbol", kReferenceCode, 0, nullptr, 0},
      {"yes", kTextCode, 0, answerYes, 1},
      {"no", kTextCode, 0, answerNo, 2},
      {"cancelled", kTextCode, 0, answerCancel, 0},
      {"mode 2 given", kTextCode, 2, nullptr, 2},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = symbolAt(50, 50, c.code);
    if (c.answer) c.answer();
    ASSERT_EQ(run("reserve 20\nleag 0\npush " + std::to_string(c.given) + "\nsti\npush " +
                      std::to_string(n) + "\nleag 0\nop 401 0\nend\n",
                  "SHOW" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(cellInt(0), c.after);
    EXPECT_EQ(symbolCode(n), c.code) << "the symbol stays";
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    EXPECT_TRUE(inputUsedUp());
  }
}

// 404 counts what the placement added: a placement left at its first
// dialog adds nothing.
TEST_F(ReferenceSymbolOps, APlacementLeftAtItsDialogCountsNothing) {
  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run("reserve 20\nleag 0\nleag 1\nop 404 0\nend\n"), 1) << allShown();
  EXPECT_EQ(cellInt(0), 0);
  EXPECT_EQ(cellInt(1), -1);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  EXPECT_EQ(dialogStepsLeft(), 0);
}

// ---- the file dialogs

// 405 and 406 with title, filter index 1, the variable fn naming string
// START, the folder, flags 0 and extension "pln?": cells 0 fi, 1 fn, 2 fl,
// 3 fo, 4 eo, 5 err.
std::string fileDialog(int opcode, const std::string& folder) {
  return ".string T \"Choose a plan\"\n.string START \"\"\n.string F \"" + folder +
         "\"\n.string E \"plnx\"\nreserve 20\n"
         "leag 0\npush 1\nsti\nleag 1\npush START\nsti\n"
         "push T\nleag 0\nleag 1\npush F\nleag 2\nleag 3\nleag 4\npush E\nleag 5\nop " +
         std::to_string(opcode) + " 0\nend\n";
}

class FileDialogOps : public KirnInputTest {
 protected:
  std::string plans() {
    const std::filesystem::path p = folder / "plans";
    std::filesystem::create_directories(p);
    return p.string();
  }
};

TEST_F(FileDialogOps, ACancelledDialogGivesErrorOneAndAnEmptyName) {
  for (int opcode : {405, 406}) {
    SCOPED_TRACE(opcode);
    cancelFileChooser();
    ASSERT_EQ(run(fileDialog(opcode, plans()), "CANCEL" + std::to_string(opcode)), 1) << allShown();
    EXPECT_EQ(cellInt(5), 1);
    EXPECT_EQ(kirn::poolText(cellInt(1)), "");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// The dialog shows the program's title over its folder; the name typed
// gets the default extension (its first three characters), and the name's
// offsets come back.
TEST_F(FileDialogOps, AnAnsweredDialogGivesTheNameAndItsOffsets) {
  const std::string f = plans();
  std::ofstream(f + "/site.pln") << "x\n";
  dlgFilterList(1, 1, "Plans", "*.pln");
  dlgFilterList(1, 2, "Plans", "*.pln");
  for (int opcode : {405, 406}) {
    SCOPED_TRACE(opcode);
    answerFileChooser(f + "/site");
    ASSERT_EQ(run(fileDialog(opcode, f), "ASK" + std::to_string(opcode)), 1) << allShown();
    const std::string chosen = f + "/site.pln";
    EXPECT_EQ(cellInt(5), 0);
    EXPECT_EQ(kirn::poolText(cellInt(1)), chosen);
    EXPECT_EQ(cellInt(0), 1);
    EXPECT_EQ(cellInt(3), static_cast<int>(f.size()) + 1);
    EXPECT_EQ(cellInt(4), static_cast<int>(chosen.size()) - 3);
    EXPECT_NE(cellInt(2) & kHideReadOnly, 0) << "the flags the dialog adds come back";
    EXPECT_EQ(lastShownDialogTitle(), "Choose a plan");
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// 407's modes on the lists its flags name: mode 2 on an empty list adds
// the first pair, 0 only empties, 1 starts again; a pair past 2048
// characters is refused.
TEST_F(FileDialogOps, TheFilterListsFollowTheModes) {
  using namespace std::string_literals;
  const auto filters = [](int mode, int flags, const std::string& d, const std::string& p) {
    return "push " + std::to_string(mode) + "\npush " + std::to_string(flags) + "\npush D" + d +
           "\npush P" + p + "\nop 407 0\n";
  };
  const std::string strings =
      ".string DA \"All\"\n.string PA \"*.*\"\n.string DB \"Plans\"\n.string PB \"*.pln\"\n"
      "reserve 20\n";
  const struct {
    const char* what;
    std::string body;
    std::string open, save;
  } cases[] = {
      {"mode 2 on empty lists", filters(2, 3, "A", "A"), "All\0*.*\0\0"s, "All\0*.*\0\0"s},
      {"mode 2 adds to the save list alone", filters(2, 3, "A", "A") + filters(2, 2, "B", "B"),
       "All\0*.*\0\0"s, "All\0*.*\0Plans\0*.pln\0\0"s},
      {"mode 0 only empties", filters(2, 3, "A", "A") + filters(0, 1, "B", "B"), "\0"s,
       "All\0*.*\0\0"s},
      {"mode 1 starts again", filters(2, 1, "A", "A") + filters(1, 1, "B", "B"),
       "Plans\0*.pln\0\0"s, "\0"s},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dlgFilterReset();
    ASSERT_EQ(run(strings + c.body + "end\n", "LIST" + std::to_string(++serial)), 1);
    EXPECT_EQ(std::string(File_Filters.text, File_Filters.used + 1), c.open);
    EXPECT_EQ(std::string(File_Save_Filters.text, File_Save_Filters.used + 1), c.save);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

TEST_F(FileDialogOps, APairPastTheRoomIsNotAdded) {
  // Pairs of 501 characters: four fill 2004 of the 2048, a fifth does not
  // fit, a short one still does.
  const std::string wide(496, 'w');
  std::string body = ".string D \"" + wide + "\"\n.string P \"*.a\"\n.string S \"s\"\n" +
                     ".string Q \"*\"\nreserve 20\n";
  for (int k = 0; k < 5; ++k) body += "push 2\npush 1\npush D\npush P\nop 407 0\n";
  body += "push 2\npush 1\npush S\npush Q\nop 407 0\nend\n";
  dlgFilterReset();
  ASSERT_EQ(run(body), 1) << allShown();
  EXPECT_EQ(File_Filters.used, 4 * 501 + 4);
  EXPECT_EQ(std::string(File_Filters.text + 4 * 501, 5), std::string("s\0*\0\0", 5));
}

// 408 draws the crosses of the points solid: the marker switch, which the
// menu's own entry turns, stays as it was.
TEST_F(ReferenceSymbolOps, PointCrossesLeaveTheMarkerSwitch) {
  makePoint(20, 20);
  for (int markers : {0, 1}) {
    Pen_State.pointMarkers = markers;
    ASSERT_EQ(run("reserve 20\nop 408 0\nend\n", "MARK" + std::to_string(markers)), 1)
        << allShown();
    EXPECT_EQ(Pen_State.pointMarkers, markers);
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

// ---- names

TEST_F(ReferenceSymbolOps, TheControlFileAndProgramNamesComeTrimmed) {
  Session_Flags.controlFile.set("  MYATTR.YVA   ");
  ASSERT_EQ(run("reserve 20\nleag 0\nop 409 0\nleag 1\nop 410 0\nend\n", "NAMED"), 1) << allShown();
  EXPECT_EQ(kirn::poolText(cellInt(0)), "MYATTR.YVA");
  const std::string name = kirn::poolText(cellInt(1));
  EXPECT_NE(name.find("NAMED"), std::string::npos) << name;
  EXPECT_EQ(name, Kirn_Loader.programName);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

}  // namespace
}  // namespace yv::test
