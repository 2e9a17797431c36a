// An album page and its slide show on a desktop, driven by X input: the
// shipped album program (KIRN\DEMO\ALBUM) copied into the work folder
// beside a folder of six pictures of our own (shell/tests/
// album_picture_folder.h), a folder the folder dialog's history holds from
// an earlier choice. Options > Kirn, USER and ALBUM pressed in the picker's
// lists; the album options taken as offered with Enter; in the folder
// dialog Tab to the history and Down to its folder, then Enter; the page
// options with Enter; Escape leaves the picker that comes again. It is
// saved into a store in the pictures' folder (File > Save As > Sub-Drawing;
// Escape stops the warnings about the pictures' whole paths). Ctrl+H; a
// click on the first picture shows it; a click on the slide-show link,
// Enter for the show's settings: the show runs full screen with its key
// help, the space bar pauses it ("PAUSED; SPACE=RESUME") and resumes it,
// Left goes back, + makes it faster and Escape ends it. Once the right
// button has left hot-link mode, the page looks as its reference picture
// has it: as it was built.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"
#include "shell/tests/album_picture_folder.h"

namespace desktop {

using desktoptest::samePicture;
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kFolderName = "SEASIDE";
constexpr const char* kStoreName = "SEASIDE.DTA";
constexpr const char* kPageEntry = "PAGE";

// Where the page shows what the road clicks, as fractions of the box of
// everything it draws (the sheet's outer frame): the first picture, in the
// first cell of the grid, and the slide-show link in the title block.
struct Page_Point {
  double x, y;
};
constexpr Page_Point kFirstPicture = {0.760, 0.126};
constexpr Page_Point kSlideShowLink = {0.862, 0.043};
// The dialog's line that shows the folder ends this far below its corner.
constexpr int kFolderLineBottom = 24;
// The show's lowest status line, from the screen's bottom, and its width.
constexpr int kLowestLineTop = 40, kLowestLineBottom = 26, kStatusLineWidth = 220;

class Album_Slide_Show_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    for (const char* file : {"ALBUM.Y2X", "ALBUM.MAP"})
      fs::copy_file(fs::path(YV_INSTALL_DIR) / "KIRN" / "DEMO" / file, fs::path(work) / file);
    pictures_ = work + "/" + kFolderName;
    albumrun::makePictureFolder(pictures_);
  }
  // The folder dialog's history from an earlier choice of the folder, as
  // the main INI file keeps it.
  void rememberTheFolder() {
    const std::string ini = mainIniFile(session());
    ASSERT_FALSE(ini.empty()) << "no main INI file in the work folder";
    std::ofstream(ini, std::ios::app | std::ios::binary)
        << "\r\n[SubDir]\r\nhist0=" << albumrun::driveForm(pictures_) << "\r\n";
  }
  // The box of the sheet's green lines as the drawing area shows them (the
  // floating toolboxes may cover a part of it, never all of a side).
  pl::Rect sheetBox() {
    const pl::Surface p = drawing();
    int left = p.width(), top = p.height(), right = -1, bottom = -1;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const pl::Pixel c = p.pixel(x, y);
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (g < 160 || r > 96 || b > 96) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    return {left, top, right + 1, bottom + 1};
  }
  // A click on the page at the point, where the page is shown now.
  void clickOnPage(const Page_Point& at) {
    const pl::Rect box = sheetBox();
    clickInDrawing(box.left + static_cast<int>(at.x * box.width()),
                   box.top + static_cast<int>(at.y * box.height()));
  }
  // The window as it is placed now (the window manager may move a window
  // after it first shows).
  Shown_Window whereNow(const Shown_Window& w) {
    for (const Shown_Window& now : session().windows())
      if (now.id == w.id) return now;
    return w;
  }
  // The lowest status line of the full-screen show (the key help, or the
  // pause over it), at the screen's lower left.
  pl::Rect lowestStatusLine() {
    const pl::Surface all = session().screen().wholeScreen();
    return {0, all.height() - kLowestLineTop, kStatusLineWidth, all.height() - kLowestLineBottom};
  }
  // Waits until the lowest status line reads as its reference picture.
  bool lowestLineReads(const std::string& golden, std::chrono::milliseconds limit) {
    std::string seen;
    session().waitUntil(
        [&] {
          std::this_thread::sleep_for(200ms);
          seen = differenceFromGolden(session(), lowestStatusLine(), golden);
          return seen.empty();
        },
        limit);
    if (!seen.empty()) ADD_FAILURE() << seen;
    return seen.empty();
  }
  // The picture shown fills the middle of the screen: its red or its blue.
  bool pictureInTheMiddle() {
    const pl::Surface all = session().screen().wholeScreen();
    const pl::Pixel c = all.pixel(all.width() / 2 - 40, all.height() / 2);
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return g < 60 && ((r > 200 && b < 60) || (b > 200 && r < 60));
  }
  std::string pictures_;
};

TEST_F(Album_Slide_Show_Road, ThePageItsPictureAndItsSlideShowFromTheKeyboardAndThePointer) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(rememberTheFolder());
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("k", "Options > Kirn"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the program types (USER)"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Tab space", "the programs (ALBUM)"));
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the album options"));
  const Shown_Window chooser = nextWindow(before);
  ASSERT_NE(chooser.id, 0u) << "no folder dialog; screenshot " << s.saveScreenshot("no_chooser");
  // The history's folder clicked: the dialog goes there (the folder it
  // shows changes), then OK.
  s.activate(chooser.id);
  s.settle();
  // The keyboard starts on the folder list: Tab, Tab to the history's
  // list, Down to its folder, and the dialog goes there (the folder it
  // shows changes).
  const pl::Rect at = whereNow(chooser).rect;
  const pl::Rect shownFolder = {at.left, at.top, at.right, at.top + kFolderLineBottom};
  const pl::Surface startedAt = s.screen().picture(shownFolder);
  s.keys("Tab Tab Down");
  bool taken = false;
  for (int look = 0; look < 80 && !taken; ++look) {
    std::this_thread::sleep_for(250ms);
    taken = !samePicture(s.screen().picture(shownFolder), startedAt);
  }
  ASSERT_TRUE(taken) << "the history's folder was not taken; screenshot "
                     << s.saveScreenshot("no_history");
  s.settle();
  s.keys("Return");
  ASSERT_TRUE(windowGone(chooser))
      << "the folder dialog stayed; screenshot " << s.saveScreenshot("chooser_stayed");
  before.push_back(chooser);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the page options"));
  ASSERT_NO_FATAL_FAILURE(pressInList(before, "Escape", "the program types again"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the album program"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "album_road_page.png"), "");

  // File > Save As > Sub-Drawing: the store's name, yes, make it, its
  // first entry, the entry's name; Escape on the first warning about the
  // pictures' whole paths stops the warnings.
  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(
      answerPrompts(before, {pictures_ + "/" + kStoreName, "", "", kPageEntry}, "Save As"));
  const Shown_Window warning = nextWindow(before);
  ASSERT_NE(warning.id, 0u) << "no warning about the whole paths; screenshot "
                            << s.saveScreenshot("no_warning");
  s.activate(warning.id);
  s.keys("Escape");
  ASSERT_TRUE(windowGone(warning))
      << "the warning stayed; screenshot " << s.saveScreenshot("warning_stayed");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  EXPECT_TRUE(s.waitUntil([&] { return fs::exists(pictures_ + "/" + kStoreName); }, 20s))
      << "no store saved; screenshot " << s.saveScreenshot("no_store");

  // Ctrl+H; the first picture clicked shows it with its media.
  s.activate(s.mainWindow().id);
  s.keys("ctrl+h");
  s.settle();
  clickOnPage(kFirstPicture);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture clicked"));

  // The slide-show link; Enter takes the show's settings as offered. The
  // show runs full screen with the key help on its lowest status line.
  before = s.windows();
  clickOnPage(kSlideShowLink);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the show's settings"));
  ASSERT_TRUE(lowestLineReads("album_road_key_help.png", 20s))
      << "the show did not start; screenshot " << s.saveScreenshot("no_show");
  EXPECT_TRUE(pictureInTheMiddle()) << "screenshot " << s.saveScreenshot("no_picture");
  // The space bar pauses the show; again, it goes on.
  s.keys("space");
  EXPECT_TRUE(lowestLineReads("album_road_paused.png", 10s))
      << "the show did not pause; screenshot " << s.saveScreenshot("not_paused");
  s.keys("space");
  EXPECT_TRUE(lowestLineReads("album_road_key_help.png", 10s))
      << "the show did not go on; screenshot " << s.saveScreenshot("not_resumed");
  // Left, then + and Escape: the show ends on the page it started from.
  s.keys("Left");
  s.keys("plus");
  s.keys("Escape");
  EXPECT_TRUE(s.waitUntil([&] { return sheetBox().width() > 0; }, 20s))
      << "the page did not come back; screenshot " << s.saveScreenshot("no_page");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the show's end"));
  // The right button leaves hot-link mode: the page as it was built.
  clickInDrawing(10, 10, 3);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("leaving hot-link mode"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "album_road_page.png"), "");
}

}  // namespace
}  // namespace desktop
