// Options > System Colour: colour codes to the chooser's channels and back,
// the drawing area kept apart from the foreground, and the eight colours
// stored to a colour file and retrieved from one (a cancelled file prompt,
// NOWRITEPROFILE, a file that does not read).
#include "shell/system_colours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/prompt_form.h"
#include "gui/colour_chooser_test_input.h"
#include "gui/dialog_script.h"
#include "shell/colour_codes.h"
#include "shell/system_colour_words.h"
#include "shell/tests/environment_settings_fixture.h"

namespace {

namespace C = yv::system_colours;
using envtest::SettingsItems;

// A file that cannot be opened gives an empty string, so a comparison with expected text fails on
// its content and nothing is thrown.
std::string fileText(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ColourCodes, PairsBecomeChannelsAndComeBack) {
  // The expected channels are the pair times 255/99, rounded to nearest: 50 gives 128.8, so 129;
  // 75 gives 193.2, so 193.
  const struct { int pair, channel; } cases[] = {{0, 0}, {1, 3}, {50, 129}, {75, 193}, {99, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(yv::colour_codes::channelOfPair(c.pair), c.channel) << c.pair;
    EXPECT_EQ(yv::colour_codes::pairOfChannel(c.channel), c.pair) << c.channel;
  }
  // The round trip has to hold from the pair's side only. A hundred pairs cannot name 256
  // channels, so some channels share a pair and come back changed.
  for (int pair = 0; pair <= 99; ++pair)
    EXPECT_EQ(yv::colour_codes::pairOfChannel(yv::colour_codes::channelOfPair(pair)), pair);
}

// The word just changed keeps its value and its partner gives way. The result is the index of the
// word that was forced, or -1.
TEST(SystemColourWords, TheDrawingAreaIsKeptApartFromTheForeground) {
  const struct {
    int area, foreground, changed;
    int areaAfter, foregroundAfter, forced;
  } cases[] = {
      // A drawing area made black on a black foreground turns it white.
      {0, 0, C::kDrawingArea, 0, 999999, C::kForeground},
      {999999, 999999, C::kDrawingArea, 999999, 0, C::kForeground},
      {0, 0, C::kForeground, 999999, 0, C::kDrawingArea},
      // Equal in another colour, or apart: nothing is forced.
      {505050, 505050, C::kDrawingArea, 505050, 505050, -1},
      {0, 999999, C::kDrawingArea, 0, 999999, -1},
      // Another word changed: the two stay as they are.
      {0, 0, C::kText, 0, 0, -1},
  };
  for (const auto& c : cases) {
    // Built anew for each case because keepApart writes into the array. The drawing area and
    // foreground take the last two places.
    int words[C::kWords] = {1, 2, 3, 757575, 0, 990000, c.area, c.foreground};
    EXPECT_EQ(C::keepApart(words, c.changed), c.forced);
    EXPECT_EQ(words[C::kDrawingArea], c.areaAfter);
    EXPECT_EQ(words[C::kForeground], c.foregroundAfter);
  }
}

class SystemColours : public SettingsItems {};

// A code holds three two-digit pairs, one a channel: 255, 129, 0 become 99, 50, 00, hence 995000.
TEST_F(SystemColours, ACodeIsEditedInTheChooserOnItsChannels) {
  yv::test::answerColourChooser(255, 129, 0);
  int code = 757575;
  Choose_Colour_Code(code);
  EXPECT_EQ(code, 995000);
  yv::test::cancelColourChooser();
  Choose_Colour_Code(code);
  EXPECT_EQ(code, 995000) << "a cancelled chooser keeps the code";
}

// Here each channel fills a whole byte, the first one highest, so 1, 2, 3 give 0x010203 with no
// scaling to pairs.
TEST_F(SystemColours, APackedValueIsEditedInTheChooser) {
  yv::test::answerColourChooser(1, 2, 3);
  int value = 0x102030;
  Choose_Packed_Colour(value);
  EXPECT_EQ(value, 0x010203);
}

// Records are right-aligned to six characters and leading zeros are dropped: 9900, the pairs 00,
// 99, 00, is written with two blanks before it.
TEST_F(SystemColours, TheEightColoursAreStoredOneARecord) {
  const int words[C::kWords] = {-1, 63, 7, 505050, 990000, 9900, 0, 999999};
  C::setWords(words);
  yv::test::answerInDialog(work("OFFICE.SYC"));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, make the file
  // Variant 2 stores and variant 3 retrieves.
  int store = 2;
  System_Colour_Command(store);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(fileText(work("OFFICE.SYC")),
            "    -1\n    63\n     7\n505050\n990000\n  9900\n     0\n999999\n");
}

TEST_F(SystemColours, NothingIsStoredWhileIniWritingIsOff) {
  Config.Ini_Write_Off = 1;  // NOWRITEPROFILE
  Ini_Write_Blocked = 1;
  int store = 2;
  System_Colour_Command(store);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no file name is asked";
  EXPECT_FALSE(std::filesystem::exists(work("OFFICE.SYC")));
}

TEST_F(SystemColours, ACancelledFilePromptStoresAndRetrievesNothing) {
  for (int variant : {2, 3}) {
    // The cancel is the only scripted step, so none left over means the prompt did appear for this
    // variant.
    yv::test::clickInDialog(yv::prompt_form::kCancel);
    System_Colour_Command(variant);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << variant;
    // Keeps a step left by one variant from answering the prompt of the next.
    yv::test::clearDialogScript();
  }
  EXPECT_EQ(System_Colours.background, 757575);
  EXPECT_EQ(iniText(), "");
  EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/work"));
}

// The misfit stands in a different record each time, so a count of lines alone would not catch the
// last three files. 99999999 has eight digits where a code has at most six.
TEST_F(SystemColours, AFileThatDoesNotReadIsNamedAndTheColoursStay) {
  const char* files[] = {
      "1\n2\n3\n",                                  // too short
      "1\n2\n3\nwhite\n0\n990000\n0\n999999\n",     // no number
      "1\n2\n3\n757575\n0\n990000\n0\n99999999\n",  // no colour code
      "1\n2\n300\n757575\n0\n990000\n0\n999999\n",  // no menu colour
  };
  for (const char* text : files) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // command opens the file. Each pass replaces the text of the one before.
    std::ofstream(work("BAD.SYC")) << text;
    // One answer is enough here: the file exists, so there is no question about making it as there
    // is when storing.
    yv::test::answerInDialog(work("BAD.SYC"));
    int retrieve = 3;
    System_Colour_Command(retrieve);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << text;
    EXPECT_EQ(System_Colours.background, 757575) << text;
    EXPECT_EQ(System_Colours.foreground, 999999) << text;
    EXPECT_EQ(System_Colours.menu3, 3) << text;
    EXPECT_EQ(iniText(), "") << text;
    EXPECT_TRUE(textWindowHas("System colours kept, this colour file does not read:")) << text;
    EXPECT_TRUE(textWindowHas("BAD.SYC")) << text;
  }
}

}  // namespace
