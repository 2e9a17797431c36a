// Message texts as terminated strings for boxes, and the boxes of a pair of
// messages.
#include "console/message_box_texts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "console/message_codec.h"
#include "console/messages.h"

namespace {

namespace fs = std::filesystem;

// A prompt file of the messages the boxes show, in a folder of the test's own.
class MessageBoxTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name go into the folder name, so test runs going on at the
    // same time do not remove each other's files.
    dir_ = fs::temp_directory_path() /
           ("yv_boxtexts_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    yv::resetMessageCatalogue();
    const std::map<int, std::string> messages = {
        {1, "Plain text"},         {2, "Before the carets^^"},
        {3, std::string(72, 'W')}, {3154, "No printer found"},
        {3155, "Printer"},         {3156, "Printing failed"},
        {3157, "Printer"},         {3158, "No printer picture"},
        {3159, "Printer"}};
    const fs::path file = dir_ / "YVDATA.970";
    std::ofstream out(file, std::ios::binary);
    // A record is found by its place, so the numbers between the texts need records too: each gap
    // gets an encoded empty text, which puts message 3154 in the 3154th record.
    for (int n = 1; n <= messages.rbegin()->first; ++n) {
      const auto it = messages.find(n);
      const auto record = yv::encodeMessageRecord(it == messages.end() ? "" : it->second);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    // Closed before the catalogue opens the file, since the last records may still sit in the
    // stream's buffer.
    out.close();
    ASSERT_TRUE(yv::setPromptFile(file.string()));
    // The boxes reach the system layer as at the program's start-up.
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
  }
  // The hooks and the catalogue outlive the test object, so they are reset here for the next test
  // in the same process.
  void TearDown() override {
    yv::clearSystemHooks();
    yv::resetMessageCatalogue();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// A blank message keeps one blank, the least length of the trim.
TEST_F(MessageBoxTexts, TextAndCaptionInTheirOwnBuffers) {
  // Message 2 loses its closing carets, message 3 fills all 72 columns, and message 9 is one of
  // the gap records.
  const struct {
    int n;
    std::string text;
  } cases[] = {{1, "Plain text"}, {2, "Before the carets"}, {3, std::string(72, 'W')}, {9, " "}};
  for (const auto& c : cases) {
    // Both pointers are held before either is compared. In the first case text and caption read
    // the same, so only the comparison of the pointers can tell one buffer from two.
    const char* text = Message_Text_String(c.n);
    const char* caption = Message_Caption_String(1);
    EXPECT_EQ(std::string(text), c.text) << c.n;
    EXPECT_EQ(std::string(caption), "Plain text") << "the caption does not overwrite the text";
    EXPECT_NE(text, caption);
  }
}

TEST_F(MessageBoxTexts, EachPairShowsItsTextAndTheNextAsCaption) {
  const struct {
    void (*show)();
    const char* text;
  } cases[] = {{Box_Pair_3154, "No printer found"},
               {Box_Pair_3156, "Printing failed"},
               {Box_Pair_3158, "No printer picture"}};
  for (const auto& c : cases) {
    // Shown boxes add up over calls; clearing them makes the count of one below speak for this
    // pair alone.
    yv::test::clearShownBoxes();
    c.show();
    const auto shown = yv::test::shownBoxes();
    ASSERT_EQ(shown.size(), 1u) << c.text;
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].caption, "Printer");
    EXPECT_EQ(shown[0].style, yv::box::Ok) << "an OK button and no icon";
  }
}

}  // namespace
