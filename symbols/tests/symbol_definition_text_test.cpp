// Definition text lines read into definition words, and the words stored as
// a symbol's definition in the symbol file image.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"

namespace {

// Keeps the tables of expected words short: the x half comes first, then the y half.
int w(int x, int y) { return yv::packHalves(x, y); }

// One "(a1,2i6)" line.
std::string line(char letter, int x, int y) {
  // Two ints of at most 11 characters, the letter, the line end and the closing zero take 25
  // bytes, so nothing is cut. The columns hold only for numbers of up to six characters: D, 150,
  // 260 gives "D   150   260".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%c%6d%6d\n", letter, x, y);
  return buffer;
}

class SymbolDefinitionText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    folder_.open("yvsymdef");
    // shown() searches these lines, so a message left by an earlier test would count as one of
    // this test.
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    // The image and the buffer are globals shared with other tests, so they are emptied here and
    // again in TearDown.
    Symbol_File_Image = Symbol_File_Image_Record{};
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
  }
  void TearDown() override {
    folder_.close();
    Symbol_File_Image = Symbol_File_Image_Record{};
    Symbol_Definition_Buffer = Symbol_Definition_Buffer_Record{};
    yv::test::stopDialogToolkit();
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on. Binary mode keeps the
  // line ends exactly as the text gives them.
  void writeText(const std::string& text, const char* name = "SYMDEF.TXT") {
    std::FILE* f = std::fopen(folder_.path(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  // Reads the text as symbol `index` and gives its words.
  std::vector<int> read(const std::string& text, int index = 1) {
    writeText(text);
    // Neither 0 nor 1, so a test that finds either knows that the reading set it. The other
    // results keep their values from the call before.
    failed_ = -1;
    Read_Symbol_Definition_Text(failed_, ox_, oy_, cx_, cy_, width_, index, 0);
    return Symbol_Definition_Buffer.words;
  }
  // A report may stand among the message lines or in the text window, so both are searched for the
  // part.
  static bool shown(const std::string& part) {
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(part) != std::string::npos) return true;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  yv::test::Work_Folder folder_;
  int failed_ = 0, ox_ = 0, oy_ = 0, cx_ = 0, cy_ = 0, width_ = 0;
};

struct Letter_Case {
  const char* what;
  std::string text;
  std::vector<int> words;
};

TEST_F(SymbolDefinitionText, EveryLetterBecomesItsWords) {
  // A move is its point with 6400 added to x, so 150 becomes 6550. With 6400 as the x half, the y
  // half tells the setting: style 3 gives 6203, pen 5 gives 6225 and fill colour 7 gives 6307.
  // Letters with no words of their own are passed over without failing, and a missing second value
  // counts as 0.
  const Letter_Case cases[] = {
      {"drawn point", line('D', 150, 260), {w(150, 260)}},
      {"move", line('M', 150, 260), {w(6550, 260)}},
      {"circle centre", line('C', 300, 400), {w(6400, 2000), w(300, 400)}},
      {"arc parameters", line('R', 5000, 12), {w(32000, 32010), w(5000, 12)}},
      {"axis point", line('O', 310, 320), {w(32000, 32020), w(310, 320)}},
      {"polygon start", line('P', 0, 3), {w(32000, 3)}},
      {"polygon end", line('P', 0, 3) + line('E', 32000, 0), {w(32000, 3), w(32000, 32000)}},
      {"detail gate", line('E', 32050, 2), {w(32050, 2)}},
      {"line style", line('T', 3, 0), {w(6400, 6203)}},
      {"pen", line('L', 5, 0), {w(6400, 6225)}},
      {"fill colour", line('-', 7, 0), {w(6400, 6307)}},
      {"fill end", line('S', 0, 0), {w(6400, 0)}},
      {"origin, connection, width", line('X', 1, 2) + line('Y', 3, 4) + line('W', 5, 6), {}},
      {"size", "H         12345\n", {}},
      {"unknown letters",
       line('U', 1, 1) + line('F', 2, 2) + line('Z', 3, 3) + line('V', 4, 4) + line('Q', 5, 5),
       {}},
      {"missing second value", "D   150\n", {w(150, 0)}},
  };
  for (const Letter_Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.text), c.words);
    EXPECT_EQ(failed_, 0);
  }
}

TEST_F(SymbolDefinitionText, RepeatedWordsAndMovesOfTheirDrawnTwinAreNotStored) {
  // The comparison works one way only: a move is dropped after a drawn point at the same place,
  // but a point after a move there is kept, since it is a stroke word of its own.
  const Letter_Case cases[] = {
      {"two identical points", line('D', 150, 150) + line('D', 150, 150), {w(150, 150)}},
      {"move onto the drawn point", line('D', 150, 150) + line('M', 150, 150), {w(150, 150)}},
      {"move elsewhere", line('D', 150, 150) + line('M', 160, 150), {w(150, 150), w(6560, 150)}},
      {"point after a move",
       line('M', 150, 150) + line('D', 150, 150),
       {w(6550, 150), w(150, 150)}},
  };
  for (const Letter_Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.text), c.words);
  }
}

TEST_F(SymbolDefinitionText, ArcPointsResetTheSuppressionAndAreFollowedByAMove) {
  // The last arc point (300, 400) is followed by a move to itself, x 300 + 6400 = 6700, and then
  // by the drawn point at the same place. Ordinary suppression would have dropped that move.
  const std::string arc =
      line('C', 300, 300) + line(' ', 400, 300) + line(' ', 300, 400) + line('D', 300, 400);
  EXPECT_EQ(read(arc), (std::vector<int>{w(6400, 2000), w(300, 300), w(400, 300), w(300, 400),
                                         w(6700, 400), w(300, 400)}));
  // A circle centre equal to the word before it is still stored.
  EXPECT_EQ(read(line('D', 300, 300) + line('C', 300, 300)),
            (std::vector<int>{w(300, 300), w(6400, 2000), w(300, 300)}));
}

TEST_F(SymbolDefinitionText, InsideAPolygonArcPointsAreNotFollowedByAMove) {
  // The second (200, 100) is dropped as a repeat, so suppression still works on arc points here,
  // and no word with 6400 added follows them.
  const std::string text = line('P', 0, 2) + line('D', 100, 100) + line(' ', 200, 100) +
                           line(' ', 200, 100) + line('D', 100, 200) + line('E', 32000, 0);
  EXPECT_EQ(read(text), (std::vector<int>{w(32000, 2), w(100, 100), w(200, 100), w(100, 200),
                                          w(32000, 32000)}));
  // The polygon state lives in the shared buffer, so it must be down again once the end line has
  // been read.
  EXPECT_FALSE(Symbol_Definition_Buffer.polygon);
}

TEST_F(SymbolDefinitionText, OriginConnectionWidthAndSizeComeBackAsValues) {
  read(line('Y', 3, 4) + line('X', 100, 100) + line('W', 2600, 0) + "H     1234567\n");
  EXPECT_EQ(ox_, 100);
  EXPECT_EQ(oy_, 100);
  EXPECT_EQ(cx_, -9999) << "an origin after the connection point marks it absent";
  EXPECT_EQ(width_, 2600);
  // The value expected below is 1234567 / 100 = 12345.67.
  ASSERT_TRUE(Symbol_Definition_Buffer.sizeGiven);
  // Read as two 6-column integers: 1 and 234567.
  EXPECT_DOUBLE_EQ(Symbol_Definition_Buffer.sizeDefault, (1 * 1000000.0 + 234567) / 100.0);
  // With the origin line first, the connection point survives, so the order of these two lines
  // matters.
  read(line('X', 100, 100) + line('Y', 100, 300));
  EXPECT_EQ(cx_, 100);
  EXPECT_EQ(cy_, 300);
}

TEST_F(SymbolDefinitionText, PromptLinesCarryTheirTextsPackedFourCharactersAWord) {
  // Symbol 2 has its entry at index 1. The stale 55 shows that the reading clears it.
  Symbol_File_Image.prompts[1] = 55;
  const std::string text =
      line('N', 3, 6) + "Length\n" + line('N', 4, 1) + "Q\n" + line('D', 150, 150);
  const auto words = read(text, 2);
  // The first character goes into the lowest byte. The casts keep characters above 127 from
  // spreading their sign over the other bytes, and let the fourth be shifted by 24 without signed
  // overflow. Each text must be padded to four characters.
  auto pack = [](const char* s) {
    return static_cast<int>(static_cast<unsigned char>(s[0]) |
                            static_cast<unsigned char>(s[1]) << 8 |
                            static_cast<unsigned char>(s[2]) << 16 |
                            static_cast<unsigned>(static_cast<unsigned char>(s[3])) << 24);
  };
  // A 0 opens the words. Each prompt then gives a word holding 256 times its first number plus the
  // text length, 3 * 256 + 6 = 774 for "Length", and its text filled up with blanks. The last 0
  // closes the strokes.
  EXPECT_EQ(words, (std::vector<int>{0, w(32500, 3 * 256 + 6), pack("Leng"), pack("th  "),
                                     w(32500, 4 * 256 + 1), pack("Q   "), w(150, 150), 0}));
  EXPECT_EQ(Symbol_File_Image.prompts[1], 0);
  EXPECT_EQ(Symbol_File_Image.promptFlag, 1);
  // Without stroke words after the prompts no closing word is added.
  EXPECT_EQ(read(line('N', 3, 2) + "ab\n").size(), 3u);
}

TEST_F(SymbolDefinitionText, ReadErrorsAreReportedWithTheFileName) {
  const Letter_Case cases[] = {
      {"letters in a number", "D   1x0   150\n", {}},
      {"prompt text missing", line('N', 3, 6), {}},
  };
  for (const Letter_Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    read(c.text);
    EXPECT_EQ(failed_, 1);
    EXPECT_TRUE(shown("SYMDEF.TXT"));
  }
}

TEST_F(SymbolDefinitionText, AMissingFileFailsOnlyWhenAskedForByName) {
  // Nothing has been written to the folder yet. The last argument chooses the mode: with 0 a
  // missing file is a failure, with 1 it gives no words and no failure, and YVSYMDEF.TXT is the
  // file read.
  Read_Symbol_Definition_Text(failed_, ox_, oy_, cx_, cy_, width_, 1, 0);
  EXPECT_EQ(failed_, 1);
  Read_Symbol_Definition_Text(failed_, ox_, oy_, cx_, cy_, width_, 1, 1);
  EXPECT_EQ(failed_, 0);
  EXPECT_TRUE(Symbol_Definition_Buffer.words.empty());
  writeText(line('D', 120, 130), "YVSYMDEF.TXT");
  Read_Symbol_Definition_Text(failed_, ox_, oy_, cx_, cy_, width_, 1, 1);
  EXPECT_EQ(Symbol_Definition_Buffer.words, std::vector<int>{w(120, 130)});
}

TEST_F(SymbolDefinitionText, TheBufferKeepsAtMost64000WordsAndSaysSo) {
  int previous = -9999;
  // x alternates between 100 and 101 because a word equal to the one before it would not be
  // stored. The last of the 64001 words is the one refused.
  for (int k = 0; k < 64001; ++k) Add_Definition_Word(100 + k % 2, 100, previous);
  EXPECT_EQ(Symbol_Definition_Buffer.words.size(), 64000u);
  EXPECT_TRUE(shown("Symbol File Size"));
}

TEST_F(SymbolDefinitionText, StoringReusesTheOldPlaceOrAppends) {
  auto& image = Symbol_File_Image;
  Symbol_Definition_Buffer.words = {w(150, 150), w(250, 150), w(6400, 6203)};
  int failed = -1;
  Store_Symbol_Definition(5, failed);
  EXPECT_EQ(failed, 0);
  // The entry packs the first and last positions, counted from 1. Three words and a closing 0 fill
  // 97 to 100, and count becomes the next free position, 101. Position 97 is index 96 of the same
  // array that holds the entries.
  EXPECT_EQ(image.definitions[4], w(97, 100));
  EXPECT_EQ(image.count, 101);
  EXPECT_EQ(image.definitions[96], w(150, 150));
  EXPECT_EQ(image.definitions[99], 0);
  // Shorter: into the old words; the count stays.
  Symbol_Definition_Buffer.words = {w(32500, 3 * 256 + 2), w(160, 160)};
  // Two words and the closing 0 need three places and fit into the old four. As the definition now
  // starts with a prompt word, the prompts entry gets its first position.
  Store_Symbol_Definition(5, failed);
  EXPECT_EQ(image.definitions[4], w(97, 99));
  EXPECT_EQ(image.count, 101);
  EXPECT_EQ(image.prompts[4], 97);
  // Longer: appended; the old words stay where they were.
  Symbol_Definition_Buffer.words = {1, 2, 3, 4, 5};
  // Five words and the closing 0 need six places, more than the old ones offer, so they go to 101
  // to 106.
  Store_Symbol_Definition(5, failed);
  EXPECT_EQ(image.definitions[4], w(101, 106));
  EXPECT_EQ(image.count, 107);
  EXPECT_EQ(image.definitions[97], w(160, 160));
  // An empty buffer stores nothing.
  Symbol_Definition_Buffer.words.clear();
  Store_Symbol_Definition(6, failed);
  EXPECT_EQ(image.definitions[5], 0);
  EXPECT_EQ(image.count, 107);
}

TEST_F(SymbolDefinitionText, AFullDefinitionAreaKeepsTheOldDefinition) {
  auto& image = Symbol_File_Image;
  image.count = 63990;
  image.definitions[0] = w(97, 98);
  // The old definition has two places, too few to reuse, and 21 words from 63990 on would run to
  // position 64010.
  Symbol_Definition_Buffer.words.assign(20, w(150, 150));
  int failed = 0;
  Store_Symbol_Definition(1, failed);
  EXPECT_EQ(failed, 1);
  // A refused store leaves the entry and the count alone, so the symbol still points at its old
  // words.
  EXPECT_EQ(image.definitions[0], w(97, 98));
  EXPECT_EQ(image.count, 63990);
  EXPECT_TRUE(shown("Symbol definition area full"));
}

}  // namespace
