// A picture imported on a desktop: Symbol > Bitmap Operations > Import
// Bitmap, the picture's name typed into the file dialog, one corner and a
// point across the picture clicked in the drawing area; the picture is then
// drawn stretched into its box (the drawing area against its reference
// picture).
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "platform/gdi/dib.h"

namespace desktop {
namespace {

// A picture of four quarters, each of its own colour.
std::vector<std::uint8_t> quartersPicture() {
  constexpr int kWidth = 8, kHeight = 6;
  constexpr pl::Pixel kQuarters[2][2] = {{0x20A040, 0xC03030},   // top: left, right
                                         {0x2060C0, 0xE0C020}};  // bottom: left, right
  pl::Surface s(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) s.setPixel(x, y, kQuarters[y * 2 / kHeight][x * 2 / kWidth]);
  return pl::bmpFileBytes(s, 24);
}

class Bitmap_Import : public Desktop_Test {};

TEST_F(Bitmap_Import, APictureChosenAndPlacedByTwoClicksIsDrawnInItsBox) {
  Desktop_Session& s = session();
  // Beside the drawing, in the work folder (the program's data home).
  const std::string picture = s.workFolder() + "/home/yorvane/work/QUARTERS.BMP";
  {
    const std::vector<std::uint8_t> bytes = quartersPicture();
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The file dialog: the name typed into its name field, Enter.
  const auto before = s.windows();
  choose("Symbol > Bitmap Operations  (2) > Import Bitmap");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no file dialog came up";
  answerDialog(dialog, picture, "the picture chosen");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture chosen"));

  // One corner, then a point across: 300 pixels wide, so 225 high.
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {pl::Point{200, 500}, pl::Point{500, 420}}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Import Bitmap, two clicks"));
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_import.png"), "");
}

}  // namespace
}  // namespace desktop
