/*
 * Checks how a message number becomes a 72-column text, whether that is read from the prompt file
 * or a program message file, made up from the number, or built from a layer. A fixture test writes
 * its records to a fresh folder, names the file to the catalogue and then asks for texts. The
 * catalogue is shared state that remembers its file and the last entry read, so the order of
 * requests within a test matters. The last test needs no file: it checks the byte coding that the
 * records rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/text_window.h"
#include "console/message_codec.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"

namespace {

namespace fs = std::filesystem;

// A prompt file of a few messages in a fresh directory.
class MessageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("yv_messages_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "INIFILES");
    yv::resetMessageCatalogue();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    yv::test::clearDialogScript();
    // Layer functions set by one test would otherwise still answer in the next.
    yv::setLayerLookups(nullptr, nullptr);
  }
  void TearDown() override {
    yv::resetMessageCatalogue();
    fs::remove_all(dir_);
  }

  // Writes one record for each number from 1 to the highest key, with an encoded empty text in the
  // gaps, because a record's place is its number. An existing file of that name is replaced, which
  // lets a test change the contents under a path the catalogue already knows. The stream closes on
  // return, so the file can be read at once.
  fs::path write(const std::map<int, std::string>& messages,
                 const std::string& name = "YVDATA.970") {
    const fs::path path = dir_ / "INIFILES" / name;
    std::ofstream out(path, std::ios::binary);
    // An empty map has no last element to ask for its key; it gives a file without records.
    const int highest = messages.empty() ? 0 : messages.rbegin()->first;
    for (int n = 1; n <= highest; ++n) {
      const auto it = messages.find(n);
      const auto record = yv::encodeMessageRecord(it == messages.end() ? "" : it->second);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    return path;
  }

  fs::path dir_;
};

// Expected texts are padded to the full width, so the comparisons also check the closing blanks.
std::string field(const std::string& text) { return yv::fixedField(text, 72); }

TEST_F(MessageFileTest, NumbersOutsideTheFiles) {
  // Zero and negative numbers come back as the number itself, set right in ten columns. From 9001
  // on, the number less 9000 stands in three columns: 9051 gives 51 with one blank before it.
  const struct {
    int n;
    std::string text;
  } cases[] = {{0, "         0"},
               {-5, "        -5"},
               {9001, "<<<   1 >>>"},
               {9899, "<<< 899 >>>"},
               {9051, "<<<  51 >>>"}};
  for (const auto& c : cases) { EXPECT_EQ(yv::messageText(c.n), field(c.text)) << c.n; }
  EXPECT_EQ(yv::messageRecordReads(), 0);  // never a file read
}

TEST_F(MessageFileTest, ReadsRestoresAndCachesOneEntry) {
  std::map<int, std::string> messages{
      {1, "First message"}, {3, "Third  with  blanks"}, {3309, "Yes"}, {3310, "No"}};
  ASSERT_TRUE(yv::setPromptFile(write(messages).string()));
  EXPECT_EQ(yv::messageText(3), field("Third  with  blanks"));
  // Taken after the first read of message 3. The same count three requests later shows that the
  // repeats were served from the cache.
  const int reads = yv::messageRecordReads();
  EXPECT_EQ(yv::messageText(3), field("Third  with  blanks"));
  EXPECT_EQ(yv::messageText(9005), field("<<<   5 >>>"));  // does not disturb the cache
  EXPECT_EQ(yv::messageText(3), field("Third  with  blanks"));
  EXPECT_EQ(yv::messageRecordReads(), reads);
  // 9999 and 10000 are answered with the texts stored as messages 3309 and 3310.
  EXPECT_EQ(yv::messageText(9999), field("Yes"));
  EXPECT_EQ(yv::messageText(10000), field("No"));
  EXPECT_EQ(yv::messageText(1), field("First message"));
  // the second message file (the prompt file itself) is taken as stored
  const std::string raw = yv::messageText(5001);
  EXPECT_NE(raw, field("First message"));
  // "First message" has 13 characters, so index 13 is the first fill byte, still zero because
  // nothing was restored.
  EXPECT_EQ(raw[13], '\0');
}

TEST_F(MessageFileTest, AFieldKeepsItsWidthAndAShortOneGrows) {
  ASSERT_TRUE(yv::setPromptFile(write({{1, "Hello"}}).string()));
  // Only the first 72 columns are written: of 80 characters the last eight stay, while an empty
  // string grows to 72.
  std::string wide(80, '#');
  Message_Text(1, wide);
  EXPECT_EQ(wide.size(), 80u);
  EXPECT_EQ(wide.substr(0, 72), field("Hello"));
  EXPECT_EQ(wide.substr(72), "########");
  std::string none;
  Message_Text(1, none);
  EXPECT_EQ(none, field("Hello"));
}

TEST_F(MessageFileTest, AFailedOpenIsTriedAgainAtTheNextRequest) {
  const fs::path path = dir_ / "INIFILES" / "YVDATA.970";
  EXPECT_FALSE(yv::setPromptFile(path.string()));
  std::string text = field("unchanged");
  Message_Text(7, text);
  EXPECT_EQ(text, field("unchanged"));  // the failure leaves the text as it was
  // the file error is reported (message 99, itself unreadable, ends the nesting)
  EXPECT_FALSE(yv::textWindowLines().empty());
  // The file now appears under the path given to the failed call. setPromptFile is not called
  // again, so the catalogue must have kept the name.
  write({{7, "Seventh"}, {99, "Cannot open file:"}});
  Message_Text(7, text);
  EXPECT_EQ(text, field("Seventh"));
}

TEST_F(MessageFileTest, ARecordThatCannotBeReadIsNotCached) {
  const fs::path path = write({{1, "One"}});
  ASSERT_TRUE(yv::setPromptFile(path.string()));
  // The file holds one record, so message 2 lies past its end and reads as blanks. Had that blank
  // been cached, the request after the rewrite would still return it.
  EXPECT_EQ(yv::messageText(2), field(""));
  write({{1, "One"}, {2, "Two now"}});
  EXPECT_EQ(yv::messageText(2), field("Two now"));
}

TEST_F(MessageFileTest, NamesAreFoundWithoutRegardToCase) {
  write({{4, "Four"}});
  // Differs from the name on disk in the case of folder and file, and uses a backslash as
  // separator.
  const std::string engineName = (dir_ / "inifiles").string() + "\\yvdata.970";
  ASSERT_TRUE(yv::setPromptFile(engineName));
  EXPECT_EQ(yv::messageText(4), field("Four"));
}

TEST_F(MessageFileTest, ProgramMessageFileWithBlankFill) {
  ASSERT_TRUE(yv::setPromptFile(write({{1, "Prompt one"}}).string()));
  // a program message file filled with blanks: the fill byte is detected
  const fs::path program = dir_ / "PROG.MSG";
  {
    std::ofstream out(program, std::ios::binary);
    for (const std::string text : {"Program one", "Program two"}) {
      auto record = yv::encodeMessageRecord(text);
      // Swapping every zero for a blank touches the fill alone, since an encoded printable
      // character is never zero; the codec test below checks this.
      for (char& c : record) {
        if (c == '\0') c = ' ';
      }
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
  }
  Set_Program_Message_File(program.string());
  // Numbers from 20001 count the program file's records from 1. The requests alternate between the
  // two files to show that each switch finds the right one again.
  EXPECT_EQ(yv::messageText(20002), field("Program two"));
  EXPECT_EQ(yv::messageText(1), field("Prompt one"));  // back to the prompt file
  EXPECT_EQ(yv::messageText(20001), field("Program one"));
}

// Layers count from 1, and false marks the end of the list. The last value of an entry is its
// state: 3 gives the mark (L), 0 and 2 give (-), and 1 gives none.
bool drawingLayers(int i, yv::LayerText& layer) {
  static const yv::LayerText layers[] = {
      {"BASE", 1, 1, 1, 1}, {"LOCKED", 2, 1, 1, 3}, {"OFF", 3, 1, 1, 0}, {"FROZEN", 3, 1, 1, 2}};
  if (i < 1 || i > 4) return false;
  layer = layers[i - 1];
  return true;
}

bool predefinedLayers(int i, yv::LayerText& layer) {
  if (i != 1) return false;
  layer = {"WALLS", 5, 2, 1, 1};
  return true;
}

TEST_F(MessageFileTest, LayerTextsWithTheirStateMarks) {
  yv::setLayerLookups(drawingLayers, predefinedLayers);
  EXPECT_EQ(yv::messageText(10001), field("BASE"));
  EXPECT_EQ(yv::messageText(10002), field("(L)LOCKED"));
  EXPECT_EQ(yv::messageText(10003), field("(-)OFF"));
  EXPECT_EQ(yv::messageText(10004), field("(-)FROZEN"));
  // 10001 asks the first lookup for layer 1, 15001 the second. A predefined layer's name takes 32
  // columns and its properties the other 40, which makes up the 72.
  const std::string predefined = yv::messageText(15001);
  EXPECT_EQ(predefined.substr(0, 32), yv::fixedField("WALLS", 32));
  EXPECT_EQ(predefined.substr(32, 12), " P 5 S 2 T 3");
  EXPECT_EQ(predefined.substr(32), yv::fixedField(" P 5 S 2 T 3", 40));
}

TEST(MessageCodec, EveryPrintableCharacterAtEveryPositionRoundTrips) {
  for (int position = 1; position <= 72; ++position) {
    for (int c = 32; c <= 126; ++c) {
      // Zero and blank are the two fill bytes a file may use. A stored character equal to either
      // could not be told from the fill, so even an encoded blank must differ from both.
      const unsigned char stored = yv::scrambleMessageByte(static_cast<unsigned char>(c), position);
      ASSERT_NE(stored, 0);
      ASSERT_NE(stored, ' ');
      ASSERT_EQ(yv::restoreMessageByte(stored, position), c);
    }
  }
}

}  // namespace
