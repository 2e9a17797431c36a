// Opcodes 360-369 run in programs: file deletion with the system's error
// number, character codes, outside programs started without a shell, the
// interpreter's version, control characters cleaned out of texts and the
// real number typed at the prompt.
#include <cerrno>
#include <filesystem>
#include <string>

#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

std::string text(int cell) { return yv::kirn::poolText(yv::kirn::getInt(cell)); }

class Ops360 : public KirnRun {
 protected:
  // Runs a program of a name of its own (a slot keeps a program by its
  // name) that defines string S as the text given and ends with BODY.
  int runWith(const std::string& s, const std::string& body) {
    return run("reserve 10\n.string S \"" + s + "\"\n" + body + "end\n", nextName());
  }
  std::string nextName() { return "P" + std::to_string(++programs_); }

 private:
  int programs_ = 0;
};

TEST_F(Ops360, DeletionGivesZeroOrTheSystemsErrorNumber) {
  const std::string there = write("GONE.TXT", "x");
  ASSERT_EQ(runWith(there, "push S\nop 360 0\n"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << "the result takes the string's cell";
  EXPECT_FALSE(std::filesystem::exists(there));

  ASSERT_EQ(runWith(there, "push S\nop 360 0\n"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), ENOENT) << "already gone";
}

TEST_F(Ops360, AFolderIsNeverDeleted) {
  std::filesystem::create_directories(folder / "SUB");
  ASSERT_EQ(runWith((folder / "SUB").string(), "push S\nop 360 0\n"), 1) << allShown();
  EXPECT_NE(cellInt(Kirn_Machine.sp), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "SUB"));
}

TEST_F(Ops360, TheFirstCharactersCode) {
  struct Case {
    const char* s;
    int code;
  };
  for (const Case& c : {Case{"A", 65}, Case{"zebra", 122}, Case{"", 0}, Case{" x", 32}}) {
    ASSERT_EQ(runWith(c.s, "push S\nop 361 0\n"), 1) << allShown();
    EXPECT_EQ(cellInt(Kirn_Machine.sp), c.code) << c.s;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  }
}

// 362: only an existing program starts: /bin/true does; a name found
// nowhere starts nothing. A redirection is a word like any other: no shell
// reads it, so no file is made.
TEST_F(Ops360, AnOutsideProgramStartsOnlyWhenItExists) {
  struct Case {
    std::string line;
    bool started;
  };
  const std::string marker = (folder / "MADE").string();
  for (const Case& c :
       {Case{"/bin/true", true}, Case{"/bin/true some words", true},
        Case{"nosuchprogram_x9 arg", false}, Case{"/bin/echo words > " + marker, true}}) {
    ASSERT_EQ(runWith(c.line, "push S\npush 1\nop 362 0\n"), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1) << c.line;
    if (c.started)
      EXPECT_GT(cellInt(Kirn_Machine.sp), 31) << c.line;
    else
      EXPECT_LE(cellInt(Kirn_Machine.sp), 31) << c.line;
  }
  EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing ran through a shell";
}

TEST_F(Ops360, TheInterpretersVersionAndTheWaitCursor) {
  ASSERT_EQ(run("reserve 10\nleag 0\nop 364 0\nsti\npush 1\nop 363 0\npush 0\nop 363 0\n"
                "op 365 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(cellInt(0), 970);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 366: mode 1 puts the character given in place of a control character;
// another mode drops it and pads the text to its old length.
TEST_F(Ops360, ControlCharactersAreReplacedOrDropped) {
  struct Case {
    const char* s;
    int mode;
    int c;
    const char* result;
  };
  for (const Case& c : {Case{"A\tB", 1, 63, "A?B"}, Case{"A\tB", 0, 63, "AB "},
                        Case{"plain", 1, 63, "plain"}, Case{"\x01x\x02", 2, 0, "x  "},
                        Case{"a\x7f\x80", 1, 35, "a\x7f\x80"}, Case{"a\x81", 1, 35, "a#"}}) {
    ASSERT_EQ(
        run("reserve 10\nleag 0\npush S\nsti\nleag 0\npush " + std::to_string(c.mode) + "\npush " +
                std::to_string(c.c) + "\nop 366 0\nend\n.string S \"" + c.s + "\"\n",
            nextName()),
        1)
        << allShown();
    EXPECT_EQ(text(0), c.result) << c.s << " mode " << c.mode;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

TEST_F(Ops360, TheRealValueTypedComesBackAndCancelKeepsTheOldOne) {
  const std::string program = "reserve 10\nleag 0\npushr 2.5\nstr\nleag 0\nop 369 0\nend\n";
  answerInDialog("12.75");
  ASSERT_EQ(run(program), 1) << allShown();
  EXPECT_DOUBLE_EQ(cellReal(0), 12.75);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);

  pressKeyInDialog(DialogKey::Escape);
  ASSERT_EQ(run(program, "PROG2"), 1) << allShown();
  EXPECT_DOUBLE_EQ(cellReal(0), 2.5);
}

}  // namespace
}  // namespace yv::test
