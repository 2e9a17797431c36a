// Bitmap pictures switched off and on on a desktop: a picture imported and
// placed (Symbol > Bitmap Operations > Import Bitmap, two clicks), the
// drawing kept by File > Save As > Sub-Drawing and, after File > New,
// opened again by File > Open > Sub-Drawing with its picture drawn; Symbol
// > Bitmap Operations > Toggle Bitmap takes the picture away and, chosen
// again, brings it back (the drawing area against its reference pictures).
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"
#include "platform/gdi/dib.h"

namespace desktop {
namespace {

constexpr const char* kStoreName = "pictures";
constexpr const char* kToggle = "Symbol > Bitmap Operations  (2) > Toggle Bitmap";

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

class Bitmap_Toggle_Road : public Desktop_Test {};

TEST_F(Bitmap_Toggle_Road, AnOpenedDrawingsPictureIsSwitchedOffAndOnByTheToggle) {
  Desktop_Session& s = session();
  const std::string picture = s.workFolder() + "/home/yorvane/work/QUARTERS.BMP";
  {
    const std::vector<std::uint8_t> bytes = quartersPicture();
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  auto before = s.windows();
  choose("Symbol > Bitmap Operations  (2) > Import Bitmap");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no file dialog came up";
  answerDialog(dialog, picture, "the picture chosen");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the picture chosen"));
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {pl::Point{200, 500}, pl::Point{500, 420}}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Import Bitmap, two clicks"));

  // Kept in a store of its own; the store's name, yes, its first entry, the
  // name offered.
  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  choose("File > New");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > New"));
  before = s.windows();
  choose("File > Open > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, ""}, "Open"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > Sub-Drawing"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_on.png"), "") << "opened";

  choose(kToggle);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Toggle Bitmap, off"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_off.png"), "");

  choose(kToggle);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Toggle Bitmap, on"));
  redrawWithPointerAway();
  EXPECT_EQ(differenceFromGolden(s, d, "bitmap_toggle_on.png"), "") << "on again";
}

}  // namespace
}  // namespace desktop
