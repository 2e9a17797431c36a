// The off-screen renderer in a GL context of the test's own standing for
// the viewer's window: the picture sizes it fits to a request, a rendering
// at the size asked between two frames of the window (which stay alike),
// the logo in its corner, and the failures that leave nothing held.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "panel/offscreen_renderer.h"
#include "panel/tests/test_models.h"
#include "platform/controls/controls.h"
#include "platform/controls/progress_bar.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "viewer/data_model.h"
#include "viewer/image.h"
#include "viewer/view_mode.h"

namespace {

using panelos::COffscreenRenderer;

using paneltest::SquareModel;

// The window: an OSMesa buffer of 320 x 240, current while the test runs.
class OffscreenRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    ASSERT_NE(context_, nullptr);
    // OSMesa draws straight into this vector's memory, so it gets its full size before the context
    // is made current and must not be resized while the context is bound.
    window_.assign(std::size_t{kWidth} * kHeight * 4, 0);
    ASSERT_TRUE(OSMesaMakeCurrent(context_, window_.data(), GL_UNSIGNED_BYTE, kWidth, kHeight));
    glViewport(0, 0, kWidth, kHeight);
    // The view's idea of the window has to match the GL viewport, since the renderer fits its
    // pictures to the view's window size.
    model_.mode.setWindowSize(kWidth, kHeight);
  }
  // googletest calls this even when SetUp stopped at a failed assertion, hence the check for a
  // null context. The context is unbound first, so nothing is current on window_ when the context
  // goes.
  void TearDown() override {
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    if (context_ != nullptr) OSMesaDestroyContext(context_);
  }
  // One frame of the window, as the viewer draws it.
  std::vector<std::uint8_t> windowFrame() {
    vz::CViewMode& mode = model_.mode;
    mode.clearFrame();
    mode.drawScene();
    // glFinish makes sure the drawing has reached window_ before it is copied. The caller gets a
    // copy, so an earlier frame can be compared with a later one.
    glFinish();
    return window_;
  }
  static constexpr int kWidth = 320, kHeight = 240;
  OSMesaContext context_ = nullptr;
  std::vector<std::uint8_t> window_;
  SquareModel model_;
};

// Blue, green, red of the picture's pixel at x, y counted from the bottom.
struct Bgr {
  int b, g, r;
  bool operator==(const Bgr&) const = default;
};
Bgr pixelAt(const COffscreenRenderer& renderer, int x, int y) {
  // Three bytes a pixel and no padding between rows: in a picture 960 wide, pixel 480, 360 starts
  // at byte (360 x 960 + 480) x 3 = 1038240.
  const std::size_t at = (std::size_t(y) * renderer.width() + x) * 3;
  const auto& p = renderer.pixels();
  return {p[at], p[at + 1], p[at + 2]};
}

// The width is cut to a multiple of 48 and the height follows from the window's aspect: 2480
// becomes 51 x 48 = 2448, and 2448 / 1.3333334 = 1835.99... is cut to 1835. Halving both sides
// quarters the pixels, so 300 million needs one halving to 75 million, while 2000 million passes
// through 500 to 125. The rows that use the window pass 0 x 0 as the request.
TEST_F(OffscreenRendererTest, FitsRequestsToTheWindowsProportionsInWholeRowsOf48) {
  struct Case {
    int windowW, windowH;
    bool useWindow;
    int w, h;
    int expectW, expectH;
  } cases[] = {
      {800, 600, false, 2480, 3508, 2448, 1835},  // single-precision aspect, each division cut
      {800, 600, true, 0, 0, 768, 575},
      {640, 480, true, 0, 0, 624, 467},
      {960, 720, true, 0, 0, 960, 720},
      {800, 600, false, 20000, 15000, 9984, 7487},  // halved once below 200 million pixels
      {600, 800, false, 1500, 2000, 1488, 1984},
      {800, 600, false, 51638, 38728, 12864, 9647},  // 2000 megapixels, halved twice
  };
  COffscreenRenderer renderer(model_);
  for (const Case& c : cases) {
    model_.mode.setWindowSize(c.windowW, c.windowH);
    const vz::IntPair size = renderer.fitSize(c.useWindow, c.w, c.h);
    EXPECT_EQ(size, (vz::IntPair{c.expectW, c.expectH}))
        << c.windowW << "x" << c.windowH << " asked " << c.w << "x" << c.h;
    EXPECT_EQ(size.x % 48, 0);
  }
}

// Takes a window frame before and after an off-screen rendering and compares them byte by byte.
// Any GL or view state the renderer failed to restore and that affects drawing would show in the
// second frame.
TEST_F(OffscreenRendererTest, RendersOffScreenBetweenTwoWindowFramesThatStayAlike) {
  const std::vector<std::uint8_t> before = windowFrame();
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.render(960, 720, pl::kNoWindow, nullptr)) << renderer.failure();
  ASSERT_EQ(renderer.width(), 960);
  ASSERT_EQ(renderer.height(), 720);
  ASSERT_EQ(renderer.pixels().size(), std::size_t{960} * 720 * 3);
  // White background, the red square over the middle half.
  EXPECT_EQ(pixelAt(renderer, 5, 5), (Bgr{255, 255, 255}));
  // The middle half of 960 columns runs from 240 to 720, so column 250 is still red and column 230
  // already background.
  EXPECT_EQ(pixelAt(renderer, 480, 360), (Bgr{0, 0, 255}));
  EXPECT_EQ(pixelAt(renderer, 250, 360), (Bgr{0, 0, 255}));
  EXPECT_EQ(pixelAt(renderer, 230, 360), (Bgr{255, 255, 255}));
  // The window keeps its size and background, and draws as before.
  EXPECT_EQ(model_.mode.windowSize(), (vz::IntPair{kWidth, kHeight}));
  // The window's background is blue, while the picture's is white. These checks show that the
  // white was set for the rendering alone.
  EXPECT_EQ(model_.mode.colour.blue, 1.0);
  EXPECT_EQ(model_.mode.colour.red, 0.0);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  // The window's context has to be current again before windowFrame() is called, or the second
  // frame would not be drawn into window_.
  EXPECT_EQ(OSMesaGetCurrentContext(), context_);
  const std::vector<std::uint8_t> after = windowFrame();
  EXPECT_EQ(after, before);
  // A blue corner pixel of the window's own frame (RGBA).
  EXPECT_EQ(after[2], 255);
  EXPECT_EQ(after[0], 0);
}

TEST_F(OffscreenRendererTest, RendersAgainAndGivesTheWindowBackEachTime) {
  COffscreenRenderer renderer(model_);
  // The second pass uses the same renderer, which shows that release() leaves it fit to render
  // again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(renderer.render(480, 360, pl::kNoWindow, nullptr)) << renderer.failure();
    renderer.release();
    EXPECT_FALSE(renderer.rendered());
    // Starts at -1 so that a query that writes nothing cannot pass for 0, the window's own
    // framebuffer.
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
  }
  const std::vector<std::uint8_t> frame = windowFrame();
  EXPECT_EQ(frame[2], 255);
}

// One renderer goes through all the failing sizes, so each failure must also leave it in a state
// to take the next call. 48000 x 48 comes to just 2.3 million pixels, so a limit on the pixel
// count alone would not catch it.
TEST_F(OffscreenRendererTest, FailuresHoldNothingAndLeaveTheWindowCurrent) {
  struct Case {
    int w, h;
  } cases[] = {{0, 720}, {960, -1}, {20000, 20000}, {48000, 48}};
  COffscreenRenderer renderer(model_);
  for (const Case& c : cases) {
    EXPECT_FALSE(renderer.render(c.w, c.h, pl::kNoWindow, nullptr)) << c.w << "x" << c.h;
    EXPECT_FALSE(renderer.failure().empty());
    EXPECT_FALSE(renderer.rendered());
    EXPECT_EQ(model_.mode.windowSize(), (vz::IntPair{kWidth, kHeight}));
    EXPECT_EQ(OSMesaGetCurrentContext(), context_);
  }
  // The context is still good here; what is missing is a current view to draw.
  model_.current = nullptr;
  EXPECT_FALSE(renderer.render(960, 720, pl::kNoWindow, nullptr));
  EXPECT_FALSE(renderer.failure().empty());
}

TEST_F(OffscreenRendererTest, FailsWithoutAContext) {
  // Undoes SetUp's binding but keeps the context itself, which TearDown still destroys.
  OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
  COffscreenRenderer renderer(model_);
  EXPECT_FALSE(renderer.render(960, 720, pl::kNoWindow, nullptr));
  EXPECT_NE(renderer.failure().find("no OpenGL context"), std::string::npos) << renderer.failure();
}

// A logo of 200 x 67: green inside a border of its key colour, magenta.
panelos::CLogoPicture greenLogo() {
  // The whole picture starts as the key colour and the green is drawn over it, which leaves a
  // border two pixels wide on each side.
  pl::Surface picture(200, 67, 0xff00ff);
  for (int y = 2; y < 65; ++y)
    for (int x = 2; x < 198; ++x) picture.setPixel(x, y, 0x00ff00);
  panelos::CLogoPicture logo;
  logo.set(picture);
  return logo;
}

// The logo takes a sixth of the picture's width and keeps its proportions, cut to whole pixels:
// 960 / 6 = 160 and 160 x 67 / 200 = 53.6, so 53. Its left edge is at 960 - 160 = 800. Positions
// count from the bottom, so y = 0 is the lower edge.
TEST_F(OffscreenRendererTest, PastesTheLogoInTheLowerRightSixthWithoutItsKeyColour) {
  struct Case {
    int w, h;
    vz::IntPair size, position;
  } cases[] = {{960, 720, {160, 53}, {800, 0}}, {480, 360, {80, 26}, {400, 0}}};
  const panelos::CLogoPicture logo = greenLogo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    const panelos::CLogoPicture::Placement at = logo.placementOn(c.w);
    EXPECT_EQ(at.size, c.size);
    EXPECT_EQ(at.position, c.position);
    COffscreenRenderer renderer(model_);
    ASSERT_TRUE(renderer.render(c.w, c.h, pl::kNoWindow, &logo)) << renderer.failure();
    EXPECT_EQ(pixelAt(renderer, c.position.x + c.size.x / 2, c.size.y / 2), (Bgr{0, 255, 0}));
    // The key-coloured border is left out, and nothing lands outside.
    EXPECT_EQ(pixelAt(renderer, c.position.x, 0), (Bgr{255, 255, 255}));
    EXPECT_EQ(pixelAt(renderer, c.position.x - 2, 2), (Bgr{255, 255, 255}));
    EXPECT_EQ(pixelAt(renderer, c.w - 5, c.size.y + 2), (Bgr{255, 255, 255}));
  }
}

TEST_F(OffscreenRendererTest, AnEmptyLogoIsLeftOut) {
  const panelos::CLogoPicture none;
  EXPECT_TRUE(none.empty());
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.render(480, 360, pl::kNoWindow, &none));
  // A logo in this picture would cover columns 400 to 479 and rows 0 to 25, so this pixel lies
  // where one would have been pasted.
  EXPECT_EQ(pixelAt(renderer, 470, 5), (Bgr{255, 255, 255}));
}

TEST_F(OffscreenRendererTest, StepsTheProgressBarToItsEnd) {
  pl::test::reset();
  // The progress bar's window class must be registered before a window of it can be created.
  pl::registerControlClasses();
  pl::CreateParams params;
  params.className = pl::controlClass::progressBar;
  params.width = 100;
  params.height = 10;
  const pl::Window bar = pl::createWindow(params);
  ASSERT_NE(bar, pl::kNoWindow);
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.render(480, 360, bar, nullptr));
  // With 0 as its first parameter getRange returns the upper limit, so the two checks together say
  // that the bar stopped exactly at its end.
  EXPECT_EQ(pl::sendMessage(bar, pl::pbm::getRange, 0, 0), 6);
  EXPECT_EQ(pl::sendMessage(bar, pl::pbm::getPos, 0, 0), 6);
  pl::destroyWindow(bar);
  pl::test::reset();
}

// The 4:3 picture is made as large as the rectangle allows and centred along the other axis. In
// the narrow page, 100 wide and 400 high, it becomes 100 x 75 and starts at 20 + (400 - 75) / 2 =
// 182, with the half pixel cut.
TEST_F(OffscreenRendererTest, DrawsThePictureCentredInPageRectanglesInItsProportions) {
  struct Case {
    int left, top, right, bottom;
    int x, y, w, h;  // where the picture lands
  } cases[] = {
      {0, 0, 400, 400, 0, 50, 400, 300},         // wider than the page: full width
      {10, 20, 110, 420, 10, 182, 100, 75},      // a narrow page
      {0, 0, 800, 300, 200, 0, 400, 300},        // a wide page: full height
      {100, 100, 580, 460, 100, 100, 480, 360},  // its own size
  };
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.render(480, 360, pl::kNoWindow, nullptr)) << renderer.failure();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
    // The page starts black, a colour the picture does not contain, so an untouched pixel can be
    // told from a drawn one. It is larger than all the rectangles, which leaves room to look just
    // past the picture's far corner.
    const pl::SurfacePtr page = pl::makeSurface(820, 480, 0x000000);
    const pl::Hdc dc = pl::createSurfaceDc(page);
    renderer.draw(dc, c.left, c.top, c.right, c.bottom);
    pl::deleteDc(dc);
    EXPECT_EQ(page->pixel(c.x + 1, c.y + 1), 0xffffffu);              // the white corner
    EXPECT_EQ(page->pixel(c.x + c.w - 2, c.y + c.h - 2), 0xffffffu);  // the opposite one
    // Page pixels are numbers with red in the high byte, unlike the renderer's blue-first rows, so
    // the red square reads 0xff0000 here.
    EXPECT_EQ(page->pixel(c.x + c.w / 2, c.y + c.h / 2), 0xff0000u);  // the red middle
    // A picture that starts at 0 has no page pixel before it to look at.
    if (c.y > 0) {
      EXPECT_EQ(page->pixel(c.x + 1, c.y - 1), 0u);  // nothing outside
    }
    if (c.x > 0) { EXPECT_EQ(page->pixel(c.x - 1, c.y + 1), 0u); }
    EXPECT_EQ(page->pixel(c.x + c.w, c.y + c.h), 0u);
  }
  // Without a picture nothing is drawn.
  renderer.release();
  const pl::SurfacePtr page = pl::makeSurface(50, 50, 0x000000);
  const pl::Hdc dc = pl::createSurfaceDc(page);
  renderer.draw(dc, 0, 0, 50, 50);
  pl::deleteDc(dc);
  EXPECT_EQ(page->pixel(25, 25), 0u);
}

// A folder of the test's own for the pictures it writes.
class RenderToFileTest : public OffscreenRendererTest {
 protected:
  void SetUp() override {
    // The base fixture comes first here and last in TearDown, so the context is there for as long
    // as the folder is.
    OffscreenRendererTest::SetUp();
    char pattern[] = "/tmp/offscreen-renderer-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    OffscreenRendererTest::TearDown();
  }
  std::string folder_;
};

// Red, green, blue of a read-back picture's pixel (RGBA rows, bottom up).
struct Rgb {
  int r, g, b;
};
Rgb readPixel(const vz::CJpegImage& image, int x, int y) {
  // Four bytes a pixel here, against three in pixelAt(); the fourth, alpha, is left out.
  const std::uint8_t* p = image.pixels() + (std::size_t(y) * image.width() + x) * 4;
  return {p[0], p[1], p[2]};
}

// JPEG loses detail, so colours are compared within a tolerance, wider for quality 10 than for
// 100. Both sample points lie well inside areas of one colour, away from the square's edges, where
// the compression spreads errors.
TEST_F(RenderToFileTest, WritesTheViewAsAJpegThatReadsBackAtEitherQuality) {
  struct Case {
    int quality;
    int tolerance;
  } cases[] = {{100, 8}, {10, 60}};
  std::uintmax_t sizes[2] = {};
  int i = 0;
  for (const Case& c : cases) {
    const std::string file = folder_ + "/view" + std::to_string(c.quality) + ".jpg";
    COffscreenRenderer renderer(model_);
    ASSERT_TRUE(renderer.renderToFile(file, 1000, 750, c.quality, pl::kNoWindow, nullptr))
        << renderer.failure();
    EXPECT_FALSE(renderer.rendered());  // released once written
    vz::CJpegImage image;
    ASSERT_EQ(image.readJpegFile(file), "");
    // 1000 x 750 for a 4:3 window fits as 960 x 719 (each quotient cut).
    ASSERT_EQ(image.width(), 960);
    ASSERT_EQ(image.height(), 719);
    const Rgb centre = readPixel(image, 480, 359), corner = readPixel(image, 20, 20);
    EXPECT_NEAR(centre.r, 255, c.tolerance);
    EXPECT_NEAR(centre.g, 0, c.tolerance);
    EXPECT_NEAR(centre.b, 0, c.tolerance);
    EXPECT_NEAR(corner.r, 255, c.tolerance);
    // Blue is what tells the white corner from the red square, since red is 255 in both.
    EXPECT_NEAR(corner.b, 255, c.tolerance);
    sizes[i++] = std::filesystem::file_size(file);
  }
  // Both files hold the same view at the same size, so the difference in length comes from the
  // quality, which shows that it reaches the encoder.
  EXPECT_LT(sizes[1], sizes[0]);
}

// The request is landscape and the window portrait. The result is the size the fitting test
// expects for 1500 x 2000, and at 1984 rows it is higher than the 1500 asked for, so the picture
// follows the window's orientation and not the request's.
TEST_F(RenderToFileTest, APortraitWindowGivesAPortraitPicture) {
  model_.mode.setWindowSize(600, 800);
  const std::string file = folder_ + "/portrait.jpg";
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.renderToFile(file, 2000, 1500, 90, pl::kNoWindow, nullptr));
  vz::CJpegImage image;
  ASSERT_EQ(image.readJpegFile(file), "");
  EXPECT_EQ(image.width(), 1488);
  EXPECT_EQ(image.height(), 1984);
  EXPECT_EQ(model_.mode.windowSize(), (vz::IntPair{600, 800}));
}

TEST_F(RenderToFileTest, AFileThatCannotBeOpenedIsReportedAndThePictureReleased) {
  // Opening a file for writing does not create folders, so the absent folder makes the open fail.
  const std::string file = folder_ + "/missing/view.jpg";
  COffscreenRenderer renderer(model_);
  EXPECT_FALSE(renderer.renderToFile(file, 960, 720, 90, pl::kNoWindow, nullptr));
  EXPECT_EQ(renderer.failure(), "can't open " + file);
  EXPECT_FALSE(renderer.rendered());
  EXPECT_FALSE(std::filesystem::exists(file));
  // The window's context must be current after this failure too, as after the rendering failures.
  EXPECT_EQ(OSMesaGetCurrentContext(), context_);
}

// Calls the JPEG writer directly with rows of its own, so no rendering takes part and the steps
// counted are the writer's alone. 35 rows make 35 / 10 = 3 whole steps; the last five rows add
// none.
TEST_F(RenderToFileTest, TheWriterStepsTheProgressBarEveryTenRows) {
  pl::test::reset();
  pl::registerControlClasses();
  pl::CreateParams params;
  params.className = pl::controlClass::progressBar;
  const pl::Window bar = pl::createWindow(params);
  ASSERT_NE(bar, pl::kNoWindow);
  // 48 x 35 pixels of three bytes, 5040 in all, laid out without padding like the renderer's own
  // rows.
  const std::vector<std::uint8_t> grey(std::size_t{48} * 35 * 3, 128);
  COffscreenRenderer renderer(model_);
  ASSERT_TRUE(renderer.writeJpeg(folder_ + "/grey.jpg", grey.data(), 48, 35, 75, bar));
  EXPECT_EQ(pl::sendMessage(bar, pl::pbm::getRange, 0, 0), 3);
  EXPECT_EQ(pl::sendMessage(bar, pl::pbm::getPos, 0, 0), 3);
  pl::destroyWindow(bar);
  pl::test::reset();
}

}  // namespace
