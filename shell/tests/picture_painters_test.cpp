// The picture painters: the backup chooser's picture names (the four
// backups and the ring of automatic backups, numbered on from the first
// shown and wrapped once), and the pictures drawn into added picture areas
// and the preview box (the chosen picture of the store's thumbnail file).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "database/store_open.h"
#include "database/thumbnail_index.h"
#include "graphics/raster_bitmaps.h"
#include "output/image_settings.h"
#include "output/image_writing.h"
#include "output/picture_containers.h"

#include "console/messages.h"
#include "gui/backup_chooser.h"
#include "gui/picture_areas.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/tests/dialog_picture.h"
#include "gui/tiff_pictures.h"
#include "shell/picture_painters.h"

namespace {

// The length check comes first because the subtraction is unsigned: with an end longer than the
// text it would wrap round, and compare would throw for a position past the text. An empty end
// matches every text.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PicturePainters, AutomaticBackupCellsWrapOnceAroundTheSlotCount) {
  // The number is first + cell, less the slot count once when the sum exceeds it: 49 + 2 = 51
  // gives 1 of 50, while 49 + 1 = 50 is the last slot and stays. 40 + 24 = 64 gives 24 of 40. With
  // a slot count of 0 nothing wraps, so 3 + 5 stays 8.
  const struct {
    int first, cell, slots, number;
  } cases[] = {{49, 2, 50, 1}, {49, 1, 50, 50}, {1, 0, 50, 1}, {40, 24, 40, 24}, {3, 5, 0, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(imgAutoBackupNumber(c.first, c.cell, c.slots), c.number)
        << c.first << " + " << c.cell << " of " << c.slots;
  // The thumbnail name built from a ring number pads it to three digits, unlike the chooser's
  // names in the next test, which end in ABCK1.TIF.
  const std::string name = imgAutoBackupThumbName(imgAutoBackupNumber(49, 2, 50));
  EXPECT_TRUE(endsWith(name, "ABCK001.TIF")) << name;
}

TEST(PicturePainters, BackupThumbnailsAreTheFourBackupsThenTheFirstRingPictures) {
  // Numbers 5 to 8 stand for ring pictures 1 to 4, that is n - 4. 0 and 9 lie just outside the
  // range and give an empty name.
  const struct {
    int n;
    const char* end;
  } cases[] = {{1, ".TIF"}, {4, ".TIF"}, {5, "ABCK1.TIF"}, {8, "ABCK4.TIF"}, {0, ""}, {9, ""}};
  for (const auto& c : cases) {
    const std::string name = imgBackupThumbName(c.n);
    // Compared apart, since endsWith with an empty end would accept any name.
    if (*c.end == '\0') {
      EXPECT_EQ(name, "") << c.n;
      continue;
    }
    EXPECT_TRUE(endsWith(name, c.end)) << c.n << ": " << name;
  }
  EXPECT_NE(imgBackupThumbName(1).find("BCKF"), std::string::npos);
  EXPECT_NE(imgBackupThumbName(4).find("BCK4"), std::string::npos);
}

}  // namespace

namespace {

// A baseline-layout picture of w x h: the left half left, the right half
// right (0x00RRGGBB).
std::string writePicture(const std::string& leaf, int w, int h, std::uint32_t left,
                         std::uint32_t right) {
  std::vector<std::uint32_t> pixels;
  // Rows run one after another. The halves split at w / 2 in whole numbers, so of 16 columns 0 to
  // 7 take the left colour and 8 to 15 the right.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(x < w / 2 ? left : right);
  const std::string name = ::testing::TempDir() + "picture_painters_" + leaf;
  const auto bytes = yv::tiff::rgbFileBytes(pixels, w, h);
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // name is returned; trunc replaces one left by an earlier run.
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return name;
}

// A 24-bit picture of one colour (0xRRGGBB).
Raster_Bitmap solidPicture(int width, int height, std::uint32_t rgb) {
  Raster_Bitmap b;
  if (!imgCreateDIB(b, width, height, 24)) return b;
  // Blue is stored first, then green, then red. The loop takes the bits as pixels without gaps: at
  // a width of 40 a row is 120 bytes, a multiple of four, so no row padding shifts the colours.
  for (std::size_t i = 0; i + 2 < b.bits.size(); i += 3) {
    b.bits[i] = rgb & 0xFF;
    b.bits[i + 1] = (rgb >> 8) & 0xFF;
    b.bits[i + 2] = (rgb >> 16) & 0xFF;
  }
  return b;
}

// Installs the painters for each test and takes them away again, so that a test sees what the real
// painters put into a dialog's windows.
class PicturePainterAreas : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    // The slot table is global; it is emptied so that pictures of an earlier test don't occupy
    // slots.
    Picture_Slot_Table = Picture_Slot_Table_Record{};
    yv::installPicturePainters();
  }
  void TearDown() override {
    // The painters are registered globally and would outlive the test, so all four are unset
    // before the dialogs are torn down.
    yv::picture_areas::setSlotPainter(nullptr);
    yv::picture_areas::setPreviewPainter(nullptr);
    yv::backup_chooser::setPicturePainter(nullptr);
    yv::backup_chooser::setAutoPicturePainter(nullptr);
    Dialogs::TearDown();
  }
  static void ignoreEvent(int, int, int, int) {}
  static int dialog() {
    const int row = dlgCreate("Pictures", 10, 10, 300, 200, ignoreEvent, nullptr);
    dlgShow(row, 1);
    return row;
  }
  // The client pixels of the area with the id, painted afresh.
  static pl::Surface areaPixels(int row, int id) {
    // Invalidating and then updating makes the window paint before its pixels are read. An unknown
    // id gives a 0 x 0 surface, which the callers' width check stops before any pixel is looked
    // at.
    for (const Dlg_Graphic_Area& a : yv::dialogRow(row)->graphicAreas) {
      if (a.id != id) continue;
      const pl::Window w{gxWindowHandle(a.index)};
      pl::invalidateRect(w, nullptr, true);
      pl::updateWindow(w);
      return pl::test::windowPixels(w);
    }
    return pl::Surface(0, 0);
  }
};

// An added area stretches its picture over the whole area; with a fit code
// of 13 the picture's blue is transparent and the area shows through.
TEST_F(PicturePainterAreas, AnAddedAreaShowsItsPictureFilledWithItsKeyColour) {
  const std::string file = writePicture("added.tif", 16, 8, 0xFF0000, 0x0000FF);
  const struct {
    int kind;
    bool rightShown;
  } cases[] = {{0, true}, {13, false}};
  for (const auto& c : cases) {
    int row = dialog();
    // The id goes in as -1 and must come back positive: the call assigns it.
    int id = -1, x = 10, y = 20, w = 60, h = 40, unit = 0, kind = c.kind;
    dlgAddPictureArea(row, id, file.c_str(), "T", kind, x, y, w, h, unit);
    ASSERT_GT(id, 0) << c.kind;
    const pl::Surface s = areaPixels(row, id);
    ASSERT_GT(s.width(), 4) << c.kind;
    // Red is looked for at the top and near the bottom of the left half, so a picture left at its
    // own 8 rows would not pass.
    EXPECT_EQ(s.pixel(1, 1), 0xFF0000u) << c.kind;
    EXPECT_EQ(s.pixel(s.width() / 4, s.height() - 2), 0xFF0000u) << c.kind;
    // The whole comparison is matched against the flag: kind 0 must show blue here, kind 13 any
    // colour but blue.
    EXPECT_EQ(s.pixel(s.width() - 2, s.height() / 2) == 0x0000FFu, c.rightShown) << c.kind;
    dlgDestroy(row);
  }
}

TEST_F(PicturePainterAreas, AnAreaWhosePictureIsMissingOrNoPictureStaysAsItWas) {
  const std::string text = ::testing::TempDir() + "picture_painters_text.tif";
  std::ofstream(text) << "no picture";
  // The first file exists but holds plain text, the second is not there; both must leave the area
  // alone.
  for (const std::string& file : {text, ::testing::TempDir() + "picture_painters_none.tif"}) {
    int row = dialog();
    int id = -1, x = 10, y = 20, w = 60, h = 40, unit = 0, kind = 0;
    dlgAddPictureArea(row, id, file.c_str(), "T", kind, x, y, w, h, unit);
    const pl::Surface s = areaPixels(row, id);
    ASSERT_GT(s.width(), 4) << file;
    // No particular background colour is assumed: the centre only has to equal the corner.
    EXPECT_EQ(s.pixel(s.width() / 2, s.height() / 2), s.pixel(1, 1)) << file;
    dlgDestroy(row);
  }
}

// The preview box shows the picture of the chosen slot of the open store's
// thumbnail file, fitted and keeping its shape; choosing another slot
// repaints it.
TEST_F(PicturePainterAreas, ThePreviewBoxShowsTheChosenThumbnailFitted) {
  const std::string store = ::testing::TempDir() + "picture_painters_store.DTA";
  Store_Names.current = yv::fixedField(store, yv::store::kPathChars);
  const std::string thumbnails = yv::thumbnails::nameForStore(store);
  // A thumbnail file left by an earlier run would bring its own pictures, so the test starts
  // without one.
  std::filesystem::remove(thumbnails);
  Image_Settings.outputFormat = kImageFormatTiff;
  const Raster_Bitmap green = solidPicture(40, 8, 0x00C000);
  const Raster_Bitmap red = solidPicture(40, 8, 0xC00000);
  // The second argument of imgDescribeBitmap is the slot the picture is filed under, 3 for green
  // and 5 for red, the numbers chosen further down.
  ASSERT_TRUE(imgWriteImageFile(green, thumbnails.c_str(), imgDescribeBitmap(green, 3)));
  ASSERT_TRUE(imgWriteImageFile(red, thumbnails.c_str(), imgDescribeBitmap(red, 5)));
  int row = dialog();
  int right = 290;
  dlgAddPreviewBox(row, right);
  // One dialog serves both rounds, so the second also shows that a new slot replaces the picture
  // already painted. At 40 x 8 the picture is five times as wide as high: fitted to the width it
  // covers the centre but not row 1.
  for (const auto& [slot, colour] : {std::pair{3, 0x00C000u}, std::pair{5, 0xC00000u}}) {
    imgSetPictureSlot(slot);
    const pl::Surface s = areaPixels(row, kPreviewBoxId);
    ASSERT_GT(s.width(), 4) << slot;
    EXPECT_EQ(s.pixel(s.width() / 2, s.height() / 2), colour) << slot;
    EXPECT_NE(s.pixel(s.width() / 2, 1), colour) << "a wide picture leaves the top free";
  }
  dlgDestroy(row);
  // The container state and the store name are global; they are put back to empty and to blanks so
  // that later tests don't find this store.
  Picture_Container = Picture_Container_State{};
  Store_Names.current = std::string(yv::store::kPathChars, ' ');
}

}  // namespace
