// The control-panel commands through the program's own loop on the
// off-screen stand-in, with the library in the program folder and its
// dialogs answered: Background Color changes the frame and the file, Scale
// Background draws the scaled scene while its dialog runs; the output
// panel saves a JPEG, prints into a PostScript file and shows its preview.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/controls/trackbar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/gdi/caps.h"
#include "platform/window/message_box.h"
#include "platform/system.h"
#include "platform/window/window.h"
#include "viewer/glut_seam.h"
#include "viewer/image.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/picture_run_fixture.h"

namespace vz {
namespace {

constexpr int kScaleBackground = 2013;
constexpr int kBackgroundColour = 2016;
// The output panel's print preview frame: its title, the child that shows
// the page, and the commands of its toolbar.
constexpr const char* kPreviewTitle = "Vuzo3D print preview";
constexpr int kPreviewPageId = 100;
constexpr int kPreviewPrintSetup = 2020, kPreviewPrint = 2021, kPreviewClose = 2024;

class PaneloRunTest : public test::PictureRunTest {
 protected:
  void SetUp() override {
    test::PictureRunTest::SetUp();
    std::filesystem::create_directories(path("prog/vuzo3d_c"));
    std::filesystem::copy_file(PANELOS_FILE, path("prog/vuzo3d_c/libPanelos.so"));
  }
  void TearDown() override {
    pl::test::reset();
    test::PictureRunTest::TearDown();
  }
};

TEST_F(PaneloRunTest, BackgroundColourChangesTheFrameAndTheFile) {
  pl::test::answerColourDialog(pl::rgb(255, 128, 0));
  test::COffscreenGlut seam;
  seam.menu(kBackgroundColour).key(27);
  run(seam, path("missing.y3b"));
  ASSERT_GE(seam.frames().size(), 2u);
  EXPECT_EQ(seam.frames().front().pixel(20, 120), 0x336699u);
  EXPECT_EQ(seam.frames().back().pixel(20, 120), 0xff8000u);
  EXPECT_EQ(pl::profileGetString(config_, "SYSTEM", "background_color", ""),
            "1.000000, 0.501961, 0.000000");
  ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
}

TEST_F(PaneloRunTest, ScaleBackgroundKeepsTheViewerDrawnAndOkKeepsTheScale) {
  // The textured scenery, whose sky wall takes the scale.
  set("MODELS", "num", "2");
  set("MODELS", "1", "SCENE3D");
  test::writeJpeg(path("prog/vuzo3d_c/wall.jpg"), 16, 16, false, [](int x, int) {
    return x < 8 ? std::array<int, 3>{30, 160, 30} : std::array<int, 3>{250, 250, 120};
  });
  set("SCENE3D", "img_sky_wall", "wall.jpg");
  set("SCENE3D", "auto_texture", "1");
  set("MODEL_VIEW_MODE", "sky_background", "0");
  for (const auto& [button, scaled] : {std::pair{1, true}, {2, false}}) {
    SCOPED_TRACE(button);
    test::resetViewerState();
    pl::test::reset();
    // The lock on, the X slider let go at 20, then OK or Cancel.
    pl::test::answerDialog([button = button](pl::Window dialog) {
      pl::checkDialogButton(dialog, 1010, 1);
      pl::sendMessage(dialog, pl::msg::command, pl::makeWParam(1010, 0),
                      static_cast<pl::LParam>(pl::dialogItem(dialog, 1010)));
      const pl::Window x = pl::dialogItem(dialog, 1004);
      pl::sendMessage(x, pl::tbm::setPos, 1, 20);
      pl::sendMessage(dialog, pl::ctl::hScroll, pl::makeWParam(pl::tb::thumbPosition, 20),
                      static_cast<pl::LParam>(x));
      pl::sendMessage(dialog, pl::msg::command, static_cast<pl::WParam>(button), 0);
    });
    test::COffscreenGlut seam;
    seam.ticks(1).menu(kScaleBackground).ticks(1).key(27);
    run(seam, path("missing.y3b"));
    const auto& frames = seam.frames();
    // The tick, a frame drawn from the dialog's loop, the menu's and the tick's.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(pl::test::differingPixels(frames[0], frames[1]), 0);
    if (scaled)
      EXPECT_GT(pl::test::differingPixels(frames[0], frames[3]), 100);
    else
      EXPECT_EQ(pl::test::differingPixels(frames[0], frames[3]), 0);
    ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
    EXPECT_EQ(pl::test::shownDialogs()[0].title, "Scaling Contral Panel");
    EXPECT_EQ(pl::test::shownDialogs()[0].result, button);
  }
}

TEST_F(PaneloRunTest, CtrlPSavesTheViewAsAJpegAndTheViewerStillDraws) {
  const std::string file = path("view.jpg");
  // The output panel: Save JPG, then Close; the picture set-up: the file, OK.
  pl::test::answerDialog([](pl::Window panel) {
    pl::sendMessage(panel, pl::msg::command, 2003, 0);
    pl::sendMessage(panel, pl::msg::command, 1, 0);
  });
  pl::test::answerDialog([&](pl::Window setup) {
    pl::setDialogItemText(setup, 2028, file);
    pl::sendMessage(setup, pl::msg::command, 1, 0);
  });
  test::COffscreenGlut seam;
  seam.ticks(1).key(16, glut::kCtrl).ticks(1).key(27);
  run(seam, path("missing.y3b"));
  CJpegImage image;
  ASSERT_EQ(image.readJpegFile(file), "");
  EXPECT_EQ(image.width() % 48, 0);
  EXPECT_GT(image.width(), 1900);
  EXPECT_NEAR(static_cast<double>(image.width()) / image.height(),
              static_cast<double>(seam.width()) / seam.height(), 0.01);
  // Drawn on white: the bottom left corner (RGBA rows, bottom up); the
  // logo in the bottom right sixth.
  for (int k = 0; k < 3; ++k) EXPECT_GE(image.pixels()[k], 245) << k;
  int logoPixels = 0;
  for (int y = 0; y < image.height() / 20; ++y)
    for (int x = image.width() - image.width() / 6; x < image.width(); ++x) {
      const std::uint8_t* p = image.pixels() + (std::size_t(y) * image.width() + x) * 4;
      if (p[0] + p[1] + p[2] < 600) ++logoPixels;
    }
  EXPECT_GT(logoPixels, 100);
  EXPECT_EQ(pl::profileGetString(config_, "SYSTEM", "default_jpg_file", ""), file);
  ASSERT_EQ(pl::test::shownDialogs().size(), 2u);
  EXPECT_EQ(pl::test::shownDialogs()[0].title, "Vuzo 3D output control panel");
  EXPECT_EQ(pl::test::shownDialogs()[1].title, "Picture Setup Dialog");
  // The frames before and after the panel are alike.
  const auto& frames = seam.frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(pl::test::differingPixels(frames.front(), frames.back()), 0);
}

// Print Setup with margins, then Print of a large page declined: the panel
// tells the memory of the smaller picture, and the viewer still draws.
TEST_F(PaneloRunTest, CtrlPPrintSetupAndPrintTellTheMemoryAndTheViewerStillDraws) {
  namespace pid = pl::printDialogId;
  std::string afterSetup, afterPrint;
  pl::test::answerDialog([&](pl::Window panel) {
    pl::sendMessage(panel, pl::msg::command, 2000, 0);
    afterSetup = pl::dialogItemText(panel, 1016);
    pl::sendMessage(panel, pl::msg::command, 2002, 0);
    afterPrint = pl::dialogItemText(panel, 1016);
    pl::sendMessage(panel, pl::msg::command, 1, 0);
  });
  pl::test::answerDialog([](pl::Window setup) {
    pl::sendMessage(pl::dialogItem(setup, pid::paper), pl::cb::selectString,
                    static_cast<pl::WParam>(-1), reinterpret_cast<pl::LParam>("A2"));
    pl::setDialogItemText(setup, pid::marginTop, "10");
    pl::sendDialogItemMessage(setup, pid::ok, pl::bm::click, 0, 0);
  });
  pl::test::answerPrintDialog("PostScript file", 1);
  pl::test::answerMessageBox(pl::id::no);
  pl::test::answerDialogButton(2);  // no file for the PostScript: nothing printed
  test::COffscreenGlut seam;
  seam.ticks(1).key(16, glut::kCtrl).ticks(1).key(27);
  run(seam, path("missing.y3b"));
  const std::string opening =
      "Default output is full size A4 paper on 300DPI, which need 4M memory,\n"
      "current page setup need at least ";
  // The shipped INI file's print quality of 1 megapixel. A2 in landscape at 600
  // dots per inch, 14033 x 9925 pixels, less 236 pixels at the top.
  EXPECT_EQ(afterSetup, opening + "543.86M memory");
  EXPECT_EQ(afterPrint.rfind(opening, 0), 0u) << afterPrint;
  ASSERT_EQ(pl::test::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(pl::test::shownMessageBoxes()[0].caption, "Courtesy notice");
  const auto& frames = seam.frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(pl::test::differingPixels(frames.front(), frames.back()), 0);
}

// Print Setup on A6, then Print to the PostScript file printer, the file
// named in the Print to File dialog: one page of the view with its logo,
// read back with Ghostscript where it is installed; the viewer still draws.
TEST_F(PaneloRunTest, CtrlPPrintsTheViewIntoAPostScriptFile) {
  namespace pid = pl::printDialogId;
  const std::string file = path("page.ps");
  std::string afterPrint;
  pl::test::answerDialog([&](pl::Window panel) {
    pl::sendMessage(panel, pl::msg::command, 2000, 0);
    pl::sendMessage(panel, pl::msg::command, 2002, 0);
    afterPrint = pl::dialogItemText(panel, 1016);
    pl::sendMessage(panel, pl::msg::command, 1, 0);
  });
  pl::test::answerDialog([](pl::Window setup) {
    pl::sendMessage(pl::dialogItem(setup, pid::paper), pl::cb::selectString,
                    static_cast<pl::WParam>(-1), reinterpret_cast<pl::LParam>("A6"));
    pl::sendDialogItemMessage(setup, pid::ok, pl::bm::click, 0, 0);
  });
  pl::test::answerPrintDialog("PostScript file", 1);
  pl::test::answerFileDialog(file);
  test::COffscreenGlut seam;
  seam.ticks(1).key(16, glut::kCtrl).ticks(1).key(27);
  run(seam, path("missing.y3b"));
  // A6 in landscape at 600 dots per inch: 3500 x 2475 pixels, the picture
  // 3264 x 2447 at 4:3 in widths of 48.
  EXPECT_EQ(afterPrint,
            "Default output is full size A4 paper on 300DPI, which need 4M memory,\n"
            "current page setup need at least 31.95M memory");
  std::ifstream in(file, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(text.rfind("%!PS-Adobe-3.0\n%%Title: (Vuzo3D printing)\n", 0), 0u);
  EXPECT_NE(text.find("<< /PageSize [420 297] >> setpagedevice"), std::string::npos);
  EXPECT_NE(text.find(" 3264 2447 yvimage\n"), std::string::npos);
  EXPECT_NE(text.find("%%Pages: 1\n%%EOF\n"), std::string::npos);
  ASSERT_EQ(pl::test::shownDialogs().size(), 4u);
  EXPECT_EQ(pl::test::shownDialogs()[3].title, "Print to File");
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
  const auto& frames = seam.frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(pl::test::differingPixels(frames.front(), frames.back()), 0);

  pl::Process gs;
  const std::string png = path("page.png");
  if (!gs.start({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                 "-sOutputFile=" + png, file}))
    GTEST_SKIP() << "Ghostscript (gs) is not installed: the page is not read back";
  ASSERT_EQ(gs.wait(), 0);
  pl::Surface page;
  ASSERT_TRUE(pl::test::readPng(png, page));
  ASSERT_EQ(page.width(), 420);
  ASSERT_EQ(page.height(), 297);
  // The picture (3264 x 2447 page pixels stretched to 3300 x 2475) is
  // centred: white margins of 100 page pixels, 12 points, left and right.
  EXPECT_EQ(page.pixel(5, 150), 0xffffffu);
  EXPECT_EQ(page.pixel(414, 150), 0xffffffu);
  EXPECT_EQ(pl::test::differenceFromReference(page, reference("printed_page")), "");
}

// What the preview showed, seen from a timer of the preview's own loop:
// the page, then the page after Print Setup from the frame's toolbar with
// margins of 50 mm; Print from the frame; then its Close button's command.
struct PreviewSeen {
  pl::Window panel = pl::kNoWindow;
  bool frameFound = false, panelHidden = false, openAfterPrint = false;
  pl::Surface page, pageWithMargins;
};
PreviewSeen seen;

pl::Surface previewPage(pl::Window frame) {
  const pl::Window page = pl::childWithId(frame, kPreviewPageId);
  pl::updateWindow(page);
  return pl::test::windowPixels(page);
}

void lookAtThePreview(pl::Window, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  for (const pl::Window w : pl::topLevelWindows()) {
    if (pl::windowText(w) != kPreviewTitle) continue;
    pl::killTimer(pl::kNoWindow, id);
    seen.frameFound = true;
    seen.panelHidden = !pl::isVisible(seen.panel);
    seen.page = previewPage(w);
    pl::sendMessage(w, pl::msg::command, kPreviewPrintSetup, 0);
    seen.pageWithMargins = previewPage(w);
    pl::sendMessage(w, pl::msg::command, kPreviewPrint, 0);
    seen.openAfterPrint = pl::isWindow(w) && pl::isVisible(w);
    pl::sendMessage(w, pl::msg::command, kPreviewClose, 0);
    return;
  }
}

// The pixels of a row of the preview that show the view's box (neither the
// sheet's or the scene's white nor the grey around the sheet).
int boxPixels(const pl::Surface& page, int y) {
  int n = 0;
  for (int x = 0; x < page.width(); ++x) {
    const pl::Pixel p = page.pixel(x, y);
    if (p != 0xffffffu && p != pl::getSysColour(pl::SysColour::ButtonShadow)) ++n;
  }
  return n;
}

// Print Preview hides the panel and shows the sheet with the view's picture
// in the frame; Close brings the panel back, and the viewer still draws.
TEST_F(PaneloRunTest, CtrlPPrintPreviewShowsThePageAndCloseBringsThePanelBack) {
  seen = {};
  bool panelBack = false;
  pl::test::answerDialog([&](pl::Window panel) {
    seen.panel = panel;
    pl::setTimer(pl::kNoWindow, 0, 20, &lookAtThePreview);
    pl::sendMessage(panel, pl::msg::command, 2001, 0);
    panelBack = pl::isVisible(panel);
    pl::sendMessage(panel, pl::msg::command, 1, 0);
  });
  pl::test::answerDialog([](pl::Window setup) {
    namespace pid = pl::printDialogId;
    for (int id : {pid::marginLeft, pid::marginTop, pid::marginRight, pid::marginBottom})
      pl::setDialogItemText(setup, id, "50");
    pl::sendDialogItemMessage(setup, pid::ok, pl::bm::click, 0, 0);
  });
  const std::string file = path("from_preview.ps");
  pl::test::answerPrintDialog("PostScript file", 1);
  pl::test::answerFileDialog(file);
  test::COffscreenGlut seam;
  seam.ticks(1).key(16, glut::kCtrl).ticks(1).key(27);
  run(seam, path("missing.y3b"));
  ASSERT_TRUE(seen.frameFound);
  EXPECT_TRUE(seen.panelHidden);
  EXPECT_TRUE(panelBack);
  // The default printer's A4 in landscape, white, on the grey around it;
  // the picture in the middle of the sheet.
  ASSERT_GT(seen.page.width(), 100);
  const int cx = seen.page.width() / 2, cy = seen.page.height() / 2;
  EXPECT_NE(seen.page.pixel(2, 2), 0xffffffu);
  EXPECT_EQ(pl::test::differenceFromReference(seen.page, reference("print_preview_page")), "");
  const auto& frames = seam.frames();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(pl::test::differingPixels(frames.front(), frames.back()), 0);
  EXPECT_NE(seen.page.pixel(cx, cy), 0u);
  // Print Setup in the frame: the same picture, smaller on the page at once.
  ASSERT_EQ(seen.pageWithMargins.width(), seen.page.width());
  EXPECT_LT(boxPixels(seen.pageWithMargins, cy), boxPixels(seen.page, cy) * 3 / 4);
  EXPECT_GT(boxPixels(seen.pageWithMargins, cy), 50);
  // Print from the frame: a picture at the page's size, the preview still open.
  EXPECT_TRUE(seen.openAfterPrint);
  std::ifstream in(file, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find(" 3456 2591 yvimage\n"), std::string::npos);
  ASSERT_EQ(pl::test::shownDialogs().size(), 4u);
  EXPECT_EQ(pl::test::shownDialogs()[1].result, 1);
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
}

}  // namespace
}  // namespace vz
