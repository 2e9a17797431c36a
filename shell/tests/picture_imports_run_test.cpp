// Three pictures of three formats in one drawing, in the running program,
// headless: Symbol > Bitmap Operations > Import Bitmap, the file's name
// typed into the file dialog and a corner and a point across clicked, for
// an LZW TIFF (several strips, the last one partial, an odd width), an
// 8-bit palette BMP and a colour JPEG, each placed apart; Draw > All then
// draws them from the pictures their symbols keep. The drawing area matches
// its reference picture; File > Print into the "PDF file" printer gives a
// page that renders like its reference, the pictures on it; File > Save JPG
// writes a file that decodes to the drawing area within what quality 90
// loses. Each run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "gui/drawing_test_input.h"
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/typed_dialog_answer.h"
#include "shell/tests/command_output.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/jpeg_against_screen.h"
#include "shell/tests/page_picture.h"
#include "shell/tests/print_run_steps.h"
#include "shell/tests/program_run.h"
#include "symbols/symbol_classes.h"

namespace {

using frametest::leaveProgram;
using frametest::report;
using ::testing::ExitedWithCode;
namespace sym = yv::symbol;

constexpr int kImportBitmap = 497, kDrawAll = 663, kPrint = 177, kSaveJpg = 183;

// The pictures (made by scripts/make-picture-fixtures), where each goes:
// the corner clicked first, then a point across it 50 pixels higher, so that
// the width is the horizontal distance and the height follows the picture.
struct Placed_Picture {
  const char* file;
  int width, height;  // pixels of the file
  int corner[2], acrossX;
};
constexpr Placed_Picture kPictures[] = {
    {"PICTURE_LZW.TIF", 61, 45, {100, 420}, 460},
    {"PICTURE_PAL.BMP", 37, 29, {520, 420}, 820},
    {"PICTURE.JPG", 53, 40, {300, 800}, 640},
};
constexpr int kPictureCount = static_cast<int>(std::size(kPictures));

std::string& folder() {
  static std::string f;
  return f;
}
std::string picturePath(int i) { return folder() + "/" + kPictures[i].file; }

void copyPictures() {
  for (int i = 0; i < kPictureCount; ++i)
    std::filesystem::copy_file(std::string(YV_TEST_DATA) + "/" + kPictures[i].file, picturePath(i),
                               std::filesystem::copy_options::overwrite_existing);
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

// "file width height;" of the live bitmap symbols, in world units.
std::string bitmapSymbols() {
  std::ostringstream text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    if (r.w[sym::kCode] != sym::kBitmapCode) continue;
    text << yv::symbolText(n) << " " << r.dbl(sym::kHeight) << " " << r.dbl(sym::kWidthRatio)
         << ";";
  }
  return text.str();
}

// The world width the two clicks of each picture give.
void reportClickedWidths() {
  for (int i = 0; i < kPictureCount; ++i) {
    const Placed_Picture& p = kPictures[i];
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(p.corner[0], p.corner[1], x1, y1);
    frametest::clientToModel(p.acrossX, p.corner[1] - 50, x2, y2);
    report("clicked" + std::to_string(i), std::to_string(x2 - x1));
  }
}

// The pictures imported one after the other; then Draw > All, and the step
// once the screen shows the drawing.
void (*afterImports)() = nullptr;
int nextPicture = 0;

void importNext() {
  if (nextPicture == kPictureCount) {
    report("symbols", bitmapSymbols());
    report("said", said());
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle(afterImports);
    return;
  }
  yv::test::answerFileChooser(picturePath(nextPicture));
  yv::test::postMenuCommand(kImportBitmap);
  yv::test::runWhenIdle([] {
    const Placed_Picture& q = kPictures[nextPicture];
    yv::test::clickInDrawingWindow(q.corner[0], q.corner[1]);
    yv::test::clickInDrawingWindow(q.acrossX, q.corner[1] - 50);
    yv::test::runWhenIdle([] {
      ++nextPicture;
      importNext();
    });
  });
}

void onImportedPictures(void (*step)()) {
  afterImports = step;
  nextPicture = 0;
  yv::test::runWhenIdle([] {
    copyPictures();
    reportClickedWidths();
    importNext();
  });
}

class PictureImportsRun : public frametest::ProgramRunBase {
 protected:
  // A symbol for each picture, of the clicked width and the picture's
  // proportions.
  void expectThreePlacedPictures(const std::map<std::string, std::string>& r) {
    ASSERT_TRUE(r.count("symbols")) << "the run did not come back from the imports";
    std::map<std::string, std::pair<double, double>> placed;
    std::istringstream symbols(r.at("symbols"));
    for (std::string entry; std::getline(symbols, entry, ';');) {
      std::istringstream fields(entry);
      std::string name;
      double width = 0, height = 0;
      fields >> name >> width >> height;
      placed[name] = {width, height};
    }
    EXPECT_EQ(placed.size(), std::size(kPictures)) << r.at("symbols");
    for (int i = 0; i < kPictureCount; ++i) {
      const Placed_Picture& p = kPictures[i];
      const auto it = placed.find(picturePath(i));
      if (it == placed.end()) {
        ADD_FAILURE() << p.file << " is not placed; the program said: " << r.at("said");
        continue;
      }
      const auto [width, height] = it->second;
      EXPECT_NEAR(width, std::stod(r.at("clicked" + std::to_string(i))), 1e-6) << p.file;
      // The picture's proportions, within the rounding of a width brought
      // to whole pixels.
      EXPECT_NEAR(height / width, double(p.height) / p.width, 0.03) << p.file;
    }
  }
};

TEST_F(PictureImportsRun, ThreeFormatsPlacedByTheirCornersAreDrawnInTheirBoxes) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onImportedPictures([] {
                      report("picture", yv::test::drawingWindowDifference(
                                            std::string(YV_TEST_DATA) + "/picture_imports.png"));
                      leaveProgram();
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  expectThreePlacedPictures(r);
  ASSERT_TRUE(r.count("picture")) << "the run did not come back from Draw > All";
  EXPECT_EQ(r.at("picture"), "");
}

// Pixels of clear colour (well away from grey): the pictures' own, where the
// drawing's lines and the paper are black, white or grey.
int colouredPixels(const std::string& png) {
  devicetest::Image image;
  if (!devicetest::readPng(png, image)) return -1;
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned p = image.pixel(x, y);
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      n += std::max({r, g, b}) - std::min({r, g, b}) > 60 ? 1 : 0;
    }
  return n;
}

TEST_F(PictureImportsRun, PrintedToAPdfFileThePicturesAreOnThePage) {
  if (!xserver::have("gs") || !xserver::have("pdftoppm"))
    GTEST_SKIP() << "Ghostscript and poppler's tools are needed";
  folder() = work();
  static std::string pdf;
  pdf = root() + "/pictures.pdf";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onImportedPictures([] {
                      frametest::answerPrintIntoPdfFile(pdf);
                      yv::test::postMenuCommand(kPrint);
                      yv::test::runWhenIdle(leaveProgram);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  expectThreePlacedPictures(r);
  ASSERT_TRUE(std::filesystem::exists(pdf)) << "no PDF file was written";
  frametest::Page_Comparison c;
  EXPECT_TRUE(frametest::pdfPageMatches(pdf, 1, root() + "/page", "picture_imports_page.png", c));
  // At 20 dots per inch the three boxes cover some 2000 pixels of the page.
  EXPECT_GT(colouredPixels(root() + "/page.png"), 600) << "the pictures are printed";
}

TEST_F(PictureImportsRun, SaveJpgWritesTheDrawingAreaWithThePictures) {
  folder() = work();
  static std::string jpeg;
  jpeg = root() + "/pictures.jpg";
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    onImportedPictures([] {
                      yv::test::answerNextDialogTyping(frametest::kFileNameEntry, jpeg,
                                                       frametest::kDialogOkButton);
                      yv::test::postMenuCommand(kSaveJpg);
                      yv::test::runWhenIdle([] {
                        frametest::reportJpegAgainstScreen(jpeg);
                        leaveProgram();
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  expectThreePlacedPictures(r);
  ASSERT_EQ(r.count("decoded"), 1u) << "the run did not reach the file";
  EXPECT_EQ(r.at("decoded"), "1");
  EXPECT_EQ(r.at("size"), r.at("expectedSize"));
  // The three boxes alone cover some 250000 pixels of the area.
  EXPECT_GT(std::stoi(r.at("drawnPixels")), 150000) << "the pictures are in the file";
  EXPECT_LE(std::stod(r.at("meanError")), 6.0) << "within the error of quality 90";
}

}  // namespace
