#pragma once
// A JPEG file that File > Save JPG wrote, decoded with libjpeg and set
// against what the drawing area shows (one pixel inside its left and top
// edges): the sizes, the mean absolute difference per channel, and how many
// pixels differ from the area's first one (the drawing is in the picture).
// Reported as decoded, size, expectedSize, meanError and drawnPixels.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/viewports.h"
#include "gui/drawing_test_input.h"
#include "output/save_jpg_command.h"
#include "printlib/tests/jpeg_decode.h"
#include "shell/tests/program_run.h"

namespace frametest {

inline void reportJpegAgainstScreen(const std::string& jpegFile) {
  int vx = 0, vy = 0, vw = 0, vh = 0;
  get_viewport_rect(1, vx, vy, vw, vh);
  int expectedWidth = 0, expectedHeight = 0;
  yv::saveJpgPictureSize(vw, vh, expectedWidth, expectedHeight);
  report("expectedSize", std::to_string(expectedWidth) + "x" + std::to_string(expectedHeight));
  const jpegtest::Decoded d = jpegtest::decodeJpeg(jpegFile);
  report("decoded", d.ok ? 1 : 0);
  report("size", std::to_string(d.width) + "x" + std::to_string(d.height));
  int width = 0, height = 0;
  const std::vector<unsigned> shown = yv::test::drawingWindowPixels(width, height);
  if (!d.ok || shown.empty()) return;
  double sum = 0;
  int lit = 0;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      const unsigned p = shown[static_cast<std::size_t>(vy + 1 + y) * width + (vx + 1 + x)];
      const int rgb[3] = {static_cast<int>(p >> 16) & 255, static_cast<int>(p >> 8) & 255,
                          static_cast<int>(p) & 255};
      for (int c = 0; c < 3; ++c) sum += std::abs(d.at(x, y, c) - rgb[c]);
      lit += p != shown[static_cast<std::size_t>(vy + 1) * width + vx + 1] ? 1 : 0;
    }
  report("meanError", std::to_string(sum / (3.0 * d.width * d.height)));
  report("drawnPixels", lit);
}

}  // namespace frametest
