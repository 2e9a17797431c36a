// Where the outputs' logo comes from: a bitmap file, else the program's
// bitmap 99; a file that is a folder, truncated or missing falls back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "panel/logo_picture.h"
#include "platform/gdi/dib.h"
#include "platform/window/resources.h"
#include "platform/window/test.h"

namespace {

// The two sources differ in width, 30 for the file and 200 for the resource, so the loaded logo's
// width tells which one was used.
TEST(LogoPictureTest, ComesFromTheBitmapFileOrElseBitmap99) {
  pl::test::reset();
  char pattern[] = "/tmp/logo-picture-XXXXXX";
  // mkdtemp writes the folder's name over the X characters, so pattern has to be a writable array.
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::vector<std::uint8_t> bmp = pl::bmpFileBytes(pl::Surface(30, 10, 0x123456), 24);
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bytes));
    return folder + name;
  };
  const std::string whole = write("/logo.bmp", bmp.size());
  // Twenty bytes end inside the bitmap's headers, which take 54 bytes before the first pixel.
  const std::string truncated = write("/cut.bmp", 20);
  pl::registerBitmapResource(99, pl::Surface(200, 67, 0x00ff00));
  struct Case {
    std::string file;
    int width;
  } cases[] = {
      {whole, 30}, {truncated, 200}, {folder, 200}, {folder + "/none.bmp", 200}, {"", 200}};
  for (const Case& c : cases) {
    panelos::CLogoPicture logo;
    EXPECT_TRUE(logo.load(c.file)) << c.file;
    EXPECT_EQ(logo.width(), c.width) << c.file;
  }
  // The reset takes bitmap 99 away, so the truncated file now has nothing to fall back on and
  // load() fails.
  pl::test::reset();
  panelos::CLogoPicture none;
  EXPECT_FALSE(none.load(truncated));
  EXPECT_TRUE(none.empty());
  std::error_code ec;
  // The error_code form keeps a failed clean-up from throwing.
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
