// Reading lines of a KIRN program's file and the fields of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/directories.h"
#include "base/tracing.h"
#include "kirn/kirn_files.h"
#include "kirn/tests/kirn_files_fixture.h"

namespace kirntest {
namespace {

using LineInput = KirnFilesTest;

// Every line the current file gives until its end.
std::vector<std::string> allLines() {
  // The cap of 100 turns a reader that never reports the end into a failed comparison instead of a
  // test that hangs. The line is taken from the table entry of the current file, since
  // Kirn_Next_Line itself hands back only the status.
  std::vector<std::string> lines;
  int status = 1;
  for (int i = 0; i < 100; ++i) {
    Kirn_Next_Line(status);
    if (status == 0) break;
    lines.push_back(Kirn_Files.table[Kirn_Files.currentFile].line);
  }
  return lines;
}

// A line holds at most 511 characters. With 511 F's and REST before the line end, the first read
// gives the F's and the second gives REST, so nothing is lost. When the line end comes right after
// the 511th character it belongs to that line, and no empty line may appear between the F's and
// NEXT. A CR is dropped only in front of LF, and a NUL hides the rest of its line: CD is gone, but
// E is still read as the next line.
TEST_F(LineInput, LinesAreSplitAtTheBufferAndTheirEndsDropped) {
  const std::string full(511, 'F');
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"two lines", "ONE\nTWO\n", {"ONE", "TWO"}},
      {"no final line end", "ONE\nTWO", {"ONE", "TWO"}},
      {"empty lines", "\n\nX\n", {"", "", "X"}},
      {"CR LF line ends", "ONE\r\nTWO\r\n", {"ONE", "TWO"}},
      {"a lone CR stays", "A\rB\n", {"A\rB"}},
      {"a line of exactly 511", full + "\nNEXT\n", {full, "NEXT"}},
      {"511 and CR LF", full + "\r\nNEXT\n", {full, "NEXT"}},
      {"a longer line is split", full + "REST\nNEXT\n", {full, "REST", "NEXT"}},
      {"a NUL ends the text", std::string("AB\0CD\nE\n", 8), {"AB", "E"}},
      {"empty file", "", {}},
  };
  // Each case writes the same file name anew, so the file is closed at the end of the round,
  // before the next write and open.
  for (const auto& c : cases) {
    write("IN.TXT", c.bytes);
    const int n = openCurrent("IN.TXT");
    EXPECT_EQ(allLines(), c.lines) << c.what;
    Kirn_Close_File(n);
  }
}

// Two states have nothing to read: entry 0 selected, and a current number whose file was closed
// after it was selected. Status is set to 1 before each call, so the 0 has to come from the call
// itself.
TEST_F(LineInput, NoFileGivesNoLine) {
  int status = 1;
  Kirn_Select_File(0);
  Kirn_Next_Line(status);
  EXPECT_EQ(status, 0);
  write("IN.TXT", "A\n");
  const int n = openCurrent("IN.TXT");
  Kirn_Close_File(n);
  status = 1;
  Kirn_Next_Line(status);
  EXPECT_EQ(status, 0);
}

// One read of a field: 'i' integer, 'r' real, 't' text, 's' skip.
struct Read {
  char kind;
  // The most characters the read may take, or the number to pass over for a skip. 512 is more than
  // a line can hold, so it sets no limit in practice.
  int width;
  int status;  // for text fields: the length
  std::string text;
  // The expected value of integer reads too: a double holds every 32-bit integer exactly, down to
  // -2147483648.
  double number;
};

// The reads of a case run one after another on one line, so each also checks where the one before
// it stopped. In 12345 a width of 2 gives 12 and leaves 345. After the quoted A,B the closing
// quote and the comma are passed as well, so the next integer read finds 7. Integer and real reads
// differ without digits: the lone sign gives status 0, while abc read as a real gives status 1 and
// 0.0.
TEST_F(LineInput, FieldsOfALine) {
  const struct {
    const char* what;
    std::string line;
    int raw;
    std::vector<Read> reads;
  } cases[] = {
      {"unquoted text takes the whole line", "ABC, D", 0, {{'t', 496, 6, "ABC, D", 0}}},
      {"quoted text then an integer",
       "  \"A,B\",7",
       0,
       {{'t', 496, 3, "A,B", 0}, {'i', 512, 1, "", 7}}},
      {"integer, quoted text, real",
       "12,\"A B\",3.5",
       0,
       {{'i', 512, 1, "", 12}, {'t', 496, 3, "A B", 0}, {'r', 512, 1, "", 3.5}}},
      {"integers by commas",
       "1,-2,+3",
       0,
       {{'i', 512, 1, "", 1}, {'i', 512, 1, "", -2}, {'i', 512, 1, "", 3}, {'i', 512, 0, "", 0}}},
      {"integer in a width", "12345", 0, {{'i', 2, 1, "", 12}, {'i', 512, 1, "", 345}}},
      {"blanks before an integer", "   8 9", 0, {{'i', 512, 1, "", 8}, {'i', 512, 1, "", 9}}},
      {"a lone sign is no integer", "- 5", 0, {{'i', 512, 0, "", 0}}},
      {"beyond 32 bits is no integer", "99999999999", 0, {{'i', 512, 0, "", 0}}},
      {"the most negative integer", "-2147483648", 0, {{'i', 512, 1, "", -2147483648.0}}},
      {"exponent", "1.5e2", 0, {{'r', 512, 1, "", 150.0}}},
      {"exponent without digits", "1.5e", 0, {{'r', 512, 0, "", 0}}},
      {"negative exponent", "-25E-1", 0, {{'r', 512, 1, "", -2.5}}},
      {"no digits reads as zero", "abc", 0, {{'r', 512, 1, "", 0.0}}},
      {"a fraction alone", ".25", 0, {{'r', 512, 1, "", 0.25}}},
      {"real in a width", "1.2345", 0, {{'r', 3, 1, "", 1.2}, {'i', 512, 1, "", 345}}},
      {"escapes", "\"a\\tb\\nc\\\\d\\\"e\"", 0, {{'t', 496, 9, "a\tb\nc\\d\"e", 0}}},
      {"raw keeps quotes and backslashes", "\"C:\\N\"", 1, {{'t', 496, 6, "\"C:\\N\"", 0}}},
      {"the maximum width", "ABCDEFG", 0, {{'t', 3, 3, "ABC", 0}, {'t', 496, 4, "DEFG", 0}}},
      {"a quote without its end", "\"open", 0, {{'t', 496, 4, "open", 0}}},
      {"white space only", "   ", 0, {{'t', 496, 0, "", 0}}},
      {"past the end nothing", "AB", 0, {{'t', 496, 2, "AB", 0}, {'t', 496, 0, "", 0}}},
      {"skip past the end", "ABCD", 0, {{'s', 10, 0, "", 0}, {'t', 496, 0, "", 0}}},
      {"skip then a field", "ABCD", 0, {{'s', 2, 0, "", 0}, {'t', 496, 2, "CD", 0}}},
  };
  for (const auto& c : cases) {
    write("IN.TXT", c.line + "\n");
    const int n = openCurrent("IN.TXT");
    int status = 0;
    Kirn_Next_Line(status);
    // The test stops here on failure, because the field reads below mean nothing without a current
    // line.
    ASSERT_EQ(status, 1) << c.what;
    Kirn_Set_Raw_Read(c.raw);
    for (const Read& r : c.reads) {
      if (r.kind == 'i') {
        int value = -1;
        Kirn_Read_Int_Field(r.width, value, status);
        EXPECT_EQ(status, r.status) << c.what;
        // A failed integer read must leave the caller's variable alone, so the -1 set before the
        // call is expected back when status is 0. Real reads are held to the same rule with -1.0.
        EXPECT_EQ(value, status == 1 ? static_cast<int>(r.number) : -1) << c.what;
      } else if (r.kind == 'r') {
        double value = -1.0;
        Kirn_Read_Real_Field(r.width, value, status);
        EXPECT_EQ(status, r.status) << c.what;
        EXPECT_DOUBLE_EQ(value, status == 1 ? r.number : -1.0) << c.what;
      } else if (r.kind == 't') {
        // Unlike the number reads, a text read replaces the old content even when it finds
        // nothing: an empty field must give an empty text and length 0.
        std::string text = "old";
        int length = -1;
        Kirn_Read_Text_Field(text, r.width, length);
        EXPECT_EQ(length, r.status) << c.what;
        EXPECT_EQ(text, r.text) << c.what;
      } else {
        Kirn_Skip_Chars(r.width);
        // A skip reports nothing, so the position is checked directly: skipping 10 in ABCD may not
        // carry it beyond 4.
        EXPECT_LE(Kirn_Files.table[n].position, static_cast<int>(c.line.size())) << c.what;
      }
    }
    // Each case sets its own mode, so this matters after the last one: tests that follow must not
    // start in raw mode.
    Kirn_Set_Raw_Read(0);
    Kirn_Close_File(n);
  }
}

// The second skip starts at position 4, where adding 2147483647 would no longer fit a 32-bit int.
// The position has to stay at 4 rather than wrap to a negative one.
TEST_F(LineInput, SkippingStopsAtTheEndOfTheLine) {
  write("IN.TXT", "ABCD\n");
  const int n = openCurrent("IN.TXT");
  int status = 0;
  Kirn_Next_Line(status);
  Kirn_Skip_Chars(10);
  EXPECT_EQ(Kirn_Files.table[n].position, 4);
  Kirn_Skip_Chars(2147483647);
  EXPECT_EQ(Kirn_Files.table[n].position, 4);
}

// The append leaves a blank and 41 in entry 0, and the field read takes them from there with no
// write or Kirn_Next_Line in between. The leading blank is skipped like any blank before an
// integer.
TEST_F(LineInput, TheInternalLineIsReadAsItWasBuilt) {
  Kirn_Select_File(0);
  Kirn_Append_Int(0, 0, 41);
  int value = 0, status = 0;
  Kirn_Read_Int_Field(512, value, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(value, 41);
}

// Here a failure sets both the status and the value to 0, which is why the variables start at 9.
// The integer reader stops at the first character that doesn't fit: 1.5e2 gives 1 as an integer
// and 150 as a real. The text abc fails as a real too, although a real field read accepts it as
// zero.
TEST_F(LineInput, TextsToNumbers) {
  const struct {
    std::string text;
    // Counted from 0, so offset 2 in X=-7 starts at the minus sign. Offsets below 0 or beyond the
    // text give status 0, and so does one behind a NUL, even with a digit standing there.
    int offset;
    int intStatus;
    int intValue;
    int realStatus;
    double realValue;
  } cases[] = {
      {"  42", 0, 1, 42, 1, 42.0},
      {"X=-7", 2, 1, -7, 1, -7.0},
      {"1.5e2", 0, 1, 1, 1, 150.0},
      {"abc", 0, 0, 0, 0, 0.0},
      {"12", 5, 0, 0, 0, 0.0},
      {"12", -1, 0, 0, 0, 0.0},
      {"", 0, 0, 0, 0, 0.0},
      {"99999999999", 0, 0, 0, 1, 99999999999.0},
      {std::string("\0"
                   "5",
                   2),
       1, 0, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    int i = 9, s = 9;
    Kirn_Text_To_Int(c.text, c.offset, i, s);
    EXPECT_EQ(s, c.intStatus) << c.text << " at " << c.offset;
    EXPECT_EQ(i, c.intValue) << c.text;
    double r = 9.0;
    Kirn_Text_To_Real(c.text, c.offset, r, s);
    EXPECT_EQ(s, c.realStatus) << c.text << " at " << c.offset;
    EXPECT_DOUBLE_EQ(r, c.realValue) << c.text;
  }
}

// While the C trace is on, each real field read writes its width and the
// rest of the line to it.
TEST_F(LineInput, RealFieldsAreTracedWhileTheCTraceIsOn) {
  write("main.ini", "[miscellaneous]\nctrace=3\n");
  setMainIniFile(path("main.ini").c_str());
  // Receives the name of the trace file from ctraceInit. It is turned into a host path before the
  // file is read back.
  char where[512] = "";
  ctraceInit(where, sizeof where);
  write("IN.TXT", "2.5 rest\n");
  openCurrent("IN.TXT");
  int status = 0;
  Kirn_Next_Line(status);
  double value = 0.0;
  Kirn_Read_Real_Field(40, value, status);
  // Closed before the file is read back, so that the trace is complete by then.
  ctraceClose();
  setMainIniFile("");
  EXPECT_DOUBLE_EQ(value, 2.5);
  const std::string trace = readHost(yv::hostFileName(where));
  // The traced text still begins with 2.5, so it is the line as it stood before the read moved the
  // position on.
  EXPECT_NE(trace.find("In iscnrl:width==40\nIn iscnrl:str==2.5 rest\n"), std::string::npos)
      << trace;
}

// Whatever a data file holds, every reader gives a result or status 0 and
// the reads come to the end of the file.
TEST_F(LineInput, HostileDataFilesEndInAStatus) {
  std::string binary;
  // 7919 is odd, so 256 steps in a row give each byte value once, and 4096 steps give each 16
  // times: NULs, quotes, commas and line ends are all among them.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"binary bytes", binary},
      {"NULs", std::string(2000, '\0')},
      {"a very long line", std::string(200000, '9')},
      {"long quoted lines", std::string(3000, '"') + "\n" + std::string(3000, '\\')},
      {"no final newline", "1,2,\"three"},
      {"exponents", std::string(1000, 'e') + "1e999999999999,-1e-99999999,9e"},
      {"many digits", "0." + std::string(600, '1') + "," + std::string(400, '9') + ".5"},
  };
  for (const auto& c : cases) {
    write("HOSTILE.DAT", c.bytes);
    const int n = openCurrent("HOSTILE.DAT");
    int lines = 0, status = 1;
    // A line uses up at least one byte, so a working reader reaches the end within this bound. One
    // that stops advancing leaves the loop with status still 1 and fails the check below instead
    // of hanging.
    while (lines <= static_cast<int>(c.bytes.size()) + 1) {
      Kirn_Next_Line(status);
      if (status == 0) break;
      ++lines;
      // More rounds than the 511 characters of a line, so a line can be used up even at one
      // character a round.
      for (int field = 0; field < 600; ++field) {
        const int before = Kirn_Files.table[n].position;
        int i = 0, s = 0, length = 0;
        double r = 0.0;
        std::string text;
        Kirn_Read_Int_Field(512, i, s);
        Kirn_Read_Real_Field(512, r, s);
        Kirn_Read_Text_Field(text, 7, length);
        EXPECT_LE(text.size(), 7u);
        // When none of the three readers moved the position, nothing more can be taken from this
        // line.
        if (Kirn_Files.table[n].position == before) break;
      }
      EXPECT_LE(Kirn_Files.table[n].position, Kirn_Files.table[n].length) << c.what;
    }
    EXPECT_EQ(status, 0) << c.what << ": the reads reach the end";
    Kirn_Close_File(n);
  }
}

}  // namespace
}  // namespace kirntest
