// File > Open > DXF of a drawing with images, in the running program,
// headless (fixture written by Debian's ezdxf,
// exchange/tests/data/write_images_fixture.py): the picture beside the
// drawing becomes a bitmap symbol at once; the one the drawing places on a
// drive that is not there is located by the user in the Locate dialog; the
// one of a type the picture readers do not read is named in the message
// window. Each run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/file_dialogs.h"
#include "gui/idle_test_step.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr const char* kDrawing = "images_open_ac1015.dxf";

std::string& folder() {
  static std::string f;
  return f;
}
fs::path exchangeData() { return fs::path(YV_SOURCE_DIR) / "exchange/tests/data"; }
std::string moved() { return folder() + "/elsewhere/image_moved.tif"; }

// The drawing with its picture beside it; the other picture elsewhere.
void writeFixtures() {
  fs::create_directories(folder() + "/elsewhere");
  const auto copy = [](const fs::path& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  };
  copy(exchangeData() / "image_beside.bmp", folder() + "/image_beside.bmp");
  copy(exchangeData() / "moved/image_moved.tif", moved());
}

// Each bitmap symbol: its picture file's name, box and pixel size.
std::string bitmapsText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] != yv::symbol::kBitmapCode) continue;
    std::string file = fs::path(std::string(yv::trimmedRight(yv::symbolText(n)))).filename();
    std::transform(file.begin(), file.end(), file.begin(), ::tolower);
    char box[160];
    std::snprintf(box, sizeof box, " %g,%g %gx%g %gx%g;", r.dbl(yv::symbol::kPosition),
                  r.dbl(yv::symbol::kPosition + 2), r.dbl(yv::symbol::kHeight),
                  r.dbl(yv::symbol::kWidthRatio), r.dbl(yv::symbol::kPixelSizes),
                  r.dbl(yv::symbol::kPixelSizes + 2));
    text += file + box;
  }
  return text;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void seen() {
  report("bitmaps", bitmapsText());
  report("said", said());
  report("dialog", yv::lastFileDialog().title + "|" + yv::lastFileDialog().filter);
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dxf_images_open.png"));
}

void openImages() {
  writeFixtures();
  // The user types where the picture is into the Locate dialog's name.
  yv::test::answerFileChooser(moved());
  frametest::dxf_open::openThen(
      folder() + "/" + kDrawing,
      [] {
        std::ifstream in(exchangeData() / kDrawing, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }(),
      seen);
}

class DxfImagesRun : public frametest::ProgramRunBase {};

TEST_F(DxfImagesRun, PicturesBesideTheDrawingAndLocatedByTheUserBecomeBitmapSymbols) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openImages), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("bitmaps")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("bitmaps"), "image_beside.bmp 10,10 32x16 16x8;image_moved.tif 60,10 24x24 8x8;");
  EXPECT_EQ(r.at("dialog"), "Locate IMAGE_MOVED.TIF|.TIF Files (*.TIF)|*.TIF|");
  const std::string& s = r.at("said");
  EXPECT_NE(s.find("Image not placed: image_picture.gif (file type not read)/"), std::string::npos)
      << s;
  EXPECT_EQ(s.find("image_moved"), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
