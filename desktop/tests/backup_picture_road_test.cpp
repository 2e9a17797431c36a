// A backup's picture on a desktop: two lines drawn by clicks, File > Backup
// and the chooser's "Back up to slot 1" button clicked, which writes the
// slot's TIFF picture into the work folder; File > Backup again shows that
// picture in slot 1 of the chooser (against its reference picture), and
// Escape leaves the chooser.
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// From the corner of the chooser's client area: the button of slot 1, and
// the picture area of slot 1.
constexpr pl::Point kSlotOneButton{123, 251};
constexpr pl::Rect kSlotOnePicture{15, 27, 288, 218};

// The picture of slot 1 in the work folder ("BCKF" and the login name).
std::string slotOnePicture(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string leaf = entry.path().filename().string();
    if (leaf.rfind("BCKF", 0) == 0 && leaf.size() > 4 && leaf.substr(leaf.size() - 4) == ".TIF")
      return entry.path().string();
  }
  return {};
}

class Backup_Picture_Road : public Desktop_Test {};

TEST_F(Backup_Picture_Road, ABackupWritesItsPictureAndTheChooserShowsIt) {
  Desktop_Session& s = session();
  choose("Line > Add");
  for (const pl::Point p : {pl::Point{200, 200}, pl::Point{420, 200}, pl::Point{300, 380}})
    clickInDrawing(p.x, p.y);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto before = s.windows();
  choose("File > Backup");
  const Shown_Window chooser = nextWindow(before);
  ASSERT_NE(chooser.id, 0u) << "no backup chooser; screenshot " << s.saveScreenshot("no_chooser");
  s.settle();
  s.click(chooser.rect.left + kSlotOneButton.x, chooser.rect.top + kSlotOneButton.y);
  ASSERT_TRUE(windowGone(chooser))
      << "the chooser stayed; screenshot " << s.saveScreenshot("chooser_stayed");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Back up to slot 1"));
  const std::string picture = slotOnePicture(programWorkFolder(s));
  ASSERT_FALSE(picture.empty()) << "no picture of slot 1 in " << programWorkFolder(s);
  EXPECT_GT(fs::file_size(picture), 1000u);

  before = s.windows();
  choose("File > Backup");
  const Shown_Window again = nextWindow(before);
  ASSERT_NE(again.id, 0u) << "no backup chooser the second time";
  s.settle();
  const pl::Rect area{again.rect.left + kSlotOnePicture.left, again.rect.top + kSlotOnePicture.top,
                      again.rect.left + kSlotOnePicture.right,
                      again.rect.top + kSlotOnePicture.bottom};
  EXPECT_EQ(differenceFromGolden(s, area, "backup_picture_slot_one.png"), "");
  s.keys("Escape");
  EXPECT_TRUE(windowGone(again)) << "Escape left the chooser up";
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the chooser cancelled"));
}

}  // namespace
}  // namespace desktop
