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

// The plot file against the golden file of the test data, every byte.
inline ::testing::AssertionResult plotFileMatchesGolden(const std::string& plot,
                                                        const char* golden) {
  const std::string goldenFile = devicetest::dataFile(golden);
  if (!std::filesystem::exists(plot)) return ::testing::AssertionFailure() << "no " << plot;
  if (devicetest::updating())
    std::filesystem::copy_file(plot, goldenFile, std::filesystem::copy_options::overwrite_existing);
  const std::string got = fileBytes(plot), want = fileBytes(goldenFile);
  if (want.empty()) return ::testing::AssertionFailure() << "no golden " << goldenFile;
  if (got != want)
    return ::testing::AssertionFailure()
           << plot << " (" << got.size() << " bytes) differs from " << golden << " (" << want.size()
           << " bytes) " << firstDifference(got, want);
  return ::testing::AssertionSuccess();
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

}  // namespace frametest
