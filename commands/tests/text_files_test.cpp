// Text files to and from texts: TEXTIN.TXT read into texts one below the
// other from a clicked point, selected texts written to TEXTOUT.TXT in
// reading order, and the reading-order keys they share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/options_menu_commands.h"
#include "commands/tests/text_files_fixture.h"
#include "console/messages.h"

namespace {

using texttest::TextFilesTest;
using Texts = std::vector<std::string>;

class TextFileInput : public TextFilesTest {
 protected:
  // The user takes TEXTIN.TXT, types the spacing and clicks the position.
  void answer(const std::string& spacing, double x, double y) {
    takeOfferedName();
    type(spacing);
    click(x, y);
  }
  static bool shownWithName(int message, const std::string& name) {
    const std::string text = yv::messageUsed(message);
    for (const std::string& l : yv::textWindowLines())
      if (l.find(text) != std::string::npos && l.find(name) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TextFileInput, EachLineBecomesATextOneSpacingBelowTheLast) {
  // An empty line gives a text of one blank and moves down like any line;
  // trailing blanks and a carriage return are cut.
  writeFile("TEXTIN.TXT", "FIRST\nSECOND\n\nFOURTH  \r\n");
  answer("10", 50, 100);
  Text_File_To_Symbol_Strings();
  const auto placed = liveTexts();
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(textsOf(placed), (Texts{"FIRST", "SECOND", " ", "FOURTH"}));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_DOUBLE_EQ(placed[i].x, 50.0) << i;
    EXPECT_DOUBLE_EQ(placed[i].y, 100.0 - 10.0 * static_cast<double>(i)) << i;
  }
  // The spacing is kept for the next run.
  EXPECT_DOUBLE_EQ(Text_File_Spacing.spacing, 10.0);
}

// A file whose last line has no line feed keeps that line.
TEST_F(TextFileInput, ALastLineWithoutItsLineFeedIsKept) {
  writeFile("TEXTIN.TXT", "ONE\nTWO");
  answer("10", 20, 100);
  Text_File_To_Symbol_Strings();
  EXPECT_EQ(textsOf(liveTexts()), (Texts{"ONE", "TWO"}));
}

TEST_F(TextFileInput, TheFirstSpacingOfferedIsOneAndAHalfTextHeights) {
  writeFile("TEXTIN.TXT", "A\nB\n");
  answer("", 20, 100);  // the spacing offered
  Text_File_To_Symbol_Strings();
  const auto placed = liveTexts();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_DOUBLE_EQ(placed[0].y - placed[1].y, 1.5 * Text_Settings.wanted.height);
}

TEST_F(TextFileInput, ALineLongerThan128CharactersIsCut) {
  writeFile("TEXTIN.TXT", std::string(200, 'A') + "\nNEXT\n");
  answer("10", 20, 100);
  Text_File_To_Symbol_Strings();
  EXPECT_EQ(textsOf(liveTexts()), (Texts{std::string(128, 'A'), "NEXT"}));
}

TEST_F(TextFileInput, ASpacingOfMinusOneIsTheDistanceOfTwoPickedPoints) {
  writeFile("TEXTIN.TXT", "A\nB\n");
  takeOfferedName();
  type("-1");
  click(20, 20);
  click(20, 50);  // 30 apart
  click(60, 100);
  Text_File_To_Symbol_Strings();
  const auto placed = liveTexts();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_NEAR(placed[0].y - placed[1].y, 30.0, 1e-9);
  EXPECT_NEAR(Text_File_Spacing.spacing, 30.0, 1e-9);
}

// Hostile files read as far as they go: every line a text of at most 128
// characters, nothing read past the end.
TEST_F(TextFileInput, HostileBytesGiveTextsOfAtMost128Characters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t texts;
  } cases[] = {
      {"control bytes", std::string("A\0B\x01\xff\xf3\n\t\x7f\n", 10), 2},
      {"one very long line", std::string(100000, 'X'), 1},
      {"carriage returns only", "\r\r\r\n\r\n", 2},
      {"many empty lines", std::string(300, '\n'), 300},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    writeFile("TEXTIN.TXT", c.bytes);
    answer("1", 20, 100);
    Text_File_To_Symbol_Strings();
    const auto placed = liveTexts();
    EXPECT_EQ(placed.size(), c.texts) << c.name;
    for (const auto& t : placed) EXPECT_LE(t.text.size(), 128u) << c.name;
  }
}

TEST_F(TextFileInput, AMissingFileSaysSoAndAddsNothing) {
  takeOfferedName();
  Text_File_To_Symbol_Strings();
  EXPECT_TRUE(liveTexts().empty());
  EXPECT_TRUE(shownWithName(yv::text_files::kCannotOpen, "TEXTIN.TXT"));
}

TEST_F(TextFileInput, ACancelAtTheSpacingOrThePositionAddsNothing) {
  writeFile("TEXTIN.TXT", "A\n");
  takeOfferedName();
  cancelPrompt();
  Text_File_To_Symbol_Strings();
  takeOfferedName();
  type("10");
  rightClick();
  Text_File_To_Symbol_Strings();
  EXPECT_TRUE(liveTexts().empty());
}

// A read error in the middle of the file: message 96 with the name, and
// the lines read before it stay.
TEST_F(TextFileInput, AReadErrorShows96WithTheNameAndKeepsTheLinesRead) {
  const Texts lines = {"ONE", "TWO"};
  std::size_t next = 0;
  const int added = Place_Text_Lines(
      [&](std::string& field) {
        if (next == lines.size()) return 1;
        field.replace(0, lines[next].size(), lines[next]);
        ++next;
        return 0;
      },
      "TEXTIN.TXT", 10, 100, 0, 10);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(textsOf(liveTexts()), lines);
  EXPECT_TRUE(shownWithName(yv::text_files::kReadError, "TEXTIN.TXT"));
}

// A TEXTIN.TXT that cannot be opened (a folder by that name) says so and
// asks nothing more.
TEST_F(TextFileInput, AFileThatCannotBeOpenedSaysSoAndAsksNoMore) {
  std::filesystem::create_directory(path("TEXTIN.TXT"));
  takeOfferedName();
  Text_File_To_Symbol_Strings();
  EXPECT_TRUE(liveTexts().empty());
  EXPECT_TRUE(shownWithName(yv::text_files::kCannotOpen, "TEXTIN.TXT"));
}

class TextFileOutput : public TextFilesTest {
 protected:
  // The user takes TEXTOUT.TXT (made when missing) and the whole drawing.
  static void answerAll() {
    takeOfferedName();
    yes();
    selectEverything();
  }
};

TEST_F(TextFileOutput, TextsAreWrittenInReadingOrderTopFirst) {
  addText("BOTTOM", 10, 0);
  addText("TOP", 0, 100);
  addText("MIDDLE", 0, 50);
  answerAll();
  Symbol_Strings_To_Text_File();
  EXPECT_EQ(readFile("TEXTOUT.TXT"), "TOP\nMIDDLE\nBOTTOM\n");
  EXPECT_FALSE(anyMarked()) << "the selection's highlight ended";
}

TEST_F(TextFileOutput, WithinALineTheLeftmostComesFirst) {
  addText("RIGHT", 100, 50);
  addText("LEFT", 0, 50);
  addText("BELOW", 50, 0);
  answerAll();
  Symbol_Strings_To_Text_File();
  EXPECT_EQ(readFile("TEXTOUT.TXT"), "LEFT\nRIGHT\nBELOW\n");
}

TEST_F(TextFileOutput, ACancelledSelectionLeavesTheFileThatWasThere) {
  writeFile("TEXTOUT.TXT", "KEPT\n");
  addText("NEW", 0, 0);
  takeOfferedName();
  yes();                                                    // replace it
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // no selection method
  Symbol_Strings_To_Text_File();
  EXPECT_EQ(readFile("TEXTOUT.TXT"), "KEPT\n");
}

// The reading-order keys: band x 100 + column, the column counted from the
// right so that a descending sort reads from the left.
TEST(TextLineKey, BandsFromTheBottomAndColumnsFromTheRight) {
  const yv::Extents_Block box{{100, 0, 50, 0, 0, 0}};
  struct Case {
    double x, y;
    const yv::Extents_Block& extents;
    int bands;
    double key;
  };
  const yv::Extents_Block sameX{{10, 10, 50, 0, 0, 0}}, sameY{{100, 0, 20, 20, 0, 0}},
      onePoint{{5, 5, 5, 5, 0, 0}};
  const Case cases[] = {
      {0, 50, box, 12, 1299},                            // top left: the highest band, column 99
      {100, 50, box, 12, 1200},                          // top right
      {50, 0, box, 12, 49},                              // bottom middle: nint(49.5) = 50
      {10, 25, sameX, 13, 799},                          // equal x: every text in column 99
      {10, 0, sameX, 13, 99},   {0, 20, sameY, 13, 99},  // equal y: every text in band 0
      {100, 20, sameY, 13, 0},  {5, 5, onePoint, 11, 99},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Text_Line_Key(c.x, c.y, c.extents, c.bands), c.key) << c.x << "," << c.y;
}

}  // namespace
