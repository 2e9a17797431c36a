// Starting KIRN programs by name and by procedure number: what a start
// records, which program it names to the loader, which caller it keeps,
// and the chain's end by mode 3.
#include <gtest/gtest.h>

#include "base/directories.h"
#include "kirn/kirn_running.h"
#include "kirn/machine.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"
#include "kirn/program_run.h"
#include "kirn/tests/kirn_start_fixture.h"

namespace {

// Starts programs through Exe_Kirn and Kirn_Run_Procedure and reads what the start leaves in the
// global records: the program and its text in Kirn_Loader, the kept callers and the end flags in
// Kirn_Chain, the end of the calling run in Kirn_Machine. A procedure number is first turned into
// a path through KIRNPROC.INI. The tests here write no program files, so their checks rest on
// names and flags, not on a program's output. Where a caller matters, running() has to come before
// the start.
class KirnStart : public yv::test::KirnStartTest {
 protected:
  // A program is running: a start from it has a caller to come back to.
  static void running(const char* name, const char* arguments) {
    // The mark 'T' makes the start see a caller. The name and text to be kept are read from
    // Kirn_Loader, which the start then fills with the new program.
    Kirn_Run_State.running = 'T';
    Kirn_Loader.programName = name;
    Kirn_Loader.argumentText = arguments;
  }
};

TEST_F(KirnStart, AStartRecordsTheControlValueAndNamesTheProgramInUpperCase) {
  // The name loses its trailing blanks and becomes upper case, while the argument text keeps its
  // leading blank. The last argument, 7, is found again as text under EXE_KIRN.
  Exe_Kirn("tools\\drill.y2x   ", " 12 x", 0, 7);
  EXPECT_EQ(controlValue("EXE_KIRN"), "7");
  EXPECT_EQ(Kirn_Loader.programName, "TOOLS\\DRILL.Y2X");
  EXPECT_EQ(Kirn_Loader.argumentText, " 12 x");
  EXPECT_EQ(Kirn_Chain.starting, 0) << "the start is over";
  EXPECT_EQ(Kirn_Machine.pc, -1) << "a calling run ends when the start returns";
  EXPECT_EQ(Kirn_Machine.jumped, 1);
  EXPECT_TRUE(Kirn_Chain.programStack.empty()) << "no program ran: no caller to keep";
}

TEST_F(KirnStart, AProgramStartedFromARunningOneKeepsItsCallerUnlessItIsTheSame) {
  const struct {
    // The names are compared without regard to case: "caller" started from CALLER is the same
    // program and pushes nothing.
    const char* started;
    std::size_t pushed;
  } cases[] = {{"OTHER", 1}, {"caller", 0}, {"CALLER", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.started);
    Kirn_Chain.programStack.clear();
    // Set again for each row, because the start before has put its own program into Kirn_Loader.
    running("CALLER", " its own");
    Exe_Kirn(c.started, "", 0, 0);
    ASSERT_EQ(Kirn_Chain.programStack.size(), c.pushed);
    if (c.pushed == 1) {
      EXPECT_EQ(Kirn_Chain.programStack.back().programName, "CALLER");
      EXPECT_EQ(Kirn_Chain.programStack.back().argumentText, " its own");
    }
  }
}

TEST_F(KirnStart, ModeThreeRunsNothingEmptiesTheStackAndEndsTheCallingRun) {
  running("CALLER", "");
  // Five callers are waiting, and mode 3, the third argument, drops them all. The pc of 12 makes
  // sure that the -1 checked below was written by this start.
  Kirn_Chain.programStack.resize(5);
  Kirn_Machine.pc = 12;
  Exe_Kirn("NEXT", "x", 3, 0);
  EXPECT_TRUE(Kirn_Chain.programStack.empty());
  EXPECT_EQ(Kirn_Chain.quitChain, 1);
  EXPECT_EQ(Kirn_Loader.programName, "CALLER") << "nothing started";
  EXPECT_EQ(Kirn_Machine.pc, -1);
}

TEST_F(KirnStart, AStartOnAFullProgramStackIsRefused) {
  running("CALLER", "");
  Kirn_Chain.programStack.resize(yv::kirn::kProgramStackLimit);
  Exe_Kirn("OTHER", "", 0, 0);
  // The push saves the caller out of Kirn_Loader, so it must come before the new name goes in.
  // When it is refused, the record still names CALLER.
  EXPECT_EQ(Kirn_Loader.programName, "CALLER") << "the new program did not start";
  EXPECT_EQ(Kirn_Loader.stopChain, 1);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(yv::kirn::kProgramStackFull)));
}

TEST_F(KirnStart, ProcedureValuesWithoutADriveOrBackslashLieInTheProgramFolder) {
  // A value stays as it is if it begins with a backslash or has one right after the drive's colon.
  // Any other gets the program folder in front, and trailing blanks are dropped, as for "SUM.Y2X
  // ".
  const struct {
    const char* value;
    std::string path;
  } cases[] = {
      {"TOOLS\\DRILL", yv::installDir() + "TOOLS\\DRILL"},
      {"D:\\APPS\\X", "D:\\APPS\\X"},
      {"\\APPS\\X", "\\APPS\\X"},
      {"D:APPS", yv::installDir() + "D:APPS"},  // a drive needs its backslash
      {"SUM.Y2X   ", yv::installDir() + "SUM.Y2X"},
  };
  for (const auto& c : cases) EXPECT_EQ(Kirn_Procedure_Path(c.value), c.path) << c.value;
}

TEST_F(KirnStart, ARegisteredProcedureRunsItsProgramWithTheArgumentAsText) {
  writeFile(programs() + "/KIRNPROC.INI", "[KirnProc]\n12=TOOLS\\DRILL\n13=\\APPS\\X\n");
  const struct {
    // The argument reaches the program as decimal text: 0 becomes "0" and not an empty text, and
    // -4 keeps its sign.
    int procedure, argument;
    std::string program, arguments;
  } cases[] = {
      {12, 0, yv::installDir() + "TOOLS\\DRILL", "0"},
      {12, 5, yv::installDir() + "TOOLS\\DRILL", "5"},
      {13, -4, "\\APPS\\X", "-4"},
  };
  for (const auto& c : cases) {
    // The first two rows expect the same program name, so without this reset the second could pass
    // on what the first left.
    Kirn_Loader = Kirn_Loader_Record{};
    Kirn_Run_Procedure(c.procedure, c.argument);
    std::string upper = c.program;
    // The cast is needed because std::toupper is undefined for negative values other than EOF,
    // which a plain char above 127 can be.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Kirn_Loader.programName, upper) << c.procedure;
    EXPECT_EQ(Kirn_Loader.argumentText, c.arguments) << c.procedure;
    EXPECT_EQ(Kirn_Chain.starting, 0);
  }
}

TEST_F(KirnStart, AnUnregisteredProcedureShowsItsNumberAndRunsNothing) {
  // Number 14 is present, but under [Other], so it must count as unregistered; 0 and -3 stand
  // nowhere.
  writeFile(programs() + "/KIRNPROC.INI", "[KirnProc]\n12=TOOLS\\DRILL\n[Other]\n14=X\n");
  for (int procedure : {14, 0, -3}) {
    yv::clearTextWindowLines();
    Kirn_Run_Procedure(procedure, 1);
    EXPECT_EQ(Kirn_Loader.programName, "") << procedure;
    EXPECT_EQ(controlValue("EXE_KIRN"), "") << procedure;
    const std::string line = lastTextWindowLine();
    EXPECT_NE(line.find(yv::messageUsed(3432)), std::string::npos) << line;
    const std::string number = " " + std::to_string(procedure);
    // The end of the line is compared with, for instance, " 14". The min keeps the start position
    // from wrapping below zero on a line shorter than the number, where substr would throw.
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), number.size())), number) << line;
  }
}

}  // namespace
