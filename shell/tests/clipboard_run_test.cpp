// Edit > Copy to Clipboard and Edit > Paste from Clipboard in the running
// program, headless: a small drawing, the copy's two corners and its
// confirmation clicked in the drawing window, then the platform's clipboard
// holds that part of the window pixel for pixel; the paste's pick ended
// with the right button (no rectangle) puts the picture in the middle of
// the drawing area (a golden picture). Each run ends the process, so it
// runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "database/point_operations.h"
#include "graphics/device_records.h"
#include "graphics/clipboard_pixels.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCopyToClipboard = 250, kPasteFromClipboard = 251, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;

int g_box[4];  // the copy's two clicked client points

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// A frame with its diagonals, placed by fractions of the view window.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  auto at = [&](double fx, double fy, double& x, double& y) {
    x = w.worldXMin + fx * (w.worldXMax - w.worldXMin);
    y = w.worldYMin + fy * (w.worldYMax - w.worldYMin);
  };
  const double lines[][4] = {{0.1, 0.1, 0.4, 0.1}, {0.4, 0.1, 0.4, 0.4}, {0.4, 0.4, 0.1, 0.4},
                             {0.1, 0.4, 0.1, 0.1}, {0.1, 0.1, 0.4, 0.4}, {0.1, 0.4, 0.4, 0.1}};
  Set_Current_Attributes(0, 2, 0, 0);
  for (const auto& l : lines) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    at(l[0], l[1], x1, y1);
    at(l[2], l[3], x2, y2);
    int line = 0, status = 0;
    Add_Line_By_Coordinates(x1, y1, 0.0, x2, y2, 0.0, line, status);
  }
}

// The clipboard's bitmap as a program reading the clipboard takes it.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};
std::optional<Picture> clipboardPicture() {
  Picture p;
  p.pixels = yv::test::clipboardPixels(p.width, p.height);
  if (p.pixels.empty()) return std::nullopt;
  return p;
}

// "" when the picture's part from (sx, sy) equals the window's pixels from
// (left, top), else the first difference.
std::string partDifference(const Picture& picture, int sx, int sy, int left, int top, int width,
                           int height) {
  int ww = 0, wh = 0;
  const std::vector<unsigned> window = yv::test::drawingWindowPixels(ww, wh);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int wx = left + x, wy = top + y;
      if (wx >= ww || wy >= wh) return "outside the window";
      if (picture.pixel(sx + x, sy + y) != window[static_cast<std::size_t>(wy * ww + wx)])
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

// "" when the picture equals the window's pixels from (left, top), else the
// first difference.
std::string differenceFromWindow(const Picture& picture, int left, int top, int width, int height) {
  if (picture.width != width || picture.height != height)
    return "size " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
  return partDifference(picture, 0, 0, left, top, width, height);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void pasteCentred() {
  yv::test::postMenuCommand(kPasteFromClipboard);
  yv::test::runWhenIdle([] {
    // The pick ended by the right button: no rectangle, so centred.
    yv::test::clickInDrawingWindow(g_box[0], g_box[1], kRightButton);
    yv::test::runWhenIdle([] {
      const std::optional<Picture> picture = clipboardPicture();
      const Viewport_Entry& v = Viewport_Table.entry[1];
      if (picture) {
        report("pasted", differenceFromWindow(*picture, v.left + (v.width - picture->width) / 2,
                                              v.top + (v.height - picture->height) / 2,
                                              picture->width, picture->height));
      }
      report("pastedPicture", yv::test::drawingWindowDifference(reference("clipboard_paste.png")));
      leave();
    });
  });
}

// Edit > Copy to Clipboard of a box round the lower-left quarter's frame
// (its corners in the drawing area): two clicks and a confirming one; then
// the next step.
void copyBoxThen(void (*next)()) {
  static void (*then)() = nullptr;
  then = next;
  yv::test::runWhenIdle([] {
    buildDrawing();
    const Viewport_Entry& v = Viewport_Table.entry[1];
    g_box[0] = v.left + v.width / 20, g_box[1] = v.top + v.height - v.height / 20;
    g_box[2] = v.left + 9 * v.width / 20, g_box[3] = v.top + v.height / 2;
    yv::test::postMenuCommand(kCopyToClipboard);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(g_box[0], g_box[1], kLeftButton);
      yv::test::clickInDrawingWindow(g_box[2], g_box[3], kLeftButton);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(g_box[2], g_box[3], kLeftButton);  // confirmed
        yv::test::runWhenIdle(then);
      });
    });
  });
}

void copyBox() {
  copyBoxThen([] {
    const std::optional<Picture> picture = clipboardPicture();
    report("copied", picture ? "yes" : "no");
    if (picture)
      report("copy", differenceFromWindow(*picture, g_box[0], g_box[3], g_box[2] - g_box[0],
                                          g_box[1] - g_box[3]));
    pasteCentred();
  });
}

int g_target[4];  // the paste's two clicked client points: lower left, upper right

// The paste into a box smaller than the picture: its lower-left part.
void pasteIntoBox() {
  const Viewport_Entry& v = Viewport_Table.entry[1];
  g_target[0] = v.left + 11 * v.width / 20, g_target[1] = v.top + v.height / 2;
  g_target[2] = g_target[0] + (g_box[2] - g_box[0]) / 2;
  g_target[3] = g_target[1] - (g_box[1] - g_box[3]) / 2;
  yv::test::postMenuCommand(kPasteFromClipboard);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(g_target[0], g_target[1], kLeftButton);
    yv::test::clickInDrawingWindow(g_target[2], g_target[3], kLeftButton);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(g_target[2], g_target[3], kLeftButton);  // confirmed
      yv::test::runWhenIdle([] {
        const std::optional<Picture> picture = clipboardPicture();
        const int w = g_target[2] - g_target[0], h = g_target[1] - g_target[3];
        if (picture)
          report("intoBox",
                 partDifference(*picture, 0, picture->height - h, g_target[0], g_target[3], w, h));
        leave();
      });
    });
  });
}

// The copy of copyBox, then the paste into a box.
void copyThenPasteIntoBox() { copyBoxThen(pasteIntoBox); }

class ClipboardRun : public frametest::ProgramRunBase {};

TEST_F(ClipboardRun, ACopiedBoxIsOnTheClipboardAndPastesCentred) {
  EXPECT_EXIT(run({"yorvane"}, copyBox), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("copied")) << "the run did not come back from the copy";
  EXPECT_EQ(r.at("copied"), "yes");
  EXPECT_EQ(r.at("copy"), "") << "the clipboard holds the window's pixels of the box";
  ASSERT_TRUE(r.count("pastedPicture")) << "the run did not come back from the paste";
  EXPECT_EQ(r.at("pasted"), "") << "the picture lies in the middle of the drawing area";
  EXPECT_EQ(r.at("pastedPicture"), "");
}

TEST_F(ClipboardRun, APasteIntoAPickedBoxTakesThePicturesLowerLeftPart) {
  EXPECT_EXIT(run({"yorvane"}, copyThenPasteIntoBox), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("intoBox")) << "the run did not come back from the paste";
  EXPECT_EQ(r.at("intoBox"), "");
}

}  // namespace
