/*
 * Drives the device primitives on a small memory window and checks the pixels they leave, the
 * state of the polyline buffer and the SVG text written in place of pixels. A typical test sets a
 * mode, pen or dash style, draws in device coordinates and reads back through atDevice, or through
 * row and at, which take client pixels and so need outputY first. Points given to move_dev and
 * draw_dev wait in Device_State until a flush, a move elsewhere or a full buffer draws them, so
 * pixels are read after one of these. The SVG tests send the same calls to a temporary file and
 * compare its text.
 */
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "device_fixture.h"
#include "platform/tests/line_reference.h"

namespace devicetest {
namespace {

using DevicePrimitivesTest = DeviceTest;

constexpr int kRow = 50;

TEST_F(DevicePrimitivesTest, LinesSetTheirEndPixelUnlessInverting) {
  struct Case {
    int mode;
    bool endPixel;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    clear_viewport(1);
    // The previous case leaves its mode set, and the line to be erased must be drawn in mode 0.
    set_device_draw_mode(0);
    if (c.mode == 1) draw_line_dev(10, 10, 30, 10);  // something to erase
    set_device_draw_mode(c.mode);
    draw_line_dev(10, 10, 20, 10);
    // Mode 1 draws in the background colour. The line under it runs on to x = 30, so pixel 20 was
    // white before, and black there shows that the end pixel was erased. In mode 2 the same pixel
    // stays black because it was not touched.
    const unsigned drawn = c.mode == 1 ? kBlack : kWhite;
    EXPECT_EQ(atDevice(19, 10), drawn) << "mode " << c.mode;
    EXPECT_EQ(atDevice(20, 10) == drawn, c.endPixel) << "mode " << c.mode;
  }
}

// Lines from everywhere around the window, one at a time, single and
// through the polyline buffer: exactly the reference pixels inside the
// window, and the end pixel when it is inside.
TEST_F(DevicePrimitivesTest, LinesAcrossTheWindowSetExactlyTheReferencePixels) {
  const pl::Rect window{0, 0, kWidth, kHeight};
  for (bool buffered : {false, true}) {
    for (const pl::testing_support::Segment& l :
         pl::testing_support::segmentsAcrossTheEdges(kWidth, kHeight)) {
      // Device coordinates are kept to what the output mapping can offset.
      auto far = [](int v) { return std::llabs(static_cast<long long>(v)) > (1 << 29); };
      // The value is widened to long long before its absolute value is taken, as INT_MIN has no
      // positive counterpart in int.
      if (far(l.x0) || far(l.y0) || far(l.x1) || far(l.y1)) continue;
      clear_viewport(1);
      if (buffered) {
        move_dev(l.x0, l.y0);
        draw_dev(l.x1, l.y1);
        flush_polyline();
      } else {
        draw_line_dev(l.x0, l.y0, l.x1, l.y1);
      }
      const int x0 = yv::device::outputX(l.x0), y0 = yv::device::outputY(l.y0);
      const int x1 = yv::device::outputX(l.x1), y1 = yv::device::outputY(l.y1);
      auto want = pl::testing_support::referenceLineInside(x0, y0, x1, y1, window);
      // The reference leaves out the end pixel, which the device sets, so it is added when it lies
      // inside the window.
      if (window.contains(x1, y1)) want.insert({x1, y1});
      // Comparing whole sets finds stray pixels as well as missing ones.
      std::set<std::pair<int, int>> got;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (at(x, y) != kBlack) got.insert({x, y});
      EXPECT_EQ(got, want) << (buffered ? "buffered " : "") << l.x0 << "," << l.y0 << " -> " << l.x1
                           << "," << l.y1;
    }
  }
}

// The second drawing cancels the first only if it picks the very same pixels, so a dash pattern
// must start afresh with each line and each flushed chain. The window is not cleared between
// styles; each must leave it black for the next.
TEST_F(DevicePrimitivesTest, InvertingLineDrawnTwiceLeavesNothing) {
  set_device_draw_mode(2);
  for (int dash : {0, 1, 2}) {
    set_device_dash_style(dash);
    draw_line_dev(3, 7, 150, 90);
    draw_line_dev(3, 7, 150, 90);
    move_dev(0, 0);
    draw_dev(40, 100);
    draw_dev(120, 3);
    flush_polyline();
    move_dev(0, 0);
    draw_dev(40, 100);
    draw_dev(120, 3);
    flush_polyline();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(at(x, y), kBlack) << x << "," << y << " dash " << dash;
  }
}

TEST_F(DevicePrimitivesTest, DottedAndDashedPixelPatterns) {
  struct Case {
    int mode, dash;
    const char* pattern;  // device x 0..20 of the row
  };
  // Solid and dotted lines look alike in both modes shown, but dashes do not. In mode 0 they cover
  // 0-4, 7-10, 13-16 and 19-20; when inverting, the first three lose their last pixel (0-3, 7-9,
  // 13-15) and of the last one pixel 20 alone is set.
  const Case cases[] = {
      {0, 2, "#...#...#...#...#...#"}, {2, 2, "#...#...#...#...#...#"},
      {0, 1, "#####..####..####..##"}, {2, 1, "####...###...###....#"},
      {0, 0, "#####################"},
  };
  for (const Case& c : cases) {
    clear_viewport(1);
    set_device_draw_mode(c.mode);
    set_device_dash_style(c.dash);
    draw_line_dev(0, kRow, 20, kRow);
    EXPECT_EQ(row(yv::device::outputY(kRow), 0, 20), c.pattern)
        << "mode " << c.mode << " dash " << c.dash;
    // The buffered polyline draws its segments with the same patterns.
    clear_viewport(1);
    move_dev(0, kRow);
    draw_dev(20, kRow);
    flush_polyline();
    EXPECT_EQ(row(yv::device::outputY(kRow), 0, 20), c.pattern) << "buffered, dash " << c.dash;
  }
}

TEST_F(DevicePrimitivesTest, PolylineBufferEdgeCases) {
  move_dev(5, 5);
  flush_polyline();
  EXPECT_EQ(atDevice(5, 5), kBlack);  // one point draws nothing

  move_dev(7, 7);
  draw_dev(7, 7);
  flush_polyline();
  EXPECT_EQ(atDevice(7, 7), kWhite);  // a single pixel
  EXPECT_EQ(atDevice(8, 7), kBlack);

  move_dev(10, 20);
  draw_dev(30, 20);
  move_dev(30, 20);  // the last point: the chain goes on
  draw_dev(30, 40);
  // The points are (10,20), (30,20) and (30,40); the move to the point already last adds none.
  EXPECT_EQ(Device_State.lineCount, 3);
  move_dev(50, 50);  // elsewhere: the chain is drawn
  // The move drew the chain without a flush and left its own point as the start of the next, so
  // the count is 1 and not 0.
  EXPECT_EQ(Device_State.lineCount, 1);
  EXPECT_EQ(atDevice(20, 20), kWhite);
  EXPECT_EQ(atDevice(30, 40), kWhite);
  discard_polyline();
  EXPECT_EQ(Device_State.lineCount, 0);
}

TEST_F(DevicePrimitivesTest, FullBufferGoesOnFromItsLastPoint) {
  ASSERT_EQ(Device_State.lineLimit, yv::kPolylineLimit);
  move_dev(0, 0);
  // The move is the first point and the loop adds kPolylineLimit - 1, so the last draw fills the
  // buffer exactly. i % 2 makes neighbouring points differ.
  for (int i = 1; i < yv::kPolylineLimit; ++i) draw_dev(i % 2, 0);
  // The buffer was full and drawn; the next one begins with its last point.
  ASSERT_EQ(Device_State.lineCount, 1);
  draw_dev(100, 60);
  flush_polyline();
  // The chain goes on from x = 0 or 1 at y = 0, depending on the parity of the limit. Either way
  // the line to (100, 60) passes (50, 30), which would stay black had that last point been lost.
  EXPECT_EQ(atDevice(50, 30), kWhite);  // the segment after the full buffer
  EXPECT_EQ(atDevice(100, 60), kWhite);
}

// A move to a point far off the window (a saturated device coordinate) is
// no overflow: the line from it still reaches its visible end.
TEST_F(DevicePrimitivesTest, AMoveFromFarOffTheWindowStillDrawsTheVisibleEnd) {
  clear_viewport(1);
  set_device_draw_mode(0);
  for (const int far : {INT_MIN, INT_MAX}) {
    move_dev(20, far);
    draw_dev(20, 40);
    flush_polyline();
    EXPECT_EQ(atDevice(20, 40), kWhite) << far;
  }
}

TEST_F(DevicePrimitivesTest, RectangleWithEqualYIsOneLine) {
  draw_rect_dev(10, 30, 40, 30);
  // 31 pixels, x = 10 to 40 with both ends, and nothing on either side.
  EXPECT_EQ(row(yv::device::outputY(30), 9, 41), ".###############################.");
  draw_rect_dev(60, 10, 70, 20);
  // One pixel from the middle of each side; the black centre below shows that the rectangle is an
  // outline.
  for (auto [x, y] : {std::pair{60, 15}, {70, 15}, {65, 10}, {65, 20}})
    EXPECT_EQ(atDevice(x, y), kWhite);
  EXPECT_EQ(atDevice(65, 15), kBlack);
}

TEST_F(DevicePrimitivesTest, PixelsInTheModesColour) {
  // Pen colours are decimal digit pairs for red, green and blue, with 99 as full strength: 9900 is
  // 00 99 00, which comes out as 0x00FF00.
  set_pen_rgb(3, 9900);
  set_device_pen_colour(3);
  draw_pixel_dev(4, 4);
  EXPECT_EQ(atDevice(4, 4), 0x00FF00u);
  set_device_draw_mode(2);
  draw_pixel_dev(6, 4);
  // In mode 2 the pixel takes the colour of palette entry 2, although pen 3 is still selected.
  EXPECT_EQ(atDevice(6, 4), pl::pixelOf(yv::device::entryColour(2)));
}

// A polygon of n points: a square with its first corner repeated.
void fillSquare(int n, int style) {
  // All points start at (10, 10) and the last three become (60, 10), (60, 40) and (10, 40). The
  // repeats add length without changing the shape; n must be at least 4, or the first corner is
  // overwritten.
  std::vector<int> xs(static_cast<std::size_t>(n), 10), ys(static_cast<std::size_t>(n), 10);
  xs[static_cast<std::size_t>(n - 3)] = 60;
  xs[static_cast<std::size_t>(n - 2)] = 60, ys[static_cast<std::size_t>(n - 2)] = 40;
  ys[static_cast<std::size_t>(n - 1)] = 40;
  fill_polygon(n, xs.data(), ys.data(), style);
}

TEST_F(DevicePrimitivesTest, PolygonsUpToTheBufferLimitAreFilled) {
  fillSquare(yv::kPolylineLimit, 1);
  EXPECT_EQ(atDevice(30, 25), kWhite);
  clear_viewport(1);
  // One point more than the buffer holds, and the polygon is left out altogether rather than cut
  // short.
  fillSquare(yv::kPolylineLimit + 1, 1);
  EXPECT_EQ(atDevice(30, 25), kBlack);
}

TEST_F(DevicePrimitivesTest, PatternFillsCoverTheirShareOfPixels) {
  struct Case {
    int style;
    int minimum, maximum;  // white pixels of the 40 x 24 interior
  };
  // Style 1 must fill every pixel, 5 about half and 9 roughly an eighth, while 14 leaves no white
  // at all. Ranges are used for the patterns because the share in the counted area depends on how
  // the pattern falls on it.
  const Case cases[] = {{1, 960, 960}, {5, 440, 520}, {9, 90, 150}, {14, 0, 0}};
  for (const Case& c : cases) {
    clear_viewport(1);
    fillSquare(4, c.style);
    int white = 0;
    // The counted area lies well inside the square from (10, 10) to (60, 40), so its edges do not
    // affect the share.
    for (int y = 12; y < 36; ++y)
      for (int x = 15; x < 55; ++x) white += atDevice(x, y) == kWhite ? 1 : 0;
    EXPECT_GE(white, c.minimum) << "style " << c.style;
    EXPECT_LE(white, c.maximum) << "style " << c.style;
  }
}

TEST_F(DevicePrimitivesTest, SuppressedDrawingDrawsNothing) {
  set_drawing_suppressed(1);
  draw_line_dev(0, 0, 50, 50);
  move_dev(0, 10);
  draw_dev(50, 10);
  // Flushed while drawing is still suppressed, so the buffered line is covered by the test as
  // well.
  flush_polyline();
  draw_pixel_dev(3, 3);
  set_drawing_suppressed(0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(at(x, y), kBlack);
}

TEST_F(DevicePrimitivesTest, AreaCopiesBetweenWindowAndBackingStore) {
  // Each step works on what the one before left in the window and the backing store, so their
  // order matters.
  draw_pixel_dev(5, 5);
  copy_screen_area(0, 20, 20, 1, 0, 0, 10, 0, 0);
  EXPECT_EQ(backing().pixel(5, yv::device::outputY(5)), kWhite);
  copy_screen_area(1, 10, 10, 1, 0, 0, 1, 0, 0);  // invert
  EXPECT_EQ(atDevice(5, 5), kBlack);
  EXPECT_EQ(atDevice(4, 4), kWhite);
  copy_screen_area(3, 10, 10, 1, 0, 0, 1, 0, 0);  // fill with the clearing brush
  EXPECT_EQ(atDevice(4, 4), kBlack);
  // The fill left the window black and the backing store still holds the white pixel from the
  // first copy, so the XOR brings back that pixel.
  copy_screen_area(6, 20, 20, 10, 0, 0, 1, 0, 0);  // backing store XOR window
  EXPECT_EQ(atDevice(5, 5), kWhite);
  // The same copy again cancels itself: white XOR white is black.
  copy_screen_area(6, 20, 20, 10, 0, 0, 1, 0, 0);
  EXPECT_EQ(atDevice(5, 5), kBlack);
}

// Gives each test a temporary file as the SVG stream, with printer output switched on.
class SvgTest : public DeviceTest {
 protected:
  void SetUp() override {
    // The base brings the device up and resets the SVG and print records, so the fields below must
    // be set after it.
    DeviceTest::SetUp();
    stream_ = std::tmpfile();
    Svg_Output.on = 1;
    Svg_Output.stream = stream_;
    Print_View_Common.printerOutput = 1;
  }
  void TearDown() override {
    // Output is switched off before the file is closed, so that closing the device in the base has
    // no closed stream to write to.
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    std::fclose(stream_);
    DeviceTest::TearDown();
  }
  std::string written() {
    // A stream open for both writing and reading needs a flush or a seek between the two. The
    // second rewind leaves the position at the start, so later output would overwrite the old
    // text; tests that go on writing reopen the file first.
    std::fflush(stream_);
    std::rewind(stream_);
    std::string text;
    for (int c = std::fgetc(stream_); c != EOF; c = std::fgetc(stream_))
      text += static_cast<char>(c);
    std::rewind(stream_);
    return text;
  }
  std::FILE* stream_ = nullptr;
};

TEST_F(SvgTest, PolylinesBecomeLineAndPolylineElements) {
  set_pen_rgb(2, 990000);
  set_device_pen_colour(2);
  move_dev(0, 0);
  draw_dev(10, 5);
  flush_polyline();
  move_dev(1, 1);
  draw_dev(2, 2);
  draw_dev(3, 1);
  flush_polyline();
  // SVG y runs downwards from the top of the 120-pixel window, so device y = 0 becomes 119 and y =
  // 5 becomes 114. Two points give a line element, three a polyline.
  EXPECT_EQ(
      written(),
      "<line x1=\"0\" y1=\"119\" x2=\"10\" y2=\"114\" stroke=\"rgb(255,0,0)\" "
      "stroke-width=\"1px\"/>\n"
      "<polyline fill=\"none\"  stroke=\"rgb(255,0,0)\" stroke-width=\"1px\"\n points=\"1,118\n"
      "2,117\n3,118\"/>\n");
  EXPECT_EQ(at(5, 116), kBlack);  // nothing drawn on the device
}

TEST_F(SvgTest, FillsWriteUnderlayAndPolygon) {
  const int xs[] = {0, 10, 10}, ys[] = {0, 0, 10};
  fill_polygon(3, xs, ys, 14);
  EXPECT_EQ(written(),
            "<polygon fill=\"white\" fill-opacity=\"1.0\"\n points=\"0,119\n10,119\n10,109\"/>\n");
  std::rewind(stream_);
  // Reopening with w+ empties the file, so the old text cannot trail behind the new. The returned
  // stream must go both to the fixture and to Svg_Output.
  stream_ = std::freopen(nullptr, "w+", stream_);
  Svg_Output.stream = stream_;
  fill_polygon(3, xs, ys, 1);
  fill_polygon(3, xs, ys, 3);
  // Style 1 is one opaque polygon. Style 3 is partly transparent at 0.75, so a white polygon goes
  // under it first; style 14 above is that white polygon alone.
  EXPECT_EQ(
      written(),
      "<polygon  fill=\"rgb(0,0,0)\" fill-opacity=\"1.0\"\n points=\"0,119\n10,119\n10,109\"/>\n"
      "<polygon fill=\"white\" fill-opacity=\"1.0\"\n points=\"0,119\n10,119\n10,109\"/>\n"
      "<polygon  fill=\"rgb(0,0,0)\" fill-opacity=\"0.75\"\n points=\"0,119\n10,119\n10,109\"/>\n");
}

TEST_F(SvgTest, LinesAndPixelsBecomeElementsAndDrawNothing) {
  set_pen_rgb(2, 990000);
  set_device_pen_colour(2);
  set_device_dash_style(1);  // the printer draws dashes solid
  draw_line_dev(0, 0, 10, 5);
  set_device_dash_style(0);
  draw_rect_dev(1, 1, 3, 1);
  draw_pixel_dev(4, 4);
  set_device_draw_mode(2);  // colour mode 2: palette entry 2
  draw_pixel_dev(6, 4);
  set_device_draw_mode(0);
  const pl::Colour two = yv::device::entryColour(2);
  // The expected text is built from the palette at run time, so the test does not depend on which
  // colour entry 2 holds.
  char entryTwo[64];
  std::snprintf(entryTwo, sizeof entryTwo, "rgb(%d,%d,%d)", pl::redOf(two), pl::greenOf(two),
                pl::blueOf(two));
  const std::string stroke = " stroke=\"rgb(255,0,0)\" stroke-width=\"1px\"/>\n";
  EXPECT_EQ(written(), "<line x1=\"0\" y1=\"119\" x2=\"10\" y2=\"114\"" + stroke +
                           "<line x1=\"1\" y1=\"118\" x2=\"3\" y2=\"118\"" + stroke +
                           "<rect x=\"4\" y=\"115\" width=\"1\" height=\"1\" "
                           "fill=\"rgb(255,0,0)\"/>\n"
                           "<rect x=\"6\" y=\"115\" width=\"1\" height=\"1\" fill=\"" +
                           entryTwo + "\"/>\n");
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(at(x, y), kBlack) << x << "," << y;
}

TEST_F(SvgTest, DashesOfTheScreenOutputAreOneElementEach) {
  // The screen's own output written as SVG (no print job): a line element
  // for each dash as the screen draws it, a pixel for every fourth dot.
  Print_View_Common.printerOutput = 0;
  // The counts follow from the 21 pixels x = 0 to 20: dashes start at 0, 7, 13 and 19, giving 4
  // lines, and dots fall on 0, 4, 8, 12, 16 and 20, giving 6 rectangles.
  const struct {
    int style;
    const char* first;
    int elements;
  } cases[] = {{1, "<line x1=\"0\" y1=\"119\" x2=\"4\" y2=\"119\"", 4},
               {2, "<rect x=\"0\" y=\"119\"", 6}};
  for (const auto& c : cases) {
    std::rewind(stream_);
    stream_ = std::freopen(nullptr, "w+", stream_);
    Svg_Output.stream = stream_;
    set_device_dash_style(c.style);
    draw_line_dev(0, 0, 20, 0);
    const std::string text = written();
    // rfind with position 0 can match only at the start, so this checks what the text begins with.
    // Each of these elements ends in one newline, so counting newlines counts elements.
    EXPECT_EQ(text.rfind(c.first, 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.elements) << text;
  }
  set_device_dash_style(0);
}

TEST_F(SvgTest, PensWithEntriesOfTheirOwnStrokeInTheirColour) {
  // The axis pens (-8, -7, -6), the drawing foreground (0) and -2 set the
  // stroke from their own entries, as their lines print.
  const int pens[] = {-8, -7, -6, -2, 0};
  for (int pen : pens) {
    // Pen 5 overwrites the stroke of the pen before, so a pen that failed to set its own could not
    // pass on a leftover colour.
    set_device_pen_colour(5);  // another colour first
    set_device_pen_colour(pen);
    const pl::Colour c = yv::device::entryColour(yv::device::penEntry().colourIndex);
    EXPECT_EQ(Device_Pen.svgRed, pl::redOf(c)) << pen;
    EXPECT_EQ(Device_Pen.svgGreen, pl::greenOf(c)) << pen;
    EXPECT_EQ(Device_Pen.svgBlue, pl::blueOf(c)) << pen;
  }
}

}  // namespace
}  // namespace devicetest
