// The dumps of the paragraph and format-setting stores: paragraphs of 0, 80
// and 81 characters, settings with each state, the modes, and the commands
// that write them.
#include "editor/debug_dumps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/tests/window_fixture.h"

namespace yve {
namespace {

namespace fs = std::filesystem;

std::string read_all(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The closing of a dump: "[End] " and 102 dashes make a line of 108 characters, then an empty line
// follows. An appended dump brings its own closing.
const std::string kEnd = "[End] " + std::string(102, '-') + "\n\n";

class DebugDumpTest : public testing_support::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    char pattern[] = "/tmp/yve-dump-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have made the temporary folder current, so the earlier folder comes back before
    // the removal. The error code keeps a failure here from throwing out of the teardown.
    fs::current_path(previous_, ec);
    fs::remove_all(folder_, ec);
    EditorTest::TearDown();
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string folder_;
  fs::path previous_ = fs::current_path();
};

TEST_F(DebugDumpTest, ParagraphsShowTheirCharactersEndAndClearPlaces) {
  // The lengths lie around one block of 80 places. The clear count is c_size - num_chars - 1, one
  // place being kept for the end mark: 80 - 0 - 1 = 79, 80 - 80 - 1 = -1 and 160 - 81 - 1 = 78. At
  // -1 the dump shows neither end mark nor dots.
  doc().paragraphs = {"", std::string(80, 'a'), std::string(81, 'b')};
  ASSERT_EQ(dump_paragraphs(path("p.txt"), 0), 1);
  const std::string dots78(78, '.');
  EXPECT_EQ(read_all(path("p.txt")),
            "[Paragraph 0] num_chars: 0 clear: 79 c_size: 80\n[String] c: {\\0" +
                std::string(79, '.') + "}\n\n" +
                "[Paragraph 1] num_chars: 80 clear: -1 c_size: 80\n[String] c: {" +
                std::string(80, 'a') + "}\n\n" +
                "[Paragraph 2] num_chars: 81 clear: 78 c_size: 160\n[String] c: {" +
                std::string(80, 'b') + "|\n            |b\\0" + dots78 + "}\n\n" + kEnd);
}

TEST_F(DebugDumpTest, SettingsShowTheirStatesAndTheValuesTheySet) {
  FormatSetting s;
  s.p = 1;
  s.c = 4;
  s.states[A_BOLD] = FS_SET;
  s.states[A_COLOUR] = FS_SET;
  s.states[A_POSITION] = FS_SET;
  s.states[A_SIZE] = FS_DEFAULT;
  s.values.bold = 1;
  // The dump prints the lowest byte first, so 0x030201 reads "1 2 3".
  s.values.colour = 0x030201;
  s.values.position = SUBSCRIPT;
  doc().paragraphs = {"one", "second"};
  doc().formats.insert_raw(s);
  ASSERT_EQ(dump_format_settings(path("f.txt"), 0), 1);
  EXPECT_EQ(read_all(path("f.txt")),
            "[Format Setting 0] p: 1 c: 4\n"
            "set_size:        FS_DEFAULT\nset_bold:        FS_SET\nset_italic:      FS_NONE\n"
            "set_underline:   FS_NONE\nset_strikeout:   FS_NONE\nset_name:        FS_NONE\n"
            "set_colour:      FS_SET\nset_position:    FS_SET\nset_width_scale: FS_NONE\n"
            "Bold: +\nColour: 1 2 3\nPosition: SUBSCRIPT\n\n" +
                kEnd);
}

TEST_F(DebugDumpTest, ModesWriteAppendOrNothingAndAnUnopenableFileGivesZero) {
  doc().formats.clear();
  ASSERT_EQ(dump_format_settings(path("m.txt"), 0), 1);
  EXPECT_EQ(read_all(path("m.txt")), kEnd);
  // Mode 1 adds to what mode 0 wrote, so the file holds two closings; mode 2 returns 0 and leaves
  // both as they are.
  ASSERT_EQ(dump_format_settings(path("m.txt"), 1), 1);
  EXPECT_EQ(read_all(path("m.txt")), kEnd + kEnd);
  EXPECT_EQ(dump_format_settings(path("m.txt"), 2), 0);
  EXPECT_EQ(dump_paragraphs(path("none/p.txt"), 0), 0);
  EXPECT_EQ(read_all(path("m.txt")), kEnd + kEnd);
}

TEST_F(DebugDumpTest, CommandsWriteTheDumpsIntoTheCurrentFolder) {
  // The commands write under relative names, so the current folder decides where the dumps land.
  fs::current_path(folder_);
  doc().paragraphs = {"hi"};
  command(10002);
  command(10003);
  // The first 47 characters are the heading without its line break; clear is 80 - 2 - 1 = 77.
  EXPECT_EQ(read_all(path(kParagraphDumpFile)).substr(0, 47),
            "[Paragraph 0] num_chars: 2 clear: 77 c_size: 80");
  EXPECT_EQ(read_all(path(kFormatDumpFile)), kEnd);
}

}  // namespace
}  // namespace yve
