#pragma once
// A memory display whose window shows one picture and whose off-screen
// surface holds another, with the transitions on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "display/tests/memory_display.h"
#include "graphics/device_output.h"
#include "graphics/device_records.h"
#include "graphics/tests/screen_pixels.h"
#include "links/tests/virtual_transition_clock.h"

namespace linktest {

// The old picture: grey stripes; the new one: a colour for every pixel.
inline std::uint32_t oldColour(int x, int y) { return ((x / 8 + y / 8) % 2) ? 0x202020 : 0x606060; }
inline std::uint32_t newColour(int x, int y) {
  return 0x800000u | (static_cast<std::uint32_t>(x & 0xFF) << 8) |
         static_cast<std::uint32_t>(y & 0xFF);
}

class Transitions : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 100, kOffscreen = 10, kArea = 1;
  void SetUp() override {
    yv::test::startMemoryDisplay(kWidth, kHeight);
    Virtual_Transition_Clock::start();
    repaint();
  }
  void TearDown() override {
    Virtual_Transition_Clock::stop();
    if (Device_State.initialised != 0) closeg();
  }
  static void repaint() {
    yv::test::paintWindow(oldColour);
    yv::test::paintOffscreen(newColour);
  }
  // Pixels of the drawing area (from its bottom row) that the window shows
  // differently from the off-screen picture.
  static int differingFromNew() {
    const Viewport_Entry& a = Viewport_Table.entry[kArea];
    int differ = 0;
    for (int y = a.top; y < a.top + a.height; ++y)
      for (int x = a.left; x < a.left + a.width; ++x)
        differ += yv::test::windowPixel(x, y) != yv::test::offscreenPixel(x, y) ? 1 : 0;
    return differ;
  }
  // The window's pixel at a device point of the drawing area.
  static std::uint32_t shownAt(int x, int y) {
    const Viewport_Entry& a = Viewport_Table.entry[kArea];
    return yv::test::windowPixel(a.left + x, a.top + a.height - 1 - y);
  }
  static std::uint32_t newAt(int x, int y) {
    const Viewport_Entry& a = Viewport_Table.entry[kArea];
    return newColour(a.left + x, a.top + a.height - 1 - y);
  }
  static std::uint32_t oldAt(int x, int y) {
    const Viewport_Entry& a = Viewport_Table.entry[kArea];
    return oldColour(a.left + x, a.top + a.height - 1 - y);
  }
  static int areaWidth() { return Viewport_Table.entry[kArea].width; }
  static int areaHeight() { return Viewport_Table.entry[kArea].height; }
  static void run(int effect, int& retry) {
    Run_Transition_Effect(effect, kOffscreen, kArea, areaWidth(), areaHeight(), retry);
  }
};

}  // namespace linktest
