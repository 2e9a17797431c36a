#pragma once
// A written DXF file as another program draws it: ezdxf's "draw" command
// (Debian's python3-ezdxf with python3-matplotlib, off screen) makes a PNG
// of its model space, which is compared with a reference picture.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/tests/golden_images.h"

namespace yv::test {

// Draws file into png at dpi dots an inch (its model space, or the named
// layout); false when ezdxf could not.
inline bool ezdxfDraw(const std::string& file, const std::string& png, int dpi = 50,
                      const std::string& layout = "") {
  const std::string layoutWord = layout.empty() ? "" : " --layout '" + layout + "'";
  const std::string command = "MPLBACKEND=Agg /usr/bin/python3 -m ezdxf draw --dpi " +
                              std::to_string(dpi) + layoutWord + " -o '" + png + "' '" + file +
                              "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(png);
}

// Empty when the picture matches the reference in YV_TEST_DATA (at most one
// pixel in 500 differing, for the anti-aliased edges); else what differs.
// YV_UPDATE_REFERENCES=1 writes the picture as the new reference.
inline std::string differenceFromReference(const std::string& png, const char* reference) {
  const std::string ref = devicetest::dataFile(reference);
  if (devicetest::updating()) {
    std::filesystem::copy_file(png, ref, std::filesystem::copy_options::overwrite_existing);
    return "";
  }
  devicetest::Image got, want;
  if (!devicetest::readPng(png, got)) return "the picture cannot be read: " + png;
  if (!devicetest::readPng(ref, want)) return "no reference picture " + ref;
  if (got.width != want.width || got.height != want.height)
    return "the picture is " + std::to_string(got.width) + "x" + std::to_string(got.height) +
           ", the reference " + std::to_string(want.width) + "x" + std::to_string(want.height);
  long differing = 0;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      if (got.pixel(x, y) != want.pixel(x, y)) ++differing;
  const long allowed = static_cast<long>(got.width) * got.height / 500;
  if (differing <= allowed) return "";
  return std::to_string(differing) + " pixels differ (at most " + std::to_string(allowed) +
         "); the picture is " + png;
}

}  // namespace yv::test
