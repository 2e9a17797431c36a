#pragma once
// Plot files of the plot runs against their golden files of the test data
// (rewritten with YV_UPDATE_REFERENCES=1), byte for byte; the characters a
// plot file holds without its record line ends; and the picture Debian's
// hp2xx draws of a plot file in the two-letter plotter language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "graphics/tests/golden_images.h"
#include "shell/tests/command_output.h"

namespace frametest {

inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Where two texts part first, with a few characters around it, printable.
inline std::string firstDifference(const std::string& got, const std::string& want) {
  const auto at = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  const std::size_t n = static_cast<std::size_t>(at.first - got.begin());
  auto shown = [n](const std::string& s) {
    const std::size_t from = n < 20 ? 0 : n - 20;
    std::string out;
    for (char c : s.substr(from, 40))
      out += (c >= 32 && c < 127) ? std::string(1, c) : "\\x" + std::to_string(int(c) & 255);
    return out;
  };
  return "at byte " + std::to_string(n) + ": \"" + shown(got) + "\" where the golden has \"" +
         shown(want) + "\"";
}

// The plot file against a golden file, every byte.
inline ::testing::AssertionResult plotFileEquals(const std::string& plot,
                                                 const std::string& golden) {
  if (!std::filesystem::exists(plot)) return ::testing::AssertionFailure() << "no " << plot;
  const std::string got = fileBytes(plot), want = fileBytes(golden);
  if (want.empty()) return ::testing::AssertionFailure() << "no golden " << golden;
  if (got != want)
    return ::testing::AssertionFailure()
           << plot << " (" << got.size() << " bytes) differs from " << golden << " (" << want.size()
           << " bytes) " << firstDifference(got, want);
  return ::testing::AssertionSuccess();
}

// The plot file against the golden file of the test data (rewritten from
// it when updating).
inline ::testing::AssertionResult plotFileMatchesGolden(const std::string& plot,
                                                        const char* golden) {
  const std::string goldenFile = devicetest::dataFile(golden);
  if (devicetest::updating() && std::filesystem::exists(plot))
    std::filesystem::copy_file(plot, goldenFile, std::filesystem::copy_options::overwrite_existing);
  return plotFileEquals(plot, goldenFile);
}

// The plot file's characters as they went out, its lines joined without
// their line ends; the first `skipLines` lines (the file's header) left out.
inline std::string plotCharacters(const std::string& plot, int skipLines) {
  std::ifstream in(plot, std::ios::binary);
  std::string out;
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (n >= skipLines) out += line;
  return out;
}

// The plotter's part of a plot file, without its header lines (the
// plotter's name, the pen count and paper, the pen names), as a file.
inline void writePlotterPart(const std::string& plot, int headerLines, const std::string& out) {
  std::ifstream in(plot, std::ios::binary);
  std::ofstream part(out, std::ios::binary);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n)
    if (n >= headerLines) part << line << "\n";
}

// The plotter's part of the plot file drawn by hp2xx as a PNG picture at
// 50 dots per inch, the drawing fitted into 200 x 200 mm; false when hp2xx
// failed.
inline bool hp2xxPicture(const std::string& plot, int headerLines, const std::string& png) {
  const std::string part = png + ".plt";
  writePlotterPart(plot, headerLines, part);
  const std::string command =
      "hp2xx -q -m png -d 50 -w 200 -h 200 -f '" + png + "' '" + part + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(png);
}

// Two pictures of the same drawing that hp2xx fitted from plots at other
// scales: their sizes may part by the rounding of a pixel or two, and so may
// every line. Each inked pixel of either must have a pixel of its colour
// (within 48 a channel) at most a pixel away in the other; at most one
// inked pixel in 50 may miss.
inline ::testing::AssertionResult picturesAlike(const std::string& png,
                                                const std::string& otherPng) {
  devicetest::Image a, b;
  if (!devicetest::readPng(png, a)) return ::testing::AssertionFailure() << "no picture " << png;
  if (!devicetest::readPng(otherPng, b))
    return ::testing::AssertionFailure() << "no picture " << otherPng;
  if (std::abs(a.width - b.width) > 2 || std::abs(a.height - b.height) > 2)
    return ::testing::AssertionFailure() << png << " is " << a.width << "x" << a.height << ", "
                                         << otherPng << " " << b.width << "x" << b.height;
  auto near = [](unsigned p, unsigned q) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > 48) return false;
    return true;
  };
  int inked = 0, missing = 0;
  auto count = [&](const devicetest::Image& from, const devicetest::Image& in) {
    for (int y = 0; y < from.height; ++y)
      for (int x = 0; x < from.width; ++x) {
        const unsigned p = from.pixel(x, y);
        if (p == 0xFFFFFF) continue;
        ++inked;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
          for (int dx = -1; dx <= 1 && !found; ++dx) {
            const int u = x + dx, v = y + dy;
            found = u >= 0 && v >= 0 && u < in.width && v < in.height && near(p, in.pixel(u, v));
          }
        missing += found ? 0 : 1;
      }
  };
  count(a, b);
  count(b, a);
  if (inked < 500) return ::testing::AssertionFailure() << "hardly anything drawn in " << png;
  if (missing > inked / 50)
    return ::testing::AssertionFailure()
           << missing << " of " << inked << " inked pixels of " << png << " and " << otherPng
           << " have nothing like them nearby in the other";
  return ::testing::AssertionSuccess();
}

}  // namespace frametest
