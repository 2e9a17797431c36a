#include "graphics/picture_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "base/directories.h"
#include "base/text_window.h"
#include "device_fixture.h"
#include "graphics/picture_cache.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/tiff_pictures.h"
#include "platform/gdi/dib.h"

namespace devicetest {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00;

// The drawing window with a picture file in a fresh folder: 4 by 2 pixels
// (pictures are a multiple of 4 wide), red and blue on top, green and
// yellow below, each colour 2 pixels wide.
class PictureFiles : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "yvpictureXXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    pl::Surface picture(4, 2, 0);
    for (int x = 0; x < 4; ++x) {
      picture.setPixel(x, 0, x < 2 ? kRed : kBlue);
      picture.setPixel(x, 1, x < 2 ? kGreen : kYellow);
    }
    for (int bits : {8, 24}) {
      const auto bytes = pl::bmpFileBytes(picture, bits);
      std::ofstream(file(bits), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    std::ofstream(folder + "/text.bmp") << "no picture";
  }
  void TearDown() override {
    fs::remove_all(folder);
    DeviceTest::TearDown();
  }
  std::string file(int bits) const { return folder + "/four" + std::to_string(bits) + ".bmp"; }
  std::string folder;
};

TEST_F(PictureFiles, APictureIsStretchedIntoItsRectangleTheRightWayUp) {
  for (int bits : {8, 24}) {
    clear_viewport(1);
    const unsigned background = atDevice(4, 4);
    int width = 0, height = 0;
    ASSERT_TRUE(yv::pictureFileSize(file(bits), width, height)) << bits;
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    ASSERT_TRUE(yv::drawPictureFile(file(bits), 10, 20, 40, 20)) << bits;
    // Device y counts upwards: the picture's bottom row is at y 20.
    EXPECT_EQ(atDevice(10, 20), kGreen) << bits;
    EXPECT_EQ(atDevice(49, 20), kYellow) << bits;
    EXPECT_EQ(atDevice(10, 39), kRed) << bits;
    EXPECT_EQ(atDevice(49, 39), kBlue) << bits;
    EXPECT_EQ(atDevice(29, 29), kGreen) << bits;
    EXPECT_EQ(atDevice(30, 30), kBlue) << bits;
    for (auto [x, y] : {std::pair{9, 20}, {50, 20}, {10, 19}, {10, 40}}) {
      EXPECT_EQ(atDevice(x, y), background) << bits << " outside at " << x << "," << y;
    }
  }
}

TEST_F(PictureFiles, NothingIsDrawnWithoutAPictureOrARectangle) {
  clear_viewport(1);
  const unsigned background = atDevice(12, 12);
  int width = -1, height = -1;
  EXPECT_FALSE(yv::pictureFileSize(folder + "/text.bmp", width, height));
  EXPECT_FALSE(yv::pictureFileSize(folder + "/none.bmp", width, height));
  EXPECT_EQ(width, -1);
  EXPECT_FALSE(yv::drawPictureFile(folder + "/text.bmp", 10, 10, 20, 20));
  EXPECT_FALSE(yv::drawPictureFile(file(24), 10, 10, 0, 20));
  EXPECT_FALSE(yv::drawPictureFile(file(24), 10, 10, 20, -3));
  Device_State.drawingSuppressed = 1;
  EXPECT_FALSE(yv::drawPictureFile(file(24), 10, 10, 20, 20));
  Device_State.drawingSuppressed = 0;
  EXPECT_EQ(atDevice(12, 12), background);
}

bool near(unsigned colour, unsigned wanted) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((colour >> shift) & 0xFF),
              b = static_cast<int>((wanted >> shift) & 0xFF);
    if (std::abs(a - b) > 24) return false;
  }
  return true;
}

TEST_F(PictureFiles, JpegPicturesAreMeasuredAndDrawnToo) {
  writeJpeg(folder + "/photo.jpg", 32, 16);
  int width = 0, height = 0;
  ASSERT_TRUE(yv::pictureFileSize(folder + "/photo.jpg", width, height));
  EXPECT_EQ(width, 32);
  EXPECT_EQ(height, 16);
  clear_viewport(1);
  ASSERT_TRUE(yv::drawPictureFile(folder + "/photo.jpg", 20, 20, 64, 32));
  EXPECT_TRUE(near(atDevice(24, 36), kRed)) << std::hex << atDevice(24, 36);
  EXPECT_TRUE(near(atDevice(78, 36), kBlue)) << std::hex << atDevice(78, 36);
  // A file cut inside its header, and one without its end marker.
  std::ifstream in(folder + "/photo.jpg", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(folder + "/head.jpg", std::ios::binary) << whole.substr(0, 20);
  std::ofstream(folder + "/cut.jpg", std::ios::binary) << whole.substr(0, whole.size() - 2);
  width = height = -1;
  EXPECT_FALSE(yv::pictureFileSize(folder + "/head.jpg", width, height));
  EXPECT_EQ(width, -1);
  EXPECT_FALSE(yv::drawPictureFile(folder + "/head.jpg", 20, 20, 64, 32));
  // The header of the cut file is whole: it is measured; its picture is drawn
  // as far as it goes (the decoder fills the rest) or refused, never a crash.
  EXPECT_TRUE(yv::pictureFileSize(folder + "/cut.jpg", width, height));
  yv::drawPictureFile(folder + "/cut.jpg", 20, 20, 64, 32);
}

// TIFF pictures are read as the others: a picture 6 pixels wide keeps its
// first 4 columns, and the cache samples it at a reduction.
TEST_F(PictureFiles, TiffPicturesAreMeasuredDrawnAndCachedToo) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x)
      pixels.push_back(x >= 4   ? kYellow
                       : y == 0 ? (x < 2 ? kRed : kBlue)
                                : (x < 2 ? kGreen : kBlue));
  const auto bytes = yv::tiff::rgbFileBytes(pixels, 6, 2);
  const std::string name = folder + "/picture.tif";
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  int width = 0, height = 0;
  ASSERT_TRUE(yv::pictureFileSize(name, width, height));
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 2);
  clear_viewport(1);
  ASSERT_TRUE(yv::drawPictureFile(name, 10, 20, 40, 20));
  EXPECT_EQ(atDevice(10, 39), kRed);
  EXPECT_EQ(atDevice(49, 39), kBlue);
  EXPECT_EQ(atDevice(10, 20), kGreen);
  EXPECT_EQ(atDevice(49, 20), kBlue) << "the columns beyond the width are left out";
  int handle = yv::cachePicture(name, 2);
  ASSERT_NE(handle, 0);
  ASSERT_TRUE(yv::cachedPictureSize(handle, width, height));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 1);
  yv::deletePictureHandle(handle);
}

TEST_F(PictureFiles, AKeptPictureIsTurnedByQuarterTurnsCounterclockwise) {
  // The corners of the 4 by 2 picture turned: top-left, top-right,
  // bottom-left, bottom-right as drawn.
  struct Case {
    int turns;
    int width, height;
    unsigned corners[4];
  };
  const Case cases[] = {
      {0, 4, 2, {kRed, kBlue, kGreen, kYellow}},  {1, 2, 4, {kBlue, kYellow, kRed, kGreen}},
      {2, 4, 2, {kYellow, kGreen, kBlue, kRed}},  {3, 2, 4, {kGreen, kRed, kYellow, kBlue}},
      {-1, 2, 4, {kGreen, kRed, kYellow, kBlue}},
  };
  for (const Case& c : cases) {
    clear_viewport(1);
    int handle = yv::cachePicture(file(24), 1, c.turns);
    ASSERT_NE(handle, 0) << c.turns;
    int width = 0, height = 0;
    ASSERT_TRUE(yv::cachedPictureSize(handle, width, height));
    EXPECT_EQ(width, c.width) << c.turns;
    EXPECT_EQ(height, c.height) << c.turns;
    const int w = 10 * width, h = 10 * height;
    ASSERT_TRUE(yv::drawCachedPicturePart(handle, 0, 0, width, height, 10, 20, w, h));
    EXPECT_EQ(atDevice(10, 20 + h - 1), c.corners[0]) << c.turns;
    EXPECT_EQ(atDevice(10 + w - 1, 20 + h - 1), c.corners[1]) << c.turns;
    EXPECT_EQ(atDevice(10, 20), c.corners[2]) << c.turns;
    EXPECT_EQ(atDevice(10 + w - 1, 20), c.corners[3]) << c.turns;
    yv::deletePictureHandle(handle);
  }
}

// The bytes of a file, and the file written from bytes.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool shownLine(const std::string& part) {
  for (const std::string& line : yv::textWindowLines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// A header that claims more pixels than the limit is refused with a line
// naming the file before any pixel is allocated; the limit is a setting.
TEST_F(PictureFiles, APictureLargerThanTheLimitIsRefusedBeforeItsPixelsAreTaken) {
  writeJpeg(folder + "/photo.jpg", 32, 16);
  std::string jpeg = bytesOf(folder + "/photo.jpg");
  const std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  for (std::size_t at : {frame + 5, frame + 7}) {  // height, then width: 60000 each
    jpeg[at] = static_cast<char>(60000 >> 8);
    jpeg[at + 1] = static_cast<char>(60000 & 0xFF);
  }
  writeBytes(folder + "/huge.jpg", jpeg);
  std::string bmp = bytesOf(file(24));
  for (std::size_t at : {18u, 22u}) {  // width and height of the information header
    bmp[at] = static_cast<char>(0x60);
    bmp[at + 1] = static_cast<char>(0xEA);
    bmp[at + 2] = bmp[at + 3] = 0;
  }
  writeBytes(folder + "/huge.bmp", bmp);
  for (const char* name : {"/huge.jpg", "/huge.bmp"}) {
    SCOPED_TRACE(name);
    yv::clearTextWindowLines();
    int width = -1, height = -1;
    EXPECT_FALSE(yv::pictureFileSize(folder + name, width, height));
    EXPECT_EQ(width, -1);
    EXPECT_FALSE(yv::drawPictureFile(folder + name, 20, 20, 64, 32));
    EXPECT_TRUE(shownLine("Picture not read: " + folder + name + " is 60000 x 60000 pixels"));
  }
  // [Miscellaneous] MaxPicturePixels lowers the limit (and raises it).
  const std::string ini = folder + "/YORVANE.INI";
  int width = 0, height = 0;
  for (const auto& [most, read] : {std::pair{"511", false}, std::pair{"512", true}}) {
    std::ofstream(ini) << "[Miscellaneous]\nMaxPicturePixels=" << most << "\n";
    setMainIniFile(ini.c_str());
    EXPECT_EQ(yv::pictureFileSize(folder + "/photo.jpg", width, height), read) << most;
    EXPECT_EQ(yv::drawPictureFile(folder + "/photo.jpg", 20, 20, 64, 32), read) << most;
  }
  setMainIniFile("");
}

// A small JPEG that declares 8192 x 8192 pixels is within the pixel limit,
// but its decoding would take more than 256 MB: refused before anything is
// allocated, with a line saying how much it would take.
TEST_F(PictureFiles, APictureWhoseDecodingTakesTooMuchMemoryIsRefused) {
  writeJpeg(folder + "/photo.jpg", 32, 16);
  std::string jpeg = bytesOf(folder + "/photo.jpg");
  const std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  for (std::size_t at : {frame + 5, frame + 7}) {
    jpeg[at] = static_cast<char>(8192 >> 8);
    jpeg[at + 1] = static_cast<char>(8192 & 0xFF);
  }
  writeBytes(folder + "/big.jpg", jpeg);
  EXPECT_LT(jpeg.size(), 1000u);
  yv::clearTextWindowLines();
  int width = -1, height = -1;
  EXPECT_FALSE(yv::pictureFileSize(folder + "/big.jpg", width, height));
  EXPECT_EQ(width, -1);
  EXPECT_FALSE(yv::drawPictureFile(folder + "/big.jpg", 20, 20, 64, 32));
  EXPECT_TRUE(shownLine("Picture not read: " + folder +
                        "/big.jpg is 8192 x 8192 pixels of 3 components, 448 MB to decode, more "
                        "than 256 MB"));
  // The picture of its true size is read as before.
  EXPECT_TRUE(yv::pictureFileSize(folder + "/photo.jpg", width, height));
  EXPECT_EQ(width, 32);
}

}  // namespace
}  // namespace devicetest
