// Building a KIRN program's output line and writing it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kirn/kirn_files.h"
#include "kirn/tests/kirn_files_fixture.h"

namespace kirntest {
namespace {

using LineOutput = KirnFilesTest;

// Numbers are set off by one blank that isn't part of the width: -7 in a width of 5 takes six
// characters. Texts get no such blank. A negative width aligns to the left, and a width too small
// never cuts a text. 2.5 without decimals gives 2, since the half is rounded to the even digit.
TEST_F(LineOutput, AppendsFormatTheirValues) {
  const struct {
    const char* what;
    std::function<void()> appends;
    std::string expected;
  } cases[] = {
      {"int then real with width and decimals",
       [] {
         Kirn_Append_Int(0, 0, 42);
         Kirn_Append_Real(2, 8, 2, 1.5);
       },
       " 42     1.50"},
      {"int in a width", [] { Kirn_Append_Int(1, 5, -7); }, "    -7"},
      {"int left-aligned", [] { Kirn_Append_Int(1, -4, 3); }, " 3   "},
      {"real plain", [] { Kirn_Append_Real(0, 0, 0, 2.25); }, " 2.250000"},
      {"real in a width", [] { Kirn_Append_Real(1, 10, 0, -1.0); }, "  -1.000000"},
      {"real rounded", [] { Kirn_Append_Real(2, 8, 3, 3.14159); }, "    3.142"},
      {"real without decimals", [] { Kirn_Append_Real(5, 1, 0, 2.5); }, " 2"},
      {"text", [] { Kirn_Append_Text("ABC", 0, 0); }, "ABC"},
      {"text right-aligned", [] { Kirn_Append_Text("AB", 1, 5); }, "   AB"},
      {"text wider than its width", [] { Kirn_Append_Text("ABCDEF", 1, 3); }, "ABCDEF"},
      {"text up to its NUL", [] { Kirn_Append_Text(std::string("AB\0CD", 5), 0, 0); }, "AB"},
      {"one blank", [] { Kirn_Append_Blanks(0, 9); }, " "},
      {"width blanks", [] { Kirn_Append_Blanks(1, 4); }, "    "},
      {"pieces one after another",
       [] {
         Kirn_Append_Text("X=", 0, 0);
         Kirn_Append_Int(0, 0, 1);
         Kirn_Append_Blanks(0, 0);
         Kirn_Append_Text("Y", 0, 0);
       },
       "X= 1 Y"},
  };
  for (const auto& c : cases) {
    // The appends go to entry 0, and internalLine takes the line out and empties it, so each case
    // starts with nothing.
    c.appends();
    EXPECT_EQ(internalLine(), c.expected) << c.what;
  }
}

// The line keeps 511 characters. Thirty texts of 20 make 600, and with the 5 of start that is 605,
// of which the last 94 are dropped. The smallest int is among the widths because its positive
// counterpart doesn't fit an int.
TEST_F(LineOutput, AppendsAreCutAtTheLineSize) {
  const struct {
    const char* what;
    std::function<void()> appends;
  } cases[] = {
      {"texts",
       [] {
         for (int i = 0; i < 30; ++i) Kirn_Append_Text("0123456789ABCDEFGHIJ", 0, 0);
       }},
      {"a huge width", [] { Kirn_Append_Text("X", 1, 2000000000); }},
      {"a huge negative width", [] { Kirn_Append_Int(1, -2147483647 - 1, 5); }},
      {"huge decimals", [] { Kirn_Append_Real(2, 3, 2000000000, 1e300); }},
      {"many blanks", [] { Kirn_Append_Blanks(1, 100000); }},
  };
  for (const auto& c : cases) {
    Kirn_Append_Text("start", 0, 0);
    c.appends();
    const std::string line = internalLine();
    EXPECT_EQ(line.size(), 511u) << c.what;
    EXPECT_EQ(line.substr(0, 5), "start") << c.what;
  }
  // Once full, the line takes nothing more and keeps what it has.
  for (int i = 0; i < 60; ++i) Kirn_Append_Text("0123456789", 0, 0);
  // The 600 digits offered have already filled the line, so neither the blank nor the 99 may show
  // up in it.
  Kirn_Append_Int(0, 0, 99);
  std::string digits;
  for (int i = 0; i < 60; ++i) digits += "0123456789";
  EXPECT_EQ(internalLine(), digits.substr(0, 511));
}

// With newline 0 a blank follows the text instead of a line end, so ONE, TWO and THREE share a
// line. An empty line with newline 1 still writes its line end.
TEST_F(LineOutput, WritesEndLinesOrJoinThemWithABlank) {
  const int n = openCurrent("OUT.TXT", 1);
  const struct {
    const char* text;
    int newline;
  } writes[] = {{"ONE", 0}, {"TWO", 0}, {"THREE", 1}, {"", 1}, {"LAST", 1}};
  for (const auto& w : writes) {
    Kirn_Append_Text(w.text, 0, 0);
    std::string text = "untouched";
    int file = -1;
    Kirn_Write_Line(w.newline, text, file);
    EXPECT_EQ(file, n);
    // A line that goes to a file isn't handed to the caller as well. Only the file number comes
    // back, and the entry is emptied for the next line.
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(Kirn_Files.table[n].line, "");
    EXPECT_EQ(Kirn_Files.table[n].position, 0);
  }
  Kirn_Close_File(n);
  EXPECT_EQ(read("OUT.TXT"), "ONE TWO THREE\n\nLAST\n");
}

TEST_F(LineOutput, TheInternalLineGoesToTheCallerAndEmpties) {
  Kirn_Append_Int(0, 0, 12);
  Kirn_Append_Text(",X", 0, 0);
  std::string text;
  int file = -1;
  Kirn_Write_Line(1, text, file);
  EXPECT_EQ(file, 0);
  EXPECT_EQ(text, " 12,X");
  // The first call emptied the entry, so this one returns an empty text. Neither value of newline
  // adds anything to a text given to the caller.
  Kirn_Write_Line(0, text, file);
  EXPECT_EQ(text, "");
}

TEST_F(LineOutput, AClosedCurrentFileWritesNothing) {
  const int n = openCurrent("OUT.TXT", 1);
  Kirn_Close_File(n);
  Kirn_Append_Text("lost", 0, 0);
  std::string text;
  int file = -1;
  Kirn_Write_Line(1, text, file);
  // Closing doesn't change which number is current, so n is still reported although the line goes
  // nowhere.
  EXPECT_EQ(file, n);
  EXPECT_EQ(text, "");
  EXPECT_EQ(read("OUT.TXT"), "");
}

}  // namespace
}  // namespace kirntest
