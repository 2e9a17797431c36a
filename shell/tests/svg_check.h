#pragma once
// The SVG output of a redraw in a program run: its elements kept beside the
// report and compared with a reference file afterwards, and the elements
// drawn by rsvg-convert against the drawing area the run showed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "display/entity_drawing.h"
#include "graphics/tests/svg_capture.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/program_run.h"

namespace frametest {

// Where the run keeps the elements of a redraw by the reference's name.
inline std::string keptSvgPath(const std::string& name) {
  const std::string& report = reportFile();
  return report.substr(0, report.rfind('/') + 1) + name;
}

// "lit:unmatched" of the SVG elements of a redraw against the drawing area
// (lit as devicetest::litColour says), "unrendered" when rsvg-convert drew
// nothing. With a name, the elements are kept for the reference check.
inline std::string svgAgainstScreen(const std::string& keptName = "") {
  int w = 0, h = 0;
  const std::vector<unsigned> shown = yv::test::drawingWindowPixels(w, h);
  const std::string elements = devicetest::captureSvg([] { Redraw_Picture(); }, false);
  Redraw_Picture();  // the screen again shows the drawing, which the capture left blank
  if (!keptName.empty()) std::ofstream(keptSvgPath(keptName), std::ios::binary) << elements;
  auto lit = [&](int x, int y) {
    return devicetest::litColour(shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(x)]);
  };
  const auto m = devicetest::matchSvgWithScreen(elements, w, h, lit);
  if (!m.rendered) return "unrendered";
  return std::to_string(m.screenLit) + ":" + std::to_string(m.unmatched);
}

// In the test, after the run: the drawn elements matched the area (at least
// `fewestLit` lit pixels, under 1/share of them unmatched: a tenth unless
// the caller allows more) and the kept elements equal their reference file.
inline void expectSvgOfRun(const std::map<std::string, std::string>& reported,
                           const std::string& key, const char* referenceName, int fewestLit,
                           int share = 10) {
  ASSERT_TRUE(reported.count(key)) << key << " was not reported";
  int lit = 0, unmatched = 0;
  ASSERT_EQ(std::sscanf(reported.at(key).c_str(), "%d:%d", &lit, &unmatched), 2)
      << key << ": " << reported.at(key);
  EXPECT_GT(lit, fewestLit) << key;
  EXPECT_LT(unmatched, lit / share) << key << " of " << lit;
  devicetest::expectSvgReference(devicetest::readText(keptSvgPath(referenceName)), referenceName);
}

}  // namespace frametest
