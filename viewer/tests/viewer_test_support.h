#pragma once
// Helpers of the viewer tests: a private temporary folder that is also the
// current folder (log.txt and the XML dumps land there), a fresh message
// pool, and writers of small y3b and y3d files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"
#include "viewer/message_pool.h"

namespace vz::test {

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A fresh folder, made current for the test, and an empty message pool.
class ViewerFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vuzo3d-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    CMessagePool::instance().clear();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder_, ec);
    CMessagePool::instance().clear();
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string log() const { return readText(path("log.txt")); }

  std::string folder_;
  std::filesystem::path previous_;
};

// A folder as above whose private runtime folder ("run", XDG_RUNTIME_DIR
// while the test runs) takes the working configuration and the viewer's
// record.
class ViewerRuntimeFolder : public ViewerFolder {
 protected:
  void SetUp() override {
    ViewerFolder::SetUp();
    runtime_ = path("run");
    ::mkdir(runtime_.c_str(), 0700);
    saved_ = pl::getEnv("XDG_RUNTIME_DIR");
    pl::setEnv("XDG_RUNTIME_DIR", runtime_);
  }
  void TearDown() override {
    if (saved_)
      pl::setEnv("XDG_RUNTIME_DIR", *saved_);
    else
      pl::unsetEnv("XDG_RUNTIME_DIR");
    ViewerFolder::TearDown();
  }

  std::string runtime_;
  std::optional<std::string> saved_;
};

// A y3b file: records framed by their 4-byte length before and after.
class Y3bWriter {
 public:
  void ints(std::initializer_list<int32_t> values) {
    std::string data;
    for (int32_t v : values)
      for (int k = 0; k < 4; ++k)
        data += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    frame(data);
  }
  void reals(std::initializer_list<double> values) {
    std::string data;
    for (double v : values) data.append(reinterpret_cast<const char*>(&v), 8);
    frame(data);
  }
  void textureName(const std::string& name) {
    std::string data(256, ' ');
    data.replace(0, name.size(), name);
    data[name.size()] = '\0';
    frame(data);
  }
  // A colour table of count grey rows.
  void colourTable(int32_t count) {
    ints({count});
    for (int32_t i = 1; i <= count; ++i) ints({i, i, i});
  }
  // An untextured triangle of colour c in the xy plane.
  void triangle(int32_t colour, int32_t transparency = 0, int32_t group = 0) {
    ints({colour});
    ints({transparency, group});
    ints({1, 3, 0, 0, 0, 0});
    reals({0, 0, 1});
    reals({0, 0, 0});
    reals({1, 0, 0});
    reals({0, 1, 0});
  }
  void save(const std::string& path) const { writeText(path, bytes); }

  std::string bytes;

 private:
  void frame(const std::string& data) {
    std::string length;
    for (int k = 0; k < 4; ++k) length += static_cast<char>((data.size() >> (8 * k)) & 0xFF);
    bytes += length + data + length;
  }
};

// A y3b model of one triangle (0,0,0) (1,0,0) (0,1,0) of colour 2.
inline void writeTriangleY3b(const std::string& path) {
  Y3bWriter writer;
  writer.colourTable(3);
  writer.triangle(2);
  writer.save(path);
}

// A y3d file in the main program's field layouts.
class Y3dWriter {
 public:
  void line(const std::string& text) { text_ += text + "\n"; }
  void int1(int a) { format(" %15d", a); }
  void int2(int a, int b) { format(" %15d%15d", a, b); }
  void int3(int a, int b, int c) { format(" %10d%10d%10d", a, b, c); }
  void int6(int a, int b, int c, int d, int e, int f) {
    format(" %8d%8d%8d%8d%8d%8d", a, b, c, d, e, f);
  }
  // Three reals as general-format fields of 20, in exponent form.
  void real3(double x, double y, double z) { format("%20.8E%20.8E%20.8E", x, y, z); }
  // Five reals of 13 characters, three significant digits.
  void real5(double x, double y, double z, double u, double v) {
    format("%13.2E%13.2E%13.2E%13.2E%13.2E", x, y, z, u, v);
  }
  void colourTable(int count) {
    line("[COLOUR TABLE]");
    int1(count);
    for (int i = 1; i <= count; ++i) int3(i, i, i);
  }
  void triangle(int colour, int transparency = 0, int group = 0) {
    int1(colour);
    int2(transparency, group);
    int6(1, 3, 0, 0, 0, 0);
    real3(0, 0, 1);
    real3(0, 0, 0);
    real3(1, 0, 0);
    real3(0, 1, 0);
  }
  void save(const std::string& path) const { writeText(path, text_); }
  const std::string& text() const { return text_; }

 private:
  template <typename... Args>
  void format(const char* f, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, f, args...);
    line(buffer);
  }
  std::string text_;
};

}  // namespace vz::test
