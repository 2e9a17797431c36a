/*
 * Runs the exported print_preview_win against a fixture printer and checks the frame it shows:
 * page placement, surround, ownership, return value and pictures. The preview returns after its
 * frame is closed, so a test hands an action to run(), whose idle hook finds the frame, does the
 * action and sends the close message. Results come back through captured variables, the fixture's
 * frame and caption, and the static record that the drawing callback fills.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/gdi/draw.h"
#include "platform/print/printer_dc.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "printlib/tests/library_fixture.h"

namespace {

// A4 printable from 36 points left and 72 points from the top, at 72 dots
// per inch: a 595 x 842 sheet with a 523 x 734 page.
constexpr const char* kOfficePpd =
    "*PPD-Adobe: \"4.3\"\n"
    "*DefaultResolution: 72dpi\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"\"\n"
    "*ImageableArea A4/A4: \"36 36 559 770\"\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

struct Seen {
  int calls = 0;
  int width = 0, height = 0;
};
// The drawing callback is a plain function pointer that receives just the device context, so its
// findings go into this static record. It outlives a test, hence the reset in SetUp.
Seen& seen() {
  static Seen s;
  return s;
}

// The fixture page: a black block in the top left quarter of the printable
// area, a frame of lines round it, a diagonal and a title.
int drawPage(void* context) {
  // The pointer's value is itself the device context handle and must not be dereferenced.
  const auto dc = static_cast<pl::Hdc>(reinterpret_cast<std::uintptr_t>(context));
  const int w = pl::getDeviceCaps(dc, pl::DeviceCap::HorzRes);
  const int h = pl::getDeviceCaps(dc, pl::DeviceCap::VertRes);
  seen().calls++;
  seen().width = w;
  seen().height = h;
  pl::fillRect(dc, {0, 0, w / 4, h / 4}, pl::getStockObject(pl::StockObject::BlackBrush));
  const pl::Hpen pen = pl::createPen(pl::PenStyle::Solid, 3, pl::rgb(0, 0, 255));
  pl::selectObject(dc, pen);
  const pl::Point frame[] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}};
  pl::polyline(dc, frame);
  pl::moveTo(dc, 0, h - 1);
  pl::lineTo(dc, w - 1, 0);
  pl::LogFont lf;
  lf.height = -h / 12;
  lf.faceName = "Arial";
  const pl::Hfont font = pl::createFont(lf);
  pl::selectObject(dc, font);
  pl::setTextColour(dc, pl::rgb(200, 0, 0));
  pl::setBkMode(dc, pl::BkMode::Transparent);
  pl::textOut(dc, w / 3, h / 2, "Yorvane");
  return 7;  // ignored
}

class PrintPreview : public printlibtest::Library {
 public:
  void SetUp() override {
    Library::SetUp();
    seen() = {};
    service.description("Office", kOfficePpd);
    preview = entry<PrintPreviewEntry>("print_preview_win");
    ASSERT_NE(preview, nullptr);
    printer = pl::print::openPrinter("Office");
    ASSERT_NE(printer, nullptr);
    mode = pl::print::defaultDeviceMode(*printer);
  }
  void TearDown() override {
    // run() removes the hook when it returns; this covers a run left by an exception, whose hook
    // would still refer to dead locals.
    pl::setIdleHook(nullptr);
    pl::print::closePrinter(printer);
    Library::TearDown();
  }
  // Runs the preview; the action gets its frame once it is shown and idle,
  // then the frame is closed as by its close box.
  int run(std::function<void(pl::Window)> action, DrawPageCallback callback = drawPage) {
    bool done = false;
    pl::setIdleHook([&] {
      if (done) return;
      for (pl::Window w : pl::topLevelWindows()) {
        if (pl::classNameOf(w) != "Yorvane PrintPreview Window") continue;
        // Marked before the action runs, so an idle call made while the action sends messages does
        // not start it again. Until the frame is found the flag stays false and the next idle call
        // looks once more.
        done = true;
        frame = w;
        caption = pl::windowText(w);
        action(w);
        pl::sendMessage(w, pl::msg::close, 0, 0);
        return;
      }
    });
    // Blocks until the hook has closed the frame. The hook refers to this call's locals, so it is
    // removed before returning.
    const int r = preview(printer, &mode, callback);
    pl::setIdleHook(nullptr);
    return r;
  }
  // The client area of the frame resized to that size, drawn.
  static void resize(pl::Window frame, int width, int height) {
    // The size wanted is that of the client area, so borders and caption are added first. Updating
    // the children makes them paint at once, as the action reads the pixels right afterwards.
    const pl::Rect outer = pl::adjustWindowRect({0, 0, width, height}, pl::styleOf(frame), false);
    pl::moveWindow(frame, 0, 0, outer.width(), outer.height());
    for (pl::Window child : pl::childrenOf(frame)) pl::updateWindow(child);
  }
  printlibtest::PrintServiceRoot service;
  PrintPreviewEntry preview = nullptr;
  pl::print::Printer* printer = nullptr;
  pl::print::DeviceMode mode;
  pl::Window frame = pl::kNoWindow;
  std::string caption;
};

// The bounds of the pixels of one colour.
pl::Rect boundsOf(const pl::Surface& s, pl::Pixel colour) {
  // Starts inside out, so the first match sets all four sides and no match leaves it empty. Right
  // and bottom are one past the last pixel: a lone match at (3, 4) gives {3, 4, 4, 5}.
  pl::Rect b{s.width(), s.height(), 0, 0};
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) == colour) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b.empty() ? pl::Rect{} : b;
}

TEST_F(PrintPreview, ThePageFitsTheFrameWithThePrinterOffsets) {
  const struct {
    int orientation, width, height;
  } frames[] = {{1, 300, 400}, {1, 500, 300}, {2, 300, 400}, {2, 500, 300}};
  for (const auto& f : frames) {
    SCOPED_TRACE(std::to_string(f.orientation) + " " + std::to_string(f.width) + "x" +
                 std::to_string(f.height));
    mode.orientation = f.orientation;
    pl::DeviceGeometry g;
    ASSERT_TRUE(pl::print::printerGeometry("Office", &mode, g));
    pl::Surface shown;
    EXPECT_EQ(run([&](pl::Window w) {
                resize(w, f.width, f.height);
                shown = pl::test::windowPixels(w);
              }),
              0);
    ASSERT_EQ(shown.width(), f.width);
    // The largest rectangle of the page's proportions in the area less 10
    // pixels a side, centred.
    const int aw = f.width - 20, ah = f.height - 20;
    // For the 523 x 734 page in a 300 x 400 frame the area is 280 x 380. Full width would need a
    // height of 280 * 734 / 523 = 392, so the height becomes 380 and the width 380 * 523 / 734 =
    // 270; the page then spans 15 to 285 across and 10 to 390 down.
    int pw = aw, ph = aw * g.height / g.width;
    if (ph > ah) ph = ah, pw = ah * g.width / g.height;
    const pl::Rect page{10 + (aw - pw) / 2, 10 + (ah - ph) / 2, 10 + (aw - pw) / 2 + pw,
                        10 + (ah - ph) / 2 + ph};
    EXPECT_EQ(boundsOf(shown, pl::pixelOf(pl::rgb(255, 255, 255))), page);
    EXPECT_EQ(shown.pixel(page.left - 1, page.top),
              pl::pixelOf(pl::getSysColour(pl::SysColour::ButtonShadow)));
    // The block is the one thing drawn in black, the pen being blue and the text red. It starts at
    // the drawing's origin, so its corner shows the scaled printer offsets: 36 * 270 / 523 = 18
    // pixels from the page's left edge in the first frame.
    const pl::Rect block = boundsOf(shown, 0);
    EXPECT_NEAR(block.left, page.left + g.offsetX * pw / g.width, 1);
    EXPECT_NEAR(block.top, page.top + g.offsetY * ph / g.height, 1);
    EXPECT_EQ(seen().width, g.width);
    EXPECT_EQ(seen().height, g.height);
  }
  // One call for each of the four frames: resizing redraws the preview without asking the callback
  // for the page again.
  EXPECT_EQ(seen().calls, 4);
  EXPECT_EQ(caption, "Print Preview");
}

TEST_F(PrintPreview, AFrameShrunkBelowTheMarginShowsOnlyTheSurround) {
  // With 10 pixels taken from each side these sizes leave a width of -1, a height of -5 and
  // exactly 0 by 0, so no page can be placed.
  for (const pl::Size size : {pl::Size{19, 200}, pl::Size{200, 15}, pl::Size{20, 20}}) {
    pl::Surface shown;
    EXPECT_EQ(run([&](pl::Window w) {
                resize(w, size.width, size.height);
                shown = pl::test::windowPixels(w);
              }),
              0);
    ASSERT_EQ(shown.width(), size.width);
    const pl::Pixel grey = pl::pixelOf(pl::getSysColour(pl::SysColour::ButtonShadow));
    int others = 0;
    for (pl::Pixel p : shown.pixels()) others += p != grey;
    EXPECT_EQ(others, 0) << size.width << "x" << size.height;
  }
}

TEST_F(PrintPreview, ClosingReturnsZeroAndRemovesTheFrame) {
  EXPECT_EQ(run([](pl::Window) {}), 0);
  EXPECT_FALSE(pl::isWindow(frame));
  EXPECT_EQ(seen().calls, 1);
  // Without a printer the page is laid out on the display; without a
  // callback it is empty, all white.
  pl::print::closePrinter(printer);
  // TearDown passes this member to closePrinter, so it must not keep the closed printer.
  printer = nullptr;
  pl::Surface shown;
  EXPECT_EQ(run(
                [&](pl::Window w) {
                  resize(w, 200, 200);
                  shown = pl::test::windowPixels(w);
                },
                nullptr),
            0);
  EXPECT_EQ(seen().calls, 1);
  EXPECT_FALSE(boundsOf(shown, pl::pixelOf(pl::rgb(255, 255, 255))).empty());
  EXPECT_TRUE(boundsOf(shown, 0).empty());
}

TEST_F(PrintPreview, TheCallersWindowTakesNoInputWhileThePreviewRuns) {
  pl::WindowClass wc;
  wc.name = "Preview Test Owner";
  wc.proc = pl::defaultWindowProc;
  pl::registerClass(wc);
  pl::CreateParams p;
  p.className = wc.name;
  p.title = "Owner";
  p.style = pl::ws::overlappedWindow | pl::ws::visible;
  const pl::Window owner = pl::createWindow(p);
  ASSERT_NE(owner, pl::kNoWindow);
  // The preview entry takes no owner argument; the active window is expected to become the frame's
  // owner and to stay disabled until the preview ends.
  pl::setActiveWindow(owner);
  bool ownerEnabled = true;
  pl::Window frameOwner = pl::kNoWindow;
  EXPECT_EQ(run([&](pl::Window w) {
              ownerEnabled = pl::isEnabled(owner);
              frameOwner = pl::ownerOf(w);
            }),
            0);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(frameOwner, owner);
  EXPECT_TRUE(pl::isEnabled(owner));
  const auto shown = pl::test::shownDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Dialog");
  EXPECT_EQ(shown[0].owner, owner);
  EXPECT_EQ(shown[0].result, 0);
  // The window goes first: a class cannot be unregistered while a window of it exists.
  pl::destroyWindow(owner);
  pl::unregisterClass(wc.name);
}

TEST_F(PrintPreview, ThePreviewPictures) {
  for (const auto& [orientation, name] :
       {std::pair{1, "print_preview_portrait.png"}, std::pair{2, "print_preview_landscape.png"}}) {
    mode.orientation = orientation;
    std::string difference;
    EXPECT_EQ(run([&](pl::Window w) {
                resize(w, 320, 320);
                difference = printlibtest::pictureDifference(w, name);
              }),
              0);
    EXPECT_EQ(difference, "") << name;
  }
}

}  // namespace
