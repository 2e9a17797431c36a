// Draw > Hidden Line in the running program, headless: a cube of six
// planes in an isometric view (View > 3D Transformation), the hidden-line
// view with its options answered as the user does (item 1 off, item 2 on:
// HIDELINE.XYZ named at its prompt), the picture against a reference, the
// line file against a golden file; then, with item 1 on, the hidden edges
// in the background style; then File > Open > XYZ reads the drawn segments
// back as lines. The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "graphics/device_output.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "solids/facet_switches.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/picture_strip.h"
#include "gui/picture_strip_test_input.h"
#include "database/entities.h"
#include "database/records.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kHiddenLine = 665, kOpenXyz = 106;
constexpr int kView3DTransformation = 538;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z
constexpr int kLineFileItem = 2;     // the option dialog's item 2

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string& folder() {
  static std::string f;
  return f;
}
std::string lineFile() { return folder() + "/HIDELINE.XYZ"; }

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A cube of six planes around the middle of the window.
void buildCube() {
  const View_Window_Record& w = View_Window_State;
  const double cx = 0.5 * (w.worldXMin + w.worldXMax), cy = 0.5 * (w.worldYMin + w.worldYMax);
  const double h = 0.15 * (w.worldYMax - w.worldYMin);
  int p[8];
  for (int i = 0; i < 8; ++i) {
    double x = cx + ((i & 1) ? h : -h), y = cy + ((i & 2) ? h : -h);
    Store_Point(x, y, (i & 4) ? h : -h, p[i], 0.0);
  }
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
  for (const auto& f : faces) {
    const int words[5] = {p[f[0]], p[f[1]], p[f[2]], p[f[3]], p[f[0]]};
    int plane = 0;
    Store_Plane_Record(words, 5, 0, 0, plane, 0);
  }
}

int liveLines() { return Drawing_Counts.highest(yv::kLineClass); }

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// After the picture is up: its strip's OK, then the next step.
void whenStripUp(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::runWhen([] { return Picture_Strip.up != 0; },
                     [] {
                       yv::test::clickPictureStripButton(yv::picture_strip::kOkButton);
                       frametest::runWhen([] { return Picture_Strip.up == 0; }, [] { after(); });
                     });
}

void readBack() {
  report("linesBefore", liveLines());
  yv::test::answerInDialog(lineFile());
  yv::test::postMenuCommand(kOpenXyz);
  frametest::runWhen([] { return liveLines() > 0; },
                     [] {
                       report("linesRead", liveLines());
                       leave();
                     });
}

// The line file against its golden file (YV_UPDATE_REFERENCES=1 writes it
// anew): empty when they match, else what was written, lines joined by |.
std::string lineFileDifference() {
  const std::string written = fileText(lineFile()), golden = reference("hidden_line_run_cube.xyz");
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(golden, std::ios::binary) << written;
  if (written == fileText(golden)) return "";
  std::string joined = written;
  for (char& c : joined)
    if (c == '\n') c = '|';
  return joined.empty() ? "(empty)" : joined;
}

void backgroundStyle() {
  report("lineFile", lineFileDifference());
  yv::test::clickInDialog(1);  // item 1 on: hidden edges in the background style
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kHiddenLine);
  whenStripUp([] {
    report("background",
           yv::test::drawingWindowDifference(reference("hidden_line_run_background.png")));
    yv::test::clickInDialog(1);  // item 1 off again for the next run
    readBack();
  });
}

void hiddenLineWithLineFile() {
  yv::test::clickInDialog(kLineFileItem);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::answerInDialog(lineFile());           // the line file's name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
  yv::test::postMenuCommand(kHiddenLine);
  whenStripUp([] {
    report("hidden", yv::test::drawingWindowDifference(reference("hidden_line_run_cube.png")));
    backgroundStyle();
  });
}

std::string facetFile() { return folder() + "/FACETS.XYZ"; }

// A square inside the cube: hidden whole by its front faces.
void buildInnerSquare() {
  const View_Window_Record& w = View_Window_State;
  const double cx = 0.5 * (w.worldXMin + w.worldXMax), cy = 0.5 * (w.worldYMin + w.worldYMax);
  const double h = 0.05 * (w.worldYMax - w.worldYMin);
  int p[4];
  for (int i = 0; i < 4; ++i) {
    double x = cx + ((i == 1 || i == 2) ? h : -h), y = cy + (i >= 2 ? h : -h);
    Store_Point(x, y, 0.0, p[i], 0.0);
  }
  const int words[5] = {p[0], p[1], p[2], p[3], p[0]};
  int plane = 0;
  Store_Plane_Record(words, 5, 0, 0, plane, 0);
}

// The last line of FACETS.XYZ: "**** END" and the facet count.
std::string lastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

// Draw > Hidden Line with the FACETS file switch on (as Tools sets it):
// its name, then the question which facets it takes.
void facetsRun(bool all, void (*next)()) {
  Facet_Collection.facetsFile = 1;
  std::remove(facetFile().c_str());
  yv::test::clickInDialog(kDlgOkId);              // the options as they are
  yv::test::answerInDialog(facetFile());          // its name
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a new file: create it
  yv::test::clickInDialog(all ? yv::prompt_form::kNo : yv::prompt_form::kOk);  // 1214
  yv::test::postMenuCommand(kHiddenLine);
  whenStripUp(next);
}

void facetsBoth() {
  facetsRun(false, [] {
    report("visibleOnly", lastLine(fileText(facetFile())));
    facetsRun(true, [] {
      report("allFacets", lastLine(fileText(facetFile())));
      report("switchAfter", Facet_Collection.facetsFile);
      leave();
    });
  });
}

class HiddenLineRun : public frametest::ProgramRunBase {};

TEST_F(HiddenLineRun, TheFacetFileTakesTheVisibleFacetsOrAll) {
  folder() = ::testing::TempDir() + "hidden_line_facets";
  std::system(("mkdir -p " + folder()).c_str());
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildCube();
                      buildInnerSquare();
                      yv::test::answerDialogBox(kIsometricEntry);
                      yv::test::postMenuCommand(kView3DTransformation);
                      yv::test::runWhenIdle(facetsBoth);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("allFacets")) << "the run did not reach the second FACETS answer";
  // Yes: the facets that keep a visible edge (the inner square has none).
  EXPECT_EQ(r.at("visibleOnly"), "**** END    6");
  // No: every facet as extracted.
  EXPECT_EQ(r.at("allFacets"), "**** END    7");
  EXPECT_EQ(r.at("switchAfter"), "0") << "the run clears the switch";
}

TEST_F(HiddenLineRun, ACubeSeenFromACornerWithItsLineFileReadBack) {
  folder() = ::testing::TempDir() + "hidden_line_run";
  std::remove(lineFile().c_str());
  std::system(("mkdir -p " + folder()).c_str());
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildCube();
                      yv::test::answerDialogBox(kIsometricEntry);
                      yv::test::postMenuCommand(kView3DTransformation);
                      yv::test::runWhenIdle(hiddenLineWithLineFile);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("hidden")) << "the run did not reach the hidden-line picture";
  EXPECT_EQ(r.at("hidden"), "");
  ASSERT_TRUE(r.count("lineFile"));
  EXPECT_EQ(r.at("lineFile"), "");
  ASSERT_TRUE(r.count("background"));
  EXPECT_EQ(r.at("background"), "");
  ASSERT_TRUE(r.count("linesRead")) << "File > Open > XYZ did not come back";
  EXPECT_EQ(r.at("linesBefore"), "0");
  // Each drawn segment a line: the three faces in front, and the sides of
  // the faces behind that lie on the outline.
  EXPECT_EQ(r.at("linesRead"), "18");
}

}  // namespace
