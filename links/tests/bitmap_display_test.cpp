// The pictures of bitmap symbols: the reduction they are decoded at, the
// decoded picture kept per symbol and dropped when the reduction changes
// (at once, or after the user pauses), the shadow word, "$$REPLACE$$"
// symbols and the pictures written into SVG output.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/symbol_record.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_decoding.h"
#include "graphics/tests/svg_capture.h"
#include "links/bitmap_symbols.h"
#include "links/link_actions.h"
#include "links/picture_media.h"
#include "links/tests/bitmap_fixture.h"
#include "output/print_view.h"

namespace {

namespace bs = yv::bitmap_symbols;
using bitmaptest::BitmapDrawing;

class BitmapDisplay : public BitmapDrawing {};

TEST_F(BitmapDisplay, TheReductionFollowsThePixelsPerScreenPixel) {
  const struct {
    const char* name;
    double pw, ph, deviceWidth;
    bool printing;
    int reduction;
  } cases[] = {
      {"*A.JPG", 4000, 3000, 400, false, 8},   // ratio 10
      {"*A.jpg", 4000, 3000, 4000, false, 2},  // 12 million pixels: halved once
      {"*A.JPEG", 1000, 750, 300, false, 4},   // ratio 3.3
      {"*A.JPG", 1000, 750, 1000 / 1.9, false, 2},
      {"*A.JPG", 1000, 750, 1000 / 1.8, false, 1},  // 1.8 is not above 1.8
      {"*A.JPG", 4800, 3000, 300, false, 16},       // ratio 16
      {"*B.BMP", 6000, 4000, 400, false, 4},        // 24 million pixels, any kind
      {"*B.BMP", 4000, 3000, 400, false, 2},        // no screen ratio for bitmaps
      {"*C.JPG", 6000, 4000, 6000, false, 4},       // never below the size halving
      {"*A.JPG", 4000, 3000, 400, true, 2},         // printing: the size halving alone
  };
  for (const auto& c : cases) {
    Print_View_Common.printerOutput = c.printing ? 1 : 0;
    int r = 0, handle = 0;
    // One pixel per unit: the box is as wide as the device width.
    Choose_Bitmap_Reduction(c.name, c.deviceWidth, 100.0, c.pw, c.ph, r, 1, handle);
    EXPECT_EQ(r, c.reduction) << c.name << " " << c.pw << " at " << c.deviceWidth;
  }
  Print_View_Common.printerOutput = 0;
}

TEST_F(BitmapDisplay, ACachedPictureIsDroppedOnAReductionChangeOnlyWhenAReloadMayRun) {
  const std::string name = jpeg("PHOTO.JPG", 64, 48);
  const struct {
    int cachedReduction;
    int reloadNow;
    bool printing;
    bool dropped, pending;
  } cases[] = {
      {8, 0, false, false, true},   // an interactive redraw leaves it for the pause
      {8, 1, false, true, false},   // the reload after the pause decodes afresh
      {1, 0, false, false, false},  // the same reduction: kept
      {2, 0, true, true, false},    // printing wants the full picture at once
  };
  for (const auto& c : cases) {
    Bitmap_Display_Mode_Word.reloadPending = 0;
    Bitmap_Display_Mode_Word.reloadNow = c.reloadNow;
    Deferred_Redraw_State.redrawPending = 0;
    Print_View_Common.printerOutput = c.printing ? 1 : 0;
    int handle = yv::cachePicture(work() + "/PHOTO.JPG", c.cachedReduction);
    ASSERT_NE(handle, 0);
    const int kept = yv::cachedPictureCount();
    int r = 0;
    Choose_Bitmap_Reduction(name, 64.0, 48.0, 64, 48, r, c.cachedReduction, handle);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(handle == 0, c.dropped) << c.cachedReduction << " " << c.reloadNow;
    EXPECT_EQ(yv::cachedPictureCount(), c.dropped ? kept - 1 : kept);
    EXPECT_EQ(Bitmap_Display_Mode_Word.reloadPending, c.pending ? 1 : 0);
    EXPECT_EQ(Deferred_Redraw_State.redrawPending, c.pending ? 1 : 0);
    yv::deletePictureHandle(handle);
  }
  Print_View_Common.printerOutput = 0;
}

TEST_F(BitmapDisplay, ASymbolDecodesItsPictureOnceAndAgainOnlyAfterAZoomAndAPause) {
  const std::string name = jpeg("PHOTO.JPG", 1600, 1200);
  const int n = bitmapSymbol(name, 10.0, 10.0, 400.0, 300.0);
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  const long before = Picture_Decodes.count;
  Draw_Link_Bitmap_Symbol(n);
  Draw_Link_Bitmap_Symbol(n);
  EXPECT_EQ(Picture_Decodes.count, before + 1) << "the second draw takes the kept picture";
  Symbol_Record r = record(n);
  EXPECT_NE(r.w[bs::kCachedHandleWord], 0);
  EXPECT_EQ(r.w[bs::kDecodeStyleWord] % 1000, 4) << "1600 pixels in 400: a quarter";
  EXPECT_EQ(r.dbl(yv::symbol::kPixelSizes), 1600.0);
  EXPECT_EQ(r.dbl(yv::symbol::kPixelSizes + 2), 1200.0);
  int w = 0, h = 0;
  ASSERT_TRUE(yv::cachedPictureSize(r.w[bs::kCachedHandleWord], w, h));
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);
  // Zoomed in four times: the picture needs all its pixels, but the redraw
  // during the zoom keeps the coarse one.
  View_Transform.xScale = View_Transform.yScale = 4.0;
  Draw_Link_Bitmap_Symbol(n);
  EXPECT_EQ(Picture_Decodes.count, before + 1);
  EXPECT_EQ(Bitmap_Display_Mode_Word.reloadPending, 1);
  EXPECT_EQ(Deferred_Redraw_State.redrawPending, 1);
  // The redraw after the pause decodes it at its new reduction.
  Bitmap_Display_Mode_Word.reloadNow = 1;
  Draw_Link_Bitmap_Symbol(n);
  Bitmap_Display_Mode_Word.reloadNow = 0;
  EXPECT_EQ(Picture_Decodes.count, before + 2);
  EXPECT_EQ(record(n).w[bs::kDecodeStyleWord] % 1000, 1);
  // A reload drops every kept picture.
  Reload_Bitmap_Symbols(0, 1);
  EXPECT_EQ(record(n).w[bs::kCachedHandleWord], 0);
  EXPECT_EQ(yv::cachedPictureCount(), 0);
}

TEST_F(BitmapDisplay, SymbolsOfOneFileAtOneReductionShareTheirDecoding) {
  const std::string name = jpeg("PHOTO.JPG", 64, 48);
  const int a = bitmapSymbol(name, 10.0, 10.0, 64.0, 48.0);
  const int b = bitmapSymbol(name, 100.0, 10.0, 64.0, 48.0);
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  const long before = Picture_Decodes.count;
  Show_Bitmap_Symbols_In_Range(a, b);
  EXPECT_EQ(Picture_Decodes.count, before + 1);
  const int kept = record(b).w[bs::kCachedHandleWord];
  ASSERT_NE(kept, 0);
  EXPECT_NE(record(a).w[bs::kCachedHandleWord], kept) << "a handle of its own";
  // One symbol lets its picture go; the other still draws from it.
  Load_Symbol(a);
  yv::deletePictureHandle(Current.symbol.rec.w[bs::kCachedHandleWord]);
  Put_Symbol(a);
  int w = 0, h = 0;
  EXPECT_TRUE(yv::cachedPictureSize(kept, w, h));
  Show_Bitmap_Symbols_In_Range(a, b);
  EXPECT_EQ(Picture_Decodes.count, before + 1);
  // A picture file written anew is decoded anew.
  Reload_Bitmap_Symbols(0, 1);
  devicetest::writeJpeg(work() + "/PHOTO.JPG", 80, 60);
  Show_Bitmap_Symbols_In_Range(a, b);
  EXPECT_EQ(Picture_Decodes.count, before + 2);
}

TEST_F(BitmapDisplay, AFileThatCannotBeDecodedDrawsNothingAndKeepsNoPicture) {
  const std::string whole =
      devicetest::readText((jpeg("WHOLE.JPG", 64, 48), work() + "/WHOLE.JPG"));
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"CUT.JPG", whole.substr(0, whole.size() / 3)},
      {"HEAD.JPG", whole.substr(0, 4)},
      {"EMPTY.JPG", ""},
      {"TEXT.JPG", "no picture at all"},
  };
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  double x = 10.0;
  for (const auto& f : files) {
    std::ofstream(work() + "/" + f.name, std::ios::binary) << f.bytes;
    for (int reduction : {1, 2, 8, 16})
      EXPECT_EQ(yv::cachePicture(work() + "/" + f.name, reduction), 0) << f.name << reduction;
    const int n = bitmapSymbol(std::string("*") + f.name, x, 10.0, 64.0, 48.0);
    x += 100.0;
    EXPECT_FALSE(Draw_Link_Bitmap_Symbol(n)) << f.name;
    EXPECT_EQ(record(n).w[bs::kCachedHandleWord], 0) << f.name;
  }
  EXPECT_EQ(yv::cachedPictureCount(), 0);
}

TEST_F(BitmapDisplay, APictureOffTheScreenOrWithTheDisplayOffIsNotDecoded) {
  const std::string name = jpeg("PHOTO.JPG", 64, 48);
  const int away = bitmapSymbol(name, 5000.0, 5000.0, 64.0, 48.0);
  const int here = bitmapSymbol(name, 10.0, 10.0, 64.0, 48.0);
  const long before = Picture_Decodes.count;
  Bitmap_Display_Mode_Word.mode = 1;
  Show_Bitmap_Symbols_In_Range(1, here);
  EXPECT_EQ(Picture_Decodes.count, before);
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  Show_Bitmap_Symbols_In_Range(1, here);
  EXPECT_EQ(Picture_Decodes.count, before + 1);
  EXPECT_EQ(record(away).w[bs::kCachedHandleWord], 0);
  EXPECT_NE(record(here).w[bs::kCachedHandleWord], 0);
}

TEST_F(BitmapDisplay, TheShadowWordGivesGreyAndOffsets) {
  const struct {
    int word;
    bool on;
    double grey, dx, dy;
  } cases[] = {
      {5510490, true, 0.04, 0.1, -0.1},
      {1500500, true, 0.0, 0.0, 0.0},
      {101000000 + 600400, true, 1.0, 1.0, -1.0},
      {999999, false, 0.0, 0.0, 0.0},
      {0, false, 0.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    const Bitmap_Shadow s = Decode_Bitmap_Shadow(c.word);
    EXPECT_EQ(s.on, c.on) << c.word;
    EXPECT_NEAR(s.grey, c.grey, 1e-12) << c.word;
    EXPECT_NEAR(s.dx, c.dx, 1e-12) << c.word;
    EXPECT_NEAR(s.dy, c.dy, 1e-12) << c.word;
  }
}

// The numbers of the image element the SVG output holds.
struct Svg_Image {
  int x = 0, y = 0, width = 0, height = 0;
  bool found = false;
};
Svg_Image imageIn(const std::string& svg) {
  static const std::regex image(
      "<image x=\"(-?\\d+)\" y=\"(-?\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\"");
  std::smatch m;
  if (!std::regex_search(svg, m, image)) return {};
  return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), true};
}

TEST_F(BitmapDisplay, AReplaceSymbolShowsTheOtherPictureFittedAndBecomesAZoomLink) {
  const std::string photo = jpeg("PHOTO.JPG", 200, 100);
  const int shown = bitmapSymbol(photo, 500.0, 10.0, 200.0, 100.0);
  const int n = bitmapSymbol("$$REPLACE$$", 10.0, 10.0, 300.0, 300.0);
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  Link_Media_Names.document = "STALE.TXT";
  Shown_Picture_Caption.text = yv::fixedField("STALE", 256);
  const std::string svg = devicetest::captureSvg([&] { Draw_Link_Bitmap_Symbol(n); }, false);
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, n, 118, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), "GO_ZOOM_SYM_BITMAP_ONLY");
  Get_NGA(yv::kSymbolClass, n, 117, text, length);
  EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), "5");
  EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, shown);
  // The chosen picture's media became current: it has no name tag, so it
  // has none, and no caption.
  EXPECT_EQ(Link_Media_Names.document, "");
  EXPECT_EQ(yv::usedText(Shown_Picture_Caption.text), "");
  // Twice as wide as high in a square box: full width, centred up and down.
  const Svg_Image image = imageIn(svg);
  ASSERT_TRUE(image.found) << svg.substr(0, 400);
  EXPECT_EQ(image.width, 300);
  EXPECT_EQ(image.height, 150);
  const Svg_Image plain = imageIn(devicetest::captureSvg(
      [&] {
        const int box = bitmapSymbol(photo, 10.0, 10.0, 300.0, 300.0);
        Draw_Link_Bitmap_Symbol(box);
      },
      false));
  ASSERT_TRUE(plain.found);
  EXPECT_EQ(image.x, plain.x);
  EXPECT_EQ(image.y, plain.y + 75) << "a quarter of the box lower on the page";
}

TEST_F(BitmapDisplay, AReplaceSymbolWithNoOtherPictureDrawsNothing) {
  const int n = bitmapSymbol("$$REPLACE$$PLAN", 10.0, 10.0, 300.0, 300.0);
  Bitmap_Display_Mode_Word.mode = bs::kPicturesDrawn;
  EXPECT_FALSE(Draw_Link_Bitmap_Symbol(n));
  EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, 0);
}

}  // namespace
