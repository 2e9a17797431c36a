/*
 * Calls the built-in functions directly, with no program running, and checks what they return or
 * write through their reference arguments. Some state passes between calls: the last input is a
 * global set before its position is asked for, and the field reader keeps the line from an earlier
 * call, so its calls must run in order. The scrambling tests encode and decode a text in place,
 * with the key given or, when it is blank, the installation's own. That key is found through
 * YV_INSTALL_DIR, so the environment is also part of their input.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/directories.h"
#include "kirn/kirn_input_builtins.h"

namespace yv::test {
namespace {

// Numbers 1 to 5000 have 20000 added, so 2 gives 20002. Outside that range the result falls back
// to 20001: 5001 is not held at 25000.
TEST(KirnMessageNumber, ProgramMessagesLieIn20001To25000) {
  const struct {
    int m, message;
  } cases[] = {{0, 20001}, {-5, 20001},   {5001, 20001},      {1, 20001},
               {2, 20002}, {5000, 25000}, {2147483647, 20001}};
  for (const auto& c : cases) EXPECT_EQ(Kirn_Message_Number(c.m), c.message) << c.m;
}

TEST(KirnLastPosition, TheFlagTellsTheKeyOfTheLastInput) {
  // Key 1 gives 0 and key 2 gives -1, while the other keys tried, a negative one among them, give
  // 1.
  const struct { int key, flag; } cases[] = {{1, 0}, {2, -1}, {4, 1}, {-999, 1}};
  for (const auto& c : cases) {
    Kirn_Last_Input = {3.5, -2.0, 1.0, c.key};
    double x = 0, y = 0;
    // No case expects 7, so a call that leaves the flag alone fails.
    int flag = 7;
    Kirn_Last_Position(x, y, flag);
    EXPECT_EQ(flag, c.flag) << c.key;
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(y, -2.0);
  }
}

// The result is 1 and not the shared bits: 6 and 2 share the bit worth 2, and -1 has every bit
// set, yet 64 still gives 1.
TEST(KirnBitTest, OneWhenABitIsShared) {
  EXPECT_EQ(Bit_Test(6, 2), 1);
  EXPECT_EQ(Bit_Test(5, 2), 0);
  EXPECT_EQ(Bit_Test(-1, 64), 1);
  EXPECT_EQ(Bit_Test(0, 0), 0);
}

// The fields of a comma-separated line, a quoted one holding a comma and
// doubled quotes; then the line is used up.
TEST(KirnNextField, QuotesGroupAFieldAndDoubledQuotesGiveOne) {
  const std::string line = R"(a,"b,""c""",d)";
  const char* expected[] = {"a", R"(b,"c")", "d"};
  std::string field;
  int length = 0, found = 0;
  Kirn_Next_Field(line, static_cast<int>(line.size()), field, length, ',', found);
  for (const char* e : expected) {
    ASSERT_EQ(found, 1) << e;
    EXPECT_EQ(field, e);
    EXPECT_EQ(length, static_cast<int>(std::string(e).size()));
    // An empty line of length 0 asks for the next field of the line handed over before the loop.
    Kirn_Next_Field("", 0, field, length, ',', found);
  }
  EXPECT_EQ(found, 0);
  EXPECT_EQ(field, "d") << "an exhausted line changes nothing else";
}

TEST(KirnNextField, BlankSeparatedFieldsSkipTheirBlanks) {
  // The x stuck to the closing quote belongs to no field: it is dropped with the blanks after it.
  const std::string line = "  one   \"two three\"x  four";
  std::vector<std::string> fields;
  std::string field;
  int length = 0, found = 0;
  Kirn_Next_Field(line, static_cast<int>(line.size()), field, length, ' ', found);
  // The bound ends the loop even if the reader never reports that the line is used up.
  for (int i = 0; i < 10 && found == 1; ++i) {
    fields.push_back(field);
    Kirn_Next_Field("", 0, field, length, ' ', found);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"one", "two three", "four"}));
}

TEST(KirnFormatNameRows, WordsFollowEachOtherAcrossTheRow) {
  // Two rows of three cells, eight characters to a cell. The first row becomes the run "AB CD  E
  // F", cut again every eight characters, so F moves to the second character of cell two. The
  // second row starts afresh in its own first cell.
  std::vector<std::string> cells = {"AB  CD  ", "   E    ", "F       ",
                                    "X       ", "        ", "Y       "};
  Kirn_Format_Name_Rows(cells, 3, 2);
  EXPECT_EQ(cells, (std::vector<std::string>{"AB CD  E", " F      ", "        ", "X  Y    ",
                                             "        ", "        "}));
}

// Every byte value but NUL, under many keys: decoding gives back exactly
// what encoding was given, commas stay where they are and no other byte
// becomes a comma or a NUL.
TEST(KirnScrambleText, EncodingAndDecodingAreExactInverses) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string keys[] = {
      "K",        "key", "a much longer key with blanks, and a comma", std::string(1, '\xff'),
      "~~~~~~~~", ""};
  for (const std::string& key : keys) {
    for (int shift = 0; shift < 8; ++shift) {
      // Rotating the 255 bytes by the shift moves them to other positions in the text, in case the
      // result depends on where a byte stands.
      std::string text = all.substr(static_cast<std::size_t>(shift)) +
                         all.substr(0, static_cast<std::size_t>(shift));
      const std::string plain = text;
      int status = 9;
      Kirn_Scramble_Text(key, static_cast<int>(key.size()), text, static_cast<int>(text.size()), 1,
                         status);
      ASSERT_EQ(status, 0) << key;
      EXPECT_NE(text, plain);
      for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i] == ',', plain[i] == ',') << key << " at " << i;
        EXPECT_NE(text[i], '\0');
      }
      // Mode 2 decodes in place, with the same key and length as the encoding.
      Kirn_Scramble_Text(key, static_cast<int>(key.size()), text, static_cast<int>(text.size()), 2,
                         status);
      EXPECT_EQ(text, plain) << "key \"" << key << "\" shift " << shift;
    }
  }
}

// A blank key is the installation's default key: the same text comes out
// in every run, and a given key gives another.
TEST(KirnScrambleText, ABlankKeyIsTheInstallationsKey) {
  std::string blankKeyed = "north wall, 12 m", emptyKeyed = blankKeyed, ownKey = blankKeyed;
  int status = 9;
  Kirn_Scramble_Text("    ", 4, blankKeyed, 16, 1, status);
  EXPECT_EQ(status, 0);
  Kirn_Scramble_Text("", 0, emptyKeyed, 16, 1, status);
  Kirn_Scramble_Text("mine", 4, ownKey, 16, 1, status);
  EXPECT_EQ(blankKeyed, emptyKeyed);
  EXPECT_NE(blankKeyed, ownKey);
  // The comma at index 10 comes through encoding unchanged.
  EXPECT_EQ(blankKeyed[10], ',');
  // Mode 0 decodes too, and the empty key undoes what the blank key encoded.
  Kirn_Scramble_Text("", 0, blankKeyed, 16, 0, status);
  EXPECT_EQ(blankKeyed, "north wall, 12 m");
}

// Only the given length is scrambled.
TEST(KirnScrambleText, OnlyTheTextLengthIsTouched) {
  std::string text = "abcdef";
  int status = 0;
  Kirn_Scramble_Text("k", 1, text, 3, 1, status);
  EXPECT_EQ(text.substr(3), "def");
  EXPECT_NE(text.substr(0, 3), "abc");
}

// Without the key file the text stays as it was and the status says so.
TEST(KirnScrambleText, AMissingKeyFileLeavesTheTextAndSaysSo) {
  const char* kept = std::getenv("YV_INSTALL_DIR");
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string keptDir = kept ? kept : "";
  // The process number in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / ("yv_nokey_" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  ::setenv("YV_INSTALL_DIR", empty.c_str(), 1);
  // The directories are reset after the variable changes, so that the key file is looked for in
  // the empty folder.
  resetDirectories();
  std::string text = "plain";
  int status = 0;
  Kirn_Scramble_Text("", 0, text, 5, 1, status);
  ::setenv("YV_INSTALL_DIR", keptDir.c_str(), 1);
  resetDirectories();
  std::filesystem::remove_all(empty);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(text, "plain");
}

}  // namespace
}  // namespace yv::test
