// TrueType texts drawn through the text output onto a memory window and as
// SVG text elements: the window against a reference PNG, the elements
// against a reference text and, drawn by rsvg-convert, against the window.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "graphics/colour_list.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/svg_capture.h"
#include "graphics/world_coordinates.h"
#include "output/font_matching.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"

namespace devicetest {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Each test starts on a fresh 320 x 200 window. The helpers all draw with the same pen and count
// any pixel that is not black as lit.
class TrueTypeGolden : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    scene(kWidth, kHeight);
  }
  void TearDown() override {
    // Both records are globals that outlive a test, so they go back to their start values here.
    // Otherwise a test that changed them would decide where the next one draws.
    Svg_Output = Svg_Output_Record{};
    Print_View_Common.printerOutput = 0;
    DeviceTest::TearDown();
  }
  // The device on a window of this size, one pixel per world unit, texts
  // in white.
  void scene(int width, int height) {
    start(width, height, 1280);
    width_ = width;
    height_ = height;
    View_Transform.xScale = View_Transform.yScale = 1.0;
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    ttfInitFonts();
  }
  // The request travels through text slot 1, because ttfFindFont takes only the two results as
  // arguments. A failed search is reported but does not stop the test, and the index is then
  // returned as it stands. The slot keeps the name afterwards, so a test that measures must fill
  // it again first.
  static int entry(const std::string& request) {
    Set_Text_Slot(1, request, static_cast<int>(request.size()));
    int index = -1, status = 1;
    ttfFindFont(index, status);
    EXPECT_EQ(status, 0) << request;
    return index;
  }
  // Draws the text at the device position; gives where it ended.
  static std::pair<double, double> text(int font, const std::string& t, double x, double y,
                                        double height, double degrees = 0, int alignment = 0,
                                        int bold = 0) {
    // x and y are this function's own copies. ttfDrawText moves them to the end of the text, and
    // that is how the end position reaches the caller. The angle is turned into radians here, so
    // 90 degrees goes in as pi / 2.
    ttfDrawText(x, y, t, static_cast<int>(t.size()), 0, height, 0, alignment, degrees * kPi / 180,
                1.0, 0, bold, font, 0);
    return {x, y};
  }
  // The lit pixels' bounds: left, top, right, bottom.
  std::vector<int> litBounds() const {
    // The bounds start inside out: with no lit pixel they stay at width, height, -1, -1. A caller
    // therefore has to check that the right edge is not negative before using them.
    std::vector<int> b = {width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (at(x, y) != kBlack) {
          b[0] = std::min(b[0], x);
          b[1] = std::min(b[1], y);
          b[2] = std::max(b[2], x);
          b[3] = std::max(b[3], y);
        }
    return b;
  }
  int lit() const {
    int n = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) n += at(x, y) != kBlack ? 1 : 0;
    return n;
  }
  static constexpr int kWidth = 320, kHeight = 200;
  int width_ = 0, height_ = 0;
};

// Texts in two faces at two angles, with a subscript and a stack.
void drawSheet(int sans, int serif) {
  // The coordinates are copies, so each text starts where its own line says and not where the one
  // before ended.
  auto draw = [](int font, const char* t, double x, double y, double h, double degrees, int bold) {
    ttfDrawText(x, y, t, static_cast<int>(std::string(t).size()), 0, h, 0, 0, degrees * kPi / 180,
                1.0, 0, bold, font, 0);
  };
  draw(sans, "Sans 0 deg H[[D2[[O", 10, 170, 14, 0, 0);
  draw(serif, "Serif bold 0", 10, 130, 14, 0, 1);
  draw(sans, "Sans 30 deg", 20, 20, 12, 30, 0);
  draw(serif, "Serif [[\\S1:1/2;", 170, 40, 14, 30, 0);
}

TEST_F(TrueTypeGolden, TwoFacesAtTwoAnglesOnTheWindowAndInSvg) {
  const int sans = entry("DejaVu Sans"), serif = entry("Liberation Serif");
  drawSheet(sans, serif);
  EXPECT_GT(lit(), 500);
  EXPECT_EQ(windowDifference(dataFile("truetype_sheet.png")), "");
  // The same sheet is drawn a second time as elements. The pixels of the first drawing are what
  // the rendered elements are compared with below, so the window must not be restarted in between.
  const std::string elements = captureSvg([&] { drawSheet(sans, serif); });
  expectSvgReference(elements, "truetype_sheet.svg");
  const auto m = matchSvgWithScreen(elements, kWidth, kHeight,
                                    [&](int x, int y) { return at(x, y) != kBlack; });
  ASSERT_TRUE(m.rendered) << "rsvg-convert";
  // Fewer than a quarter of the lit pixels may lack a counterpart: with 2000 lit, 499 pass and 500
  // fail.
  EXPECT_LT(m.unmatched, m.screenLit / 4) << "of " << m.screenLit;
}

TEST_F(TrueTypeGolden, SvgElementsRotateOnlyWhenTurned) {
  const int sans = entry("DejaVu Sans");
  const std::string flat = captureSvg([&] { text(sans, "a&b<c\xb0", 10, 50, 10); });
  EXPECT_EQ(flat.find("<g"), std::string::npos) << flat;
  // Markup characters and bytes above 127 come out as hexadecimal character references: & as 26, <
  // as 3C and the byte B0 as B0.
  EXPECT_NE(flat.find(">a&#x26;b&#x3C;c&#xB0;</text>"), std::string::npos) << flat;
  EXPECT_NE(flat.find("font-family=\"DejaVu Sans\""), std::string::npos) << flat;
  // The element's size is not the height passed in: a height of 10 is written as 13.33 px.
  EXPECT_NE(flat.find("font-size=\"13.330000px\""), std::string::npos) << flat;
  EXPECT_NE(flat.find("fill=\"rgb("), std::string::npos) << flat;
  const std::string turned = captureSvg([&] { text(sans, "up", 10, 50, 10, 90, 0, 1); });
  EXPECT_NE(turned.find("<g transform=\"translate("), std::string::npos) << turned;
  // The outer group carries the position, so the text itself sits at 0, 0 and turns about its own
  // start. SVG's y axis points down, which makes a counterclockwise turn of 90 degrees a rotate of
  // -90.
  EXPECT_NE(turned.find("<g transform=\"rotate(-90.000000)\">\n<text x=\"0\" y=\"0\""),
            std::string::npos)
      << turned;
  EXPECT_NE(turned.find(" font-weight=\"bold\">up</text>\n</g>\n</g>\n"), std::string::npos)
      << turned;
  const std::string odd = captureSvg([&] { text(sans, "\x01\x80\xe9", 10, 50, 10); });
  // Byte 80 is read as in Windows-1252, where it is the character U+20AC, while E9 keeps its own
  // number.
  EXPECT_NE(odd.find(">&#x20AC;&#xE9;</text>"), std::string::npos)
      << "control bytes left out, others as characters: " << odd;
}

TEST_F(TrueTypeGolden, ScriptsAndStacksStandAboveAndBelowTheBaseline) {
  const int sans = entry("DejaVu Sans");
  const std::string svg = captureSvg([&] {
    text(sans, "H[[D2[[O", 20, 100, 40);
    text(sans, "[[\\S1:1/2;", 200, 100, 40);
  });
  // The three groups are x, y and font size. Only whole-number positions match, which is why the
  // position checks below allow a difference of 1.
  const std::regex element("<text x=\"(-?\\d+)\" y=\"(-?\\d+)\"[^>]*font-size=\"([0-9.]+)px\"");
  std::vector<std::vector<double>> found;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it)
    found.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  // The elements come in drawing order: H, the subscript 2, O, then the upper and the lower part
  // of the stack. The indices below rely on that, so a wrong count ends the test here.
  ASSERT_EQ(found.size(), 5u) << svg;
  const double base = found[0][1], size = found[0][2];
  EXPECT_NEAR(found[1][2], 0.75 * size, 1e-6) << "the subscript is smaller";
  // y grows downward in SVG, so a lower text has the larger y: here 0.375 * 40 = 15 more than the
  // baseline.
  EXPECT_NEAR(found[1][1] - base, 0.375 * 40, 1.0) << "and lower";
  EXPECT_EQ(found[2][1], base) << "O back on the baseline";
  EXPECT_EQ(found[2][2], size);
  EXPECT_GT(found[1][0], found[0][0]);
  EXPECT_GT(found[2][0], found[1][0]);
  EXPECT_NEAR(base - found[3][1], 0.667 * 40, 1.0) << "the upper part raised";
  EXPECT_NEAR(found[4][1] - base, 0.667 * 40, 1.0) << "the lower part lowered";
  EXPECT_NEAR(found[3][0], found[4][0], 1.0) << "one over the other";
}

TEST_F(TrueTypeGolden, AlignmentFiveCentresTheText) {
  const int sans = entry("DejaVu Sans");
  // Code 5 shifts by half the width and half the height. Capital H has no descender and fills its
  // height evenly, so the middle of the lit pixels can stand for the middle of the text.
  text(sans, "HHHH", 160, 100, 20, 0, 5);
  const auto b = litBounds();
  ASSERT_GE(b[2], 0);
  EXPECT_NEAR((b[0] + b[2]) / 2.0, 160, 3);
  // The device point (160, 100) is client row height - 1 - 100.
  EXPECT_NEAR((b[1] + b[3]) / 2.0, kHeight - 1 - 100, 3);
}

TEST_F(TrueTypeGolden, TheEndPositionFollowsTheTextAndItsAngle) {
  const int sans = entry("DejaVu Sans");
  const std::string many(600, 'i');
  // The text is one repeated letter, so any 256 characters of it have the same width. Drawing
  // starts at x = 0, which makes the end position the width itself: twice the measured one for 512
  // characters, with the last 88 of the 600 adding nothing.
  Set_Text_Slot(1, many.substr(0, 256), 256);
  double w256 = 0, h = 0;
  ttfMeasureText(w256, h, 0, 8, 1, 0, sans);
  const auto end = text(sans, many, 0, 50, 8);
  EXPECT_NEAR(end.first, 2 * w256, 2.0) << "the first 512 characters";
  // A quarter turn moves the end along y alone, and device y grows upward.
  const auto turned = text(sans, "iiii", 100, 100, 8, 90);
  EXPECT_NEAR(turned.first, 100, 1e-6);
  EXPECT_GT(turned.second, 100);
}

TEST_F(TrueTypeGolden, NothingIsDrawnWhileTheDeviceIsSuppressed) {
  const int sans = entry("DejaVu Sans");
  set_drawing_suppressed(1);
  const auto end = text(sans, "hidden", 10, 50, 20);
  set_drawing_suppressed(0);
  EXPECT_EQ(lit(), 0);
  EXPECT_GT(end.first, 10) << "the position still moves on";
  // The same place and height with suppression lifted must light pixels, which shows that the
  // empty window above came from the suppression.
  text(sans, "none", 10, 50, 20, 0, 0, 0);
  EXPECT_GT(lit(), 0);
  const int before = lit();
  double x = 0, y = 0;
  // Entry 99 stands for a font that was not found, and the next call has a valid font with a
  // negative height. Both are compared with the count taken just before.
  ttfDrawText(x, y, "x", 1, 0, 10, 0, 0, 0, 1, 0, 0, 99, 0);
  ttfDrawText(x, y, "x", 1, 0, -5, 0, 0, 0, 1, 0, 0, sans, 0);
  EXPECT_EQ(lit(), before) << "no entry or no height draws nothing";
}

TEST_F(TrueTypeGolden, AnOpaqueBackgroundHidesWhatIsBehind) {
  const int sans = entry("DejaVu Sans");
  text(sans, "XXXXXXXX", 20, 100, 30);
  const int behind = lit();
  set_pen_rgb(2, 0);  // black text over an opaque box of the background
  set_device_pen_colour(2);
  // Place, height and letters are the same as before, so the box spans the white text. Black
  // letters add no lit pixels, so what is still counted is white that the box did not reach.
  text(sans, "[[!XXXXXXXX", 20, 100, 30);
  EXPECT_LT(lit(), behind / 10) << "the box covers the white text";
}

}  // namespace
}  // namespace devicetest
