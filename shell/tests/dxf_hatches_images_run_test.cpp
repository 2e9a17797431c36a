// File > Open > DXF of a drawing with hatches, a wipeout and two images
// (written by Debian's ezdxf, shell/tests/data/write_hatches_images_fixture.py)
// in the running program, headless: the file's name typed into the file
// prompt, OK in the import options dialog, the picture that is not where
// the drawing says typed into the Locate dialog. The end report's message
// window then shows its notes and asks for a key (headless, with no user
// to press one, the program goes on as after it). The solid hatch becomes a filled plane with its island
// as a hole, the ANSI31 hatch a plane of the program pattern dxf.ini maps
// it to with its two bulged islands, the hatch of a pattern nothing maps a
// plane of the fallback pattern, named once in the message window; the
// wipeout a covering plane; each image a bitmap symbol of its picture at
// its place and size. The drawing area shows them (a golden picture). The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/file_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace fs = std::filesystem;
namespace sym = yv::symbol;

constexpr int kLoopBreak = -32000;
constexpr int kBulgeWords = 350000000, kBulgeZero = 370000000;
constexpr const char* kDrawing = "hatches_images_ac1015.dxf";
constexpr const char* kBeside = "HATCHES_BESIDE.BMP";
constexpr const char* kLocated = "HATCHES_LOCATED.BMP";

std::string& folder() {
  static std::string f;
  return f;
}
std::string fixture(const char* name) {
  return std::string(YV_SOURCE_DIR) + "/shell/tests/data/" + name;
}
// Where the test puts the picture the drawing names in a missing folder.
std::string locatedPicture() { return folder() + "/elsewhere/" + kLocated; }

std::string place(double x, double y) {
  char text[64];
  std::snprintf(text, sizeof text, "%g %g", std::round(x * 100) / 100, std::round(y * 100) / 100);
  return text;
}
std::string pointPlace(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return place(x, y);
}
std::string circlePlace(int c) {
  Load_Circle(c);
  return "c(" + pointPlace(Current.circle.rec.w[yv::circle::kCentre]) + ")";
}

// A plane's chain as the drawing reads it: a point as its place, a
// negated point (a loop's first point, or an arc's end) with a minus, the
// circle after an arc's end as c(centre), a loop break as "|", a bulge as
// b and its value; words joined by commas.
std::string chainText(int plane) {
  const std::vector<int> words = yv::chainWords(plane + Chains.planeOffset);
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int w = words[i];
    const bool circleNext =
        i > 0 && words[i - 1] < 0 && words[i - 1] != kLoopBreak && w > 0 && w < kBulgeWords;
    if (!text.empty()) text += ",";
    if (w == kLoopBreak) {
      text += "|";
    } else if (w >= kBulgeWords) {
      char b[32];
      std::snprintf(b, sizeof b, "b%.2f", (w - kBulgeZero) / 1e7);
      text += b;
    } else if (circleNext) {
      text += circlePlace(w);
    } else if (w < 0) {
      text += "-" + pointPlace(-w);
    } else {
      text += pointPlace(w);
    }
  }
  return text;
}

// "fill,pattern,tenths:chain;" of each live plane, in number order.
std::string planesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    const Plane_Record r = Current.plane.rec;
    if (r.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    int fill = 0, pattern = 0;
    Split_Halves(r.w[yv::plane::kKindHatch], fill, pattern);
    text += std::to_string(fill) + "," + std::to_string(pattern) + "," +
            std::to_string(r.w[yv::plane::kSurfaceWord]) + ":" + chainText(n) + ";";
  }
  return text;
}

std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

// "file|x,y,w,h|pw,ph;" of the live bitmap symbols: the box's lower-left
// corner, width and height in hundredths, the picture's size in pixels.
std::string bitmapSymbols() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    if (r.w[sym::kCode] != sym::kBitmapCode) continue;
    text += yv::symbolText(n) + "|" + rounded(r.dbl(sym::kPosition)) + "," +
            rounded(r.dbl(sym::kPosition + 2)) + "," + rounded(r.dbl(sym::kHeight)) + "," +
            rounded(r.dbl(sym::kWidthRatio)) + "|" + rounded(r.dbl(44)) + "," + rounded(r.dbl(46)) +
            ";";
  }
  return text;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void writeFiles() {
  fs::create_directories(folder() + "/elsewhere");
  fs::copy_file(fixture(kDrawing), folder() + "/" + kDrawing, fs::copy_options::overwrite_existing);
  fs::copy_file(fixture(kBeside), folder() + "/" + kBeside, fs::copy_options::overwrite_existing);
  fs::copy_file(fixture(kLocated), locatedPicture(), fs::copy_options::overwrite_existing);
}

// The import has ended: its report's last line is in the message window
// and every answer the test gave was taken.
bool imported() {
  return said().find("Time taken: ") != std::string::npos && yv::test::dialogStepsLeft() == 0;
}

void seen() {
  report("planes", planesText());
  report("bitmaps", bitmapSymbols());
  report("said", said());
  report("locateTitle", yv::lastFileDialog().title);
  report("lines", Drawing_Counts.inUse(yv::kLineClass));
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dxf_hatches_images.png"));
}

void openDxf() {
  yv::test::runWhenIdle([] {
    writeFiles();
    yv::test::answerInDialog(folder() + "/" + kDrawing);
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    // The picture named in a folder that does not exist: the user types
    // where it is into the Locate dialog.
    yv::test::answerFileChooser(locatedPicture());
    yv::test::postMenuCommand(frametest::dxf_open::kOpenDxf);
    frametest::runWhen(imported, [] {
      yv::test::runWhenIdle([] {
        seen();
        frametest::dxf_open::leave();
      });
    });
  });
}

// The planes the import makes, in the file's order: "fill code, pattern,
// angle word: chain" (chainText above). A hole starts with its first point
// negated and a loop break, and the chain goes back to the outer loop's
// first point the same way after it; an arc is its end negated and its
// circle; a bulged side its end negated and the bulge.
const struct {
  const char* what;
  const char* plane;
} kPlanes[] = {
    {"solid fill: fill code 1, the half-circle island a hole",
     "1,0,0:10 10,60 10,60 50,10 50,10 10,"
     "-25 20,|,45 20,-25 20,c(35 20),25 20,-10 10,|"},
    {"ANSI31: dxf.ini's pattern 2 at its base angle 45 degrees, two bulged islands",
     "0,2,450:80 10,150 10,150 50,80 50,80 10,"
     "-90 20,|,105 20,-105 35,b0.50,90 35,90 20,-80 10,|,"
     "-120 20,|,140 20,140 35,-120 35,b0.50,120 20,-80 10,|"},
    {"MYPAT, mapped nowhere: pattern 2 (base angle 45 degrees)",
     "0,2,450:160 10,190 10,190 50,160 50,160 10"},
    {"wipeout: fill code 14 over its four corners", "14,0,0:20 70,50 70,50 110,20 110,20 70"},
};

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
  return parts;
}

class DxfHatchesImagesRun : public frametest::ProgramRunBase {};

TEST_F(DxfHatchesImagesRun, FileOpenDxfFillsHatchesCoversWipeoutsAndPlacesImages) {
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planes")) << "the run did not come back from the import";
  const std::vector<std::string> planes = split(r.at("planes"));
  ASSERT_EQ(planes.size(), std::size(kPlanes)) << r.at("planes");
  for (std::size_t i = 0; i < planes.size(); ++i)
    EXPECT_EQ(planes[i], kPlanes[i].plane) << kPlanes[i].what;

  // Both pictures in their boxes: the one beside the drawing, and the one
  // the user located.
  EXPECT_EQ(r.at("bitmaps"), folder() + "/" + kBeside + "|8000,7000,4000,2000|1600,800;" +
                                 locatedPicture() + "|14000,7000,3000,3000|800,800;");
  EXPECT_EQ(r.at("locateTitle"), std::string("Locate ") + kLocated);

  // The end report's message window names the pattern without a mapping,
  // once, before its press-key question; nothing is left untranslated.
  const std::string& s = r.at("said");
  const auto end = s.find("Time taken: "), asked = s.find("Press a key to continue", end);
  ASSERT_NE(asked, std::string::npos) << s;
  const std::string window = s.substr(end, asked - end);
  const auto named =
      window.find("/Hatch pattern MYPAT has no mapping in dxf.ini: drawn with pattern 2/");
  EXPECT_NE(named, std::string::npos) << window;
  EXPECT_EQ(window.find("MYPAT", named + 20), std::string::npos) << "named once: " << window;
  EXPECT_EQ(window.find("ANSI31"), std::string::npos) << window;
  EXPECT_EQ(s.find("Not translated"), std::string::npos) << s;
  // The three lines under the wipeout are kept.
  EXPECT_EQ(r.at("lines"), "3");
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
