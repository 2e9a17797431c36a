// Opcodes 370-379 run in programs: settings files read and written (their
// defaults, missing files, settings writes switched off), a symbol's text
// changed, the program's argument text, program messages and the
// drawing's version.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/settings.h"
#include "console/message_codec.h"
#include "database/journal.h"
#include "database/records.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "kirn/tests/kirn_entity_run.h"
#include "symbols/text_settings.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

// The cell holds the number of a pool text, not its characters, so the read takes two steps: the
// cell's integer, then the pool entry it names.
std::string text(int cell) { return yv::kirn::poolText(yv::kirn::getInt(cell)); }
// Nothing in s is escaped, so a value with a quote in it would end the listing's string early.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Each helper builds a small listing and returns what run gives, which the tests expect to be 1.
// Results come back through globals, so a test reads them with text or cellInt after the run and
// before the next one overwrites them.
class Ops370 : public KirnEntityRun {
 protected:
  // Binary mode lets the tests compare line ends byte for byte. A file that can't be opened gives
  // an empty string, the same as an empty file.
  std::string readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // 371 of [SEC] KEY with default DEF from FILE: the text into global 0,
  // its length into global 1.
  int readText(const std::string& file, const std::string& key, const std::string& name) {
    // Seven operands go on the stack in the order the opcode takes them, with the addresses of
    // globals 0 and 1 among the values. Changing the order of the pushes changes their meaning.
    return run("reserve 10\n.string SEC \"Sec\"\n.string KEY " + quoted(key) +
                   "\n.string DEF \"fallback\"\n.string FILE " + quoted(file) +
                   "\npush SEC\npush KEY\npush DEF\nleag 0\npush 0\npush FILE\nleag 1\n"
                   "op 371 0\nend\n",
               name);
  }
  // 372 of [SEC] KEY with default -5 into global 2.
  int readInt(const std::string& file, const std::string& key, const std::string& name) {
    // The default of -5 differs from 0, which a value that is no number gives, so a test can tell
    // the two outcomes apart.
    return run("reserve 10\n.string SEC \"Sec\"\n.string KEY " + quoted(key) + "\n.string FILE " +
                   quoted(file) +
                   "\npush SEC\npush KEY\npush -5\npush FILE\nleag 2\nop 372 0\nend\n",
               name);
  }
  // 373 of [SEC] KEY = VALUE into FILE.
  int writeText(const std::string& file, const std::string& key, const std::string& value,
                const std::string& name) {
    // No address is pushed, so the program gets no result of the write; the tests judge it by the
    // file or by reading the key again.
    return run("reserve 10\n.string SEC \"Sec\"\n.string KEY " + quoted(key) + "\n.string VAL " +
                   quoted(value) + "\n.string FILE " + quoted(file) +
                   "\npush SEC\npush KEY\npush VAL\npush FILE\nop 373 0\nend\n",
               name);
  }
};

TEST_F(Ops370, TextSettingsReadWithTheirDefaults) {
  const std::string ini = write("OWN.INI", "[Sec]\nName=some words\nCount=42\nEmpty=\n");
  struct Case {
    std::string file, key, value;
    int length;
  };
  int serial = 0;
  // A key that is there with nothing after its "=" counts as found: it gives an empty text of
  // length 0, not the eight characters of "fallback".
  for (const Case& c :
       {Case{ini, "Name", "some words", 10}, Case{ini, "Count", "42", 2},
        Case{ini, "Missing", "fallback", 8},
        Case{(folder / "NONE.INI").string(), "Name", "fallback", 8}, Case{ini, "Empty", "", 0}}) {
    ASSERT_EQ(readText(c.file, c.key, "T" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(text(0), c.value) << c.key;
    EXPECT_EQ(cellInt(1), c.length) << c.key;
    // The seven pushes raise the stack from 9 to 16; back at 9, the opcode has taken them all.
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.key;
  }
}

TEST_F(Ops370, IntegerSettingsReadWithTheirDefaults) {
  const std::string ini = write("OWN.INI", "[Sec]\nCount=42\nSigned=-17\nWord=abc\n");
  struct Case {
    std::string file, key;
    int value;
  };
  int serial = 0;
  // The default stands in for a missing key or file, not for a bad value: "abc" is found and reads
  // as 0, while Missing gives -5.
  for (const Case& c :
       {Case{ini, "Count", 42}, Case{ini, "Signed", -17}, Case{ini, "Word", 0},
        Case{ini, "Missing", -5}, Case{(folder / "NONE.INI").string(), "Count", -5}}) {
    ASSERT_EQ(readInt(c.file, c.key, "I" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(cellInt(2), c.value) << c.key;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.key;
  }
}

TEST_F(Ops370, AWrittenSettingReadsBackAndMakesTheFile) {
  const std::string ini = (folder / "MADE.INI").string();
  ASSERT_EQ(writeText(ini, "Colour", "deep blue", "W1"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  ASSERT_EQ(readText(ini, "Colour", "R1"), 1) << allShown();
  EXPECT_EQ(text(0), "deep blue");
  ASSERT_EQ(writeText(ini, "Colour", "red", "W2"), 1) << allShown();
  ASSERT_EQ(readText(ini, "Colour", "R2"), 1) << allShown();
  EXPECT_EQ(text(0), "red") << "the key replaced";
}

// A plain name is the work folder's file: the first write makes it there
// and every further write and read finds it there, never in the folder the
// process runs in.
TEST_F(Ops370, APlainSettingsFileNameStaysInTheWorkFolder) {
  const char* home = std::getenv("XDG_DATA_HOME");
  // The value is copied before setenv, which may invalidate the text home points to. Further down
  // home is just tested for null.
  const std::string savedHome = home != nullptr ? home : "";
  ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
  // The directories must be worked out again after the variable changes and before workDir is
  // asked for.
  yv::resetDirectories();
  // The file name is joined to this below without a slash, so the folder has to end in one.
  const std::string work = yv::hostFileName(yv::workDir());
  const std::string ownFolder = std::filesystem::current_path().string() + "/PLAIN.INI";
  // A file left there by an earlier run would make the check for its absence fail. Removing a file
  // that isn't there is no error.
  std::filesystem::remove(ownFolder);
  // Both writes use the plain name in one program, so the second has to find the first one's file;
  // otherwise the two keys would not end up under one [Sec].
  ASSERT_EQ(run("reserve 10\n.string SEC \"Sec\"\n.string A \"First\"\n.string B \"Second\"\n"
                ".string X \"one\"\n.string Y \"two\"\n.string FILE \"PLAIN.INI\"\n"
                "push SEC\npush A\npush X\npush FILE\nop 373 0\n"
                "push SEC\npush B\npush Y\npush FILE\nop 373 0\nend\n",
                "W1"),
            1)
      << allShown();
  EXPECT_EQ(readFile(work + "PLAIN.INI"), "[Sec]\nFirst=one\nSecond=two\n");
  ASSERT_EQ(readText("PLAIN.INI", "Second", "R1"), 1) << allShown();
  EXPECT_EQ(text(0), "two");
  EXPECT_FALSE(std::filesystem::exists(ownFolder));
  // An unset variable is not the same as an empty one, so it is unset again rather than given the
  // empty copy.
  if (home != nullptr)
    ::setenv("XDG_DATA_HOME", savedHome.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  yv::resetDirectories();
}

TEST_F(Ops370, NoSettingIsWrittenWhileSettingsWritesAreOff) {
  const std::string ini = write("KEPT.INI", "[Sec]\nColour=green\n");
  Ini_Write_Blocked = 1;  // NOWRITEPROFILE set at start-up
  // A blocked write is silent: the program still runs to its end and gives 1. The first case
  // covers a file that exists, the second one that would have to be made.
  ASSERT_EQ(writeText(ini, "Colour", "red", "W1"), 1) << allShown();
  ASSERT_EQ(writeText((folder / "NEW.INI").string(), "Colour", "red", "W2"), 1) << allShown();
  EXPECT_EQ(readFile(ini), "[Sec]\nColour=green\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "NEW.INI"));
}

TEST_F(Ops370, ASymbolsTextIsChangedAsOneUndoStep) {
  std::string old = "OLD";
  int length = 3, symbol = 0;
  double x = 0, y = 0, z = 0;
  Kirn_Add_Text(old, length, x, y, z, symbol);
  ASSERT_GT(symbol, 0);
  // Closes the step that added the symbol, so that the single undo below takes back the change of
  // text and leaves the symbol there to be read.
  Journal_Step(0);
  ASSERT_EQ(run("reserve 10\n.string NEW \"NEW TEXT\"\npush " + std::to_string(symbol) +
                "\npush NEW\nop 374 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  std::string stored;
  int notFound = 0;
  Symbol_Name(symbol, stored, notFound);
  EXPECT_EQ(yv::usedText(stored), "NEW TEXT");
  Undo_Steps(1);
  Symbol_Name(symbol, stored, notFound);
  EXPECT_EQ(yv::usedText(stored), "OLD");
}

// 375 leaves the variable on the stack; the text after ".Y2X" in the
// program's name (upper-cased with it) is the argument text.
TEST_F(Ops370, TheArgumentTextWithoutTrailingBlanks) {
  // The program is written here without being run, because the argument text has to be part of the
  // name given to the loader.
  const std::string path = program("ARGS", "reserve 10\nleag 0\nop 375 0\nend\n");
  ASSERT_EQ(Load_Run_Kirn(path + ".Y2X first second   "), 1) << allShown();
  // The blank after ".Y2X" stays and the three at the end go.
  EXPECT_EQ(text(0), " FIRST SECOND");
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
}

TEST_F(Ops370, ProgramMessagesFromTheProgramsMessageFile) {
  const std::filesystem::path messages = folder / "OWN.MSG";
  {
    // The inner block closes the stream, so both records are on disk before the program opens the
    // file.
    std::ofstream out(messages, std::ios::binary);
    for (const std::string t : {"First message", "Second message"}) {
      const auto record = yv::encodeMessageRecord(t);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
  }
  // Message 2 is asked for before message 1, which shows that the number picks the record, not the
  // order of reading. The status from 376 stays beneath the operands of both 379 calls and is on
  // top at the end, in cell 10.
  ASSERT_EQ(run("reserve 10\n.string FILE " + quoted(messages.string()) +
                "\npush FILE\nop 376 0\npush 2\nleag 1\nop 379 0\npush 1\nleag 2\nop 379 0\n"
                "end\n"),
            1)
      << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0) << "the status of a file that is there";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(text(1), "Second message");
  EXPECT_EQ(text(2), "First message");
}

TEST_F(Ops370, AMissingMessageFileHasStatusOne) {
  // A missing file doesn't stop the program: the run still gives 1, and the failure shows in the
  // status alone.
  ASSERT_EQ(run("reserve 10\n.string FILE " + quoted((folder / "NONE.MSG").string()) +
                "\npush FILE\nop 376 0\nend\n"),
            1)
      << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
}

// 377 writes the version word as its hundreds, a point and two digits.
TEST_F(Ops370, TheDrawingsVersionAsText) {
  struct Case {
    int word;
    const char* text;
  };
  int serial = 0;
  // 970 splits into 9 and 70. In 905 the remainder 5 is padded with a blank, not a zero, giving
  // "9. 5". The hundreds have room for one digit, so the 10 of 1012 becomes "*".
  for (const Case& c :
       {Case{970, "9.70"}, Case{905, "9. 5"}, Case{830, "8.30"}, Case{1012, "*.12"}}) {
    Drawing_Counts.w[yv::counts::kVersion] = c.word;
    ASSERT_EQ(run("reserve 10\nleag 0\nop 377 0\nend\n", "V" + std::to_string(++serial)), 1)
        << allShown();
    EXPECT_EQ(text(0), c.text) << c.word;
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
  }
}

}  // namespace
}  // namespace yv::test
