// Symbol > Bitmap Operations > Import Bitmap in the running program,
// headless: the picture is chosen in the file dialog (its name typed into
// the dialog's edit field), one corner and a point across the picture are
// clicked, and a bitmap symbol shows the picture's pixels stretched into its
// box (a golden picture). File > Save As keeps it in a new drawing store;
// after File > New, File > Open brings the same symbol back, the view
// fitted to it and its picture drawn (a second golden picture). A file
// that is no picture the program reads is named and places nothing. Each
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/file_dialogs.h"
#include "links/bitmap_symbols.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "symbols/symbol_classes.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace sym = yv::symbol;

constexpr int kImportBitmap = 497, kNewDrawing = 100, kOpenSubDrawing = 101,
              kSaveAsSubDrawing = 107;
constexpr int kExitCommand = 185;
constexpr int kSecondButton = 3;  // the middle button: the locator's key 2
// The picture: 8 by 6 pixels in four quarters of their own colour.
constexpr int kPictureWidth = 8, kPictureHeight = 6;
constexpr std::uint32_t kQuarters[2][2] = {{0x2060C0, 0xE0C020},   // bottom: left, right
                                           {0x20A040, 0xC03030}};  // top: left, right
// The corner and the point across: 240 pixels wide, so 180 high.
constexpr int kCorner[2] = {120, 300}, kAcross[2] = {360, 250};

std::string& folder() {
  static std::string f;
  return f;
}
std::string picturePath() { return folder() + "/QUARTERS.BMP"; }
std::string store() { return folder() + "/PICTURES.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap file of the four quarters, bottom row first.
std::string quartersFile() {
  const std::uint32_t stride = (kPictureWidth * 3 + 3) & ~3u;
  const std::uint32_t bits = stride * kPictureHeight;
  std::string out = "BM";
  put(out, 54 + bits, 4);
  put(out, 0, 4);
  put(out, 54, 4);
  for (std::uint32_t v : {40u, std::uint32_t{kPictureWidth}, std::uint32_t{kPictureHeight}})
    put(out, v, 4);
  put(out, 1, 2);
  put(out, 24, 2);
  for (std::uint32_t v : {0u, bits, 2835u, 2835u, 0u, 0u}) put(out, v, 4);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x)
      put(out, kQuarters[y * 2 / kPictureHeight][x * 2 / kPictureWidth], 3);
    out.append(stride - kPictureWidth * 3, '\0');
  }
  return out;
}

std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

// "file|x,y,w,h|pw,ph;" of the live bitmap symbols.
std::string bitmapSymbols() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    if (r.w[sym::kCode] != sym::kBitmapCode) continue;
    text += yv::symbolText(n) + "|" + rounded(r.dbl(sym::kPosition)) + "," +
            rounded(r.dbl(sym::kPosition + 2)) + "," + rounded(r.dbl(sym::kHeight)) + "," +
            rounded(r.dbl(sym::kWidthRatio)) + "|" + rounded(r.dbl(44)) + "," + rounded(r.dbl(46)) +
            ";";
  }
  return text;
}

// The box the two clicks give, in the same form.
void reportExpected() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kCorner[0], kCorner[1], x1, y1);
  frametest::clientToModel(kAcross[0], kAcross[1], x2, y2);
  const double w = x2 - x1, h = w * kPictureHeight / kPictureWidth;
  report("expected", picturePath() + "|" + rounded(x1) + "," + rounded(y1) + "," + rounded(w) +
                         "," + rounded(h) + "|" + rounded(kPictureWidth) + "," +
                         rounded(kPictureHeight) + ";");
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool bitmapBack() { return !bitmapSymbols().empty(); }

void openAgain() {
  report("cleared", bitmapSymbols());
  yv::test::answerInDialog(store());
  yv::test::chooseInDialog(1);  // the entry
  yv::test::postMenuCommand(kOpenSubDrawing);
  frametest::runWhen(bitmapBack, [] {
    yv::test::runWhenIdle([] {
      report("opened", bitmapSymbols());
      report("openedPicture", yv::test::drawingWindowDifference(reference("bitmap_opened.png")));
      leave();
    });
  });
}

void saveAs() {
  yv::test::answerInDialog(store());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new store: create it
  yv::test::chooseInDialog(1);                    // the first free entry
  yv::test::answerInDialog("PICTURE");            // its name
  yv::test::postMenuCommand(kSaveAsSubDrawing);
  // File > New: the drawing just saved goes without a question.
  frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                     [] {
                       yv::test::runWhenIdle([] {
                         yv::test::postMenuCommand(kNewDrawing);
                         yv::test::runWhenIdle(openAgain);
                       });
                     });
}

void importAndPlace() {
  yv::test::runWhenIdle([] {
    std::ofstream(picturePath(), std::ios::binary) << quartersFile();
    reportExpected();
    yv::test::answerFileChooser(picturePath());
    yv::test::postMenuCommand(kImportBitmap);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kCorner[0], kCorner[1]);
      yv::test::clickInDrawingWindow(kAcross[0], kAcross[1]);
      yv::test::runWhenIdle([] {
        report("placed", bitmapSymbols());
        report("picture", yv::test::drawingWindowDifference(reference("bitmap_import.png")));
        saveAs();
      });
    });
  });
}

// A file that is no picture: chosen, named, and nothing placed.
void importHostile() {
  yv::test::runWhenIdle([] {
    // The header claims 60000 by 60000 pixels; the file holds none.
    std::string huge = quartersFile().substr(0, 54);
    for (int at : {18, 22}) {
      huge[at] = static_cast<char>(0x60);
      huge[at + 1] = static_cast<char>(0xEA);
    }
    std::ofstream(folder() + "/HUGE.BMP", std::ios::binary) << huge;
    std::ofstream(folder() + "/CUT.BMP", std::ios::binary) << quartersFile().substr(0, 80);
    yv::test::answerFileChooser(folder() + "/HUGE.BMP");
    yv::test::postMenuCommand(kImportBitmap);
    yv::test::runWhenIdle([] {
      yv::test::answerFileChooser(folder() + "/CUT.BMP");
      yv::test::postMenuCommand(kImportBitmap);
      yv::test::runWhenIdle([] {
        report("hostile", bitmapSymbols());
        report("hostileSaid", said());
        leave();
      });
    });
  });
}

// The box of each way of placing: the middle button at the first point
// (the origin at the picture's size on the screen), and a corner with the
// middle button at the second point (the height from the vertical distance).
constexpr int kTallAcross[2] = {200, 180};
void reportPlacedWithoutAPointAndByHeight() {
  double px = 0, py = 0;
  Bitmap_Scale_Reciprocals(px, py);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  frametest::clientToModel(kCorner[0], kCorner[1], x1, y1);
  frametest::clientToModel(kTallAcross[0], kTallAcross[1], x2, y2);
  const double h = std::abs(y2 - y1), w = h * kPictureWidth / kPictureHeight;
  const std::string sizes = "|" + rounded(kPictureWidth) + "," + rounded(kPictureHeight) + ";";
  report("expectedWays", picturePath() + "|0,0," + rounded(kPictureWidth * px) + "," +
                             rounded(kPictureHeight * py) + sizes + picturePath() + "|" +
                             rounded(x2 >= x1 ? x1 : x1 - w) + "," + rounded(std::min(y1, y2)) +
                             "," + rounded(w) + "," + rounded(h) + sizes);
  report("ways", bitmapSymbols());
  leave();
}

void placeTwoWays() {
  yv::test::runWhenIdle([] {
    std::ofstream(picturePath(), std::ios::binary) << quartersFile();
    yv::test::answerFileChooser(picturePath());
    yv::test::postMenuCommand(kImportBitmap);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kCorner[0], kCorner[1], kSecondButton);
      yv::test::runWhenIdle([] {
        yv::test::answerFileChooser(picturePath());
        yv::test::postMenuCommand(kImportBitmap);
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(kCorner[0], kCorner[1]);
          yv::test::clickInDrawingWindow(kTallAcross[0], kTallAcross[1], kSecondButton);
          yv::test::runWhenIdle(reportPlacedWithoutAPointAndByHeight);
        });
      });
    });
  });
}

class BitmapImportRun : public frametest::ProgramRunBase {};

TEST_F(BitmapImportRun, AnImportedPictureIsDrawnInItsBoxAndKeptBySaveAndOpen) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, importAndPlace), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("placed")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("placed"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
  ASSERT_TRUE(r.count("opened")) << "the run did not come back from the open";
  EXPECT_EQ(r.at("cleared"), "");
  EXPECT_EQ(r.at("opened"), r.at("expected"));
  EXPECT_EQ(r.at("openedPicture"), "") << "the picture is drawn in the opened drawing";
}

TEST_F(BitmapImportRun, WithoutAPointAtTheOriginAndByHeightWithTheMiddleButton) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, placeTwoWays), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("ways")) << "the run did not come back from the imports";
  EXPECT_EQ(r.at("ways"), r.at("expectedWays"));
}

TEST_F(BitmapImportRun, AFileThatIsNoPictureIsNamedAndNothingIsPlaced) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, importHostile), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("hostile")) << "the run did not come back from the imports";
  EXPECT_EQ(r.at("hostile"), "");
  const std::string& s = r.at("hostileSaid");
  EXPECT_NE(s.find("The picture cannot be read: " + folder() + "/HUGE.BMP"), std::string::npos)
      << s;
  EXPECT_NE(s.find("Picture not read: " + folder() + "/HUGE.BMP"), std::string::npos) << s;
  EXPECT_NE(s.find("The picture cannot be read: " + folder() + "/CUT.BMP"), std::string::npos) << s;
}

}  // namespace
