// The print preview's page: what the frame's printPage draws on a
// recording of the printer's page, played onto a sheet as the preview
// shows it, in a GL context of the test's own standing for the viewer's
// window.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <vector>

#include "panel/output_panel.h"
#include "panel/page_recording.h"
#include "panel/preview_frame.h"
#include "panel/tests/test_models.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/window/message_box.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "viewer/data_model.h"
#include "viewer/view_mode.h"

namespace {

using panelos::COutputPanelDlg;
using panelos::CPanelPreviewFrame;

using paneltest::SquareModel;

// The viewer's window: an OSMesa buffer of 320 x 240.
class PreviewFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    ASSERT_NE(context_, nullptr);
    window_.assign(std::size_t{320} * 240 * 4, 0);
    ASSERT_TRUE(OSMesaMakeCurrent(context_, window_.data(), GL_UNSIGNED_BYTE, 320, 240));
    model_.mode.setWindowSize(320, 240);
  }
  void TearDown() override {
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    if (context_ != nullptr) OSMesaDestroyContext(context_);
    pl::test::reset();
  }
  OSMesaContext context_ = nullptr;
  std::vector<std::uint8_t> window_;
  SquareModel model_;
};

// The frame's page is its picture (288 x 216 for the 320 x 240 window, 4:3)
// centred in the panel's page rectangle; played onto a sheet a tenth of
// the printer's, it lands there scaled, and nothing else is drawn.
TEST_F(PreviewFrameTest, PrintPageDrawsThePictureCentredInThePanelsPageRectangle) {
  COutputPanelDlg panel(model_);
  panel.computePageRect();
  const panelos::PageRect page = panel.pageRect();
  const pl::DeviceGeometry& g = panel.pageGeometry();
  ASSERT_GT(page.width(), 0);
  ASSERT_GT(page.height(), 0);
  const pl::Hdc printerDc = panel.createPageDc();
  ASSERT_NE(printerDc, 0u);
  CPanelPreviewFrame frame(panel, model_);
  const auto printPage = [&](pl::Hdc dc) { return frame.printPage(0, dc); };
  // Nothing rendered yet: no page.
  EXPECT_EQ(panelos::recordPage(printerDc, printPage), nullptr);
  ASSERT_TRUE(frame.render(pl::kNoWindow)) << frame.failure();
  const auto recorded = panelos::recordPage(printerDc, printPage);
  pl::deleteDc(printerDc);
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->callCount(), 1u);

  // Where the picture lies in printer pixels: full width or full height of
  // the page rectangle, in its 4:3 proportions, centred.
  int w = page.width(), h = static_cast<int>(page.width() / (288.0 / 216));
  if (h > page.height()) {
    h = page.height();
    w = static_cast<int>(page.height() * (288.0 / 216));
  }
  const int left = g.offsetX + page.left + (page.width() - w) / 2;
  const int top = g.offsetY + page.top + (page.height() - h) / 2;
  const auto sheetX = [&](int x) { return x / 10; };
  const auto sheetY = [&](int y) { return y / 10; };

  const pl::SurfacePtr sheet = pl::makeSurface(g.physicalWidth / 10, g.physicalHeight / 10, 0);
  const pl::Hdc dc = pl::createSurfaceDc(sheet);
  ASSERT_TRUE(panelos::playPageOnSheet(dc, *recorded, {0, 0, sheet->width(), sheet->height()}));
  pl::deleteDc(dc);
  struct At {
    int x, y;  // printer pixels on the sheet
    pl::Pixel colour;
  } at[] = {
      {left + w / 2, top + h / 2, 0xff0000},    // the red middle
      {left + 30, top + 30, 0xffffff},          // the white corners
      {left + w - 30, top + h - 30, 0xffffff},  //
      {left - 30, top + h / 2, 0x000000},       // nothing left of it
      {left + w / 2, top + h + 30, 0x000000},   // nor under it
      {g.physicalWidth - 30, g.physicalHeight - 30, 0x000000},
  };
  for (const At& a : at)
    EXPECT_EQ(sheet->pixel(sheetX(a.x), sheetY(a.y)), a.colour) << a.x << "," << a.y;
}

// One preview at a time on the viewer's thread: while another frame is
// open, Print Preview cannot make its own, says so and shows the panel
// again rather than leaving it hidden.
TEST_F(PreviewFrameTest, APreviewThatCannotBeMadeBringsThePanelBackAndSaysSo) {
  COutputPanelDlg panel(model_);
  CPanelPreviewFrame other(panel, model_);
  ASSERT_TRUE(other.create(pl::kNoWindow));
  std::string message;
  bool panelShown = false;
  pl::test::answerDialog([&](pl::Window d) {
    pl::sendMessage(d, pl::msg::command, 2001, 0);
    message = pl::dialogItemText(d, 1016);
    panelShown = pl::isVisible(d);
    pl::sendMessage(d, pl::msg::command, 1, 0);
  });
  pl::test::answerMessageBox(pl::id::ok);
  EXPECT_EQ(panel.run(), 1);
  EXPECT_EQ(message, "The print preview could not be opened.");
  EXPECT_TRUE(panelShown);
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Print Preview");
  EXPECT_EQ(boxes[0].text, message);
}

}  // namespace
