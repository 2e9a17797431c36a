// The editor started on a start-up file: the name taken from the command
// line, the settings it gives the document and the boxes, pens beyond the
// palette, and limits kept in range.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/tests/window_fixture.h"
#include "editor_exchange/startup_record.h"
#include "platform/controls/combo_box.h"
#include "platform/window/window.h"

namespace yve {
namespace {

namespace fs = std::filesystem;

// A test may write start-up files without starting an editor, so started_ records whether there is
// an instance for TearDown to end.
class StartupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yve-startup-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    if (started_) exit_instance();
    pl::test::reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string write(const std::string& name, const StartupSettings& s) {
    const std::string path = folder_ + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    write_startup_record(f, s);
    std::fclose(f);
    return path;
  }
  // A failed ASSERT leaves only this helper, not the test that called it. started_ is set after
  // it, so TearDown does not end an instance that never came up.
  void start(const std::string& command_line) {
    pl::test::reset();
    pl::test::useVirtualClock(true);
    ASSERT_TRUE(init_instance(command_line, pl::sw::show));
    started_ = true;
    testing_support::pump();
  }
  static StartupSettings settings() {
    StartupSettings s = default_startup_settings();
    s.box_group = s.flags_group = s.font_group = true;
    // The two sizes lie on either side of the rounding limit, so that both directions are seen.
    s.box_width = 99.5;
    s.box_height = 99.4;
    s.word_wrap = 0;
    s.show_box = 1;
    set_face(s.font, "Courier");
    s.font.size = 18;
    s.font.bold = 1;
    s.font.underline = 1;
    // Pens count from 0, so pen 1 is the second colour of the palette below, (200, 100, 50).
    s.font.pen = 1;
    s.background = colour_of(0, 0, 255);
    s.palette = {colour_of(10, 20, 30), colour_of(200, 100, 50)};
    s.segment_limit = 64;
    return s;
  }
  // Asks the combo box itself for its number of entries, so the tests see what was filled in and
  // not just the palette kept in the state.
  int combo_count(int id) const {
    return static_cast<int>(
        pl::sendMessage(pl::childWithId(main_state().rebar, id), pl::cb::getCount, 0, 0));
  }
  std::string folder_;
  bool started_ = false;
};

// The padded case makes a command line of 262 characters out of a good name and blanks. Cut at the
// first blank it would name a file that exists, yet the result is empty, so the length of the
// whole line counts too.
TEST_F(StartupFileTest, TheNameIsQuotedOrEndsAtItsFirstBlankAndMustOpen) {
  const std::string spaced = write("with blank.yei", settings());
  const std::string plain = write("plain.yei", settings());
  struct Case {
    std::string command_line, name;
  } cases[] = {
      {"\"" + spaced + "\"", spaced},
      {plain + " more words", plain},
      {spaced, ""},  // unquoted: it ends at the blank, and that file is not there
      {"", ""},
      {folder_ + "/missing.yei", ""},
      {plain + std::string(262 - plain.size(), ' '), ""},
      {"\"" + plain, plain},  // an unclosed quote runs to the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command_line);
    EXPECT_EQ(startup_file_name(c.command_line), c.name);
  }
}

TEST_F(StartupFileTest, TheFilesSettingsBecomeTheDocumentsAndTheBoxesShowThem) {
  start(write("yvein.yei", settings()));
  const StartupSettings& s = startup_settings();
  EXPECT_EQ(s.segment_limit, 64);
  const Document& d = doc();
  EXPECT_STREQ(d.default_format.name, "Courier");
  EXPECT_EQ(d.default_format.size, 18);
  EXPECT_EQ(d.default_format.bold, 1);
  EXPECT_EQ(d.default_format.underline, 1);
  EXPECT_EQ(d.default_format.colour, colour_of(200, 100, 50));
  EXPECT_EQ(d.box_w_mm, 100);  // 99.5 rounds up
  EXPECT_EQ(d.box_h_mm, 99);   // 99.4 down
  EXPECT_FALSE(d.word_wrap);
  EXPECT_TRUE(d.show_box);
  EXPECT_EQ(d.background, colour_of(0, 0, 255));
  EXPECT_EQ(main_state().palette.size(), 2u);
  EXPECT_EQ(combo_count(ID_DEFAULT_COLOUR), 2);
}

TEST_F(StartupFileTest, APenBeyondThePaletteTakesEntryZeroAndAnEmptyPaletteBlack) {
  StartupSettings s = settings();
  s.font.pen = 40;
  start(write("pen.yei", s));
  EXPECT_EQ(doc().default_format.colour, colour_of(10, 20, 30));
  // The first instance is ended by hand because start() resets the platform. Clearing started_
  // keeps TearDown from ending it a second time if the next start fails.
  exit_instance();
  started_ = false;
  s.palette.clear();
  start(write("empty.yei", s));
  EXPECT_EQ(doc().default_format.colour, 0u);
  EXPECT_EQ(combo_count(ID_DEFAULT_COLOUR), 0);
  EXPECT_EQ(palette_colour({}, 0), 0u);
  // A negative pen falls back to entry 0 as well, here 5.
  EXPECT_EQ(palette_colour({5, 6}, -1), 5u);
}

// The limit is held between 1 and 279: 0 and -5 are raised to 1, 100000 is cut to 279, and 1 and
// 128 pass unchanged.
TEST_F(StartupFileTest, TheSegmentLimitStaysWithinWhatAReaderKeeps) {
  struct Case {
    int written, kept;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {128, 128}, {100000, 279}};
  for (const Case& c : cases) {
    StartupSettings s = settings();
    s.segment_limit = c.written;
    // The settings are shared by the whole process, so they are put back before each read; a limit
    // left by the case before could otherwise pass for the new one.
    startup_settings() = default_startup_settings();
    ASSERT_TRUE(read_startup_file(write("limit.yei", s)));
    EXPECT_EQ(startup_settings().segment_limit, c.kept) << c.written;
  }
  EXPECT_FALSE(read_startup_file(folder_ + "/none.yei"));
}

TEST_F(StartupFileTest, WithoutAStartUpFileTheBuiltInSettingsHold) {
  start("");
  EXPECT_EQ(startup_settings().output_path, "zxti_test_output.txt");
  EXPECT_EQ(main_state().palette.size(), 64u);
  // The built-in pen is index 3 counted from 0, the fourth of the 64 colours.
  EXPECT_EQ(doc().default_format.colour, builtin_palette()[3]);
  EXPECT_EQ(doc().background, 0u);
}

}  // namespace
}  // namespace yve
