#pragma once
// Reference images of the golden tests: PNG files read back as RGB, text
// files, and the switch that rewrites the references instead of comparing.
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace devicetest {

inline std::string dataFile(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// YV_UPDATE_REFERENCES=1 rewrites them, as it does the other reference
// pictures; YV_UPDATE_GOLDEN is its older name.
inline bool updating() {
  return std::getenv("YV_UPDATE_REFERENCES") != nullptr ||
         std::getenv("YV_UPDATE_GOLDEN") != nullptr;
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  unsigned pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (rgb[i] << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
  }
};

inline bool readPng(const std::string& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  png_color black{0, 0, 0};
  image.flags = 0;
  return png_image_finish_read(&image, &black, out.rgb.data(), 0, nullptr) != 0;
}

// A temporary folder for the files a golden test writes, removed with it.
struct Temp_Folder {
  std::string path;
  explicit Temp_Folder(const char* stem) {
    std::string pattern = std::string("/tmp/") + stem + "XXXXXX";
    path = ::mkdtemp(pattern.data());
  }
  ~Temp_Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace devicetest
