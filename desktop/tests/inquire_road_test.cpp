// The Inquire menu on a desktop, driven by X input: the Inquire runs'
// drawing (INQUIRE of INQUIRE.DTA, saved by the program) opened from the
// File menu; Inquire > Entity and a click on line 1 bring up its report
// (its picture against a reference); Move in the report and a click above
// the pick (the move's base is where the line was picked); File > Save As
// keeps the drawing; Inquire > Tabulate All Points,
// every answer as offered (yes, to a file, POINTS.TXT, create it), writes
// POINTS.TXT, whose first two points (line 1's ends) now lie above where
// they were, still 200 apart.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRightButton = 3;
constexpr int kMoveUp = 40;  // pixels from the pick to the target
constexpr double kLineOneLength = 200;

// Where line 1 is drawn: the row with the most ink (an opened drawing fills
// the view, and line 1 is its longest) and its middle.
struct Line_Row {
  int y = -1, middle = 0;
};

struct Listed_Point {
  int number = 0;
  double x = 0, y = 0, z = 0;
};

// POINTS.TXT's records (i9,3f22.6).
std::vector<Listed_Point> listedPoints(const std::string& text) {
  std::vector<Listed_Point> points;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    Listed_Point p;
    std::istringstream fields(line);
    if (fields >> p.number >> p.x >> p.y >> p.z) points.push_back(p);
  }
  return points;
}

class Inquire_Road : public Desktop_Test {
 protected:
  Line_Row lineOne() {
    redrawWithPointerAway();
    const pl::Surface d = drawing();
    const pl::Pixel background = d.pixel(d.width() - 1, d.height() - 1);
    Line_Row best;
    int bestCount = 0;
    for (int y = 0; y < d.height(); ++y) {
      int count = 0, left = -1, right = -1;
      for (int x = 0; x < d.width(); ++x)
        if (d.pixel(x, y) != background) {
          ++count;
          if (left < 0) left = x;
          right = x;
        }
      if (count > bestCount) {
        bestCount = count;
        best = {y, (left + right) / 2};
      }
    }
    return best;
  }
  // The next window beside those before; fails, naming the step, when none
  // comes.
  Shown_Window next(const std::vector<Shown_Window>& before, const std::string& step) {
    const Shown_Window w = nextWindow(before);
    EXPECT_NE(w.id, 0u) << "nothing came up for " << step << "; screenshot "
                        << session().saveScreenshot("no_window");
    return w;
  }
};

TEST_F(Inquire_Road, ALineMovedFromItsReportIsListedWhereItWasMoved) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("INQUIRE.DTA"));
  const Line_Row line = lineOne();
  ASSERT_GE(line.y, 0) << "nothing drawn; screenshot " << s.saveScreenshot("nothing_drawn");

  auto before = s.windows();
  choose("Inquire > Entity");
  clickInDrawing(line.middle, line.y);
  const Shown_Window report = next(before, "the line's report");
  ASSERT_NE(report.id, 0u);
  s.settle();
  EXPECT_EQ(differenceFromGolden(s, report.rect, "inquire_road_report.png"), "");
  // Move, the report's second action button: the keyboard starts on OK.
  s.activate(report.id);
  s.keys("Tab Tab space");
  ASSERT_TRUE(windowGone(report)) << "the report stayed; screenshot "
                                  << s.saveScreenshot("report_stayed");
  s.settle();
  // The move's base is where the line was picked: a click gives the target.
  clickInDrawing(line.middle, line.y - kMoveUp);
  clickInDrawing(10, 10, kRightButton);  // no further entity
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Inquire > Entity"));

  // File > Save As > Sub-Drawing: the store's name; yes, make the new
  // store; its first entry; the entry's name as offered.
  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"MOVED", "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));

  before = s.windows();
  choose("Inquire > Tabulate All Points");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", "", "", ""}, "the points listed to a file"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Inquire > Tabulate All Points"));
  const std::string file = programWorkFolder(s) + "/POINTS.TXT";
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(file) && fs::file_size(file) > 0; }, 10s))
      << "no POINTS.TXT; screenshot " << s.saveScreenshot("no_points");
  const auto points = listedPoints(fileText(file));
  ASSERT_GE(points.size(), 2u) << fileText(file);
  EXPECT_EQ(points[0].number, 1);
  EXPECT_EQ(points[1].number, 2);
  EXPECT_GT(points[0].y, 1.0) << "line 1's start was moved up";
  EXPECT_NEAR(points[1].y, points[0].y, 1e-6) << "both ends by the same shift";
  EXPECT_NEAR(points[1].x - points[0].x, kLineOneLength, 1e-6);
}

}  // namespace
}  // namespace desktop
