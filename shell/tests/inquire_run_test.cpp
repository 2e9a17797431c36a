// The Inquire menu in the running program, headless. Every run saves the
// fixture drawing (inquire_fixture_drawing.h) by File > Save As >
// Sub-Drawing, clears it and opens it again from the File menu, then asks
// as a user does, by menu choices, clicks and typed answers:
// - Inquire > Entity with a click on the locked line: its report says
//   "(Locked)" and offers no buttons; a click on line 1: the report's lines
//   as a reference and its Delete, Move and Copy buttons; Move and a click
//   above the pick (the move's base): line 1 has moved in the store by
//   what the two clicks were apart, nothing was copied;
// - Inquire > Tabulate All Points, yes, to a file: POINTS.TXT as its
//   reference; Inquire > Non-Graphics Attributes to a file: NGA.TXT;
// - Inquire > Point to Point with two middle clicks (each takes the point
//   nearest to it): the distance and its components;
// - Inquire > Symbol > Tabulate of a window over the drawing: SYMUSE.TXT;
// - Set > Tags: the text tagged, Only Display Tagged Entities: the drawing
//   area as its reference picture; Inquire > Entity on the text says it is
//   tagged for display.
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the references anew.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "console/prompt_form.h"
#include "gui/dlg_table.h"
#include "shell/tests/inquire_fixture_drawing.h"
#include "shell/tests/inquire_run_steps.h"

namespace {

namespace fs = std::filesystem;
using frametest::Model_Point;
using frametest::report;
using namespace frametest::inquire;

constexpr Run_Drawing kInquireDrawing{kStoreFile, kEntryName, buildInquireFixture, kLines};
constexpr int kTabulatePoints = 685, kPointToPoint = 686, kEntity = 688;
constexpr int kSymbolTabulate = 698, kAttributes = 703;
constexpr int kSetTags = 648, kOnlyTagged = 650;
// The report's action button Move.
constexpr int kMoveButton = 1006;
// The symbol tables' list: the usage table first; the selection's methods:
// a window; its options: a plain selection.
constexpr int kUsageTable = 1, kWindowMethod = 2;
// Client pixels the move's target lies above the pick.
constexpr int kMoveUp = 40;

// "x,y" of line n's ends, to 4 decimals.
std::string lineEnds(int n) {
  int p1 = 0, p2 = 0;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
  char text[160];
  std::snprintf(text, sizeof text, "%.4f,%.4f,%.4f,%.4f", x1, y1, x2, y2);
  return text;
}

// ---- Inquire > Entity, the locked line, then line 1 moved from its report

std::string& before() {
  static std::string ends;
  return ends;
}

void movedLine() {
  report("movedEnds", lineEnds(1));
  report("linesAfterMove", liveLines());
  endPicks();
  yv::test::runWhenIdle(leave);
}

// The target a free position above the pick on line 1: the move takes
// its base from where the line was picked.
void moveByTheTarget() {
  int cx = 0, cy = 0;
  clientOf(kLineOneMiddle, cx, cy);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(cx, cy, x0, y0);
  frametest::clientToModel(cx, cy - kMoveUp, x1, y1);
  char shift[96];
  std::snprintf(shift, sizeof shift, "%.4f,%.4f", x1 - x0, y1 - y0);
  report("clickedShift", shift);
  yv::test::clickInDrawingWindow(cx, cy - kMoveUp);
  whenReady([] { return lineEnds(1) != before(); }, movedLine);
}

void reportOfLineOne() {
  report("lockedReport", linesSinceMark());
  markShown();
  noteDialog("lineButtons");
  yv::test::clickInDialog(kMoveButton);
  clickAt(kLineOneMiddle);
  whenAnswered([] {
    report("lineReport", linesSinceMark());
    moveByTheTarget();
  });
}

void entityReports() {
  before() = lineEnds(1);
  report("endsBefore", before());
  markShown();
  yv::test::postMenuCommand(kEntity);
  yv::test::runWhenIdle([] {
    clickAt(kLockedMiddle);
    whenShown(reportOfLineOne);
  });
}

// ---- the listings into files: the questions answered, the file created

void answerFileQuestion() {
  yv::test::clickInDialog(yv::prompt_form::kOk);           // yes, to a file
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);  // its name, as offered
  yv::test::clickInDialog(yv::prompt_form::kOk);           // a new file: create it
}

void tabulateAllPoints() {
  yv::test::clickInDialog(yv::prompt_form::kOk);  // yes, list every point
  answerFileQuestion();
  yv::test::postMenuCommand(kTabulatePoints);
  whenAnswered(ended);
}

void attributesToFile() {
  answerFileQuestion();
  yv::test::postMenuCommand(kAttributes);
  whenAnswered(ended);
}

// ---- Inquire > Point to Point

void pointToPoint() {
  markShown();
  yv::test::postMenuCommand(kPointToPoint);
  yv::test::runWhenIdle([] {
    // The middle button takes the point nearest to the click.
    clickAt(kLineOneStart, kMiddleButton);
    clickAt(kLineTwoEnd, kMiddleButton);
    whenShown([] {
      report("distanceReport", linesSinceMark());
      endPicks();
      yv::test::runWhenIdle(ended);
    });
  });
}

// ---- Inquire > Symbol > Tabulate: the usage table of a window over the
// whole drawing area, without each occurrence, into SYMUSE.TXT

void symbolTable() {
  markShown();
  yv::test::answerDialogBox(kUsageTable);
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::postMenuCommand(kSymbolTabulate);
  yv::test::runWhenIdle([] {
    int w = 0, h = 0;
    yv::test::drawingWindowPixels(w, h);
    yv::test::clickInDrawingWindow(3, 3);
    yv::test::clickInDrawingWindow(w - 3, h - 3);
    yv::test::clickInDrawingWindow(w / 2, h / 2);   // the window confirmed
    yv::test::answerDialogBox(kDlgOkId);            // the selection's options: a plain one
    yv::test::clickInDialog(yv::prompt_form::kNo);  // no, not each occurrence
    answerFileQuestion();
    whenAnswered([] {
      report("symbolTable", linesSinceMark());
      ended();
    });
  });
}

// ---- Set > Tags: the text tagged and shown alone, then its report

Model_Point onTheText() { return {kTextAt.x + 2, kTextAt.y + 3}; }

void taggedReport() {
  report("taggedPicture", yv::test::drawingWindowDifference(reference("inquire_tagged_only.png")));
  noteDialog("taggedReport");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
  yv::test::postMenuCommand(kEntity);
  yv::test::runWhenIdle([] {
    clickAt(onTheText());
    whenAnswered([] {
      endPicks();
      yv::test::runWhenIdle(ended);
    });
  });
}

void tagTheText() {
  yv::test::postMenuCommand(kSetTags);
  yv::test::runWhenIdle([] {
    clickAt(onTheText());
    yv::test::runWhenIdle([] {
      endPicks();
      yv::test::runWhenIdle([] {
        yv::test::postMenuCommand(kOnlyTagged);
        yv::test::runWhenIdle(taggedReport);
      });
    });
  });
}

// ---- the test side

class InquireRun : public InquireRunBase {
 protected:
  InquireRun() : InquireRunBase(kInquireDrawing) {}
};

TEST_F(InquireRun, TheEntityReportShowsLineOneAndItsMoveMovesItInTheStore) {
  auto r = ran(entityReports);
  ASSERT_TRUE(r.count("lockedReport")) << "no report of the locked line came";
  EXPECT_NE(r["lockedReport"].find("(Locked)"), std::string::npos) << r["lockedReport"];
  // It offered no actions: a dialog of buttons that the run does not
  // answer would have ended the run before line 1 was picked.
  ASSERT_TRUE(r.count("lineReport")) << "no report of line 1 came";
  for (const char* button : {"Delete", "Move", "Copy"})
    EXPECT_NE(r["lineButtons"].find(button), std::string::npos)
        << button << ": " << r["lineButtons"];
  EXPECT_EQ(differenceFrom("inquire_line_report.txt", r["lineReport"]), "");
  ASSERT_TRUE(r.count("movedEnds")) << "the line was not moved";
  EXPECT_EQ(r["linesAfterMove"], std::to_string(kLines)) << "moved, not copied";
  const auto was = numbers(r["endsBefore"]), now = numbers(r["movedEnds"]);
  const auto shift = numbers(r["clickedShift"]);
  ASSERT_EQ(was.size(), 4u);
  ASSERT_EQ(now.size(), 4u);
  ASSERT_EQ(shift.size(), 2u);
  // Both ends by the clicked shift, within the pixel a snap may take.
  const double pixel = std::fabs(shift[1]) / kMoveUp;
  for (int end = 0; end < 2; ++end) {
    EXPECT_NEAR(now[2 * end] - was[2 * end], shift[0], pixel) << "end " << end + 1;
    EXPECT_NEAR(now[2 * end + 1] - was[2 * end + 1], shift[1], pixel) << "end " << end + 1;
  }
  EXPECT_GT(shift[1], 0.0);
}

TEST_F(InquireRun, TabulateAllPointsWritesPointsTxt) {
  auto r = ran(tabulateAllPoints);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the listing";
  EXPECT_EQ(fileDifference("POINTS.TXT", "inquire_points.txt"), "");
}

TEST_F(InquireRun, NonGraphicsAttributesWritesNgaTxt) {
  auto r = ran(attributesToFile);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the report";
  EXPECT_EQ(fileDifference("NGA.TXT", "inquire_nga.txt"), "");
  EXPECT_NE(read(work() + "/NGA.TXT").find("PUMP-7"), std::string::npos);
}

TEST_F(InquireRun, PointToPointShowsTheDistanceAndItsComponents) {
  auto r = ran(pointToPoint);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the enquiry";
  const std::string shown = r["distanceReport"];
  EXPECT_EQ(differenceFrom("inquire_distance.txt", shown), "");
  // From (0, 0) to (120, 40): the components and the length.
  EXPECT_NE(shown.find("120.0000"), std::string::npos) << shown;
  EXPECT_NE(shown.find("40.0000"), std::string::npos) << shown;
  EXPECT_NE(shown.find("126.491"), std::string::npos) << shown;
}

TEST_F(InquireRun, SymbolTabulateWritesSymuseTxt) {
  auto r = ran(symbolTable);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the table";
  EXPECT_EQ(fileDifference("SYMUSE.TXT", "inquire_symuse.txt"), "") << r["symbolTable"];
  EXPECT_NE(read(work() + "/SYMUSE.TXT").find("ARROWS"), std::string::npos);
}

TEST_F(InquireRun, ATaggedTextIsShownAloneAndItsReportSaysSo) {
  auto r = ran(tagTheText);
  ASSERT_EQ(r["ended"], "yes") << "the run did not come back from the report";
  EXPECT_EQ(r["taggedPicture"], "");
  EXPECT_NE(r["taggedReport"].find("Symbol Tagged for Display"), std::string::npos)
      << r["taggedReport"];
}

// The desktop road's drawing: the fixture saved by the program;
// YV_UPDATE_REFERENCES=1 copies the store into the desktop tests' data.
TEST_F(InquireRun, TheDesktopRoadDrawingIsSavedByTheProgram) {
  ran([] { leave(); });
  ASSERT_TRUE(fs::exists(store()));
  if (devicetest::updating())
    fs::copy_file(store(), std::string(YV_SOURCE_DIR) + "/desktop/tests/data/" + kStoreFile,
                  fs::copy_options::overwrite_existing);
}

}  // namespace
