// Bitmap entities: the cut of the picture to the viewport at every edge,
// the picture pixels printed inside the printable area, and the drawing on
// a memory window (loaded once into its slot, unplaced entities centred,
// the left part outside dropped, the curve clip's trace for curve 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/tracing.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_decoding.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/install_fixture.h"
#include "graphics/tests/kernel_view.h"
#include "output/bitmap_entities.h"
#include "output/picture_handles.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/zbuffer_print.h"
#include "shell/text_slots.h"

namespace {

namespace be = yv::bitmap_entity;

TEST(BitmapEntityCut, EachEdgeOutsideDropsTheSourcePixelsItCovers) {
  // A 100 x 80 picture shown 200 x 160 (two pixels a picture pixel) in a
  // 300 x 200 viewport; y counts up, source rows from the top.
  const struct {
    const char* what;
    int x, y, width, height;
    Bitmap_Entity_Cut cut;
  } cases[] = {
      {"inside", 50, 20, 200, 160, {0, 0, 100, 80, 50, 20, 200, 160}},
      {"left", -50, 20, 200, 160, {25, 0, 75, 80, 0, 20, 150, 160}},
      {"right", 150, 20, 200, 160, {0, 0, 75, 80, 150, 20, 150, 160}},
      {"bottom", 50, -40, 200, 160, {0, 0, 100, 60, 50, 0, 200, 120}},
      {"top", 50, 100, 200, 160, {0, 30, 100, 50, 50, 100, 200, 100}},
      {"left, rounded", -3, 20, 200, 160, {2, 0, 98, 80, 0, 20, 197, 160}},
      {"every edge", -100, -100, 500, 400, {20, 20, 60, 40, 0, 0, 300, 200}},
      {"beyond the right", 400, 20, 200, 160, {0, 0, 0, 80, 400, 20, 0, 160}},
  };
  for (const auto& c : cases) {
    const Bitmap_Entity_Cut got = imgCutToViewport(100, 80, c.x, c.y, c.width, c.height, 300, 200);
    const Bitmap_Entity_Cut& w = c.cut;
    EXPECT_EQ(got.sourceX, w.sourceX) << c.what;
    EXPECT_EQ(got.sourceY, w.sourceY) << c.what;
    EXPECT_EQ(got.sourceWidth, w.sourceWidth) << c.what;
    EXPECT_EQ(got.sourceHeight, w.sourceHeight) << c.what;
    EXPECT_EQ(got.x, w.x) << c.what;
    EXPECT_EQ(got.y, w.y) << c.what;
    EXPECT_EQ(got.width, w.width) << c.what;
    EXPECT_EQ(got.height, w.height) << c.what;
  }
  EXPECT_TRUE(imgCutToViewport(100, 80, 400, 20, 200, 160, 300, 200).empty());
  EXPECT_TRUE(imgCutToViewport(100, 80, -250, 20, 200, 160, 300, 200).empty());
}

TEST(BitmapEntityCut, ThePrintedSourceKeepsOnePixelBeyondTheArea) {
  const struct {
    double outside;
    int start;
  } starts[] = {{-5.0, 0}, {0.0, 0}, {1.4, 0}, {1.6, 1}, {10.0, 9}, {10.4, 9}};
  for (const auto& c : starts) {
    int start = -1;
    imgSourceStart(c.outside, 1.0, start);
    EXPECT_EQ(start, c.start) << c.outside;
  }
  const struct {
    double overhang;
    int end;
  } ends[] = {{-5.0, 100}, {0.0, 100}, {0.4, 100}, {1.0, 100}, {2.0, 99}, {30.0, 71}, {200, 0}};
  for (const auto& c : ends) {
    int end = -1;
    imgSourceEnd(c.overhang, 1.0, 100, end);
    EXPECT_EQ(end, c.end) << c.overhang;
  }
  int start = -1;
  imgSourceStart(20.0, 4.0, start);  // world units: 5 pixels out
  EXPECT_EQ(start, 4);
}

TEST(BitmapEntityCut, APackedPictureHasRowsOnFourByteBoundaries) {
  Raster_Bitmap b;
  ASSERT_TRUE(imgCreateDIB(b, 4, 2, 24));
  for (std::size_t i = 0; i < b.bits.size(); ++i) b.bits[i] = static_cast<std::uint8_t>(i);
  const Packed_Dib d = imgPackedDib(b);
  EXPECT_EQ(d.bitCount, 24);
  EXPECT_EQ(d.rowBytes(), 12);
  EXPECT_EQ(d.imageSize, 24u);
  EXPECT_EQ(d.bits[12], b.bits[12]);
  Raster_Bitmap p;
  ASSERT_TRUE(imgCreateDIB(p, 8, 3, 4));
  p.colours.assign(16, 0x123456);
  const Packed_Dib q = imgPackedDib(p);
  EXPECT_EQ(q.bitCount, 4);
  EXPECT_EQ(q.rowBytes(), 4);
  EXPECT_EQ(q.imageSize, 12u);
  EXPECT_EQ(q.colours.size(), 16u);
}

// A 24-bit BMP of quadrants: red top left, green top right, blue bottom
// left, white bottom right.
void writeQuadrants(const std::string& name, int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> f(54 + static_cast<std::size_t>(row) * height, 0);
  auto put32 = [&f](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  f[0] = 'B', f[1] = 'M';
  put32(2, static_cast<std::uint32_t>(f.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  f[26] = 1, f[28] = 24;
  for (int y = 0; y < height; ++y)  // bottom row first
    for (int x = 0; x < width; ++x) {
      const bool top = y >= height / 2, left = x < width / 2;
      const std::uint32_t c = top ? (left ? 0xFF0000 : 0x00FF00) : (left ? 0x0000FF : 0xFFFFFF);
      std::uint8_t* p = &f[54 + static_cast<std::size_t>(y) * row + 3 * x];
      p[0] = c & 255, p[1] = (c >> 8) & 255, p[2] = c >> 16;
    }
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

struct Folders : installtest::TempInstall {
  using TempInstall::SetUp;
  using TempInstall::TearDown;
  using TempInstall::work;
  using TempInstall::write;
  void TestBody() override {}
};

constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class BitmapEntityWindow : public devicetest::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    yv::test::clearDrawingState();
    folders_.SetUp();
    yv::test::onePixelPerUnitView(devicetest::kWidth, devicetest::kHeight);
    clear_viewport(1);
    picture_ = folders_.work() + "/QUAD.BMP";
    writeQuadrants(picture_, 40, 20);
    Set_Text_Slot(1, picture_, static_cast<int>(picture_.size()));
  }
  void TearDown() override {
    imgDeleteHandle(slot_);
    Print_View_Common = Print_View_Common_Record{};
    folders_.TearDown();
    DeviceTest::TearDown();
  }
  void draw(double x, double y, double w, double h, int flags = 0, int curve = 0) {
    imgDrawBitmapEntity(x, y, x, y, w, h, w, h, pw_, ph_, slot_, flags, curve, 1, 1);
  }
  std::string work() const { return folders_.work(); }

  Folders folders_;
  std::string picture_;
  int slot_ = 0, pw_ = 0, ph_ = 0;
};

TEST_F(BitmapEntityWindow, TheSlotIsLoadedOnceAndKept) {
  const long before = Picture_Decodes.count;
  draw(10, 10, 40, 20);
  const int kept = slot_;
  ASSERT_NE(kept, 0);
  draw(10, 10, 40, 20);
  EXPECT_EQ(slot_, kept);
  EXPECT_EQ(Picture_Decodes.count, before + 1) << "the second draw takes the kept picture";
  EXPECT_EQ(pw_, 40);
  EXPECT_EQ(ph_, 20);
  imgDeleteHandle(slot_);
  EXPECT_EQ(slot_, 0);
}

TEST_F(BitmapEntityWindow, APictureThatDoesNotLoadDrawsNothingAndKeepsTheSlotEmpty) {
  const std::string missing = work() + "/NONE.BMP";
  Set_Text_Slot(1, missing, static_cast<int>(missing.size()));
  draw(10, 10, 40, 20);
  EXPECT_EQ(slot_, 0);
  EXPECT_EQ(atDevice(20, 15), kBlack);
}

TEST_F(BitmapEntityWindow, AnEntityIsStretchedIntoItsRectangle) {
  draw(20, 10, 80, 40);  // two pixels a picture pixel
  EXPECT_EQ(atDevice(25, 45), kRed);
  EXPECT_EQ(atDevice(95, 45), kGreen);
  EXPECT_EQ(atDevice(25, 15), kBlue);
  EXPECT_EQ(atDevice(95, 15), kWhite);
  EXPECT_EQ(atDevice(105, 15), kBlack) << "nothing beyond it";
}

TEST_F(BitmapEntityWindow, AnUnplacedEntityIsCentredAtItsPixelSize) {
  draw(-1e8, -1e8, 500, 500);
  // 40 x 20 in 200 x 120: from (80, 50) to (120, 70).
  EXPECT_EQ(atDevice(81, 69), kRed);
  EXPECT_EQ(atDevice(118, 69), kGreen);
  EXPECT_EQ(atDevice(81, 51), kBlue);
  EXPECT_EQ(atDevice(118, 51), kWhite);
  EXPECT_EQ(atDevice(78, 60), kBlack);
  EXPECT_EQ(atDevice(121, 60), kBlack);
}

TEST_F(BitmapEntityWindow, APictureHalfOutsideOnTheLeftStartsAtTheViewportEdge) {
  draw(-40, 10, 80, 40);
  // Only its right half shows, from the viewport's left edge.
  EXPECT_EQ(atDevice(0, 45), kGreen);
  EXPECT_EQ(atDevice(38, 15), kWhite);
  EXPECT_EQ(atDevice(41, 15), kBlack);
}

TEST_F(BitmapEntityWindow, CurveZeroIsTracedAndTheEntityDrawnUnclipped) {
  const std::string ini = work() + "/main.ini";
  folders_.write(ini, "[miscellaneous]\nctrace=3\n");
  setMainIniFile(ini.c_str());
  char where[512] = "";
  ctraceInit(where, sizeof where);
  draw(20, 10, 80, 40, be::kClipToCurve, 0);
  ctraceClose();
  setMainIniFile("");
  std::ifstream in(yv::hostFileName(where));
  const std::string trace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(trace.find("ERROR:???:lclip_poly==0\n"), std::string::npos) << trace;
  EXPECT_EQ(atDevice(25, 45), kRed);
  EXPECT_EQ(atDevice(95, 15), kWhite);
}

TEST_F(BitmapEntityWindow, TheCurveClipLeavesOnlyThePictureInsideTheCurve) {
  // A triangle over the left half of the entity's rectangle (20..100 by
  // 10..50): its right-angled corner at the bottom left.
  std::vector<int> words;
  for (const auto& [x, y] : {std::pair{20.0, 10.0}, {60.0, 10.0}, {20.0, 50.0}, {20.0, 10.0}})
    words.push_back(yv::test::makePoint(x, y));
  const int curve = yv::test::makeCurve(words);
  draw(20, 10, 80, 40, be::kClipToCurve, curve);
  EXPECT_EQ(atDevice(24, 14), kBlue) << "inside the triangle";
  EXPECT_EQ(atDevice(24, 44), kRed) << "inside, near its top corner";
  EXPECT_EQ(atDevice(55, 45), kBlack) << "beside the triangle, within the rectangle";
  EXPECT_EQ(atDevice(95, 15), kBlack) << "the right half is outside the curve";
  EXPECT_EQ(Viewport_Table.tempClipActive, 0) << "the clip is undone";
  // Without the flag the curve is not used.
  draw(20, 10, 80, 40, 0, curve);
  EXPECT_EQ(atDevice(95, 15), kWhite);
}

// On paper only the picture pixels inside the printable area are sent:
// one pixel is kept beyond each edge it crosses.
TEST_F(BitmapEntityWindow, PrintingSendsOnlyThePixelsInsideThePrintableArea) {
  draw(10, 10, 40, 20);  // loads the slot on the screen
  Print_View_Common.printerOutput = 1;
  Print_Page_View.clip = {0, 0, 30, 100};  // the picture's right 20 pixels are outside
  yv::lastPrintedImage() = {};
  draw(10, 10, 40, 20);
  const yv::Printed_Image p = yv::lastPrintedImage();
  EXPECT_EQ(p.imageWidth, 21);
  EXPECT_EQ(p.imageHeight, 20);
  // The page's rows run downwards: y is the top edge turned over.
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, -30);
  EXPECT_EQ(p.width, 21);
  EXPECT_EQ(p.height, 20);
  Print_Page_View.clip = {25, 15, 100, 100};  // 15 pixels out on the left, 5 below
  draw(10, 10, 40, 20);
  const yv::Printed_Image q = yv::lastPrintedImage();
  EXPECT_EQ(q.imageWidth, 40 - 14);
  EXPECT_EQ(q.imageHeight, 20 - 4);
  EXPECT_EQ(q.x, 24);
  EXPECT_EQ(q.y, -(14 + 16));
  // A target wider than the printer takes is not printed.
  Print_Page_View.clip = {0, 0, 50000, 50000};
  yv::lastPrintedImage() = {};
  draw(0, 0, 40000, 20000);
  EXPECT_EQ(yv::lastPrintedImage().imageWidth, 0);
  draw(0, 0, 32000, 16000);
  EXPECT_EQ(yv::lastPrintedImage().width, 32000) << "within the limits";
  Print_Page_View = Print_Page_View_Record{};
}

}  // namespace
