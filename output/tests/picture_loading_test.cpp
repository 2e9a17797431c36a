// The readers' entry points: by the name's extension, and by the file's
// first two bytes whatever its name.
#include <gtest/gtest.h>

#include <string>

#include "output/picture_reading.h"
#include "output/tests/picture_fixtures.h"
#include "shell/command_line_files.h"

namespace {

using namespace picturetest;

// Checks which reader a picture file gets from two entry points: imgLoadFile goes by the extension
// of the name, imgLoadPicture by the leading bytes. Small BMP, TIFF and JPEG files are built in
// memory, written to the temporary directory and loaded, and the recorded message boxes tell which
// failures the user would see. The fixture clears that record before a test and shownTexts empties
// it again, so a check of texts covers just the loads since the previous one.
class PictureLoading : public PictureTest {};

Bytes tiffFile() {
  Tiff_Bytes t;
  t.fields = plainFields(8, 2, 8, 3);
  t.strips = {tiffRows(8, 2, 24)};
  return t.bytes();
}

TEST_F(PictureLoading, TheExtensionChoosesTheReader) {
  const Bytes bmp = bmpFile(Bmp_Layout{}), tiff = tiffFile(), jpeg = jpegFile(8, 4);
  const struct {
    const char* leaf;
    const Bytes& bytes;
    bool read;
  } cases[] = {
      {"a.bmp", bmp, true},   {"a.BMP", bmp, true},   {"a.tif", tiff, true},
      {"a.TIF", tiff, true},  {"a.tiff", tiff, true}, {"a.TIFF", tiff, true},
      {"a.jpg", jpeg, true},  {"a.JPG", jpeg, true},  {"a.jpeg", jpeg, true},
      {"a.JPEG", jpeg, true}, {"a.png", bmp, false},  {"noextension", tiff, false},
      {"a.pic", jpeg, false},
  };
  Last_File_Type = kFileTypeDxf;
  for (const auto& c : cases) {
    // Starts at a value other than the expected one, so the 0 below shows that imgLoadFile set it,
    // even for a refused name.
    int status = -3;
    const Raster_Bitmap b = imgLoadFile(writeFile(c.leaf, c.bytes), status);
    EXPECT_EQ(!b.empty(), c.read) << c.leaf;
    EXPECT_EQ(status, 0) << c.leaf;
    if (c.read) { EXPECT_EQ(b.width, 8) << c.leaf; }
  }
  EXPECT_EQ(shownTexts(), "") << "an unknown extension is traced, not shown";
  EXPECT_EQ(Last_File_Type, kFileTypeDxf) << "reading a picture names no file to the program";
  int status = -3;
  EXPECT_TRUE(imgLoadFile(tempName("missing.bmp"), status).empty());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shownTexts(), "");
}

// A file whose name says one kind and whose bytes another: by name the
// reader of the name refuses it; by content the bytes decide.
TEST_F(PictureLoading, TheFirstBytesChooseTheReaderWhateverTheName) {
  const std::string bmpNamedTiff = writeFile("bitmap.tif", bmpFile(Bmp_Layout{}));
  int status = 0;
  EXPECT_TRUE(imgLoadFile(bmpNamedTiff, status).empty());
  EXPECT_EQ(shownTexts(), "Image file " + bmpNamedTiff + " can not be read|");
  const Raster_Bitmap b = imgLoadPicture(bmpNamedTiff);
  ASSERT_FALSE(b.empty());
  // Pixel (2, 1) is 0x553C05. Its column and row differ, and row 1 of 4 turns into row 2 when
  // flipped, so swapped axes or upside-down rows would show.
  EXPECT_EQ(colourAt(b, 2, 1), pattern(2, 1));
  const std::string jpeg = writeFile("photo.jpg", jpegFile(8, 8));
  EXPECT_TRUE(imgLoadPicture(jpeg).empty()) << "JPEG files are not read by their bytes";
  EXPECT_EQ(shownTexts(), "Image file " + jpeg + " can not be read|");
  EXPECT_TRUE(imgLoadPicture(tempName("missing.tif")).empty());
  EXPECT_EQ(shownTexts(), "") << "a file that cannot be opened gives no message";
}

}  // namespace
