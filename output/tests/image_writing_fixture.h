#pragma once
// What the tests of the picture writers and containers share: a folder of
// their own, the message boxes and write failures the code reports, and
// pictures of every depth with a different value in (nearly) every pixel.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "graphics/raster_bitmaps.h"

namespace imgtest {

namespace fs = std::filesystem;

struct Shown {
  std::string text, caption;
  unsigned style = 0;
};
inline std::vector<Shown>& shown() {
  static std::vector<Shown> boxes;
  return boxes;
}
// The write failures reported (errno and name).
inline std::vector<std::pair<int, std::string>>& writeFailures() {
  static std::vector<std::pair<int, std::string>> failures;
  return failures;
}

class Image_Writing_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    shown().clear();
    writeFailures().clear();
    yv::System_Hooks hooks;
    hooks.showBox = [](const std::string& text, const std::string& caption, unsigned style) {
      shown().push_back({text, caption, style});
      return 1;
    };
    hooks.reportWriteError = [](int error, std::string_view name) {
      writeFailures().emplace_back(error, std::string(name));
    };
    yv::setSystemHooks(hooks);
    std::string pattern = (fs::temp_directory_path() / "imagewritingXXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    yv::clearSystemHooks();
    yv::resetEngineState();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string file(const std::string& leaf) const { return folder_ + "/" + leaf; }

 private:
  std::string folder_;
};

inline std::string contentOf(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void writeContent(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// Little-endian words of a byte string.
inline std::uint32_t u16(const std::string& b, std::size_t at) {
  return static_cast<std::uint8_t>(b.at(at)) | static_cast<std::uint8_t>(b.at(at + 1)) << 8;
}
inline std::uint32_t u32(const std::string& b, std::size_t at) {
  return u16(b, at) | u16(b, at + 2) << 16;
}
inline std::int32_t s32(const std::string& b, std::size_t at) {
  return static_cast<std::int32_t>(u32(b, at));
}

// A picture of the depth with a value in every pixel that differs from its
// neighbours, and runs of equal bytes along part of every row; below 24
// bits a colour table of 1 << depth entries.
inline Raster_Bitmap testPicture(int width, int height, int depth) {
  Raster_Bitmap b;
  if (!imgCreateDIB(b, width, height, depth)) return b;
  const auto rowBytes = static_cast<std::size_t>(imgRowBytes(depth, b.width));
  for (int y = 0; y < b.height; ++y)
    for (std::size_t x = 0; x < rowBytes; ++x)
      b.bits[static_cast<std::size_t>(y) * rowBytes + x] =
          x < rowBytes / 3 ? static_cast<std::uint8_t>(y * 11)
                           : static_cast<std::uint8_t>(x * 7 + y * 13 + (x * y) % 5);
  if (depth < 24)
    for (int i = 0; i < (1 << depth); ++i)
      b.colours.push_back(static_cast<std::uint32_t>(i * 3 % 256) << 16 |
                          static_cast<std::uint32_t>(255 - i) << 8 |
                          static_cast<std::uint32_t>(i * 5 % 256));
  return b;
}

}  // namespace imgtest
