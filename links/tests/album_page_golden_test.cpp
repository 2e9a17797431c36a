// An album page of five pictures with name labels, document, sound and
// movie links and its title, drawn on a memory window, against its
// reference picture (YV_UPDATE_REFERENCES=1 writes it anew).
#include <filesystem>
#include <string>

#include "files/pen_colours.h"
#include "graphics/device_primitives.h"
#include "graphics/tests/device_fixture.h"
#include "graphics/tests/golden_images.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/tests/window_reference.h"
#include "links/tests/album_page_fixture.h"

namespace albumtest {
namespace {

constexpr int kWidth = 400, kHeight = 300;
constexpr int kNamesTitleAndLinks = 1 + 4 + 8 + 16 + 32;

class AlbumGolden : public AlbumPage {
 protected:
  void SetUp() override {
    AlbumPage::SetUp();
    copyShippedAlbumStores();
    devicetest::openMemoryDevice(kWidth, kHeight, 1280);
    yv::test::onePixelPerUnitView(kWidth, kHeight);
    // Pens on the black window: every pen light grey, the labels' pen
    // white and the title's yellow.
    for (int pen = 1; pen <= 64; ++pen) {
      int colour = pen == 60 ? 999999 : pen == 39 ? 999900 : 707070;
      Define_Pen_Colour(pen, colour);
    }
  }
  void TearDown() override {
    closeg();
    devicetest::resetRecords();
    AlbumPage::TearDown();
  }
};

TEST_F(AlbumGolden, FivePicturesWithLabelsAndMediaLinks) {
  picture(1, 64, 48);
  picture(2, 48, 64);
  picture(3, 64, 32);
  picture(4, 40, 40);
  picture(5, 64, 48);
  companion("P01.TXT");
  companion("P02.WAV");
  companion("P02.DOC");
  companion("P03.AVI");
  companion("P05.TXT");
  companion("P05.WAV");
  companion("P05.MOV");
  Photo_Album_Command(folder(), kNamesTitleAndLinks, 0);
  ASSERT_EQ(withKind("IMAGE").size(), 5u);
  flush_output();
  EXPECT_EQ(yv::test::memoryWindowDifference(devicetest::dataFile("album_page_five.png")), "");
}

}  // namespace
}  // namespace albumtest
