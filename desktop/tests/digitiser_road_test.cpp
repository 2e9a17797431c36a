// The digitiser road on a desktop: DIGIT.DIG in the work folder names COM2,
// which the INI file's [ports] section maps to a pseudo-terminal standing
// for the tablet. Set > Calibrate Digitising Tablet takes two puck records
// and two clicks; then View > Pan with "~" typed takes its two points from
// the puck, and the view moves as the same pan by the two clicked points
// moves it.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "desktop/tests/desktop_fixture.h"
#include "desktop/tests/picture_change.h"
#include "platform/profile.h"
#include "platform/tests/pty_pair.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using desktoptest::pictureChange;

// Layout 1 (x, y, button in "(I5,I5,I2)"), COM2 at 9600 baud, the puck's
// button 1 giving the position key, records of 12 characters.
constexpr const char* kDigitiserFile =
    "1\n2 9600 0 0 8\n1.0\n2\n1\n4\n0\n\nunused\n(I5,I5,I2)\nskipped\n      1.00\n12\n"
    "                1.00\n0\n";

// Two tablet points and the drawing area points they stand for.
struct Reference {
  int tabletX, tabletY;
  int dx, dy;
};
constexpr Reference kFirst{1000, 1000, 200, 300};
constexpr Reference kSecond{2000, 1000, 400, 300};

class Digitiser_Road : public Desktop_Test {
 protected:
  void beforeStart(const std::string& work) override {
    writeFile(work, "DIGIT.DIG", kDigitiserFile);
  }
  // One press and its release at a tablet position, as the puck sends them.
  void puck(const Reference& r) {
    char text[64];
    std::snprintf(text, sizeof text, "\n%5d%5d%2d\r\n%5d%5d%2d\r", r.tabletX, r.tabletY, 1,
                  r.tabletX, r.tabletY, 0);
    // The next prompt shows once the point is taken; the program drops what
    // the tablet sent meanwhile, so the next record waits for it.
    Desktop_Session& s = session();
    const pl::Surface prompt = s.screen().picture(s.lastMessageLine());
    tablet_.send(text);
    const bool taken = s.waitUntil(
        [&] { return pictureChange(s.screen().picture(s.lastMessageLine()), prompt) != ""; },
        std::chrono::seconds(10));
    EXPECT_TRUE(taken) << "the puck's point at " << r.tabletX << "," << r.tabletY
                       << " was not taken; screenshot " << s.saveScreenshot("puck_not_taken");
    s.settle();
  }
  // Whether the drawing comes to show the expected picture: on a loaded
  // machine the last click's command may still be finishing.
  std::string changeFrom(const pl::Surface& expected) {
    std::string change;
    session().waitUntil(
        [&] {
          change = pictureChange(drawing(), expected);
          return change.empty();
        },
        std::chrono::seconds(10));
    return change;
  }
  // View > Pan from the first reference point to the second by clicks (or
  // back), then a redraw.
  void panByClicks(const Reference& from, const Reference& to) {
    choose("View > Pan");
    clickInDrawing(from.dx, from.dy);
    clickInDrawing(to.dx, to.dy);
    ASSERT_NO_FATAL_FAILURE(endPan("View > Pan by clicks"));
  }
  // View > Pan asks again after each pan: Escape ends it, and the redraw
  // comes once the newest message line reads as it did when ready.
  void endPan(const std::string& step) {
    ASSERT_NO_FATAL_FAILURE(endWithEscape(ready_, step));
    redrawWithPointerAway();
  }

  pltest::PtyPair tablet_;
  pl::Surface ready_;  // the newest message line once a command is done
};

TEST_F(Digitiser_Road, CalibratedPuckPansAsTheClickedPointsDo) {
  Desktop_Session& s = session();
  ASSERT_TRUE(tablet_.ok()) << "no pseudo-terminal";
  const std::string ini = mainIniFile(session());
  ASSERT_NE(ini, "") << "no YORVANE.INI under " << s.workFolder();
  ASSERT_TRUE(pl::profileWrite(ini, "ports", "COM2", tablet_.device()));

  choose("Line > Add");
  clickInDrawing(150, 200);
  clickInDrawing(450, 420);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  // Each reference point: the puck on the tablet, then the click.
  choose("Set > Calibrate Digitising Tablet (2)");
  for (const Reference& r : {kFirst, kSecond}) {
    puck(r);
    clickInDrawing(r.dx, r.dy);
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Calibrate Digitising Tablet"));
  redrawWithPointerAway();
  ready_ = s.screen().picture(s.lastMessageLine());
  const pl::Surface start = drawing();

  ASSERT_NO_FATAL_FAILURE(panByClicks(kFirst, kSecond));
  const pl::Surface byClicks = drawing();
  ASSERT_NE(pictureChange(byClicks, start), "") << "the pan by clicks moved nothing";
  ASSERT_NO_FATAL_FAILURE(panByClicks(kSecond, kFirst));
  ASSERT_EQ(changeFrom(start), "")
      << "the pan back does not show the start; screenshot " << s.saveScreenshot("pan_back");

  choose("View > Pan");
  s.activate(s.mainWindow().id);
  s.keys("asciitilde");
  s.settle();
  puck(kFirst);
  puck(kSecond);
  ASSERT_NO_FATAL_FAILURE(endPan("View > Pan by the puck"));
  EXPECT_EQ(changeFrom(byClicks), "")
      << "the puck's pan does not show what the clicks' pan showed; screenshot "
      << s.saveScreenshot("pan_by_puck");
}

}  // namespace
}  // namespace desktop
