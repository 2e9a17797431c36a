/*
 * Tests the library's write_jpg entry by writing small pictures into a temporary folder and
 * reading them back with jpegtest::decodeJpeg. The JpegWriter fixture opens the library, makes the
 * folder and looks the entry up by name; each test then calls write and judges its return value, 1
 * for success and 0 for failure. The checks cover pixels, header, row order and quality limits.
 * The failure tests also look at the recorded message boxes and at whether a file is left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/window/message_box.h"
#include "platform/window/test.h"
#include "printlib/tests/jpeg_decode.h"
#include "printlib/tests/library_fixture.h"
#include "printlib/yvdll_records.h"

namespace {

// A smooth picture (gradients and a soft spot) in RGB rows of bytesPerRow
// bytes, the padding filled with a value that must never be read as a pixel.
std::vector<unsigned char> picture(int width, int height, int bytesPerRow) {
  std::vector<unsigned char> rows(static_cast<std::size_t>(bytesPerRow) * height, 0xA5);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows start bytesPerRow apart, not width * 3, so the padding keeps its fill value.
      unsigned char* p = &rows[static_cast<std::size_t>(y) * bytesPerRow + x * 3];
      // The three channels stay within a byte: red runs from 40 to at most 199, green from 200
      // down to at least 81, and blue swings between 68 and 188.
      p[0] = static_cast<unsigned char>(40 + 160 * x / std::max(1, width));
      p[1] = static_cast<unsigned char>(200 - 120 * y / std::max(1, height));
      p[2] = static_cast<unsigned char>(128 + 60 * std::sin((x + y) / 9.0));
    }
  return rows;
}

// Reads in binary mode, so that two files can be compared byte for byte.
std::vector<char> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class JpegWriter : public printlibtest::Library {
 public:
  // The base class must open the library first, because entry() looks the name up through its
  // handle. mkdtemp replaces the X characters in pattern itself, so it needs a writable string.
  void SetUp() override {
    Library::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "yvjpgXXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    write = entry<WriteJpgEntry>("write_jpg");
    ASSERT_NE(write, nullptr);
  }
  // Once the base class has closed the library, write no longer points to usable code.
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Library::TearDown();
  }
  std::string file(const char* name) const { return folder + "/" + name; }
  std::string folder;
  WriteJpgEntry write = nullptr;
};

// The allowed error is widest for quality 30 and for the tiniest pictures, and tightest for
// quality 100. The padding gives row lengths such as 33 * 3 + 3 = 102 bytes; a writer that took
// rows as packed would drift further with each row and miss the bound.
TEST_F(JpegWriter, PixelsComeBackWithinTheErrorOfTheirQuality) {
  const struct {
    int width, height, padding, quality;
    double allowed;  // mean error per channel
  } cases[] = {
      {64, 48, 0, 90, 2.0}, {33, 17, 3, 90, 2.5},  {7, 5, 1, 90, 6.0},     {1, 1, 1, 90, 6.0},
      {1, 9, 0, 75, 6.0},   {120, 80, 8, 30, 6.0}, {120, 80, 0, 100, 1.2},
  };
  for (const auto& c : cases) {
    const int bytesPerRow = c.width * 3 + c.padding;
    const auto rows = picture(c.width, c.height, bytesPerRow);
    const std::string path = file("q.jpg");
    ASSERT_EQ(write(path.c_str(), rows.data(), c.width, c.height, bytesPerRow, c.quality, 0), 1);
    const auto d = jpegtest::decodeJpeg(path);
    ASSERT_TRUE(d.ok) << c.width << "x" << c.height;
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.components, 3);
    EXPECT_LE(jpegtest::meanError(d, rows.data(), bytesPerRow), c.allowed)
        << c.width << "x" << c.height << " at " << c.quality;
  }
}

// Density unit 0 with 1 by 1 means that only a pixel aspect ratio is given. Quality 0 is the hard
// case for the tables: libjpeg counts it as 1 and scales by 5000 percent, so a table entry of 16
// would become 800 unless it is held at the baseline limit of 255.
TEST_F(JpegWriter, TheFileCarriesTheDefaultJfifHeaderAndBaselineTables) {
  const auto rows = picture(16, 16, 48);
  for (int quality : {0, 50, 90}) {
    const std::string path = file("h.jpg");
    ASSERT_EQ(write(path.c_str(), rows.data(), 16, 16, 48, quality, 0), 1);
    const auto d = jpegtest::decodeJpeg(path);
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(d.jfif);
    EXPECT_EQ(d.densityUnit, 0) << "no density set";
    EXPECT_EQ(d.xDensity, 1);
    EXPECT_EQ(d.yDensity, 1);
    EXPECT_FALSE(d.adobe);
    EXPECT_EQ(d.markers, 0) << "no marker beyond JFIF";
    EXPECT_FALSE(d.progressive);
    EXPECT_LE(d.largestQuant, 255) << "baseline tables at quality " << quality;
  }
}

TEST_F(JpegWriter, TheBottomUpFlagTurnsTheImageOver) {
  // Top half red, bottom half blue, in memory order.
  const int w = 16, h = 16, bpr = w * 3;
  std::vector<unsigned char> rows(static_cast<std::size_t>(bpr) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &rows[static_cast<std::size_t>(y) * bpr + x * 3];
      p[0] = y < h / 2 ? 220 : 10;
      p[1] = 10;
      p[2] = y < h / 2 ? 10 : 220;
    }
  // Flags 1 and 3 show that a single bit decides: 1 leaves the picture upright like 0, and 3 turns
  // it over like kJpgBottomUp alone.
  const struct {
    int flags;
    bool redOnTop;
  } cases[] = {{0, true}, {yvdll::kJpgBottomUp, false}, {1, true}, {3, false}};
  for (const auto& c : cases) {
    const std::string path = file("f.jpg");
    ASSERT_EQ(write(path.c_str(), rows.data(), w, h, bpr, 95, c.flags), 1);
    const auto d = jpegtest::decodeJpeg(path);
    ASSERT_TRUE(d.ok);
    // The limit 150 lies well between the painted values 10 and 220, so compression loss cannot
    // tip it. Upright, row 1 is red and row 14 is blue and both comparisons are true; turned over,
    // both are false.
    EXPECT_EQ(d.at(8, 1, 0) > 150, c.redOnTop) << "flags " << c.flags;
    EXPECT_EQ(d.at(8, h - 2, 2) > 150, c.redOnTop) << "flags " << c.flags;
  }
}

// A quality outside 0 to 100 must give the same bytes as the nearest end, for example 150 the same
// file as 100. This also relies on equal input giving equal files.
TEST_F(JpegWriter, QualityIsClampedIntoItsRange) {
  const auto rows = picture(24, 24, 72);
  const struct { int given, same; } cases[] = {{150, 100}, {101, 100}, {-5, 0}, {-1000, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(write(file("a.jpg").c_str(), rows.data(), 24, 24, 72, c.given, 0), 1);
    ASSERT_EQ(write(file("b.jpg").c_str(), rows.data(), 24, 24, 72, c.same, 0), 1);
    EXPECT_EQ(bytesOf(file("a.jpg")), bytesOf(file("b.jpg"))) << c.given;
  }
}

// A folder that does not exist makes the opening fail. Unlike an error inside the JPEG library,
// this shows no message box, and a null path gives 0 as well.
TEST_F(JpegWriter, AFileThatCannotBeOpenedGivesZeroQuietly) {
  const auto rows = picture(4, 4, 12);
  const std::string path = folder + "/no such folder/x.jpg";
  EXPECT_EQ(write(path.c_str(), rows.data(), 4, 4, 12, 90, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
  EXPECT_EQ(write(nullptr, rows.data(), 4, 4, 12, 90, 0), 0);
}

TEST_F(JpegWriter, ALibraryErrorIsShownLeavesNoFileAndTheProgramGoesOn) {
  const auto rows = picture(4, 4, 12);
  // Each case passes the row length check, since 4 * 3 = 12 bytes fit, and so gets as far as the
  // JPEG library. 70000 is above libjpeg's limit of 65500 lines; rows holds only 4, so the call
  // has to fail before it reads further.
  const struct { int width, height; } cases[] = {{0, 4}, {4, 0}, {4, 70000}, {-3, 4}};
  for (const auto& c : cases) {
    // The reset drops the boxes of the previous case, so the count of 1 below belongs to this one.
    // The answer has to be queued before write is called, because the box appears during that
    // call.
    pl::test::reset();
    pl::test::answerMessageBox(pl::id::ok);
    const std::string path = file("e.jpg");
    EXPECT_EQ(write(path.c_str(), rows.data(), c.width, c.height, 12, 90, 0), 0) << c.width;
    EXPECT_FALSE(std::filesystem::exists(path)) << "the partial file is removed";
    const auto boxes = pl::test::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.width << "x" << c.height;
    EXPECT_EQ(boxes[0].caption, "JPEG Library Error");
    EXPECT_FALSE(boxes[0].text.empty());
    // Only the icon bits are compared; the button bits of the type are left open.
    EXPECT_EQ(boxes[0].type & pl::mb::iconMask, pl::mb::iconStop);
  }
  // The writer still works afterwards.
  EXPECT_EQ(write(file("after.jpg").c_str(), rows.data(), 4, 4, 12, 90, 0), 1);
  EXPECT_TRUE(jpegtest::decodeJpeg(file("after.jpg")).ok);
}

// Four pixels need 12 bytes, so a row length of 11 is refused, as is a null picture. 715827883 * 3
// is 2147483649, just above the largest 32-bit int; wrapped round it would be negative and would
// pass a plain comparison with 12.
TEST_F(JpegWriter, RowsShorterThanTheirPixelsAreRefused) {
  const auto rows = picture(4, 4, 12);
  EXPECT_EQ(write(file("s.jpg").c_str(), rows.data(), 4, 4, 11, 90, 0), 0);
  EXPECT_EQ(write(file("s.jpg").c_str(), nullptr, 4, 4, 12, 90, 0), 0);
  // Three bytes a pixel of so wide a row are beyond the integers.
  EXPECT_EQ(write(file("s.jpg").c_str(), rows.data(), 715827883, 4, 12, 90, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(file("s.jpg")));
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty()) << "refused before the compressor";
}

}  // namespace
