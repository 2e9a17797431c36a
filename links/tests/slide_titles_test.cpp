// Slide pictures with their temporary titles, and the captions of pictures
// shown by links: seen in the window, gone from the drawing and the undo
// journal afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "console/drawing_counts.h"
#include "console/output_areas.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/window_reference.h"
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"
#include "links/tests/bitmap_fixture.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 320, kHeight = 240;

class SlideTitles : public bitmaptest::BitmapDrawing {
 protected:
  void SetUp() override {
    BitmapDrawing::SetUp();
    // The title font and the link symbols from the shipped installation.
    const std::string install = std::getenv("YV_INSTALL_DIR");
    for (const char* file : {"CENTURYS.SYM", "LINK_SYM.SYM"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + file, install + "/" + file,
                    fs::copy_options::overwrite_existing);
    devicetest::openMemoryDevice(kWidth, kHeight, 1280);
    yv::test::onePixelPerUnitView(kWidth, kHeight);
    Bitmap_Display_Mode_Word.mode = yv::bitmap_symbols::kPicturesDrawn;
    // The title pens in colours of their own: 26 white, 60 yellow, and the
    // box's pen 18 dark blue.
    for (const auto& [pen, colour] : {std::pair{26, 999999}, {60, 999900}, {18, 303070}}) {
      int c = colour;
      Pen_Colour_Table.colour[pen - 1] = c;
      Define_Pen_Colour(pen, c);
    }
  }
  void TearDown() override {
    closeg();
    devicetest::resetRecords();
    BitmapDrawing::TearDown();
  }
  static const pl::Surface& window() { return *yv::device::memoryWindowSurface(); }
  // Pixels of the rectangle (window pixels, y from the top) that differ
  // from the window's corner.
  static int marked(int x1, int y1, int x2, int y2) {
    const unsigned background = window().pixel(kWidth - 1, kHeight - 1);
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += window().pixel(x, y) != background ? 1 : 0;
    return n;
  }
  static int symbols() { return Drawing_Counts.highest(yv::kSymbolClass); }
};

TEST_F(SlideTitles, ATitleIsSeenAtTheTopButLeavesNothingInTheDrawing) {
  const struct {
    const char* what;
    int title, box;
    bool seen;
  } cases[] = {{"boxed", 1, 1, true}, {"plain", 1, 0, true}, {"off", 0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Output_Area(1);
    Slideshow_State.pictureTitle = c.title;
    Slideshow_State.titleBox = c.box;
    Slideshow_State.pictureOffsetX = kWidth / 2.0;
    const int before = symbols();
    const int sequence = Journal.sequence, off = Journal.off;
    Draw_Slide_Title(work() + "\\HOLIDAY.JPG");
    flush_output();
    EXPECT_EQ(symbols(), before);
    EXPECT_EQ(Journal.sequence, sequence) << "no undo step";
    EXPECT_EQ(Journal.off, off);
    // The top thirtieth rows hold the title; the rest of the view stays.
    EXPECT_EQ(marked(0, 0, kWidth, 20) > 0, c.seen);
    EXPECT_EQ(marked(0, 40, kWidth, kHeight), 0);
  }
}

TEST_F(SlideTitles, ASlidePictureFillsTheViewBelowItsTitle) {
  const std::string picture = jpeg("SLIDE.JPG", 64, 48);
  Slideshow_State.pictureTitle = 1;
  Slideshow_State.titleBox = 1;
  Slideshow_State.prefix.replace(0, 6, "Trip: ");
  const int before = symbols();
  Show_Slide_Picture(work() + "/SLIDE.JPG", 0);
  Draw_Slide_Title(work() + "\\SLIDE.JPG");
  flush_output();
  EXPECT_EQ(symbols(), before);
  EXPECT_EQ(yv::test::memoryWindowDifference(devicetest::dataFile("slide_with_title.png")), "");
}

TEST_F(SlideTitles, ACaptionIsDrawnOnTheShownPictureAndLeavesNothing) {
  const int n = bitmapSymbol(jpeg("SEA.JPG", 64, 48), 40.0, 40.0, 200.0, 150.0);
  const struct {
    const char* what;
    int position, box, textOn;
    int top, bottom;  // window rows where the caption must and must not show
    bool seen;
  } cases[] = {
      {"top, boxed", 1, 1, 0, kHeight - 190, kHeight - 60, true},
      {"bottom, boxed", 2, 1, 0, kHeight - 52, kHeight - 190, true},
      {"bottom, plain", 2, 0, 0, kHeight - 52, kHeight - 190, true},
      {"plain with the text switch", 1, 0, 1, kHeight - 190, kHeight - 60, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Output_Area(1);
    Bitmap_Display_Mode_Word.shownPicture = n;
    Picture_Caption_Settings = Picture_Caption_Settings_Record{};
    Picture_Caption_Settings.position = c.position;
    Picture_Caption_Settings.box = c.box;
    Picture_Caption_Settings.textOn = c.textOn;
    const int before = symbols();
    Draw_Picture_Caption(work() + "\\SEA.JPG", 0);
    flush_output();
    EXPECT_EQ(symbols(), before);
    EXPECT_EQ(marked(40, c.top, 240, c.top + 12) > 0, c.seen);
    EXPECT_EQ(marked(40, c.bottom - 12, 240, c.bottom), 0);
  }
  // No picture shown: no caption.
  Clear_Output_Area(1);
  Bitmap_Display_Mode_Word.shownPicture = 0;
  Draw_Picture_Caption(work() + "\\SEA.JPG", 1);
  flush_output();
  EXPECT_EQ(marked(0, 0, kWidth, kHeight), 0);
}

}  // namespace

// A slide picture's text, shown the way a link shows a text file, is laid
// out as a page on its background box over the view while the show runs
// (CR LF line ends, as such texts often have), and nothing of it stays in
// the drawing.
TEST_F(SlideTitles, APicturesTextIsLaidOutOverTheViewDuringTheShow) {
  const std::string text = work() + "/BEACH.TXT";
  std::ofstream(text, std::ios::binary) << "The beach at low tide.\r\nShells and a dog.\r\n";
  Slide_Frame_Setting = 1;
  const int before = symbols();
  yv::setSlideshowPlayerActive(1);
  Show_Picture_Text(text);
  yv::setSlideshowPlayerActive(0);
  EXPECT_GT(marked(0, 0, kWidth, kHeight), 100) << "the text page was seen";
  EXPECT_EQ(symbols(), before);
}
