// Window bitmaps, bitmap files, the clipboard and the save-under of dialogs.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "console/message_codec.h"
#include "console/messages.h"
#include "gui/gui_fonts.h"
#include "gui/tests/toolkit_fixture.h"
#include "gui/window_bitmaps.h"
#include "output/image_settings.h"
#include "platform/gdi/dib.h"
#include "platform/gdi/draw.h"
#include "platform/window/clipboard.h"
#include "platform/window/message_box.h"

namespace {

namespace fs = std::filesystem;

// Checks pictures taken from, moved back to and drawn into windows by painting a drawing window
// with a pixel pattern that depends on position and comparing what comes back. The save-under
// tests follow one cycle: gxSaveUnder takes a screen rectangle, cuts it and hands it back in
// client coordinates, cover stands in for the dialog, and gxRestoreUnder or gxMoveUnder has to
// undo the damage that damaged counts. The file tests write BMP files into a folder made for the
// test and read them back. The clipboard tests compare pixels, or the message boxes that a failure
// adds. The last test checks global image settings and needs no window.
constexpr pl::Colour kRed = pl::rgb(200, 0, 0);
constexpr pl::Colour kBlue = pl::rgb(0, 0, 200);

// The toolkit with a drawing window 200 x 150 whose pixels differ
// everywhere (so a pixel put back in the wrong place shows).
class Bitmaps : public guitest::ToolkitUp {
 protected:
  // The toolkit must be up before the drawing window can be made. The pattern is written only
  // after the window is shown, so whatever showing paints is overwritten. The folder name carries
  // the process id and the test name, which keeps test programs running side by side apart;
  // anything left under the same name is removed first.
  void SetUp() override {
    ToolkitUp::SetUp();
    drawing_ = gxCreateDrawingWindow(10, 10, 200, 150);
    ASSERT_GT(drawing_, kMainWindowIndex);
    pl::showWindow(drawingWindow(), pl::sw::normal);
    pl::SurfacePtr s = pl::windowSurface(drawingWindow());
    for (int y = 0; y < s->height(); ++y)
      for (int x = 0; x < s->width(); ++x) s->setPixel(x, y, pattern(x, y));
    dir_ = fs::temp_directory_path() /
           ("yv_bitmaps_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // useMessages may have pointed the catalogue at a file in dir_, so the catalogue is reset before
  // the folder is deleted. The toolkit goes last.
  void TearDown() override {
    yv::resetMessageCatalogue();
    fs::remove_all(dir_);
    ToolkitUp::TearDown();
  }

  // Bits 16 to 23 depend on x alone and bits 8 to 15 on y alone. As 7 and 5 are odd, neither
  // product repeats modulo 256 within 200 columns or 150 rows, so no two pixels are equal. Pixel
  // (3, 4) gives 21, 20 and 7, that is 0x151407.
  static pl::Pixel pattern(int x, int y) {
    return static_cast<pl::Pixel>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 |
                                  ((x + y) & 0xFF));
  }
  pl::Window drawingWindow() const { return pl::Window{gxWindowHandle(drawing_)}; }
  // gxSaveUnder expects screen coordinates, so the tests add this rectangle's left and top to
  // client positions before calling it.
  pl::Rect drawingOnScreen() const { return pl::clientRectOnScreen(drawingWindow()); }
  // This has to be the window's own surface and not a copy: cover writes through one call and
  // damaged reads the result through another.
  pl::SurfacePtr drawingPixels() const { return pl::windowSurface(drawingWindow()); }
  // Paints a rectangle of the drawing (client coordinates) in one colour, as
  // a dialog standing over it would show on a screen without backing store.
  void cover(int x, int y, int w, int h) {
    pl::SurfacePtr s = drawingPixels();
    // There is no clipping here, so callers pass rectangles already cut by gxSaveUnder. The value
    // 0 differs from the pattern everywhere except at pixel (0, 0), where the pattern is 0 as
    // well.
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) s->setPixel(i, j, 0);
  }
  // Pixels of the drawing that differ from the pattern.
  int damaged() const {
    pl::SurfacePtr s = drawingPixels();
    int n = 0;
    // The comparison yields 0 or 1, so n grows by one for each pixel that differs.
    for (int y = 0; y < s->height(); ++y)
      for (int x = 0; x < s->width(); ++x) n += s->pixel(x, y) != pattern(x, y);
    return n;
  }
  // A prompt file with the messages of this module.
  void useMessages() {
    const std::map<int, std::string> texts{{2768, "Cannot open the clipboard."},
                                           {2769, "Cannot put the bitmap on the clipboard."},
                                           {2772, "Cannot empty the clipboard."},
                                           {2773, "The clipboard holds no bitmap."},
                                           {2775, "Cannot draw the bitmap."}};
    fs::path path = dir_ / "YVDATA.970";
    std::ofstream out(path, std::ios::binary);
    // Records are written in number order from 1, with an empty text for each number not in the
    // map, so that message 2768 is the 2768th record. The map is sorted, which makes rbegin the
    // highest number, 2775.
    for (int n = 1; n <= texts.rbegin()->first; ++n) {
      auto it = texts.find(n);
      auto record = yv::encodeMessageRecord(it == texts.end() ? "" : it->second);
      out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    // Closing flushes the stream; the catalogue would otherwise be given a file whose end may
    // still be in the buffer.
    out.close();
    // ASSERT_TRUE leaves the enclosing function with a plain return, so this helper has to return
    // void.
    ASSERT_TRUE(yv::setPromptFile(path.string()));
  }
  // The caller owns the bitmap and frees it with gxDeleteBitmap.
  GxBitmap solidBitmap(int w, int h, pl::Colour c) {
    auto s = pl::makeSurface(w, h, pl::pixelOf(c));
    return pl::bitmapFromSurface(s);
  }

  // Index of the drawing window in the toolkit's window table, not a window handle; drawingWindow
  // turns it into one.
  int drawing_ = 0;
  fs::path dir_;
};

}  // namespace

TEST_F(Bitmaps, SavedAreasAreCutToTheDrawingWindow) {
  const pl::Rect d = drawingOnScreen();
  // With a 200 x 150 client area, the bottom right case starts at (190, 130) and keeps only 10 x
  // 20 pixels of its 40 x 29. The top left case begins 15 pixels left of and 5 above the drawing,
  // so 25 x 40 of its 40 x 45 remain.
  struct Case {
    const char* what;
    pl::Rect screen;
    pl::Rect saved;  // drawing-window client coordinates; empty: nothing saved
  } cases[] = {
      {"inside", {d.left + 20, d.top + 30, d.left + 80, d.top + 70}, {20, 30, 80, 70}},
      {"over the top left corner",
       {d.left - 15, d.top - 5, d.left + 25, d.top + 40},
       {0, 0, 25, 40}},
      {"over the bottom right corner",
       {d.right - 10, d.bottom - 20, d.right + 30, d.bottom + 9},
       {d.width() - 10, d.height() - 20, d.width(), d.height()}},
      {"completely outside", {d.right + 5, d.top, d.right + 50, d.top + 40}, {}},
  };
  for (const Case& c : cases) {
    int x = c.screen.left, y = c.screen.top, w = c.screen.width(), h = c.screen.height();
    // With -1 in place of a window index the rectangle comes from the four variables. They are
    // changed by the call: screen coordinates go in, the cut area in client coordinates comes out.
    GxBitmap b = gxSaveUnder(-1, x, y, w, h);
    // This holds for the outside case too: the variables must come back as an empty rectangle, not
    // keep the screen position.
    EXPECT_EQ((pl::Rect{x, y, x + w, y + h}), c.saved) << c.what;
    if (c.saved.empty()) {
      EXPECT_EQ(b, 0u) << c.what;
      continue;
    }
    ASSERT_NE(b, 0u) << c.what;
    pl::SurfacePtr pixels = pl::bitmapSurface(b);
    ASSERT_EQ(pixels->width(), w);
    // Opposite corners of the picture are compared with the pattern at the cut position, which
    // shows a shift or a wrong size in either direction.
    EXPECT_EQ(pixels->pixel(0, 0), pattern(x, y)) << c.what;
    EXPECT_EQ(pixels->pixel(w - 1, h - 1), pattern(x + w - 1, y + h - 1)) << c.what;
    gxDeleteBitmap(b);
  }
}

TEST_F(Bitmaps, AnEntrysWindowRectangleIsTheAreaSaved) {
  const pl::Rect d = drawingOnScreen();
  int dialog = gxCreateDialogWindow(1, d.left + 40, d.top + 50, 60, 30, 0, pl::ws::popup, 1,
                                    nullptr, nullptr);
  // All zeros go in, so the rectangle that comes out can only be taken from the dialog's entry.
  // The dialog stands at (40, 50) in the drawing and is 60 x 30, giving right 100 and bottom 80.
  int x = 0, y = 0, w = 0, h = 0;
  GxBitmap b = gxSaveUnder(dialog, x, y, w, h);
  EXPECT_EQ((pl::Rect{x, y, x + w, y + h}), (pl::Rect{40, 50, 100, 80}));
  // Restoring also deletes the bitmap, so no gxDeleteBitmap follows.
  gxRestoreUnder(b, x, y, w, h);
}

TEST_F(Bitmaps, RestoringPutsTheDrawingBackWhateverClipIsSelected) {
  int x = 30, y = 40, w = 50, h = 60;
  x += drawingOnScreen().left;
  y += drawingOnScreen().top;
  // From here on x and y are client coordinates again, which is what cover and gxRestoreUnder
  // take.
  GxBitmap b = gxSaveUnder(-1, x, y, w, h);
  ASSERT_NE(b, 0u);
  cover(x, y, w, h);
  // The display layer may have a viewport's clip selected that leaves the
  // area out; the drawing still comes back whole.
  pl::Hdc dc = gxDrawingWindowDC();
  // The clip ends at (10, 10) while the saved area starts at (30, 40), so a restore that respected
  // the clip would draw nothing.
  pl::intersectClipRect(dc, 0, 0, 10, 10);
  // The whole window is marked for repainting, so the missing update area checked below must be
  // the work of the restore.
  pl::invalidateRect(drawingWindow(), nullptr, false);
  gxRestoreUnder(b, x, y, w, h);
  EXPECT_EQ(damaged(), 0);
  EXPECT_EQ(pl::objectKind(b), pl::ObjectKind::None);  // deleted
  pl::Rect update;
  EXPECT_FALSE(pl::updateRect(drawingWindow(), update));  // validated: no repaint follows
  // The clip belongs to the drawing window's own device context, so it is taken off again; region
  // 0 stands for no clip.
  pl::selectClipRgn(dc, 0);
}

TEST_F(Bitmaps, MovingADialogOverItsOldPlaceKeepsTheDrawing) {
  const pl::Rect d = drawingOnScreen();
  struct Move {
    const char* what;
    int dx, dy;
  } moves[] = {{"overlapping", 25, 15}, {"far away", 100, 70}, {"back over it", -30, -20}};
  int x = d.left + 40, y = d.top + 30, w = 60, h = 50;
  // The call turns x and y into client coordinates, and they stay so through the loop. That is why
  // each new place adds d.left and d.top again.
  GxBitmap under = gxSaveUnder(-1, x, y, w, h);
  cover(x, y, w, h);
  for (const Move& m : moves) {
    // What the dialog box procedure does: the new place is saved when the
    // move begins (the screen there may still show the dialog), the old
    // image moves along when it ends, and the dialog then stands at the
    // new place.
    int nx = d.left + x + m.dx, ny = d.top + y + m.dy, nw = w, nh = h;
    // The dialog is still painted at the old place, so where the two places overlap this picture
    // holds its black pixels. The first move goes from (40, 30) to (65, 45), an overlap of 35 x 35
    // pixels.
    GxBitmap fresh = gxSaveUnder(-1, nx, ny, nw, nh);
    // The overlap in the fresh picture has to be filled from the old one; otherwise the black
    // pixels would return to the drawing at the next restore. The fresh bitmap becomes the one to
    // keep, and the old handle is not used again.
    under = gxMoveUnder(under, x, y, w, h, fresh, nx, ny, nw, nh);
    // The size follows the cut rectangle. With a 200 x 150 client area the second move reaches
    // (165, 115), so only 35 x 35 pixels are left, and the third move carries on with that size.
    x = nx, y = ny, w = nw, h = nh;
    cover(x, y, w, h);
    EXPECT_EQ(under, fresh) << m.what;
  }
  gxRestoreUnder(under, x, y, w, h);
  EXPECT_EQ(damaged(), 0);
}

TEST_F(Bitmaps, BitmapFilesHaveRowsPaddedToFourBytes) {
  struct Case {
    int width;
    int colourBits;  // of the display
    int fileBits;
  } cases[] = {{1, 32, 24}, {2, 32, 24}, {3, 32, 24}, {5, 24, 24},
               {7, 32, 24}, {1, 8, 8},   {3, 8, 8},   {6, 4, 8}};
  const int height = 3;
  // The display metrics are global and the loop changes their colour depth, so they are kept here
  // and put back after it.
  Gx_Display_Metrics saved = gxDisplayMetrics;
  for (const Case& c : cases) {
    gxDisplayMetrics.colourBits = c.colourBits;
    auto s = pl::makeSurface(c.width, height);
    // Two colours are enough to show a wrong row or column and leave the 8-bit files nothing to
    // round: each picture must come back exactly.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < c.width; ++x) s->setPixel(x, y, x == y ? 0xFF0000u : 0x0000FFu);
    GxBitmap b = pl::bitmapFromSurface(s);
    fs::path file = dir_ / ("w" + std::to_string(c.width) + ".bmp");
    ASSERT_EQ(gxWriteBitmapFile(1, b, file.string()), 0);
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // A BMP file starts with a 14-byte file header and a 40-byte info header. The size is asserted
    // first because the lambdas below index without a check.
    ASSERT_GE(bytes.size(), 54u);
    // BMP numbers are stored low byte first: bytes 0x18 0x00 read as 24.
    auto word = [&](int at) { return bytes[at] | bytes[at + 1] << 8; };
    auto dword = [&](int at) { return word(at) | word(at + 2) << 16; };
    EXPECT_EQ(dword(14), 40) << c.width;  // header size
    EXPECT_EQ(word(26), 1) << c.width;    // planes
    EXPECT_EQ(word(28), c.fileBits) << c.width;
    EXPECT_EQ(dword(30), 0) << c.width;  // no compression
    // Rounds the bytes of a row up to a multiple of four. Five pixels of 24 bits take 15 bytes and
    // are padded to 16; three pixels of 8 bits take 3 and are padded to 4.
    const int row = (c.width * c.fileBits / 8 + 3) / 4 * 4;
    // The number at offset 10 says where the pixels begin, so subtracting it leaves out the
    // headers and any colour table.
    EXPECT_EQ(static_cast<int>(bytes.size()) - dword(10), row * height) << c.width;
    pl::Surface back;
    ASSERT_TRUE(pl::readBmpFileBytes(bytes, back)) << c.width;
    EXPECT_EQ(back.pixels(), s->pixels()) << c.width;
    gxDeleteBitmap(b);
  }
  gxDisplayMetrics = saved;
}

TEST_F(Bitmaps, WritingToAFolderThatIsMissingFails) {
  GxBitmap b = solidBitmap(4, 4, kRed);
  // The result is 0 for success and 1 for failure. The next call uses a folder that does exist, so
  // there it is bitmap 0 that is refused.
  EXPECT_EQ(gxWriteBitmapFile(1, b, (dir_ / "no" / "such" / "x.bmp").string()), 1);
  EXPECT_EQ(gxWriteBitmapFile(1, 0, (dir_ / "x.bmp").string()), 1);
  gxDeleteBitmap(b);
}

TEST_F(Bitmaps, ACaptureShowsTheWindowWithItsChildren) {
  GxBitmap b = gxCaptureClient(kMainWindowIndex);
  int w = 0, h = 0;
  gxBitmapInfo(b, w, h);
  pl::Rect client = pl::clientRect(mainWindow());
  EXPECT_EQ(w, client.width());
  EXPECT_EQ(h, client.height());
  // The drawing window's pixels are part of the picture.
  pl::Point at =
      pl::screenToClient(mainWindow(), {drawingOnScreen().left + 3, drawingOnScreen().top + 4});
  // The point went through screen coordinates, so the check does not depend on where the drawing
  // window lies inside the main window.
  EXPECT_EQ(pl::bitmapSurface(b)->pixel(at.x, at.y), pattern(3, 4));
  gxDeleteBitmap(b);
  EXPECT_EQ(gxCaptureClient(999), 0u);
  // w and h still hold the size of the capture, so zeros afterwards show that they were written
  // for a missing bitmap.
  gxBitmapInfo(0, w, h);
  EXPECT_EQ(w + h, 0);
}

TEST_F(Bitmaps, ACopiedBitmapIsPastedBack) {
  GxBitmap b = solidBitmap(5, 4, kBlue);
  gxCopyToClipboard(b);
  // The source is deleted before the paste, so the clipboard must hold a picture that does not
  // depend on it.
  gxDeleteBitmap(b);
  GxBitmap pasted = gxPasteFromClipboard();
  ASSERT_NE(pasted, 0u);
  EXPECT_EQ(gxPastedBitmap(), pasted);
  int w = 0, h = 0;
  gxBitmapInfo(pasted, w, h);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(pl::bitmapSurface(pasted)->pixel(2, 2), pl::pixelOf(kBlue));
  // The clipboard was closed again: a second paste works too.
  GxBitmap again = gxPasteFromClipboard();
  EXPECT_NE(again, 0u);
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
  gxDeleteBitmap(pasted);
  gxDeleteBitmap(again);
  // Putting a bitmap on the clipboard forgets the pasted one.
  GxBitmap red = solidBitmap(2, 2, kRed);
  // A pasted bitmap is set first, so that the 0 expected below can only come from
  // gxPutClipboardBitmap.
  gxSetPastedBitmap(red);
  gxPutClipboardBitmap(red);
  EXPECT_EQ(gxPastedBitmap(), 0u);
  gxDeleteBitmap(red);
}

TEST_F(Bitmaps, ClipboardFailuresShowTheirMessages) {
  useMessages();
  // The drawing window plays the other window: while it has the clipboard open, the toolkit's own
  // attempt to open it fails.
  pl::Window other = pl::Window{gxWindowHandle(drawing_)};
  // The operations are plain function pointers, so the lambdas cannot capture anything. Putting
  // bitmap 0 occurs twice: with the clipboard held it must report 2768, not 2769, so failing to
  // open comes before the complaint about the bitmap.
  struct Case {
    const char* what;
    bool clipboardHeldElsewhere;
    void (*operation)();
    int message;
  } cases[] = {
      {"paste from an empty clipboard", false, [] { gxPasteFromClipboard(); }, 2773},
      {"paste while another window holds it", true, [] { gxPasteFromClipboard(); }, 2768},
      {"copy while another window holds it", true,
       [] {
         GxBitmap b = pl::bitmapFromSurface(pl::makeSurface(2, 2));
         gxCopyToClipboard(b);
         gxDeleteBitmap(b);
       },
       2768},
      {"put while another window holds it", true, [] { gxPutClipboardBitmap(0); }, 2768},
      {"put a bad bitmap", false, [] { gxPutClipboardBitmap(0); }, 2769},
  };
  for (const Case& c : cases) {
    // Every case starts from an empty clipboard. It stays open under the other window only where
    // the case wants it held, and is closed after the operation.
    pl::openClipboard(other);
    pl::emptyClipboard();
    if (!c.clipboardHeldElsewhere) pl::closeClipboard();
    // Shown boxes add up over the cases, so each case checks that exactly one was added and looks
    // at the last.
    size_t before = pl::test::shownMessageBoxes().size();
    c.operation();
    pl::closeClipboard();
    auto shown = pl::test::shownMessageBoxes();
    ASSERT_EQ(shown.size(), before + 1) << c.what;
    EXPECT_EQ(shown.back().text, gxMessageText(c.message)) << c.what;
  }
  size_t before = pl::test::shownMessageBoxes().size();
  gxDrawBitmapInto(kMainWindowIndex, 0);
  auto shown = pl::test::shownMessageBoxes();
  ASSERT_EQ(shown.size(), before + 1);
  EXPECT_EQ(shown.back().text, "Cannot draw the bitmap.");
  // The mask drops the button bits of the type and leaves the icon.
  EXPECT_EQ(shown.back().type & pl::mb::iconMask, pl::mb::iconExclamation);
}

TEST_F(Bitmaps, ABitmapIsDrawnIntoAWindow) {
  GxBitmap b = solidBitmap(6, 3, kRed);
  gxDrawBitmapInto(drawing_, b);
  // The bitmap is 6 x 3, so (5, 2) is its last pixel and (6, 2) the first one beside it. Together
  // they show that it is drawn from the client origin at its own size, without stretching.
  EXPECT_EQ(drawingPixels()->pixel(5, 2), pl::pixelOf(kRed));
  EXPECT_EQ(drawingPixels()->pixel(6, 2), pattern(6, 2));
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
  gxDeleteBitmap(b);
}

// Without a bitmap on the clipboard the paste asks for nothing and leaves
// the window as it was (the paste itself is tested with the engine's
// command in the graphics and the program's tests).
TEST_F(Bitmaps, PasteDoesNothingWithoutABitmapThere) {
  struct Case {
    const char* what;
    bool text;
  };
  for (const Case& c : {Case{"empty", false}, Case{"text only", true}}) {
    pl::openClipboard(mainWindow());
    pl::emptyClipboard();
    if (c.text) pl::setClipboardText("words");
    pl::closeClipboard();
    // This is a copy of the pixels, not a view of them, so it keeps the state from before the
    // command.
    const std::vector<std::uint32_t> before = drawingPixels()->pixels();
    const size_t boxes = pl::test::shownMessageBoxes().size();
    guiPasteBitmapCommand();
    EXPECT_EQ(drawingPixels()->pixels(), before) << c.what;
    EXPECT_EQ(pl::test::shownMessageBoxes().size(), boxes) << c.what;
  }
}

TEST(ImageSettings, ModeAndJpegScale) {
  // The settings are global and this test has no fixture, so they are set to their defaults here
  // and again at the end.
  Image_Settings = Image_Layer_Settings{};
  struct ModeCase {
    int mode;
    int format;
  } modes[] = {{2, 2}, {3, 2}, {0, 2}, {1, 1}, {-1, 1}};
  // Modes 1 and -1 select format 1, while 0, 2 and 3 select format 2.
  for (const ModeCase& c : modes) {
    gxSetImageMode(c.mode);
    EXPECT_EQ(Image_Settings.outputFormat, c.format) << c.mode;
  }
  struct ScaleCase {
    int n;
    int scale;
    int sizeOnly;
  } scales[] = {{-1, 16, 1}, {4, 4, 0}, {-30, 16, 1}, {0, 0, 0}, {8, 8, 0}};
  // Any negative number tried gives scale 16 with sizeOnly set, whatever its size: -1 and -30 end
  // alike. The 4 after -1 and the 0 after -30 show that sizeOnly is cleared again by a number that
  // is not negative.
  for (const ScaleCase& c : scales) {
    int n = c.n;
    yvSetJpegScale(n);
    EXPECT_EQ(Image_Settings.jpegScale, c.scale) << c.n;
    EXPECT_EQ(Image_Settings.sizeOnly, c.sizeOnly) << c.n;
  }
  EXPECT_EQ(gxByteOrderMark(), 0x4949);
  Image_Settings = Image_Layer_Settings{};
}
