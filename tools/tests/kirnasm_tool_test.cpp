// The kirnasm tool and assembleFile: the program file and its map file
// beside it, or exit status 1 with the listing's error and no file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/kirnasm/kirn_assembler.h"

namespace {

namespace fs = std::filesystem;

// Exercises the assembler through the file system, both as a process started by the shell and by
// direct calls to assembleFile. Each fixture test gets its own temporary directory, writes its
// listing there as prog.kas, and compares the resulting files or error text. The closing test
// needs no fixture: it assembles a listing in memory and compares it with files that already
// exist.
constexpr const char* kListing =
    ".string hello \"hello\"\n"
    ".proc main\n"
    "    push hello\n"
    "    fputs\n"
    "    fwrite\n"
    "    end\n";

// Binary mode keeps every byte, including the NUL after each string in a program file. A file that
// cannot be opened reads as empty text, so a missing result shows up as a failed comparison.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class KirnasmFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    // It returns a pointer into that buffer, which dir_ copies before the pattern goes away.
    std::string pattern = (fs::temp_directory_path() / "yvkirnasmXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // tool starts. A second call replaces the earlier listing.
  void writeListing(const std::string& text) { std::ofstream(dir_ / "prog.kas") << text; }
  // Runs the tool with the arguments: its exit code, what it wrote to its
  // output and error streams.
  int run(const std::string& arguments, std::string& output, std::string& errors) {
    // The shell splits the arguments at blanks, which is how one string carries several. Its
    // redirections truncate both capture files, so a later run never sees an earlier run's output.
    const std::string command = std::string(YV_KIRNASM) + " " + arguments + " >" +
                                (dir_ / "out.txt").string() + " 2>" + (dir_ / "err.txt").string();
    const int status = std::system(command.c_str());
    output = readAll(dir_ / "out.txt");
    errors = readAll(dir_ / "err.txt");
    // std::system returns a wait status, not the exit code, so the code must be extracted. -1
    // marks an abnormal end and matches no status expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
};

TEST_F(KirnasmFiles, TheToolWritesTheProgramAndItsMapBesideIt) {
  writeListing(kListing);
  std::string output, errors;
  const std::string listing = (dir_ / "prog.kas").string();
  ASSERT_EQ(run(listing + " " + (dir_ / "PROG.Y2X").string(), output, errors), 0) << errors;
  EXPECT_EQ(output, "");
  EXPECT_EQ(errors, "");
  const yv::kirnasm::Assembly a = yv::kirnasm::assemble(kListing);
  EXPECT_EQ(readAll(dir_ / "PROG.Y2X"), a.y2x);
  // The first number counts instructions from one: main starts at instruction 0, hence 1.
  EXPECT_EQ(readAll(dir_ / "PROG.MAP"), "1 0 main\n");
}

TEST_F(KirnasmFiles, TheToolRefusesABadListingWithItsLineAndWritesNothing) {
  writeListing("push 1\npush 2\njump nowhere\n");
  std::string output, errors;
  const std::string listing = (dir_ / "prog.kas").string();
  EXPECT_EQ(run(listing + " " + (dir_ / "PROG.Y2X").string(), output, errors), 1);
  // The tool puts its own name and the listing's path before the message; assembleFile itself
  // reports just the part from "line" on.
  EXPECT_EQ(errors, "kirnasm: " + listing + ": line 3: undefined label 'nowhere'\n");
  EXPECT_FALSE(fs::exists(dir_ / "PROG.Y2X"));
  EXPECT_FALSE(fs::exists(dir_ / "PROG.MAP"));
}

TEST_F(KirnasmFiles, TheToolExplainsItselfAndRefusesOtherArguments) {
  struct Case {
    const char* arguments;
    int status;
    bool usageOnOutput;
  } const cases[] = {
      {"--help", 0, true},         {"-h", 0, true}, {"", 1, false}, {"one", 1, false},
      {"one two three", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    std::string output, errors;
    EXPECT_EQ(run(c.arguments, output, errors), c.status);
    const std::string& usage = c.usageOnOutput ? output : errors;
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(usage.rfind("usage: kirnasm LISTING PROGRAM.Y2X\n", 0), 0u) << usage;
  }
}

TEST_F(KirnasmFiles, TheMapIsNamedByTheProgramWithoutItsExtension) {
  writeListing(kListing);
  // Y2X is replaced by MAP in either letter case; any other ending stays, so D.TXT gives
  // D.TXT.MAP.
  struct Case {
    const char* program;
    const char* map;
  } const cases[] = {
      {"A.Y2X", "A.MAP"},
      {"b.y2x", "b.MAP"},
      {"C", "C.MAP"},
      {"D.TXT", "D.TXT.MAP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::string error;
    ASSERT_TRUE(
        yv::kirnasm::assembleFile((dir_ / "prog.kas").string(), (dir_ / c.program).string(), error))
        << error;
    EXPECT_TRUE(fs::exists(dir_ / c.program));
    EXPECT_EQ(readAll(dir_ / c.map), "1 0 main\n");
  }
}

TEST_F(KirnasmFiles, AssembleFileNamesWhatItCannotReadOrWrite) {
  std::string error;
  const std::string missing = (dir_ / "missing.kas").string();
  EXPECT_FALSE(yv::kirnasm::assembleFile(missing, (dir_ / "P.Y2X").string(), error));
  EXPECT_EQ(error, "cannot read " + missing);

  writeListing(kListing);
  // Missing parent directories make the open fail whatever rights the user running the test has.
  const std::string unwritable = (dir_ / "no" / "such" / "P.Y2X").string();
  EXPECT_FALSE(yv::kirnasm::assembleFile((dir_ / "prog.kas").string(), unwritable, error));
  EXPECT_EQ(error, "cannot write " + unwritable);
}

TEST_F(KirnasmFiles, AFailedAssemblyLeavesAnEarlierProgramAlone) {
  writeListing(kListing);
  std::string error;
  const std::string program = (dir_ / "P.Y2X").string();
  ASSERT_TRUE(yv::kirnasm::assembleFile((dir_ / "prog.kas").string(), program, error));
  const std::string before = readAll(program);
  // This listing fails while being assembled, so neither output may have been opened for writing
  // by then.
  writeListing("push\n");
  EXPECT_FALSE(yv::kirnasm::assembleFile((dir_ / "prog.kas").string(), program, error));
  EXPECT_EQ(error, "line 1: push needs an operand");
  EXPECT_EQ(readAll(program), before);
  EXPECT_EQ(readAll(dir_ / "P.MAP"), "1 0 main\n");
}

// The build assembles the shipped demonstration from its listing into the
// installed data.
TEST(KirnasmDemonstration, TheInstalledProgramIsItsListingAssembled) {
  const yv::kirnasm::Assembly a = yv::kirnasm::assemble(readAll(YV_KIRN_DEMO_LISTING));
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(readAll(YV_KIRN_DEMO_PROGRAM), a.y2x);
  const fs::path map = fs::path(YV_KIRN_DEMO_PROGRAM).replace_extension(".MAP");
  EXPECT_EQ(readAll(map), a.map);
  // Just the start is fixed: main has to come first, and further procedures may follow.
  EXPECT_EQ(a.map.rfind("1 0 main\n", 0), 0u);
}

}  // namespace
