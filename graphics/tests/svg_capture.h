#pragma once
// The device's SVG output of a drawing caught as text, and that text drawn
// by rsvg-convert to compare it with what the same drawing put on the screen.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "graphics/colour_list.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/tests/golden_images.h"
#include "output/print_view.h"
#include "output/svg_output.h"

namespace devicetest {

// The SVG elements that the drawing writes. In a print job (printing) as
// the program writes them; without it, the elements of the screen's own
// output, which also carries what only the screen shows.
inline std::string captureSvg(const std::function<void()>& draw, bool printing = true) {
  const Temp_Folder folder("svgcapture");
  const std::string path = folder.path + "/elements.svg";
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return {};
  Svg_Output.on = 1;
  Svg_Output.stream = out;
  Print_View_Common.printerOutput = printing ? 1 : 0;
  // As a print job begins: no pen chosen yet, so the first colour the
  // drawing asks for sets the stroke.
  set_device_pen_colour(yv::kColourUnset);
  draw();
  flush_polyline();
  Svg_Output = Svg_Output_Record{};
  Print_View_Common.printerOutput = 0;
  std::fclose(out);
  return readText(path);
}

// The elements against their reference file (rewritten when updating).
inline void expectSvgReference(const std::string& elements, const char* name) {
  const std::string reference = dataFile(name);
  if (updating()) { std::ofstream(reference, std::ios::binary) << elements; }
  EXPECT_EQ(elements, readText(reference)) << name;
}

// A pixel counts as lit when one of its channels is above a quarter: a
// stroke of one pixel that the renderer spreads over two rows at half
// strength stays lit in any pen colour.
inline bool litColour(unsigned rgb) {
  return ((rgb >> 16) & 0xFF) > 64 || ((rgb >> 8) & 0xFF) > 64 || (rgb & 0xFF) > 64;
}

struct Svg_Screen_Match {
  bool rendered = false;  // rsvg-convert drew the elements
  int screenLit = 0;      // lit pixels of the screen
  int unmatched = 0;      // lit pixels of either without one of the other near
};

// Draws the elements on a black page of the screen's size and compares the
// lit pixels: each must have a lit pixel of the other picture within one
// pixel (the renderer smooths edges and centres strokes on pixel corners).
inline Svg_Screen_Match matchSvgWithScreen(const std::string& elements, int width, int height,
                                           const std::function<bool(int, int)>& litScreen) {
  Svg_Screen_Match m;
  const Temp_Folder folder("svgrender");
  const std::string document = folder.path + "/scene.svg", rendered = folder.path + "/scene.png";
  std::ofstream(document) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                          << "\" height=\"" << height
                          << "\">\n<rect width=\"100%\" height=\"100%\" fill=\"black\"/>\n"
                          << elements << "</svg>\n";
  const std::string command = "rsvg-convert -o '" + rendered + "' '" + document + "'";
  Image svg;
  if (std::system(command.c_str()) != 0 || !readPng(rendered, svg) || svg.width != width ||
      svg.height != height)
    return m;
  m.rendered = true;
  auto litSvg = [&](int x, int y) {
    const unsigned p = svg.pixel(x, y);
    return litColour(p);
  };
  auto near = [&](const std::function<bool(int, int)>& lit, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < width && ny < height && lit(nx, ny)) return true;
      }
    return false;
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (litScreen(x, y)) {
        ++m.screenLit;
        m.unmatched += near(litSvg, x, y) ? 0 : 1;
      }
      if (litSvg(x, y)) m.unmatched += near(litScreen, x, y) ? 0 : 1;
    }
  return m;
}

}  // namespace devicetest
