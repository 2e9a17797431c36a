// The pens in print colours for a print and back in the screen's colours
// afterwards, as the display device shows them.
#include <gtest/gtest.h>

#include "display/tests/memory_display.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_records.h"
#include "graphics/drawing_palette.h"
#include "output/print_options.h"
#include "output/svg_output.h"

namespace {

constexpr int kLightBlue = 969699;  // all channels light: darkened to black

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

Rgb shown(int pen) {
  // Pen p is palette entry p + 3, so pen 1 is entry 4. at() throws on an index past the end
  // instead of reading beyond it.
  const Palette_Entry& e = drawingPalette.entries.at(static_cast<std::size_t>(pen + 3));
  return {e.red, e.green, e.blue};
}

class PrintPenColours : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::startMemoryDisplay(40, 30);
    for (int p = 1; p <= yv::kPenCount; ++p) Pen_Colour_Table.colour[p - 1] = kLightBlue;
    Pen_Colour_Table.colour[2] = 990000;  // pen 3 red
    // Carries the table's colours to the display; the tests read the palette, not the table.
    Apply_Colour_Table();
  }
  void TearDown() override {
    // The SVG switch and print options are global, so they are put back for the next test.
    Svg_Output.on = 0;
    Print_Device_Options = Print_Device_Options_Record{};
    if (Device_State.initialised != 0) closeg();
  }
};

TEST_F(PrintPenColours, PensPrintBlackDarkenedOrAsTheyAreAndComeBack) {
  // The light colour is read from the palette before any print, so "comes back" means the very
  // colour shown at the start.
  const Rgb red{255, 0, 0}, light = shown(1), black{0, 0, 0};
  struct Case {
    const char* what;
    int colours, dark, svg;
    Rgb pen1, pen3;
  } cases[] = {
      {"no colour printing: black", 0, 0, 0, black, black},
      {"colours as they are", 1, 0, 0, light, red},
      {"colours darkened: the light one black", 1, 1, 0, black, red},
      {"SVG output keeps every colour", 0, 0, 1, light, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Print_Device_Options.colourPrinting = c.colours;
    Print_Device_Options.darkColours = c.dark;
    Svg_Output.on = c.svg;
    Set_Print_Pen_Colours(1);
    EXPECT_EQ(shown(1), c.pen1);
    EXPECT_EQ(shown(3), c.pen3);
    EXPECT_EQ(shown(60), light) << "pens 60 and 61 keep their colours";
    EXPECT_EQ(shown(61), light);
    Svg_Output.on = 0;
    Set_Print_Pen_Colours(0);
    EXPECT_EQ(shown(1), light);
    EXPECT_EQ(shown(3), red);
    EXPECT_EQ(Pen_Colour_Table.colour[2], 990000) << "the table is never changed";
  }
}

TEST_F(PrintPenColours, PuttingTheColoursBackWithoutAPrintGivesTheTablesColours) {
  // No print came before, so the colours must come from the table and not from something a print
  // saved.
  Set_Print_Pen_Colours(0);
  EXPECT_EQ(shown(3), (Rgb{255, 0, 0}));
  EXPECT_NE(shown(1), (Rgb{0, 0, 0}));
}

}  // namespace
