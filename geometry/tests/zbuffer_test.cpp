/*
 * Draws small facets into the software depth buffer and reads back pen, intensity and depth pixel
 * by pixel, then follows the picture to the screen image and the printed page. Alloc_ZBuffer has
 * to come first, as it fixes the picture's size and depth range, and Set_Shading supplies the
 * lights that Render_Facet turns into intensities. A smaller depth is nearer. Buffers, shading,
 * palette and device image are global, so a test that needs an empty picture frees the buffers and
 * allocates them again.
 */
#include <gtest/gtest.h>

#include "graphics/device_primitives.h"
#include "graphics/device_records.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "geometry/zbuffer.h"
#include "graphics/drawing_palette.h"
#include "graphics/zbuffer_device.h"
#include "output/zbuffer_print.h"

namespace {

using namespace yv::zbuffer;

// Gives each test an empty picture of 20 by 15 pixels with 8 shades, and one light along z without
// ambient, so a facet facing the viewer gets the full intensity of 255.
class ZBuffer : public ::testing::Test {
 protected:
  void SetUp() override {
    alloc(0, 0, 19, 15, 8, 0);
    const double one = 1.0, dx = 0, dy = 0, dz = 1;
    Set_Shading(0.0, 0.0, 0, 0, 0, 0, 0, 1, &one, &dx, &dy, &dz, 0, 0, 1.0);
    // A palette of 128 entries: entry e is (e, 2e, 255 - e), the background grey.
    drawingPalette.entries.resize(128);
    // Each entry has its own colour, so a pixel tells which entry painted it. 128 entries keep 2e
    // at 254 or less, within a byte.
    for (int e = 0; e < 128; ++e)
      drawingPalette.entries[e] = {static_cast<unsigned char>(e), static_cast<unsigned char>(2 * e),
                                   static_cast<unsigned char>(255 - e)};
    drawingPalette.background = {9, 9, 9};
  }
  void TearDown() override {
    Free_ZBuffer();
    // The palette is global; emptying it keeps these colours out of later tests.
    drawingPalette = Drawing_Palette{};
  }
  static int alloc(int x0, int y0, int x1, int y1, int shades, int smoothing) {
    int status = 0;
    // Alloc_ZBuffer takes y before x in both corners, while this helper takes x first. The depths
    // kept run from -1000 to 1000.
    Alloc_ZBuffer(0, shades, y0, x0, y1, x1, -1000.0, 1000.0, 0.0, status, smoothing, 0);
    return status;
  }
  // A flat facet over the rectangle (corners given in image pixels) at depth z.
  static int rectangle(double x0, double y0, double x1, double y1, double z, int pen,
                       const double normal[3] = nullptr) {
    const double up[3] = {0, 0, 1};
    // The first corner is not repeated at the end, since the loop closes itself. Below, the same
    // array serves as model and image points; they differ only where depth cueing matters.
    const double image[12] = {x0, y0, z, x1, y0, z, x1, y1, z, x0, y1, z};
    const int sizes[1] = {4};
    int drawn = 0;
    Render_Facet(1, sizes, image, image, normal ? normal : up, pen, 0, drawn, 0);
    return drawn;
  }
  // The pen is 0 where nothing was drawn and -1 outside the picture.
  static int penAt(int x, int y) {
    int pen = 0, intensity = 0;
    yv::zbufferPixel(x, y, pen, intensity);
    return pen;
  }
  static int intensityAt(int x, int y) {
    int pen = 0, intensity = 0;
    yv::zbufferPixel(x, y, pen, intensity);
    return intensity;
  }
};

TEST_F(ZBuffer, ImageGeometry) {
  struct Case {
    int x1, y1, rowLength, rows;
  };
  // A row covers x0 to x1 inclusive, rounded up to a multiple of 4: x1 = 10 is 11 pixels and gives
  // 12, x1 = 12 is 13 pixels and gives 16. The rows are y1 - y0 without the extra one, so y1 = 5
  // gives 5.
  const Case cases[] = {{10, 5, 12, 5}, {11, 5, 12, 5}, {12, 7, 16, 7}, {3, 1, 4, 1}};
  for (const auto& c : cases) {
    // status works both ways: this value going in asks for the geometry alone, and the result
    // comes back in the same variable. It has to be set again before each call.
    int status = kStatusGeometryOnly;
    Alloc_ZBuffer(0, 8, 0, 0, c.y1, c.x1, 0, 1, 0, status, 0, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(yv::zbufferRowLength(), c.rowLength) << c.x1;
    EXPECT_EQ(yv::zbufferRows(), c.rows) << c.y1;
  }
}

// A geometry-only set-up after the buffers were made may ask for a larger
// picture than they hold: facets are then refused, not written past the
// buffers' end; a geometry that fits keeps them.
TEST_F(ZBuffer, AGeometryLargerThanTheBuffersRefusesFacets) {
  ASSERT_EQ(rectangle(1, 1, 5, 5, 10.0, 3), 1);
  int status = kStatusGeometryOnly;
  Alloc_ZBuffer(0, 8, 0, 0, 15, 19, -1000.0, 1000.0, 0.0, status, 0, 0);
  EXPECT_EQ(rectangle(1, 1, 5, 5, 5.0, 4), 1) << "the same geometry keeps the buffers";
  status = kStatusGeometryOnly;
  // The set-up itself succeeds with status 0; the lack of room shows only when a facet is drawn.
  Alloc_ZBuffer(0, 8, 0, 0, 400, 600, -1000.0, 1000.0, 0.0, status, 0, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(rectangle(300, 300, 500, 380, 1.0, 6), 0) << "nothing drawn into buffers too small";
  EXPECT_NE(penAt(400, 350), 6);
}

// A picture beyond the size limit is refused as a depth buffer that cannot
// be had, before anything is allocated for it; one just inside is made.
TEST_F(ZBuffer, APictureBeyondTheSizeLimitIsRefused) {
  int status = 0;
  // This would be 2000000001 by 100000 pixels, about 2e14, a count that does not fit 32 bits.
  Alloc_ZBuffer(0, 8, 0, 0, 100000, 2000000000, -1000.0, 1000.0, 0.0, status, 0, 0);
  EXPECT_EQ(status, yv::zbuffer::kNoDepthBuffer);
  status = 0;
  Alloc_ZBuffer(0, 8, 0, 0, 100, 199, -1000.0, 1000.0, 0.0, status, 0, 0);
  EXPECT_EQ(status, yv::zbuffer::kStatusReady);
}

TEST_F(ZBuffer, PaletteEntries) {
  // An entry is pen x shades + shade + 64. Pen 2 at intensity 255 has the top shade 7, so 16 + 7 +
  // 64 = 87; at intensity 0 it is 80.
  EXPECT_EQ(yv::zbufferPaletteEntry(2, 255), 87);
  EXPECT_EQ(yv::zbufferPaletteEntry(2, 0), 80);
  EXPECT_EQ(yv::zbufferPaletteEntry(0, 0), kPaletteBase);
}

TEST_F(ZBuffer, FacetCoversItsPixelsAndNearerWinsInEitherOrder) {
  ASSERT_EQ(yv::zbufferRowLength(), 20);
  ASSERT_EQ(yv::zbufferRows(), 15);
  EXPECT_EQ(rectangle(1, 1, 5, 5, 10.0, 3), 1);
  int covered = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) covered += penAt(x, y) == 3;
  // Both border pixels belong to the facet, so 1 to 5 is five pixels each way and 25 in all.
  EXPECT_EQ(covered, 25);
  EXPECT_EQ(penAt(1, 1), 3);
  EXPECT_EQ(penAt(5, 5), 3);
  EXPECT_EQ(penAt(6, 5), 0);

  // The facets overlap from 6 to 10. Drawing them in both orders shows that the depth decides
  // there and not the order; the buffers are made anew so that the first round leaves nothing
  // behind.
  for (bool nearFirst : {true, false}) {
    Free_ZBuffer();
    alloc(0, 0, 19, 15, 8, 0);
    if (nearFirst) {
      rectangle(2, 2, 10, 10, 1.0, 4);
      rectangle(6, 6, 14, 14, 5.0, 5);
    } else {
      rectangle(6, 6, 14, 14, 5.0, 5);
      rectangle(2, 2, 10, 10, 1.0, 4);
    }
    EXPECT_EQ(penAt(8, 8), 4) << nearFirst;
    EXPECT_EQ(penAt(12, 12), 5) << nearFirst;
    EXPECT_EQ(yv::zbufferDepth(8, 8), 1.0);
  }
}

// A new pixel must be strictly nearer to replace an old one. (7, 7) lies in both facets and keeps
// pen 4, while (11, 11) lies in the second alone.
TEST_F(ZBuffer, AtTheSameDepthTheFirstFacetStays) {
  rectangle(2, 2, 10, 10, 3.0, 4);
  rectangle(4, 4, 12, 12, 3.0, 5);
  EXPECT_EQ(penAt(7, 7), 4);
  EXPECT_EQ(penAt(11, 11), 5);
}

TEST_F(ZBuffer, ClippedAwayFacetsAreNotDrawn) {
  EXPECT_EQ(rectangle(2, 2, 6, 6, 2000.0, 3), 0) << "beyond the far depth";
  EXPECT_EQ(rectangle(2, 2, 6, 6, -2000.0, 3), 0) << "in front of the near depth";
  EXPECT_EQ(rectangle(-9, 2, -1, 6, 1.0, 3), 0) << "left of the image";
  EXPECT_EQ(rectangle(2, 20, 6, 30, 1.0, 3), 0) << "above the image";
  // A facet partly outside still counts as drawn. Its border is moved to the picture's edge, so
  // the corner pixels are filled.
  EXPECT_EQ(rectangle(-5, -5, 30, 30, 1.0, 3), 1) << "cut to the image";
  EXPECT_EQ(penAt(0, 0), 3);
  EXPECT_EQ(penAt(19, 13), 3);
  EXPECT_EQ(penAt(19, 14), 3) << "row R - 1 is the last kept";
  EXPECT_EQ(penAt(19, 15), -1);
}

// A loop of two points is drawn as a line. Its normal is square to the only light, which would
// leave a filled facet at 0, yet the line gets 255.
TEST_F(ZBuffer, EdgesAreDrawnAtFullIntensityPixelByPixel) {
  const double line[6] = {1, 1, 1, 13, 4, 1};
  const int sizes[1] = {2};
  const double normal[3] = {1, 0, 0};  // faces away from the light
  int drawn = 0;
  Render_Facet(1, sizes, line, line, normal, 6, 0, drawn, 0);
  EXPECT_EQ(drawn, 1);
  int count = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x)
      if (penAt(x, y) == 6) {
        ++count;
        EXPECT_EQ(intensityAt(x, y), 255);
      }
  EXPECT_GE(count, 13) << "every column of the shallow line is drawn";
  for (int x = 1; x <= 13; ++x) {
    int column = 0;
    for (int y = 0; y < 15; ++y) column += penAt(x, y) == 6;
    EXPECT_GE(column, 1) << x;
  }
}

TEST_F(ZBuffer, ShadingFromLightsAmbientAndTheFrontFactor) {
  struct Case {
    const char* name;
    double ambient, front;
    int twoSided;
    double normal[3];
    int intensity;
  };
  // The intensity is ambient plus the rest times the light, and the front factor scales the light
  // part: 255 x (0.2 + 0.8 x 0.5) = 153. With kTwoSided, or with a normal pointing away, the
  // factor is not applied and the sum is 1. Side on, only 255 x 0.2 = 51 remains.
  const Case cases[] = {
      {"facing the light", 0.0, 1.0, 0, {0, 0, 1}, 255},
      {"front factor", 0.2, 0.5, 0, {0, 0, 1}, 153},
      {"front factor off", 0.2, 0.5, kTwoSided, {0, 0, 1}, 255},
      {"facing away counts as facing", 0.2, 0.5, 0, {0, 0, -1}, 255},
      {"side on: ambient only", 0.2, 0.5, 0, {1, 0, 0}, 51},
  };
  for (const auto& c : cases) {
    Free_ZBuffer();
    alloc(0, 0, 19, 15, 8, 0);
    const double one = 1.0, dx = 0, dy = 0, dz = 1;
    Set_Shading(c.ambient, 0.0, 0, 0, 0, 0, 0, 1, &one, &dx, &dy, &dz, 0, 0, c.front);
    const double image[12] = {2, 2, 1, 8, 2, 1, 8, 8, 1, 2, 8, 1};
    const int sizes[1] = {4};
    int drawn = 0;
    Render_Facet(1, sizes, image, image, c.normal, 1, 0, drawn, c.twoSided);
    EXPECT_EQ(intensityAt(5, 5), c.intensity) << c.name;
  }
}

TEST_F(ZBuffer, DepthCueingFadesWithModelDepth) {
  const double one = 1.0, dx = 0, dy = 0, dz = 1;
  // Cueing strength 0.5 over the model depths 10 to 0. A model depth of 5 lies halfway, so t =
  // 0.5, and 63.75 rounds to 64.
  Set_Shading(0.0, 0.5, 10.0, 0.0, 0, 0, 0, 1, &one, &dx, &dy, &dz, 0, 0, 1.0);
  const double normal[3] = {1, 0, 0};  // no light: E = 0
  // The four model points coincide, as only their z is used for the fade. The image points keep
  // the depth 1, so a fade taken from the image depth would give another value.
  const double model[12] = {0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 5};
  const double image[12] = {2, 2, 1, 8, 2, 1, 8, 8, 1, 2, 8, 1};
  const int sizes[1] = {4};
  int drawn = 0;
  Render_Facet(1, sizes, model, image, normal, 1, 0, drawn, 0);
  EXPECT_EQ(intensityAt(5, 5), 64) << "255 x 0.5 x t with t = 0.5";
}

TEST_F(ZBuffer, LoopInsideALoopLeavesAHole) {
  // Both loops run the same way round. The hole comes from the second loop lying inside the first,
  // not from a reversed direction.
  const double image[24] = {1, 1, 1, 15, 1, 1, 15, 12, 1, 1, 12, 1,
                            5, 4, 1, 11, 4, 1, 11, 9,  1, 5, 9,  1};
  const int sizes[2] = {4, 4};
  const double normal[3] = {0, 0, 1};
  int drawn = 0;
  Render_Facet(2, sizes, image, image, normal, 2, 0, drawn, 0);
  EXPECT_EQ(penAt(3, 6), 2);
  EXPECT_EQ(penAt(8, 6), 0) << "inside the hole";
  EXPECT_EQ(penAt(13, 6), 2);
}

TEST_F(ZBuffer, FacetsOfManyVerticesAreDrawn) {
  std::vector<double> image;
  const int n = 6000;  // beyond the 5000 a facet was once limited to
  for (int i = 0; i < n; ++i) {
    // The vertices lie on a circle of radius 6 around (10, 7), so the centre is filled and (10,
    // 14), at a distance of 7, is outside.
    const double a = 2 * 3.141592653589793 * i / n;
    image.insert(image.end(), {10 + 6 * std::cos(a), 7 + 6 * std::sin(a), 1.0});
  }
  const int sizes[1] = {n};
  const double normal[3] = {0, 0, 1};
  int drawn = 0;
  Render_Facet(1, sizes, image.data(), image.data(), normal, 7, 0, drawn, 0);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(penAt(10, 7), 7);
  EXPECT_EQ(penAt(10, 14), 0);
}

TEST_F(ZBuffer, ShownImageCarriesPaletteColours) {
  yv::resetDeviceImage(20, 15);
  rectangle(2, 2, 5, 5, 1.0, 1);
  Show_ZBuffer_Image();
  const auto& image = yv::deviceImage();
  // Pen 1 at intensity 255 with 8 shades: entry 1 x 8 + 7 + 64 = 79, the
  // colour of pen 79: table entry 82.
  EXPECT_EQ(image.pixel(3, 3), (82u << 16) | (164u << 8) | 173u);
  EXPECT_EQ(image.pixel(10, 10), (9u << 16) | (9u << 8) | 9u) << "background";
}

// Image row r goes to device row 14 - r: row 0 to 14 and row 3 to 11. Show_ZBuffer_Image keeps the
// row numbers instead, and paints the background that the runs leave out.
TEST_F(ZBuffer, RunsGoToTheViewportRowsTopDown) {
  yv::resetDeviceImage(20, 15);
  rectangle(2, 0, 5, 0, 1.0, 1);  // one run on image row 0
  rectangle(9, 3, 9, 3, 1.0, 2);  // one pixel on image row 3
  Draw_ZBuffer_Runs();
  const auto& image = yv::deviceImage();
  const std::uint32_t run = (82u << 16) | (164u << 8) | 173u;
  for (int x = 2; x <= 5; ++x) EXPECT_EQ(image.pixel(x, 14), run) << x;
  EXPECT_EQ(image.pixel(1, 14), 0u) << "background runs are not drawn";
  EXPECT_EQ(image.pixel(6, 14), 0u);
  // Pen 2 at full intensity is entry 2 x 8 + 7 + 64 = 87, painted with table entry 90: (90, 180,
  // 165).
  EXPECT_EQ(image.pixel(9, 11), (90u << 16) | (180u << 8) | 165u);
}

TEST_F(ZBuffer, SmoothingSpreadsAPixel) {
  Free_ZBuffer();
  alloc(0, 0, 7, 6, 8, 1);
  yv::resetDeviceImage(8, 6);
  // On black the neighbours add nothing, so the pixels show the weights alone: in whole numbers 82
  // gives 20 at the centre, 10 beside it and 5 diagonally. Two pixels away or more nothing
  // arrives.
  drawingPalette.background = {0, 0, 0};
  rectangle(3, 3, 3, 3, 1.0, 1);
  Show_ZBuffer_Image();
  const auto& image = yv::deviceImage();
  // Red 82 at the centre: 4/16 of it there, 2/16 beside, 1/16 diagonally.
  EXPECT_EQ(image.pixel(3, 3) >> 16, 82u * 4 / 16);
  EXPECT_EQ(image.pixel(4, 3) >> 16, 82u * 2 / 16);
  EXPECT_EQ(image.pixel(4, 4) >> 16, 82u / 16);
  EXPECT_EQ(image.pixel(6, 3), 0u);
}

TEST_F(ZBuffer, PrintedImageIsCentredOnThePage) {
  yv::setPendingPageSize(1020, 2020);
  Print_ZBuffer_Image(1);  // scale min(1000 / 20, 2000 / 15) = 50
  const auto& p = yv::lastPrintedImage();
  EXPECT_EQ(p.width, 1000);
  EXPECT_EQ(p.height, 750);
  // The space left over is halved: (1020 - 1000) / 2 = 10 across and (2020 - 750) / 2 = 635 down.
  // Page y runs upwards from the top edge, so the picture's lower edge is at -635 - 750.
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, -635 - 750);
  int x = 0, y = 0, w = 0, h = 0;
  yv::zbufferPrintRectangle(1020, 2020, 0, x, y, w, h);  // not fitted: twice the size
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
}

TEST_F(ZBuffer, PrintedImageFlushesThePendingOutput) {
  yv::resetDeviceImage(20, 15);
  move_dev(1, 1);
  draw_dev(6, 1);  // held in the polyline buffer
  // Makes sure that the line really is held back; otherwise the empty buffer after printing would
  // show nothing.
  ASSERT_GT(Device_State.lineCount, 0);
  yv::setPendingPageSize(1020, 2020);
  Print_ZBuffer_Image(1);
  EXPECT_EQ(Device_State.lineCount, 0);
  EXPECT_EQ(yv::deviceImage().pixel(3, 1) != 0u, true) << "the held line was drawn";
}

// Scenes of many facets, each pixel's pen, intensity and depth folded into
// one FNV-1a hash: the hashes are those of the picture as it was first
// drawn, so any change to which facet wins a pixel, to a seam pixel at a
// span end, to the intensity ramp or to a stored depth shows.
struct Scene {
  const char* name;
  int kind;  // 0 random triangles, 1 a mesh of shared edges, 2 edges
  // With 1 Render_Facet takes a normal for each corner, with 0 one for the whole facet.
  int vertexNormals;
  std::uint64_t hash;
};

std::uint64_t pictureHash() {
  // The start value, the pixel order and the byte order below are part of the stored hashes;
  // changing one of them changes all four without any change in the picture.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) {
    // Takes the low byte first by shifting, so the result does not depend on the machine's byte
    // order.
    for (int b = 0; b < 8; ++b) {
      h ^= (v >> (8 * b)) & 0xFF;
      h *= 1099511628211ull;
    }
  };
  for (int y = 0; y < yv::zbufferRows(); ++y)
    for (int x = 0; x < yv::zbufferRowLength(); ++x) {
      int pen = 0, intensity = 0;
      yv::zbufferPixel(x, y, pen, intensity);
      const double depth = yv::zbufferDepth(x, y);
      std::uint64_t bits = 0;
      // Hashes the bits of the depth, so a difference in the last place shows as well.
      std::memcpy(&bits, &depth, sizeof bits);
      mix(static_cast<std::uint64_t>(pen) << 16 | static_cast<std::uint64_t>(intensity));
      mix(bits);
    }
  return h;
}

void drawScene(const Scene& s) {
  // The generator starts afresh for each scene, so a scene's picture does not depend on those
  // drawn before it. The number and order of the draws decide the picture: one more draw changes
  // everything after it.
  std::mt19937 rng(77);
  // Centres reach 8 beyond the 64 by 48 picture on each side, so that some facets are clipped. The
  // depths stay within the range of 1000 either way.
  std::uniform_real_distribution<double> x(-8, 72), y(-8, 56), d(-12, 12), z(-900, 900), n(-1, 1);
  std::uniform_int_distribution<int> pen(1, 15);
  int drawn = 0;
  if (s.kind == 1) {
    // A grid of quads split into triangles: every inner edge is shared.
    const int sizes[1] = {3};
    const double normal[3] = {0, 0, 1};
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 14; ++i) {
        // A corner depends on its grid indices alone, so neighbouring quads get exactly the same
        // numbers along a shared edge, and a gap or double pixel there can only come from the
        // drawing.
        auto at = [&](int a, int b, double* p) {
          p[0] = -3 + a * 5.3 + 0.7 * std::sin(a + 2.0 * b);
          p[1] = -2 + b * 5.1 + 0.6 * std::cos(3.0 * a - b);
          p[2] = 10 + 3 * std::sin(0.5 * a) + 2 * std::cos(0.7 * b);
        };
        double q[4][3];
        at(i, j, q[0]), at(i + 1, j, q[1]), at(i + 1, j + 1, q[2]), at(i, j + 1, q[3]);
        const double t1[9] = {q[0][0], q[0][1], q[0][2], q[1][0], q[1][1],
                              q[1][2], q[2][0], q[2][1], q[2][2]};
        const double t2[9] = {q[0][0], q[0][1], q[0][2], q[2][0], q[2][1],
                              q[2][2], q[3][0], q[3][1], q[3][2]};
        // Across an upright seam the pens always differ, by j + 1 with j at most 9, so a seam
        // pixel going to the other triangle changes the hash.
        Render_Facet(1, sizes, t1, t1, normal, 1 + (i + j) % 15, 0, drawn, 0);
        Render_Facet(1, sizes, t2, t2, normal, 1 + (i + 2 * j) % 15, 0, drawn, 0);
      }
    return;
  }
  const int count = s.kind == 2 ? 200 : 400;
  const int corners = s.kind == 2 ? 2 : 3;
  const int sizes[1] = {corners};
  for (int t = 0; t < count; ++t) {
    // Room for three corners; an edge fills only the first six values.
    double image[9], normals[9];
    const double cx = x(rng), cy = y(rng);
    for (int k = 0; k < corners; ++k) {
      image[3 * k] = cx + d(rng);
      image[3 * k + 1] = cy + d(rng);
      image[3 * k + 2] = z(rng);
      normals[3 * k] = n(rng), normals[3 * k + 1] = n(rng), normals[3 * k + 2] = 1.0;
    }
    Render_Facet(1, sizes, image, image, normals, pen(rng), s.vertexNormals, drawn, 0);
  }
}

TEST_F(ZBuffer, ScenesOfManyFacetsKeepTheirPictures) {
  const Scene scenes[] = {
      {"random flat triangles", 0, 0, 0x22edb2d03c775260},
      {"random triangles shaded at the corners", 0, 1, 0xf26b6ec8f1a9979b},
      {"mesh with shared edges", 1, 0, 0xab34752a2046f72a},
      {"random edges", 2, 0, 0xdb978f357557517},
  };
  for (const Scene& s : scenes) {
    Free_ZBuffer();
    alloc(0, 0, 63, 48, 8, 0);
    const double intensities[2] = {0.7, 0.5}, dx[2] = {0.3, -0.6}, dy[2] = {0.2, 0.1},
                 dz[2] = {0.9, 0.7};
    Set_Shading(0.15, 0.0, 0, 0, 0, 0, 0, 2, intensities, dx, dy, dz, 0, 0, 0.8);
    drawScene(s);
    EXPECT_EQ(pictureHash(), s.hash) << s.name << ": 0x" << std::hex << pictureHash();
  }
}

// All 20,000 facets lie at depth 5 on the same 300 pixels, so only their order decides. Pens
// alternate between 1 and 2 and the first is 1; any change of order when held spans are written
// out could bring up pen 2.
TEST_F(ZBuffer, PicturesOfMillionsOfPixelsKeepTheOrderOfTheirFacets) {
  // More spans than are held back at once: 20,000 facets of 15 rows.
  for (int i = 0; i < 20000; ++i) rectangle(0, 0, 19, 14, 5.0, 1 + i % 2);
  EXPECT_EQ(penAt(7, 7), 1) << "at the same depth the first facet stays";
  rectangle(3, 3, 9, 9, 4.0, 3);
  rectangle(5, 5, 12, 12, 5.0, 4);
  EXPECT_EQ(penAt(4, 4), 3);
  EXPECT_EQ(penAt(8, 8), 3) << "nearer than the later facet";
  EXPECT_EQ(penAt(11, 11), 1) << "the later facet at the same depth as the first";
  EXPECT_EQ(yv::zbufferDepth(4, 4), 4.0);
}

TEST_F(ZBuffer, RectanglesOverlap) {
  struct Case {
    double a[4], b[4];
    int result;
  };
  // The result is 1 when a corner of one rectangle lies in the other, such as (5, 5) in the first
  // case, and touching at (1, 1) is enough. The crossing bars of the second case have no corner
  // within each other and give 0.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, 1}, {{0, 4, 10, 6}, {4, 0, 6, 10}, 0},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, 1},   {{2, 2, 3, 3}, {0, 0, 10, 10}, 1},
      {{0, 0, 1, 1}, {1, 1, 2, 2}, 1},     {{0, 0, 1, 1}, {2, 2, 3, 3}, 0},
  };
  for (const auto& c : cases) {
    int result = 9;
    Rectangles_Overlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], result);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(ZBuffer, DepthClipOfRecordLoops) {
  Free_ZBuffer();  // a set-up keeping depths 1 to 5
  int status = 0;
  // The two depths are given with the larger first, and the range is still 1 to 5.
  Alloc_ZBuffer(0, 8, 0, 0, 10, 10, 5.0, 1.0, 0, status, 0, 0);
  int loops = 1;
  std::vector<int> sizes = {4};
  // A record is x, y, depth and flag. The edge from depth 2 to 8 meets 5 at (5 - 2) / (8 - 2) =
  // 0.5, so the new points lie at y = 5. The flag -2 marks the edge along the clip plane.
  std::vector<double> records = {0, 0, 2, 2, 10, 0, 2, 2, 10, 10, 8, 2, 0, 10, 8, 2};
  Clip_Facet_Depth(loops, sizes, records);
  ASSERT_EQ(loops, 1);
  ASSERT_EQ(sizes[0], 4);
  // Where the loop leaves the range (its edge runs along the clip plane),
  // where it comes back (the flag of the last record outside), the two
  // records inside.
  const double expected[16] = {10, 5, 5, -2, 0, 5, 5, 2, 0, 0, 2, 2, 10, 0, 2, 2};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(records[i], expected[i]) << i;
  // All three records lie at depth 9, beyond 5, so the loop count drops to 0 and the records are
  // emptied too.
  std::vector<double> far = {0, 0, 9, 2, 1, 0, 9, 2, 1, 1, 9, 2};
  std::vector<int> farSizes = {3};
  loops = 1;
  Clip_Facet_Depth(loops, farSizes, far);
  EXPECT_EQ(loops, 0);
  EXPECT_TRUE(far.empty());
}

}  // namespace
