/*
 * Drives the exported dlg_save_jpg and checks its entries, its message boxes and the settings
 * block it fills. The call returns after the dialog has ended, so run() registers an action
 * beforehand; the action works the controls by id and ends with a click on OK or Cancel. What it
 * sees is captured and mostly checked afterwards, when the dialog is gone. Message boxes are read
 * from the test platform's record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/trackbar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/message_box.h"
#include "platform/window/test.h"
#include "printlib/tests/library_fixture.h"
#include "printlib/yvdll_records.h"

namespace {

enum : int { kOk = 1, kCancel = 2, kBrowse = 3, kSlider = 1000, kLabel = 1001 };
enum : int { kWidth = 1002, kHeight = 1003, kFile = 1005, kWidthLabel = 1018 };

SaveJpgSettings settingsWith(int quality, const std::string& name = "", int showSize = 0,
                             double aspect = 0) {
  SaveJpgSettings s;
  // Clearing the block first keeps file_name terminated: strncpy copies at most 259 characters and
  // the last byte stays zero.
  std::memset(&s, 0, sizeof s);
  s.quality = quality;
  s.show_size = showSize;
  s.aspect_ratio = aspect;
  // A recognisable value, so that a dialog which clears or rewrites this field is caught.
  s.reserved = 77;
  std::strncpy(s.file_name, name.c_str(), sizeof s.file_name - 1);
  return s;
}

void click(pl::Window d, int id) { pl::sendDialogItemMessage(d, id, pl::bm::click, 0, 0); }

std::vector<std::string> boxTexts() {
  std::vector<std::string> texts;
  for (const auto& b : pl::test::shownMessageBoxes()) texts.push_back(b.caption + ": " + b.text);
  return texts;
}

class SaveJpgDialog : public printlibtest::Library {
 public:
  void SetUp() override {
    Library::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "yvsavejpgXXXXXX").string();
    // mkdtemp replaces the six X's in the buffer it is given, so the pattern must be a writable
    // string; the resulting name is kept for TearDown.
    folder = ::mkdtemp(pattern.data());
    dialog = entry<SaveJpgDialogEntry>("dlg_save_jpg");
    ASSERT_NE(dialog, nullptr);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Library::TearDown();
  }
  // Runs the dialog with the action done once it shows.
  int run(SaveJpgSettings& s, std::function<void(pl::Window)> action) {
    // Registered first because the next call does not return until the action has ended the
    // dialog.
    pl::test::answerDialog(std::move(action));
    return dialog(nullptr, &s);
  }
  std::string folder;
  SaveJpgDialogEntry dialog = nullptr;
};

TEST_F(SaveJpgDialog, QualityFollowsTheSliderAndItsLabel) {
  const struct {
    int given, opened, moved;
  } cases[] = {{90, 90, 35}, {150, 100, 100}, {-4, 0, 5}, {0, 0, 60}};
  for (const auto& c : cases) {
    auto s = settingsWith(c.given, folder + "/q.jpg");
    std::string openedLabel, movedLabel;
    int openedAt = -1;
    EXPECT_EQ(
        run(s,
            [&](pl::Window d) {
              openedAt =
                  static_cast<int>(pl::sendDialogItemMessage(d, kSlider, pl::tbm::getPos, 0, 0));
              openedLabel = pl::dialogItemText(d, kLabel);
              const pl::Window slider = pl::dialogItem(d, kSlider);
              pl::sendMessage(slider, pl::tbm::setPos, 1, c.moved);
              // Setting the position moves the thumb without telling the dialog, so the scroll
              // message that a user's drag would cause is sent by hand; the label follows that
              // message.
              pl::sendMessage(d, pl::ctl::hScroll, pl::makeWParam(pl::tb::thumbPosition, c.moved),
                              static_cast<pl::LParam>(slider));
              movedLabel = pl::dialogItemText(d, kLabel);
              click(d, kOk);
            }),
        1);
    EXPECT_EQ(openedAt, c.opened) << c.given;
    EXPECT_EQ(openedLabel, std::to_string(c.opened) + "%");
    EXPECT_EQ(movedLabel, std::to_string(c.moved) + "%");
    EXPECT_EQ(s.quality, c.moved);
    EXPECT_EQ(s.reserved, 77) << "passed through";
  }
}

// Unlike the slider test nothing is moved here: OK alone must write the limited 100 over the
// caller's 150.
TEST_F(SaveJpgDialog, QualityOutsideItsRangeComesBackPulledIn) {
  auto s = settingsWith(150, folder + "/q.jpg");
  EXPECT_EQ(run(s, [](pl::Window d) { click(d, kOk); }), 1);
  EXPECT_EQ(s.quality, 100);
}

TEST_F(SaveJpgDialog, TheSizesKeepTheirProportionFromEitherEntry) {
  auto s = settingsWith(90, folder + "/p.jpg", 1, 2.0);
  std::vector<std::pair<std::string, std::string>> seen;
  const auto look = [&](pl::Window d) {
    seen.emplace_back(pl::dialogItemText(d, kWidth), pl::dialogItemText(d, kHeight));
  };
  EXPECT_EQ(run(s,
                [&](pl::Window d) {
                  look(d);
                  // With a ratio of 2 a width of 301 gives 150.5, shown as 151, and the typed 301
                  // stays although 151 * 2 is 302. Emptying one entry empties the other, and a
                  // height of 100 gives a width of 200.
                  pl::setDialogItemText(d, kWidth, "301");
                  look(d);
                  pl::setDialogItemText(d, kWidth, "");
                  look(d);
                  pl::setDialogItemText(d, kHeight, "100");
                  look(d);
                  click(d, kOk);
                }),
            1);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", ""}, {"301", "151"}, {"", ""}, {"200", "100"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(s.image_width, 200);
  EXPECT_EQ(s.image_height, 100);
}

// The third case gives both sizes: the width wins, and the 999 is replaced by 640 / 1.
TEST_F(SaveJpgDialog, SizesGivenAtOpeningAreShownInProportion) {
  const struct {
    int width, height;
    double aspect;
    const char *shownWidth, *shownHeight;
  } cases[] = {
      {640, 0, 4.0 / 3, "640", "480"}, {0, 90, 2.0, "180", "90"}, {640, 999, 1.0, "640", "640"}};
  for (const auto& c : cases) {
    auto s = settingsWith(90, folder + "/o.jpg", 1, c.aspect);
    s.image_width = c.width;
    s.image_height = c.height;
    std::string w, h;
    run(s, [&](pl::Window d) {
      w = pl::dialogItemText(d, kWidth);
      h = pl::dialogItemText(d, kHeight);
      click(d, kCancel);
    });
    EXPECT_EQ(w, c.shownWidth);
    EXPECT_EQ(h, c.shownHeight);
  }
}

// Zero sizes count while their entries are shown; the quality tests leave show_size and both sizes
// at 0 and their OK is accepted.
TEST_F(SaveJpgDialog, AZeroSizeIsRefusedWhileTheSizesAreShown) {
  auto s = settingsWith(90, folder + "/z.jpg", 1, 1.5);
  EXPECT_EQ(run(s,
                [&](pl::Window d) {
                  click(d, kOk);  // no size yet: refused, the dialog stays
                  EXPECT_EQ(pl::test::shownMessageBoxes().size(), 1u);  // refused, still open
                  click(d, kCancel);
                }),
            0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error: Width and/or Height are not valid."});
  EXPECT_EQ(s.image_width, 0);
}

TEST_F(SaveJpgDialog, TheSizeEntriesAreHiddenUnlessAsked) {
  for (int show : {0, 1}) {
    auto s = settingsWith(90, "", show, 1.0);
    bool widthShown = false, labelShown = false;
    run(s, [&](pl::Window d) {
      widthShown = pl::isVisible(pl::dialogItem(d, kWidth));
      labelShown = pl::isVisible(pl::dialogItem(d, kWidthLabel));
      click(d, kCancel);
    });
    EXPECT_EQ(widthShown, show != 0);
    EXPECT_EQ(labelShown, show != 0);
  }
}

TEST_F(SaveJpgDialog, FileNamesThatCannotTakeThePictureAreRefused) {
  std::filesystem::create_directories(folder + "/sub");
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"", false},
      {folder + "/missing/x.jpg", false},
      {folder + "/sub", false},  // a folder
      {folder + "/new.jpg", true},
      {folder + "/sub/new.jpg", true},
  };
  for (const auto& c : cases) {
    // The record of message boxes grows during a test; without the reset a refusal in one case
    // would count against the next.
    pl::test::reset();
    auto s = settingsWith(90, c.name);
    const int result = run(s, [](pl::Window d) {
      click(d, kOk);
      // A refusal leaves the dialog open, so Cancel has to end it; after an accepted OK there is
      // no box and nothing more to click.
      if (!pl::test::shownMessageBoxes().empty()) click(d, kCancel);
    });
    EXPECT_EQ(result, c.accepted ? 1 : 0) << c.name;
    EXPECT_EQ(boxTexts().empty(), c.accepted) << c.name;
    if (!c.accepted) {
      EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error: File name is not valid."}) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/new.jpg")) << "OK creates nothing";
  }
}

TEST_F(SaveJpgDialog, OkLeavesAnExistingFileAsItWas) {
  const std::string name = folder + "/kept.jpg";
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // dialog opens. A name check that truncated the file would lose it.
  std::ofstream(name) << "the picture of yesterday";
  auto s = settingsWith(90, name);
  EXPECT_EQ(run(s, [](pl::Window d) { click(d, kOk); }), 1);
  std::ifstream in(name);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the picture of yesterday");
  EXPECT_EQ(std::string(s.file_name), name);
}

TEST_F(SaveJpgDialog, BrowseShowsTheChosenNameOrKeepsTheOldOne) {
  const std::string chosen = folder + "/chosen.jpg";
  for (bool answered : {true, false}) {
    pl::test::reset();
    auto s = settingsWith(90, folder + "/old.jpg");
    std::string shown;
    run(s, [&](pl::Window d) {
      // With no answer set up the file dialog counts as cancelled, and the old name must stay.
      if (answered) pl::test::answerFileDialog(chosen);
      click(d, kBrowse);
      shown = pl::dialogItemText(d, kFile);
      click(d, kOk);
    });
    EXPECT_EQ(shown, answered ? chosen : folder + "/old.jpg");
    EXPECT_EQ(std::string(s.file_name), shown);
  }
}

TEST_F(SaveJpgDialog, CancelLeavesTheCallersBlockUntouched) {
  auto s = settingsWith(40, folder + "/c.jpg", 1, 2.0);
  const SaveJpgSettings before = s;
  EXPECT_EQ(run(s,
                [](pl::Window d) {
                  pl::setDialogItemText(d, kWidth, "300");
                  pl::setDialogItemText(d, kFile, "/elsewhere.jpg");
                  click(d, kCancel);
                }),
            0);
  // Compares the whole block, including fields without an entry such as reserved. The fields fill
  // its 288 bytes without padding, so a difference means a changed field.
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  EXPECT_EQ(dialog(nullptr, nullptr), 0);
}

TEST_F(SaveJpgDialog, LooksAsItsReferencesWithAndWithoutTheSizes) {
  const struct {
    int showSize;
    const char* reference;
  } cases[] = {{0, "save_jpg_dialog.png"}, {1, "save_jpg_dialog_sizes.png"}};
  for (const auto& c : cases) {
    // The path is fixed because the temporary folder's random name would change the picture from
    // run to run.
    auto s = settingsWith(90, "/home/user/drawing.jpg", c.showSize, 1.5);
    s.image_width = 600;
    // Stays as it is if the action never runs, so a dialog that does not show fails the test.
    std::string difference = "not drawn";
    run(s, [&](pl::Window d) {
      difference = printlibtest::pictureDifference(d, c.reference);
      click(d, kCancel);
    });
    EXPECT_EQ(difference, "") << c.reference;
  }
}

}  // namespace
