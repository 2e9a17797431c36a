#pragma once
// A printed page's picture compared with its reference picture (rewritten
// with YV_UPDATE_REFERENCES=1), within the rounding that two renderers of
// the same drawing differ by: the same size, and at most one pixel in 200
// off by more than 48 in a colour. A PDF page is rendered by pdftoppm first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/tests/golden_images.h"

namespace frametest {

struct Page_Comparison {
  int inked = 0, differing = 0, width = 0, height = 0;
};

// The PNG picture against the reference picture file; what was counted
// goes to out, so that a test can ask for ink on the page.
inline ::testing::AssertionResult pictureMatchesFile(const std::string& png,
                                                     const std::string& expectedFile,
                                                     Page_Comparison& out) {
  devicetest::Image got, expected;
  if (!devicetest::readPng(png, got)) return ::testing::AssertionFailure() << "no picture " << png;
  if (!devicetest::readPng(expectedFile, expected))
    return ::testing::AssertionFailure() << "no reference " << expectedFile;
  if (got.width != expected.width || got.height != expected.height)
    return ::testing::AssertionFailure()
           << png << " is " << got.width << "x" << got.height << ", the reference "
           << expected.width << "x" << expected.height;
  out = {0, 0, got.width, got.height};
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const unsigned a = got.pixel(x, y), b = expected.pixel(x, y);
      out.inked += a != 0xFFFFFF ? 1 : 0;
      for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 48) {
          ++out.differing;
          break;
        }
    }
  if (out.differing > got.width * got.height / 200)
    return ::testing::AssertionFailure()
           << out.differing << " pixels of " << png << " differ from " << expectedFile;
  return ::testing::AssertionSuccess();
}

// The same against the reference of the test data (rewritten from the
// picture when updating).
inline ::testing::AssertionResult pictureMatchesReference(const std::string& png,
                                                          const char* reference,
                                                          Page_Comparison& out) {
  const std::string expectedFile = devicetest::dataFile(reference);
  if (devicetest::updating())
    std::filesystem::copy_file(png, expectedFile,
                               std::filesystem::copy_options::overwrite_existing);
  return pictureMatchesFile(png, expectedFile, out);
}

// Page (from 1) of the PDF at 20 dots per inch, as stem.png, against the
// reference of the test data.
inline ::testing::AssertionResult pdfPageMatches(const std::string& pdf, int page,
                                                 const std::string& stem, const char* reference,
                                                 Page_Comparison& out) {
  const std::string n = std::to_string(page);
  const std::string command =
      "pdftoppm -r 20 -png -singlefile -f " + n + " -l " + n + " '" + pdf + "' '" + stem + "'";
  if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << command;
  return pictureMatchesReference(stem + ".png", reference, out) << " (page " << n << ")";
}

}  // namespace frametest
