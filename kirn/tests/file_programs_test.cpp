// Whole programs, assembled from listings, that use the file opcodes: the
// files they open, the lines they write and what the run leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kirn/kirn_files.h"
#include "graphics/pen_state.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals: 0 the data file's number, 1 the result file's, 2 and 3 the
// statuses of their opens.
std::string openBoth(const std::string& in, const std::string& out) {
  return ".string IN \"" + in + "\"\n.string OUT \"" + out +
         "\"\n"
         "reserve 10\n"
         "leag 2\npush IN\nleag 0\nfopenr\nsti\n"
         "leag 3\npush OUT\nleag 1\nfopenw\nsti\n";
}

TEST_F(KirnRun, AProgramOpensItsFilesAndWritesTheMessageLine) {
  write("DATA.TXT", "1\n2\n");
  const std::string out = (folder / "OUT" / "RESULT.TXT").string();
  const std::string listing = openBoth((folder / "DATA.TXT").string(), out) +
                              ".string LABEL \"TOTAL\"\n"
                              "push 42\nfputi\n"
                              "push LABEL\npush 8\nfputs 1\n"
                              "pushr 2.5\nfputr\nreserve -1\n"
                              "fwrite\n"
                              "ldg 1\nfclose\n"
                              "end\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(cellInt(2), 1);
  EXPECT_EQ(cellInt(3), 1);
  EXPECT_EQ(cellInt(0), 199);
  EXPECT_EQ(cellInt(1), 198);
  EXPECT_TRUE(shown(" 42   TOTAL 2.500000")) << allShown();
  // The result file's folder was made; the file is there, empty.
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(std::filesystem::file_size(out), 0u);
  // The data file the program left open is closed with the run.
  EXPECT_EQ(Kirn_Files.table[199].handle, nullptr);
}

TEST_F(KirnRun, AMissingDataFileLeavesTheVariable) {
  const std::string listing = ".string IN \"" + (folder / "NONE.TXT").string() +
                              "\"\n"
                              "reserve 10\n"
                              "leag 0\npush -7\nsti\n"
                              "leag 2\npush IN\nleag 0\nfopenr\nsti\n"
                              "end\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(cellInt(2), 0);
  EXPECT_EQ(cellInt(0), -7);
}

TEST_F(KirnRun, ALongOutputLineIsCutAndTheRunGoesOn) {
  std::string listing = ".string TEN \"0123456789\"\nreserve 10\n";
  for (int i = 0; i < 60; ++i) listing += "push TEN\nfputs\n";
  listing += "fwrite\nleag 0\npush 5\nsti\nend\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(cellInt(0), 5);
  EXPECT_TRUE(shown(std::string("0123456789").substr(0, 10))) << allShown();
}

// Sums the integers of a data file's lines through a procedure and writes
// the sum to a result file and to the message line; a line without an
// integer is passed over.
TEST_F(KirnRun, AProgramSumsADataFileIntoAResultFile) {
  write("DATA.TXT", "1\n2\n x\n3\r\n");
  const std::string listing = ".string IN \"" + (folder / "DATA.TXT").string() + "\"\n" +
                              ".string OUT \"" + (folder / "RESULT.TXT").string() + "\"\n" +
                              ".string LABEL \"SUM\"\n"
                              ".entry main\n"
                              ".proc ADD\n"
                              "add: ldl -2\nldli -2\nldl -1\naddi\nsti\nret 2\n"
                              ".proc MAIN\n"
                              "main: reserve 10\n"
                              "leag 3\npush 0\nsti\n"
                              "leag 2\npush IN\nleag 0\nfopenr\nsti\n"
                              "ldg 0\nop 188\n"
                              "loop: fnext\njumpf done\n"
                              "leag 4\nfgeti\njumpf loop\n"
                              "leag 3\nldg 4\ncall add\n"
                              "jump loop\n"
                              "done: leag 5\npush OUT\nleag 1\nfopenw\nsti\n"
                              "ldg 1\nop 188\n"
                              "push LABEL\nfputs\nldg 3\nfputi\nfwrite\n"
                              "ldg 1\nfclose\n"
                              "push 0\nop 188\n"
                              "push LABEL\nfputs\nldg 3\nfputi\nfwrite\n"
                              "end\n";
  ASSERT_EQ(run(listing), 1) << allShown();
  EXPECT_EQ(cellInt(2), 1);
  EXPECT_EQ(cellInt(5), 1);
  EXPECT_EQ(cellInt(3), 6) << allShown();
  std::ifstream in(folder / "RESULT.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "SUM 6\n");
  EXPECT_TRUE(shown("SUM 6")) << allShown();
}

// The other opcodes of the file opcodes' group work beside them: 181 makes
// pen 3 current and the run goes on.
TEST_F(KirnRun, AnOpcodeOfTheFileGroupBesideTheFileOnesRunsOn) {
  ASSERT_EQ(run("reserve 10\npush 3\nop 181\nleag 0\npush 9\nsti\nend\n"), 1);
  EXPECT_EQ(cellInt(0), 9) << allShown();
  EXPECT_EQ(Pen_State.chosenPen, 3);
  EXPECT_EQ(Kirn_Machine.sp, 9);  // the reserved globals only
}

}  // namespace
}  // namespace yv::test
