// Textures made from pictures (their sizes, scaling and mipmaps), copies
// that share a texture without owning it, the readers' message boxes, and
// overlay pictures drawn with their key colour transparent, scaled and
// restored.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/window/test.h"
#include "viewer/image.h"
#include "viewer/overlay_image.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

using test::Bytes;
using Pixel = std::array<int, 4>;

// Side of the window, the viewport and the projection alike, so that one drawing unit is one
// pixel.
constexpr int kSize = 64;

// A 24-bit BMP whose pixel (x, y) from the bottom is colour(x, y).
Bytes rgbBmp(int width, int height, const std::function<std::array<int, 3>(int, int)>& colour) {
  Bytes data;
  // The padding loop looks at the length of all data so far, which works because every earlier row
  // already ended on a multiple of 4. A row of two pixels takes 6 bytes and gets 2 more.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto c = colour(x, y);
      // BMP stores blue first, so the colour's elements go in backwards.
      data.insert(data.end(), {static_cast<std::uint8_t>(c[2]), static_cast<std::uint8_t>(c[1]),
                               static_cast<std::uint8_t>(c[0])});
    }
    while (data.size() % 4 != 0) data.push_back(0);
  }
  return test::bmpBytes({width, height, 24, 0, false, {}, data});
}

class ImageTextureTest : public test::ViewerFolder {
 protected:
  void SetUp() override {
    test::ViewerFolder::SetUp();
    // The seam has to be in place and the window made before the first GL call below, since GL
    // calls need a current context.
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, kSize, kSize, glut::kDisplayMode), 1);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts the origin at the bottom-left corner, the same as glReadPixels, so positions given to
    // an overlay can be read back unchanged through at().
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Depth test and lighting could drop or recolour what is drawn, and the tests compare exact
    // colours.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
  }
  void TearDown() override {
    // The seam points at a member of this fixture, so it must be cleared before the fixture is
    // destroyed.
    glutSeam() = nullptr;
    test::ViewerFolder::TearDown();
  }
  // Asks about whichever texture is bound at the moment; callers bind theirs first.
  static std::array<int, 2> boundTextureSize(int level = 0) {
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    return {w, h};
  }
  static Pixel at(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  // The list can already hold boxes from earlier steps, so tests compare the count before and
  // after and do not expect a fixed number.
  static std::size_t boxesShown(const std::string& text) {
    std::size_t count = 0;
    for (const auto& box : pl::test::shownMessageBoxes())
      if (box.text == text) ++count;
    return count;
  }
  test::COffscreenGlut seam_;
};

TEST_F(ImageTextureTest, JpegTexturesTakeThePowerOfTwoSidesAndFreeThePixels) {
  // Each side is rounded on its own: 300 and 200 both go to 256, and 5 x 3 becomes 4 x 4.
  struct Case {
    int width, height;
    std::array<int, 2> texture;
  } cases[] = {{256, 256, {256, 256}}, {300, 200, {256, 256}}, {5, 3, {4, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    test::writeJpeg(path("t.jpg"), c.width, c.height, false, [](int x, int y) {
      // The remainder keeps samples within a byte for the picture 300 wide.
      return std::array<int, 3>{x % 256, y % 256, 9};
    });
    CJpegImage image;
    ASSERT_TRUE(image.loadTexture(path("t.jpg"), true));
    EXPECT_NE(image.textureId(), -1);
    // The image goes on reporting the size of the picture, not that of the scaled texture.
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    EXPECT_EQ(image.pixels(), nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(image.textureId()));
    EXPECT_EQ(boundTextureSize(), c.texture);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST_F(ImageTextureTest, BmpTexturesKeepTheirSizeAndGetMipmaps) {
  test::writeBytes(path("t.bmp"), rgbBmp(8, 4, [](int x, int) {
                     return std::array<int, 3>{x * 30, 0, 0};
                   }));
  CBmpImage image;
  ASSERT_TRUE(image.loadTexture(path("t.bmp"), true));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(image.textureId()));
  // Here 8 x 4 is kept as it is, and the first mipmap halves both sides to 4 x 2.
  EXPECT_EQ(boundTextureSize(0), (std::array<int, 2>{8, 4}));
  EXPECT_EQ(boundTextureSize(1), (std::array<int, 2>{4, 2}));
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(image.pixels(), nullptr);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ImageTextureTest, AFailedTextureShowsItsMessageOnlyWhenAsked) {
  test::writeBytes(path("bad.jpg"), {'n', 'o'});
  test::writeBytes(path("bad.bmp"), {'n', 'o'});
  struct Case {
    std::unique_ptr<CImage> image;
    std::string file, text;
  };
  Case cases[2];
  cases[0] = {std::make_unique<CJpegImage>(), path("bad.jpg"), "Fail to read given JPG file!"};
  // The file exists but is no bitmap; the box still shows the text for a file that cannot be
  // opened, where the JPEG reader reports a failed read.
  cases[1] = {std::make_unique<CBmpImage>(), path("bad.bmp"),
              "can't open " + path("bad.bmp") + "\n"};
  for (Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::size_t before = boxesShown(c.text);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(c.image->loadTexture(c.file, false));
    EXPECT_EQ(boxesShown(c.text), before);
    // The second attempt uses the same object, so a failed load must leave it fit to be loaded
    // again.
    EXPECT_FALSE(c.image->loadTexture(c.file, true));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxesShown(c.text), before + 1);
    EXPECT_EQ(c.image->textureId(), -1);
  }
}

TEST_F(ImageTextureTest, ACopyUsesTheTextureButOnlyItsMakerDeletesIt) {
  test::writeBytes(path("t.bmp"), rgbBmp(2, 2, [](int, int) {
                     return std::array<int, 3>{1, 2, 3};
                   }));
  auto maker = std::make_unique<CBmpImage>();
  ASSERT_TRUE(maker->loadTexture(path("t.bmp"), false));
  // Kept apart from the image because the last check needs the name after its maker is gone.
  const GLuint name = static_cast<GLuint>(maker->textureId());
  {
    // The copy is of the other class on purpose: format and components must come from the maker,
    // GL_RGB and 3, and not from what a JPEG would have.
    CJpegImage copy;
    copy.assign(*maker);
    EXPECT_EQ(copy.textureId(), maker->textureId());
    EXPECT_EQ(copy.width(), 2);
    EXPECT_EQ(copy.format(), static_cast<GLenum>(GL_RGB));
    EXPECT_EQ(copy.components(), 3);
  }
  // The copy was destroyed at the end of the block above, and the texture must outlive it.
  EXPECT_TRUE(glIsTexture(name));
  maker.reset();
  EXPECT_FALSE(glIsTexture(name));
}

// A 4 x 4 overlay: magenta at the bottom-left (the key) and in the top
// row, white elsewhere.
Bytes keyedBmp() {
  // Rows count from the bottom, so y == 3 is the top row. The whole condition before the question
  // mark selects magenta.
  return rgbBmp(4, 4, [](int x, int y) {
    return (x == 0 && y == 0) || y == 3 ? std::array<int, 3>{255, 0, 255}
                                        : std::array<int, 3>{255, 255, 255};
  });
}

TEST_F(ImageTextureTest, AnOverlayDrawsItsKeyColourTransparent) {
  test::writeBytes(path("logo.bmp"), keyedBmp());
  COverlayImage overlay;
  ASSERT_TRUE(overlay.loadFile(path("logo.bmp")));
  int w = 0, h = 0;
  overlay.size(w, h);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  // Green occurs nowhere in the picture, so a green pixel proves that nothing was drawn there.
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // This is the bottom-left corner, so the 4 x 4 picture covers x 10 to 13 and y 20 to 23. The
  // points read below are its pixels (0, 0), (2, 3) and (2, 1), and one to the right of it.
  overlay.setPosition(10, 20);
  overlay.draw();
  glFinish();
  const Pixel green = {0, 255, 0, 255};
  EXPECT_EQ(at(10, 20), green);  // the key pixel
  EXPECT_EQ(at(12, 23), green);  // the top row, in the key colour
  const Pixel drawn = at(12, 21);
  EXPECT_EQ((std::array<int, 3>{drawn[0], drawn[1], drawn[2]}),
            (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(at(15, 21), green);  // beside the picture
  // Drawing must switch the alpha test off again, or later drawing would lose pixels.
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
}

TEST_F(ImageTextureTest, AnOverlayScalesAndRestores) {
  test::writeBytes(path("logo.bmp"), keyedBmp());
  test::writeJpeg(path("logo.jpg"), 8, 8, false, [](int, int) {
    return std::array<int, 3>{0, 0, 0};
  });
  for (const char* file : {"logo.bmp", "logo.jpg"}) {
    SCOPED_TRACE(file);
    COverlayImage overlay;
    ASSERT_TRUE(overlay.loadFile(path(file)));
    int w0 = 0, h0 = 0, w = 0, h = 0;
    overlay.size(w0, h0);
    // auto makes a copy here, so the later scaling cannot change what the restored pixels are
    // compared with.
    const auto loaded = overlay.pixels();
    // A width or height of zero or less is ignored and leaves the size as it was.
    for (const std::array<int, 2>& none : {std::array<int, 2>{0, 10}, {10, -1}}) {
      overlay.scale(none[0], none[1]);
      overlay.size(w, h);
      EXPECT_EQ(w, w0);
      EXPECT_EQ(h, h0);
    }
    overlay.scale(16, 12);
    overlay.size(w, h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 12);
    // Four bytes a pixel for both kinds of file: 16 * 12 * 4 = 768.
    EXPECT_EQ(overlay.pixels().size(), 16u * 12 * 4);
    overlay.restore();
    overlay.size(w, h);
    EXPECT_EQ(w, w0);
    EXPECT_EQ(h, h0);
    // Equality byte for byte shows that restore() brings back the loaded picture; scaling the 16 x
    // 12 one down again would not give the same bytes.
    EXPECT_EQ(overlay.pixels(), loaded);
  }
}

TEST_F(ImageTextureTest, AnOverlayOfAnotherKindOrABadFileLoadsNothing) {
  const Bytes whole = keyedBmp();
  // The bytes are a valid bitmap, so the extension alone is the reason for refusing it.
  test::writeBytes(path("a.png"), whole);
  // Sixty bytes hold the 54 of headers and 6 of the 48 pixel bytes.
  test::writeBytes(path("cut.bmp"), Bytes(whole.begin(), whole.begin() + 60));
  for (const char* file : {"a.png", "cut.bmp", "none.jpg"}) {
    SCOPED_TRACE(file);
    COverlayImage overlay;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(overlay.loadFile(path(file)));
    ::testing::internal::GetCapturedStderr();
    // Starting at -1 shows that size() really writes the zeros.
    int w = -1, h = -1;
    overlay.size(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    overlay.draw();  // nothing to draw
  }
}

}  // namespace
}  // namespace vz
