#pragma once
// The display device brought up on a memory window of a given size, with
// the records of the previous test forgotten; the pixels of the window and
// of the backing store can be read back.
#include <gtest/gtest.h>

#include <string>

#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/device_startup.h"
#include "graphics/line_batch.h"
#include "graphics/rubber_band.h"
#include "graphics/screen_fonts.h"
#include "graphics/viewports.h"
#include "gui/system_colours.h"
#include "output/print_options.h"
#include "output/print_view.h"
#include "output/svg_output.h"
#include "platform/gdi/dc.h"
#include "platform/window/test.h"

namespace devicetest {

constexpr int kWidth = 200, kHeight = 120;

inline void resetRecords() {
  Viewport_Table = Viewport_Table_Record{};
  Colour_List = Colour_List_Record{};
  Screen_Setup = Screen_Setup_Record{};
  Colour_Ramps = Colour_Ramps_Record{};
  Device_Pen = Device_Pen_Record{};
  Device_State = Device_State_Record{};
  Rubber_Band_State = Rubber_Band_State_Record{};
  Line_Batch_State = Line_Batch_Record{};
  drawingPalette = Drawing_Palette{};
  System_Colours = System_Colours_Record{};
  Print_View_Common = Print_View_Common_Record{};
  Print_Device_Options = Print_Device_Options_Record{};
  Svg_Output = Svg_Output_Record{};
  yv::overrideDisplayColours(0, 0, 0);
  yv::test::clearShownBoxes();
}

// Brings the device up on a memory window of the given size, the screen
// that wide, as the program starts it.
inline void openMemoryDevice(int width, int height, int screenWidth) {
  yv::installBridgeHooks();
  yv::useMemoryDrawingWindow(width, height);
  yv::noteScreenSize(screenWidth, 1024);
  inityv(1);
}

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { start(kWidth, kHeight, 1280); }
  void TearDown() override {
    closeg();
    resetRecords();
  }
  // Brings the device up again for a window and screen width, with the
  // system's boxes behind the bottom layer's error boxes, as in the program.
  void start(int width, int height, int screenWidth) {
    yv::installBridgeHooks();
    if (Device_State.initialised != 0) closeg();
    resetRecords();
    openMemoryDevice(width, height, screenWidth);
  }
  static pl::Surface& window() { return *yv::device::memoryWindowSurface(); }
  static pl::Surface& backing() { return *pl::bitmapSurface(Device_State.backingBitmap); }
  // The pixel at client (x, y) of the window, 0x00RRGGBB.
  static unsigned at(int x, int y) { return window().pixel(x, y); }
  // Client pixel of a device point of the current viewport.
  static unsigned atDevice(int x, int y) {
    return at(yv::device::outputX(x), yv::device::outputY(y));
  }
  // The window against a reference PNG (YV_UPDATE_REFERENCES=1 writes it
  // anew): empty when they match, else what differs.
  static std::string windowDifference(const std::string& referencePng) {
    return pl::test::differenceFromReference(window(), referencePng);
  }
  static constexpr unsigned kBlack = 0x000000, kWhite = 0xFFFFFF;
  // A row of the window as '#' (not background) and '.' from x0 to x1.
  static std::string row(int y, int x0, int x1) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += at(x, y) == kBlack ? '.' : '#';
    return s;
  }
};

}  // namespace devicetest
