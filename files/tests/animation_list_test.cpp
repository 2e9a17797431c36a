// The animation list the 3D viewer plays: its lines with their padding and
// frame time, and the frame file names of both output modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/text_window.h"
#include "files/animation_list.h"
#include "files/animation_run.h"
#include "solids/animation_command.h"

namespace {

namespace an = yv::animation;

TEST(AnimationList, TenFramesListTheirFilesPaddedTo259Characters) {
  // The eight header lines come first, then one line per frame, so ten frames give 18 lines.
  const auto lines = an::animationListLines("C:\\WORK\\ANIRFS\\ANIRS", 10, 30);
  ASSERT_EQ(lines.size(), 8u + 10);
  const std::string head[8] = {
      "[MODELS]",     "NUM=1",     "0=MODEL0", "[MODEL0]", "animation=ANI_MODEL1",
      "[ANI_MODEL1]", "TIME=  30", "NUM= 10"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], head[i]);
  const std::string first = "  0= ANIRS001.Y3B";
  EXPECT_EQ(lines[8].substr(0, first.size()), first);
  EXPECT_EQ(lines[8].size(), 259u);
  // The last non-blank sits at index 16, the end of the 17 characters of the name part, so the
  // rest up to 259 is blanks.
  EXPECT_EQ(lines[8].find_last_not_of(' '), first.size() - 1);
  // Frames count from 0 in the list but from 1 in the file names: entry 9 is file 010.
  EXPECT_EQ(lines[17].substr(0, 17), "  9= ANIRS010.Y3B");
  EXPECT_EQ(lines[17].size(), 259u);
}

TEST(AnimationList, IsWrittenNamedAfterTheBasePathWithNewlines) {
  const std::string folder = ::testing::TempDir() + "/list with blanks";
  std::filesystem::create_directories(folder);
  const std::string base = folder + "/ANIRS";
  // Only the first `length` characters name the list.
  Write_Animation_List(base + "XYZ", static_cast<int>(base.size()), 2, 5);
  std::ifstream in(base + ".KYM", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, 9), "[MODELS]\n");
  EXPECT_NE(text.find("TIME=   5\nNUM=  2\n  0= ANIRS001.Y3B"), std::string::npos);
  // The terms are the eight header lines in order, each with its newline, then two frame lines of
  // 259 characters plus a newline. "TIME=   5" is 9 characters, hence 10.
  EXPECT_EQ(text.size(), 9u + 6 + 9 + 9 + 21 + 13 + 10 + 8 + 2 * 260);
  // A list that cannot be written says so, naming it, and leaves nothing.
  yv::clearTextWindowLines();
  Write_Animation_List(folder + "/no such folder/ANIRS", 200, 2, 5);
  EXPECT_FALSE(std::filesystem::exists(folder + "/no such folder"));
  // The message has to hold the list's name with its extension, so a message about some other file
  // does not count.
  bool said = false;
  for (const std::string& l : yv::textWindowLines())
    said = said || l.find("no such folder/ANIRS.KYM") != std::string::npos;
  EXPECT_TRUE(said);
  std::filesystem::remove_all(folder);
}

TEST(AnimationFrameFiles, FrameNamesInBothModes) {
  // The mode picks the extension, the number is padded with zeros to three digits, and the folder
  // stays in front, unlike in the list lines.
  EXPECT_EQ(an::frameFileName("C:\\W\\ANIRFS\\ANIRS", 1, an::Frame_Output::Models),
            "C:\\W\\ANIRFS\\ANIRS001.Y3B");
  EXPECT_EQ(an::frameFileName("C:\\W\\ANIRFS\\ANIRS", 42, an::Frame_Output::Pictures),
            "C:\\W\\ANIRFS\\ANIRS042.TIF");
  EXPECT_EQ(an::frameFileName("ANIRS", 999, an::Frame_Output::Models), "ANIRS999.Y3B");
}

}  // namespace
