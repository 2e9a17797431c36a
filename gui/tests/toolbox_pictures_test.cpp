// The pictures of the built-in toolbox commands: every command shows its own
// picture from the installed BUTTONS/ folder, no two alike, and none is the
// stand-in pattern that a command without a picture file gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <map>
#include <string>
#include <vector>

#include "gui/button_picture_names.h"
#include "gui/toolbox_button_windows.h"
#include "gui/toolbox_buttons.h"
#include "platform/gdi/dib.h"
#include "platform/window/resources.h"
#include "shell/toolbox_model.h"

namespace {

// Compares the pictures read from each command's files with one another and with the bitmaps
// registered for drawing, and tries the BMP reader on damaged files. Duplicates are found by using
// the pixels as the key of a map. The tests that take names or numbers from the shared model reset
// it first, and registration has to come before a bitmap is loaded by number. The remaining tests
// need no model: one works in a temporary directory, the other only turns command names into file
// names.
TEST(ToolboxPictures, EveryBuiltInCommandHasItsOwnPictureAndNoTwoAreAlike) {
  yv::resetToolboxModel();
  std::map<std::vector<pl::Pixel>, std::string> seen;
  for (int i = 0; i < kToolCommandCount; ++i) {
    pl::Surface up, down;
    const bool own = yv::toolboxCommandPictures(i, up, down);
    const std::string command = Toolbox_Model.commands[static_cast<std::size_t>(i)].name;
    EXPECT_TRUE(own) << command << " has no picture file";
    ASSERT_EQ(up.width(), 21) << command;
    ASSERT_EQ(up.height(), 21) << command;
    EXPECT_NE(up.pixels(), down.pixels()) << command << " looks pressed when pressed";
    // emplace keeps the first command with these pixels. If the key is already there, fresh is
    // false and other points to that earlier command, so the message can name both.
    const auto [other, fresh] = seen.emplace(up.pixels(), command);
    EXPECT_TRUE(fresh) << command << " looks like " << other->second;
  }
  pl::Surface up, down;
  // The first number past the built-in commands must be refused.
  EXPECT_FALSE(yv::toolboxCommandPictures(kToolCommandCount, up, down)) << "no such command";
}

TEST(ToolboxPictures, TheButtonsDrawTheRegisteredPicturesOfTheFiles) {
  yv::resetToolboxModel();
  gxRegisterToolboxPictures();
  // Every seventh command is enough as a sample, since the test above goes through them all.
  for (int i = 0; i < kToolCommandCount; i += 7) {
    pl::Surface up, down;
    ASSERT_TRUE(yv::toolboxCommandPictures(i, up, down));
    const int id = Toolbox_Model.commands[static_cast<std::size_t>(i)].identifier;
    // A command's pictures are numbered as a pair: its identifier for the released button and the
    // next number for the pressed one.
    const pl::SurfacePtr shown = pl::loadBitmap(id), pressed = pl::loadBitmap(id + 1);
    ASSERT_TRUE(shown && pressed) << id;
    EXPECT_EQ(shown->pixels(), up.pixels()) << id;
    EXPECT_EQ(pressed->pixels(), down.pixels()) << id;
  }
}

TEST(ToolboxPictures, AnUnreadablePictureFileGivesNoPicture) {
  std::string pattern = (std::filesystem::temp_directory_path() / "yvpictureXXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(pattern.data());
  const std::vector<std::uint8_t> good = pl::bmpFileBytes(pl::Surface(16, 16, 0x123456u), 24);
  std::vector<std::uint8_t> huge = good;
  huge[18] = huge[19] = huge[20] = 0x7F;  // width of about two thousand million pixels
  // The truncated case keeps 40 bytes, which ends inside the 14 + 40 bytes of BMP headers, before
  // any pixel.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"empty", {}},
               {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
               {"huge width", huge},
               {"not a picture", std::vector<std::uint8_t>(100, 'x')}};
  for (const auto& c : cases) {
    const std::string path = (dir / "P.BMP").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    EXPECT_EQ(yv::readBmpImage(path), nullptr) << c.what;
  }
  EXPECT_EQ(yv::readBmpImage((dir / "MISSING.BMP").string()), nullptr);
  // The undamaged picture goes to the same path as the bad ones, which shows that they were
  // refused for their contents and not for their place.
  std::ofstream((dir / "P.BMP").string(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
  const pl::SurfacePtr read = yv::readBmpImage((dir / "P.BMP").string());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->pixel(3, 3), 0x123456u);
  std::filesystem::remove_all(dir);
}

TEST(ToolboxPictures, APictureFileIsNamedByItsCommand) {
  // Blanks, brackets, plus and minus signs each become one underscore, and neighbours are not
  // merged: " (" gives two. Letters and digits stay.
  const struct {
    const char* command;
    const char* file;
  } cases[] = {{"FILE NEW", "FILE_NEW.BMP"},
               {"POINT RELATIVE (POLAR)", "POINT_RELATIVE__POLAR_.BMP"},
               {"ARC TAN 2L+R", "ARC_TAN_2L_R.BMP"},
               {"CURVE B-SPLINE", "CURVE_B_SPLINE.BMP"}};
  for (const auto& c : cases) EXPECT_EQ(yv::buttonPictureFileName(c.command), c.file);
}

}  // namespace
