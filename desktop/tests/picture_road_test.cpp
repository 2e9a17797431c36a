// A TIFF picture on a desktop: Symbol > Bitmap Operations > Import Bitmap,
// the name of an LZW TIFF (six strips of 8 rows, the last of 5, 61 pixels
// wide) typed into the file dialog, a corner and a point across clicked in
// the drawing area. The drawing area then shows the picture in its box:
// its white diagonal where each row puts it (a sheared or missing strip
// moves or loses it) and its black bar straight down. File > Print into
// the "PDF file" printer then puts the picture's colours on the page.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/tests/pdf_printer_road.h"
#include "platform/window/test.h"
#include "shell/tests/command_output.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The fixture's layout: the diagonal's pixels (x = y, 3 wide), the bar's
// column; the box the clicks give, 5 screen pixels a picture pixel.
constexpr int kWidth = 61, kHeight = 45, kBarColumn = 30;
constexpr pl::Point kCorner{200, 500}, kAcross{505, 450};

int channelSpread(pl::Pixel p) {
  const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  return std::max({r, g, b}) - std::min({r, g, b});
}
int brightness(pl::Pixel p) { return std::min({(p >> 16) & 255, (p >> 8) & 255, p & 255}); }

// The smallest rectangle round the coloured pixels near where the box was
// clicked: the picture's gradient is coloured, the background and the
// drawing's marks are not.
pl::Rect colouredBox(const pl::Surface& area) {
  pl::Rect box{area.width(), area.height(), -1, -1};
  for (int y = kAcross.y - 250; y < kCorner.y + 40; ++y)
    for (int x = kCorner.x - 40; x < kAcross.x + 40; ++x)
      if (channelSpread(area.pixel(x, y)) > 60) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

// Rows of the picture whose diagonal or bar is not where it belongs; empty
// when every row is right.
std::string misdrawnRows(const pl::Surface& area, const pl::Rect& box) {
  const double sx = double(box.right - box.left) / kWidth;
  const double sy = double(box.bottom - box.top) / kHeight;
  std::string wrong;
  for (int row = 0; row < kHeight; ++row) {
    const int y = box.top + static_cast<int>((row + 0.5) * sy);
    // The brightest pixel of the screen row is on the diagonal.
    int brightest = box.left;
    for (int x = box.left; x < box.right; ++x)
      if (brightness(area.pixel(x, y)) > brightness(area.pixel(brightest, y))) brightest = x;
    const double column = (brightest - box.left) / sx;
    const int bar = box.left + static_cast<int>((kBarColumn + 0.5) * sx);
    const bool diagonal =
        brightness(area.pixel(brightest, y)) > 200 && std::abs(column - (row + 0.5)) < 2.5;
    const bool barShown = brightness(area.pixel(bar, y)) < 40;
    if (!diagonal || !barShown) wrong += std::to_string(row) + (diagonal ? "b " : "d ");
  }
  return wrong;
}

class Picture_Road : public Pdf_Printer_Road {};

TEST_F(Picture_Road, AnLzwTiffImportedByTwoClicksShowsEveryStripAndPrints) {
  Desktop_Session& s = session();
  const std::string picture = s.workFolder() + "/home/yorvane/work/PICTURE_LZW.TIF";
  fs::create_directories(fs::path(picture).parent_path());
  fs::copy_file(std::string(YV_SOURCE_DIR) + "/shell/tests/data/PICTURE_LZW.TIF", picture,
                fs::copy_options::overwrite_existing);

  auto before = s.windows();
  choose("Symbol > Bitmap Operations  (2) > Import Bitmap");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no file dialog came up";
  answerDialog(dialog, picture, "the TIFF chosen");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the TIFF chosen"));
  const pl::Rect& d = s.drawingArea();
  for (const pl::Point p : {kCorner, kAcross}) {
    s.click(d.left + p.x, d.top + p.y);
    s.settle();
  }
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Import Bitmap, two clicks"));
  redrawWithPointerAway();

  const pl::Surface area = drawing();
  const pl::Rect box = colouredBox(area);
  ASSERT_GT(box.right - box.left, 250)
      << "no picture in the box; screenshot " << s.saveScreenshot("tiff_not_shown");
  EXPECT_NEAR(box.right - box.left, kAcross.x - kCorner.x, 6);
  EXPECT_NEAR(box.bottom - box.top, (kAcross.x - kCorner.x) * kHeight / kWidth, 6);
  EXPECT_EQ(misdrawnRows(area, box), "")
      << "rows (d: the diagonal, b: the bar) drawn wrong; screenshot "
      << s.saveScreenshot("tiff_rows");

  if (!xserver::have("gs") || !xserver::have("pdftoppm")) return;
  before = s.windows();
  s.activate(s.mainWindow().id);
  s.keys("ctrl+p");
  ASSERT_NO_FATAL_FAILURE(answerPdfPrinterDialogs(before, "Ctrl+P"));
  const std::string pdf = s.workFolder() + "/picture.pdf";
  const Shown_Window named = nextWindow(before);
  ASSERT_NE(named.id, 0u) << "no file dialog came up for the PDF file";
  ASSERT_NO_FATAL_FAILURE(answerDialog(named, pdf, "the PDF file named"));
  ASSERT_TRUE(s.waitUntil([&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; },
                          std::chrono::seconds(30)))
      << "no " << pdf;
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Print"));
  const std::string stem = s.workFolder() + "/picture_page";
  ASSERT_EQ(std::system(("pdftoppm -r 20 -png -singlefile '" + pdf + "' '" + stem + "'").c_str()),
            0);
  pl::Surface page;
  ASSERT_TRUE(pl::test::readPng(stem + ".png", page));
  int coloured = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) coloured += channelSpread(page.pixel(x, y)) > 60 ? 1 : 0;
  // At 20 dots per inch the box covers some 1000 pixels of the page.
  EXPECT_GT(coloured, 300) << "the picture is printed";
}

}  // namespace
}  // namespace desktop
