// The picture set-up dialog answered as a user would: its controls at
// opening, OK into a folder that exists or not, Browse with a new name, the
// close box; and the sizes, names and proposal it works with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "panel/picture_setup_dialog.h"
#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/message_box.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

using panelos::CPictureSetupDlg;

// Runs the dialog class directly instead of through a library entry point, so the fixture itself
// registers the control classes that the dialog's template uses.
class PictureSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    pl::registerControlClasses();
    char pattern[] = "/tmp/picture-setup-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    pl::test::reset();
  }
  std::string folder_;
};

void clickButton(pl::Window dialog, int id) {
  pl::sendMessage(pl::dialogItem(dialog, id), pl::bm::click, 0, 0);
}

// Slider 2025 sets the JPEG quality. Its move and the report to the dialog are two messages, and
// the quality text changes on the second.
void letGo(pl::Window dialog, int position) {
  const pl::Window slider = pl::dialogItem(dialog, 2025);
  pl::sendMessage(slider, pl::tbm::setPos, 1, position);
  pl::sendMessage(dialog, pl::ctl::hScroll, pl::makeWParam(pl::tb::thumbPosition, position),
                  static_cast<pl::LParam>(slider));
}

TEST(PictureSizeTest, MegapixelsGiveA4To3Picture) {
  struct Case {
    int megapixels, width, height;
  } cases[] = {{3, 1999, 1499}, {1, 1154, 865}, {2000, 51638, 38728}};
  // The sizes stay just under the megapixels asked for: 1999 x 1499 is 2,996,501 pixels. 2000
  // megapixels give 1,999,836,464, which still fits a 32-bit int.
  for (const Case& c : cases)
    EXPECT_EQ(panelos::pictureSizeFor(c.megapixels), (vz::IntPair{c.width, c.height}))
        << c.megapixels;
}

TEST(PictureSizeTest, BrowsedNamesEndInJpg) {
  // The ending is compared without regard to case and an accepted name is kept as typed. Anything
  // else gets .jpg appended, never replaced, so .jpeg becomes .jpeg.jpg. The bare name jpg has no
  // dot and does not count as having the extension.
  struct Case {
    const char* chosen;
    const char* kept;
  } cases[] = {{"/tmp/PICTURE.JPG", "/tmp/PICTURE.JPG"},
               {"/tmp/picture.jpeg", "/tmp/picture.jpeg.jpg"},
               {"/tmp/view", "/tmp/view.jpg"},
               {"a.jpg", "a.jpg"},
               {"jpg", "jpg.jpg"}};
  for (const Case& c : cases) EXPECT_EQ(panelos::withJpgExtension(c.chosen), c.kept) << c.chosen;
}

TEST_F(PictureSetupTest, TheProposalIsDefaultJpgInThePicturesOrHomeFolder) {
  const char* saved = std::getenv("HOME");
  const bool hadHome = saved != nullptr;
  // Copied before setenv, which may invalidate the pointer from getenv.
  const std::string home = hadHome ? saved : "";
  ::setenv("HOME", folder_.c_str(), 1);
  // Checked before the Pictures folder is created, as the same call must then change its answer.
  EXPECT_EQ(panelos::defaultJpgFile(), folder_ + "/default.jpg");
  std::filesystem::create_directory(folder_ + "/Pictures");
  EXPECT_EQ(panelos::defaultJpgFile(), folder_ + "/Pictures/default.jpg");
  if (hadHome)
    ::setenv("HOME", home.c_str(), 1);
  else
    ::unsetenv("HOME");
}

TEST_F(PictureSetupTest, OpensWithItsControlsAndOkGivesTheSizeQualityAndFile) {
  const std::string file = folder_ + "/view.jpg";
  int range = 0, position = 0, megapixels = 0;
  std::string quality, shownFile, afterSlider;
  pl::test::answerDialog([&](pl::Window d) {
    // Control 2025 is the quality slider, 2031 the text showing its value, 2030 the megapixel
    // up-down and 2028 the file name. All are read before the slider moves, to catch the opening
    // state.
    range = static_cast<int>(pl::sendDialogItemMessage(d, 2025, pl::tbm::getRangeMax, 0, 0));
    position = static_cast<int>(pl::sendDialogItemMessage(d, 2025, pl::tbm::getPos, 0, 0));
    megapixels = static_cast<int>(pl::sendDialogItemMessage(d, 2030, pl::udm::getPos32, 0, 0));
    quality = pl::dialogItemText(d, 2031);
    shownFile = pl::dialogItemText(d, 2028);
    letGo(d, 35);
    afterSlider = pl::dialogItemText(d, 2031);
    clickButton(d, 1);
  });
  CPictureSetupDlg dialog;
  // Given before run, since the dialog fills its file field when it opens.
  dialog.setFileName(file);
  EXPECT_EQ(dialog.run(pl::kNoWindow), 1);
  EXPECT_EQ(range, 100);
  EXPECT_EQ(position, 100);
  EXPECT_EQ(megapixels, 3);
  EXPECT_EQ(quality, "100");
  EXPECT_EQ(shownFile, file);
  EXPECT_EQ(afterSlider, "35");
  // The choices are read from the object after run has returned, when the controls no longer
  // exist.
  EXPECT_EQ(dialog.quality(), 35);
  EXPECT_EQ(dialog.resolution(), (vz::IntPair{1999, 1499}));
  EXPECT_EQ(dialog.fileName(), file);
  ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
  EXPECT_EQ(pl::test::shownDialogs()[0].title, "Picture Setup Dialog");
}

TEST_F(PictureSetupTest, OkIntoAFolderThatDoesNotExistWarnsAndStaysOpen) {
  // Ends in a slash because the warning quotes the folder part with it.
  const std::string missing = folder_ + "/missing/";
  pl::test::answerMessageBox(pl::id::ok);
  bool openAfterOk = false;
  pl::test::answerDialog([&](pl::Window d) {
    clickButton(d, 1);
    openAfterOk = pl::isWindow(d);
    // OK was refused, so the dialog must be ended in another way, or run would not return.
    clickButton(d, 2);
  });
  CPictureSetupDlg dialog;
  dialog.setFileName(missing + "view.jpg");
  EXPECT_EQ(dialog.run(pl::kNoWindow), 2);
  EXPECT_TRUE(openAfterOk);
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Warning");
  EXPECT_EQ(boxes[0].text, "'" + missing + "' does not exist!");
}

TEST_F(PictureSetupTest, BrowseTakesANewNameAndAddsJpg) {
  std::string shown;
  pl::test::answerDialog([&](pl::Window d) {
    // Returns after the file dialog has been answered, so the field already holds the new name.
    clickButton(d, 2026);
    shown = pl::dialogItemText(d, 2028);
    clickButton(d, 1);
  });
  pl::test::answerFileDialog(folder_ + "/new picture.jpeg");
  CPictureSetupDlg dialog;
  dialog.setFileName(folder_ + "/view.jpg");
  EXPECT_EQ(dialog.run(pl::kNoWindow), 1);
  EXPECT_EQ(shown, folder_ + "/new picture.jpeg.jpg");
  EXPECT_EQ(dialog.fileName(), folder_ + "/new picture.jpeg.jpg");
}

TEST_F(PictureSetupTest, TheCloseBoxEndsTheDialogAsNotOk) {
  pl::test::answerDialog([&](pl::Window d) {
    // Changes the megapixels from 3 to 1 first, so there is an edit that the close box has to
    // discard.
    pl::sendDialogItemMessage(d, 2030, pl::udm::setPos32, 0, 1);
    pl::sendMessage(d, pl::msg::close, 0, 0);
  });
  CPictureSetupDlg dialog;
  dialog.setFileName(folder_ + "/view.jpg");
  EXPECT_EQ(dialog.run(pl::kNoWindow), panelos::kPictureSetupClosed);
  // The resolution is filled in by OK only; after a close it stays 0 x 0, and callers must look at
  // the result of run before using it.
  EXPECT_EQ(dialog.resolution(), (vz::IntPair{0, 0}));
}

}  // namespace
