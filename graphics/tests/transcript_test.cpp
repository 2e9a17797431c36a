/*
 * Drives a recording or a replay through the global transcript state. Set_Transcript_Name loads
 * the name, Resolve_Transfer_Path completes it and opens the file, and Close_Down_Core ends the
 * run. The macro recording word decides whether the file is written or read, so a test that wants
 * to write calls record() before resolving. Results are then looked for in the work folder, the
 * text window lines and Drawing_Area_Geometry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bridge/bridge.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/recording_file.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "graphics/core_close.h"
#include "graphics/tests/install_fixture.h"
#include "graphics/world_coordinates.h"

namespace {

class Transcript : public installtest::TempInstall {
 protected:
  void SetUp() override {
    TempInstall::SetUp();
    ::unsetenv("YVTRSF");
    yv::resetMacroState();
    // The geometry is a global that a replay overwrites, so a copy is kept here and put back in
    // TearDown.
    saved_ = Drawing_Area_Geometry;
    Drawing_Area_Geometry.width = 800;
    Drawing_Area_Geometry.height = 600;
    Set_Transcript_Name(yv::fixedField("YVREC.TRS", 256));
  }
  void TearDown() override {
    // The trace file is closed first, while the install folder set up by the base class is still
    // in place.
    Close_Trace_File();
    ::unsetenv("YVTRSF");
    yv::resetMacroState();
    Ini_Write_Blocked = 0;
    Drawing_Area_Geometry = saved_;
    TempInstall::TearDown();
  }
  static void record() { yv::macroWord(yv::kMacroRecording) = 1; }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Drawing_Area_Geometry_Record saved_{};
};

TEST_F(Transcript, NameTakesTheFolderOnceWithASeparator) {
  const struct {
    const char* folder;
    const char* name;
    const char* result;
  } cases[] = {
      {"D:\\RECS", "YVREC.TRS", "D:\\RECS\\YVREC.TRS"},
      {"D:\\RECS\\", "YVREC.TRS", "D:\\RECS\\YVREC.TRS"},
      {"D:\\RECS", "D:\\RECS\\YVREC.TRS", "D:\\RECS\\YVREC.TRS"},  // not prefixed twice
      {"D:\\MY RECS", "RUN 1.TRS", "D:\\MY RECS\\RUN 1.TRS"},      // blanks stay in the name
  };
  record();
  for (const auto& c : cases) {
    ::setenv("YVTRSF", c.folder, 1);
    // The name is set anew for each row because resolving stores its result in Transcript_Name.
    Set_Transcript_Name(yv::fixedField(c.name, 256));
    Resolve_Transfer_Path(0, std::string(256, ' '));
    EXPECT_EQ(yv::trimmedRight(Transcript_Name), c.result) << c.folder << " + " << c.name;
    EXPECT_EQ(Transcript_Name.size(), 256u);
  }
}

TEST_F(Transcript, TheWholeNameReachesTheFileLayer) {
  // The blank inside the name must not end it; cut there, the file would be called RUN.
  Set_Transcript_Name(yv::fixedField("RUN 1.TRS", 256));
  record();
  Resolve_Transfer_Path(0, std::string(256, ' '));
  EXPECT_EQ(yv::recordingFilePath(), yv::hostFileName(yv::trimmedRight(Transcript_Name)));
  EXPECT_NE(yv::recordingFilePath().find("/RUN 1.TRS"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(yv::recordingFilePath())) << "opened by its blank";
}

TEST_F(Transcript, WithoutFolderTheWorkDirectoryIsPutInFront) {
  record();
  Resolve_Transfer_Path(1, std::string(256, ' '));
  // The work directory is joined without a separator, so it has to end in one itself.
  EXPECT_EQ(yv::trimmedRight(Transcript_Name), yv::workDir() + "YVREC.TRS");
}

TEST_F(Transcript, RecordingWritesTheHeaderOfItsMode) {
  char padded[80];
  // The number is 2 minus the mode: mode 2 gives 0, mode 3 gives -1 and mode 4 gives -2. Six
  // columns for it and 64 for the right-aligned name make 70 characters, which fit the buffer.
  std::snprintf(padded, sizeof padded, "%6d%64s", -1, "PLAN.DTA");
  const std::string line3 = padded;
  std::snprintf(padded, sizeof padded, "%6d%64s", 0, "PLAN.DTA");
  const std::string line2 = padded;
  std::snprintf(padded, sizeof padded, "%6d%64s", -2, "PLAN.DTA");
  const std::string line4 = padded;
  const struct {
    int mode;
    std::string expected;
  } cases[] = {
      {0, " ** 800 600\n"},
      {1, " ** 800 600\n"},
      {2, " ** 800-600\n" + line2 + "\n"},
      {3, " ** 800-600\n" + line3 + "\n"},
      {4, " ** 800-600\n" + line4 + "\n"},
  };
  record();
  for (const auto& c : cases) {
    Set_Transcript_Name(yv::fixedField("YVREC.TRS", 256));
    Resolve_Transfer_Path(c.mode, yv::fixedField("PLAN.DTA", 256));
    // Comparing the whole file shows that each resolve starts it afresh and that the header can be
    // read before the file is closed.
    EXPECT_EQ(read(work() + "/YVREC.TRS"), c.expected) << "mode " << c.mode;
  }
  Close_Down_Core();
  EXPECT_EQ(read(work() + "/YVREC.TRS"), " ** 800-600\n" + line4 + "\n \n")
      << "kept with its last line";
}

TEST_F(Transcript, ReplayTakesTheSizeFromTheHeader) {
  // The height is read as a signed number, so the dash that modes 2 to 4 write between the sizes
  // turns 480 into -480. A header that cannot be read leaves both sizes at 800 and 600.
  const struct {
    const char* header;
    int width, height;
    bool failed;
  } cases[] = {
      {" ** 640 480\n", 640, 480, false},
      {" ** 640-480\n     0  X.DTA\n", 640, -480, false},
      {" **  6x 480\n", 800, 600, true},
      {"", 800, 600, true},
  };
  for (const auto& c : cases) {
    write(work() + "/YVREC.TRS", c.header);
    Drawing_Area_Geometry.width = 800;
    Drawing_Area_Geometry.height = 600;
    // Lines left by an earlier row would look like a failure of this one.
    yv::clearTextWindowLines();
    Set_Transcript_Name(yv::fixedField("YVREC.TRS", 256));
    Resolve_Transfer_Path(0, std::string(256, ' '));
    EXPECT_EQ(Drawing_Area_Geometry.width, c.width) << c.header;
    EXPECT_EQ(Drawing_Area_Geometry.height, c.height) << c.header;
    EXPECT_EQ(!yv::textWindowLines().empty(), c.failed)
        << "message 99 only for a bad header: " << c.header;
  }
  // The same flag makes closing remove a recording written in this run; here the file was only
  // read, so it stays.
  Ini_Write_Blocked = 1;
  Close_Down_Core();
  EXPECT_TRUE(std::filesystem::exists(work() + "/YVREC.TRS"))
      << "a replayed recording is never deleted";
}

TEST_F(Transcript, MissingReplayFileShowsMessage99WithTheName) {
  yv::clearTextWindowLines();
  Resolve_Transfer_Path(0, std::string(256, ' '));
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_NE(yv::textWindowLines().back().find("YVREC.TRS"), std::string::npos);
}

TEST_F(Transcript, RecordingMadeWhileNothingMayBeWrittenIsNotKept) {
  record();
  Resolve_Transfer_Path(0, std::string(256, ' '));
  // The file must exist before closing, or its absence afterwards would prove nothing.
  ASSERT_TRUE(std::filesystem::exists(work() + "/YVREC.TRS"));
  Ini_Write_Blocked = 1;
  Close_Down_Core();
  EXPECT_FALSE(std::filesystem::exists(work() + "/YVREC.TRS"));
}

}  // namespace
