/*
 * Checks how a picture name is searched for and how the file is measured or turned down, using
 * small files in temporary work and installation folders. Load_Bitmap_File answers through a
 * status, a size and text slot 1, and Show_Picture_At adds the need for somewhere to draw. The
 * search depends on program-wide state, namely the directories, Config and the current drawing's
 * folder, so the fixture sets these before each test.
 */
#include "links/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "graphics/data_file_lookup.h"
#include "graphics/tests/install_fixture.h"
#include "links/current_drawing.h"
#include "links/tests/bmp_fixture.h"
#include "shell/config_paths.h"
#include "shell/text_slots.h"
#include "base/text_case.h"

namespace {

using namespace yv::pictures;

class Pictures : public installtest::TempInstall {
 protected:
  void SetUp() override {
    TempInstall::SetUp();
    yv::resetDataFileLookup();
    yv::setCurrentDrawingFolder("");
    // The folders the start-up would have found.
    yv::assignPadded(Config.Install_Dir, yv::installDir());
    yv::assignPadded(Config.Inifiles_Dir, yv::iniFilesDir());
    bmptest::writeBitmapFile(work() + "/Splash.bmp", 40, 30, 0x336699);
    bmptest::writeBitmapFile(install() + "/LOGO.BMP", 8, 6, 0xFF0000);
    write(work() + "/NOTES.BMP", "these are notes, not a picture");
    // The file starts like a bitmap but stops early: after the usual 54 bytes of headers only 16
    // bytes of pixels remain. It must be refused although its beginning looks right.
    write(work() + "/CUT.BMP", bmptest::bitmapFile(16, 16, 0).substr(0, 70));
  }
  void TearDown() override {
    yv::resetDataFileLookup();
    // Config still names folders that belong to this test, so it goes back to its defaults before
    // the next test.
    Config = Config_Paths();
    TempInstall::TearDown();
  }
};

// Width and height keep their -5 unless the file loads. Slot 1 follows the search instead: it gets
// the full path in upper case even for a file that turns out not to be a picture, and stays as it
// was when nothing is found.
TEST_F(Pictures, LoadingMeasuresTheFileWhereverTheSearchFindsIt) {
  const struct {
    const char* name;
    int status, width, height;
    std::string slot;  // text slot 1 after a found name
  } cases[] = {
      {"*Splash.bmp", kLoaded, 40, 30, yv::upperCase(yv::workDir() + "Splash.bmp")},
      {"splash.BMP", kLoaded, 40, 30, yv::upperCase(yv::workDir() + "Splash.bmp")},
      {"LOGO.BMP", kLoaded, 8, 6, yv::upperCase(yv::installDir() + "LOGO.BMP")},
      {"*LOGO.BMP", kNotFound, -5, -5, ""},  // "*" is the work folder only
      {"MISSING.BMP", kNotFound, -5, -5, ""},
      {"   ", kNotFound, -5, -5, ""},
      {"NOTES.BMP", kNotAPicture, -5, -5, yv::upperCase(yv::workDir() + "NOTES.BMP")},
      {"CUT.BMP", kNotAPicture, -5, -5, yv::upperCase(yv::workDir() + "CUT.BMP")},
  };
  for (const auto& c : cases) {
    Set_Text_Slot(1, "unchanged", 9);
    int width = -5, height = -5, status = -1;
    // The added blanks imitate a padded name field; a name of blanks alone counts as not found.
    Load_Bitmap_File(std::string(c.name) + std::string(20, ' '), width, height, status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(width, c.width) << c.name;
    EXPECT_EQ(height, c.height) << c.name;
    EXPECT_EQ(yv::textSlot(1), c.slot.empty() ? "unchanged" : c.slot) << c.name;
  }
  // An absolute Linux path is taken as it is.
  const std::string absolute = work() + "/Splash.bmp";
  int width = -5, height = -5, status = -1;
  Load_Bitmap_File(absolute + "   ", width, height, status);
  EXPECT_EQ(status, kLoaded) << absolute;
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 30);
}

// The refusals come in order: a missing file, then a file that is no picture, and only a good
// picture gets as far as kNotShown.
TEST_F(Pictures, ShowingNeedsAPictureAndSomewhereToDrawIt) {
  const struct {
    const char* name;
    int status;
  } cases[] = {{"MISSING.BMP", kNotFound}, {"NOTES.BMP", kNotAPicture}, {"*Splash.bmp", kNotShown}};
  for (const auto& c : cases) {
    int status = -1;
    Show_Picture_At(c.name, kDefaultPlace, kDefaultPlace, 200.0, 150.0, status);
    EXPECT_EQ(status, c.status) << c.name << ": no drawing window in this test";
  }
}

// A picture a drawing names is the one beside the drawing's store, even
// where the work folder holds a picture of the same name.
TEST_F(Pictures, ADrawingsPictureIsTakenFromTheDrawingsFolder) {
  std::filesystem::create_directories(root() + "/site");
  // The size of 12 by 10 differs from the 40 by 30 of the work folder's Splash.bmp, so the measure
  // tells which file was taken.
  bmptest::writeBitmapFile(root() + "/site/Splash.bmp", 12, 10, 0x00FF00);
  // The folder is given in DOS form and ends in a backslash, because the expected path below is
  // made by simply appending the file name.
  std::string site = "C:" + root() + "/site/";
  std::replace(site.begin(), site.end(), '/', '\\');
  yv::setCurrentDrawingFolder(site);
  int width = -5, height = -5, status = -1;
  Load_Bitmap_File("Splash.bmp", width, height, status);
  EXPECT_EQ(status, kLoaded);
  EXPECT_EQ(width, 12);
  EXPECT_EQ(height, 10);
  EXPECT_EQ(yv::textSlot(1), yv::upperCase(site + "Splash.bmp"));
  // A name the work folder alone holds is still found there.
  Load_Bitmap_File("NOTES.BMP", width, height, status);
  // kNotAPicture proves that the file was found, as a failed search would give kNotFound.
  EXPECT_EQ(status, kNotAPicture);
  // TearDown does not clear this folder, so it is emptied here for tests that do not set it
  // themselves.
  yv::setCurrentDrawingFolder("");
}

}  // namespace
