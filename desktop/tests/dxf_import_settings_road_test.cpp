// A DXF file opened on a desktop with the import's settings files in the
// work folder before the program starts: a dxf.ini with [DefaultsIn] and a
// section of the export, and a dxflayer.ini that renames and restyles one
// layer and switches another off. File > Open > DXF, the file's name typed
// into the file prompt, one option changed in the import options dialog by
// its keys; the drawing area then shows the drawing as mapped (the layer
// switched off absent, the dashed and dotted line types drawn dashed and
// dotted, against its reference picture), and the work folder's dxf.ini
// holds the changed option, the values it held before and the export's
// section. Started again in the same work folder, the program's dialog
// shows the option as it was left: the same keys turn it back.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

// The settings the program finds in its work folder: chaining off (a value
// the dialog does not show on its face, so it must survive the write-back
// as read) and an export key that the import must leave alone.
constexpr const char* kDxfIni =
    "; the settings of this desk\n"
    "[DefaultsIn]\n"
    "CheckDoublePoints=1\n"
    "ChainLines=0,7,0.000500\n"
    "\n"
    "[DefaultsOut]\n"
    "DecimalPlaces=4\n";
// Layers whose names begin with WALL become MAUER with pen 5; those that
// begin with TEMP are switched off (a negative pen).
constexpr const char* kDxfLayerIni =
    "/* layers of the plans\n"
    "   of this desk */\n"
    "\"WALL*\" \"MAUER\" 5\n"
    "TEMP* -1\n";

// The value of key in section of an ini file's text; none when absent.
std::optional<std::string> iniValue(const std::string& text, const std::string& section,
                                    const std::string& key) {
  std::istringstream in(text);
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
    } else if (current == section && line.rfind(key + "=", 0) == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return std::nullopt;
}

// Where the plan's frame, (0, 0) to (100, 60), stands in the picture of
// the drawing area: found from the picture's lit pixels, first along its
// middle column (the floating toolboxes cover its upper left only), then
// along the row halfway between the frame's top and bottom.
struct Frame_In_Picture {
  int left = -1, top = -1, right = -1, bottom = -1;
  bool found() const { return left >= 0 && top >= 0 && right > left && bottom > top; }
  int x(double planX) const {
    return left + static_cast<int>(planX / 100.0 * (right - left) + 0.5);
  }
  int y(double planY) const {
    return bottom - static_cast<int>(planY / 60.0 * (bottom - top) + 0.5);
  }
};

bool lit(const pl::Surface& p, int x, int y) {
  return x >= 0 && y >= 0 && x < p.width() && y < p.height() && (p.pixel(x, y) & 0xFFFFFF) != 0;
}

Frame_In_Picture frameIn(const pl::Surface& p) {
  Frame_In_Picture f;
  const int column = p.width() / 2;
  for (int y = 0; y < p.height() && f.top < 0; ++y)
    if (lit(p, column, y)) f.top = y;
  for (int y = p.height() - 1; y >= 0 && f.bottom < 0; --y)
    if (lit(p, column, y)) f.bottom = y;
  const int row = (f.top + f.bottom) / 2;
  for (int x = 0; x < p.width() && f.left < 0; ++x)
    if (lit(p, x, row)) f.left = x;
  for (int x = p.width() - 1; x >= 0 && f.right < 0; --x)
    if (lit(p, x, row)) f.right = x;
  return f;
}

// What shows along a straight line of the plan, its ends left out: how
// many of its pixels are lit (a pixel beside it counts, for the rounding),
// and how many gaps of at least three dark pixels break it.
struct Along_Line {
  int pixels = 0, lit = 0, gaps = 0;
  pl::Pixel colour = 0;  // of the first lit pixel
};

Along_Line alongLine(const pl::Surface& p, const Frame_In_Picture& f, double x0, double y0,
                     double x1, double y1) {
  Along_Line a;
  const int ax = f.x(x0), ay = f.y(y0), bx = f.x(x1), by = f.y(y1);
  const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
  constexpr int kEndsLeftOut = 3, kLeastGap = 3;
  int dark = 0;
  for (int i = kEndsLeftOut; i <= steps - kEndsLeftOut; ++i) {
    const int x = ax + (bx - ax) * i / steps, y = ay + (by - ay) * i / steps;
    bool here = false;
    for (int dy = -1; dy <= 1 && !here; ++dy)
      for (int dx = -1; dx <= 1 && !here; ++dx)
        if (lit(p, x + dx, y + dy)) {
          here = true;
          if (a.lit == 0) a.colour = p.pixel(x + dx, y + dy) & 0xFFFFFF;
        }
    ++a.pixels;
    if (here) {
      if (dark >= kLeastGap && a.lit > 0) ++a.gaps;
      dark = 0;
      ++a.lit;
    } else {
      ++dark;
    }
  }
  return a;
}

class Dxf_Import_Settings_Road : public Desktop_Test {
 protected:
  // File > Open > DXF of the plan, the box "no check for double points"
  // of the import options dialog checked or unchecked (its other state)
  // by its keys: the dialog opens with the keyboard on OK, the third item
  // after it is the box, which space turns; Enter then confirms with OK,
  // the default button.
  void openTogglingDoublePoints(const std::string& plan) {
    Desktop_Session& s = session();
    auto before = s.windows();
    choose("File > Open > DXF");
    const Shown_Window prompt = nextWindow(before);
    ASSERT_NE(prompt.id, 0u) << "no file prompt came up";
    before = s.windows();
    ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, plan, "the DXF file named"));
    const Shown_Window options = nextWindow(before);
    ASSERT_NE(options.id, 0u) << "no import options dialog came up";
    s.activate(options.id);
    s.keys("Tab Tab Tab space");
    s.settle();
    ASSERT_NO_FATAL_FAILURE(
        answerDialog(options, "", "the import options confirmed, double points turned"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DXF"));
  }
  // The work folder's dxf.ini once [DefaultsIn] CheckDoublePoints is
  // `value` (the settings are written back as the import ends), or after
  // a wait.
  std::string dxfIniWith(const std::string& value) {
    Desktop_Session& s = session();
    std::string ini;
    s.waitUntil(
        [&] {
          ini = fileText(programWorkFolder(s) + "/dxf.ini");
          return iniValue(ini, "DefaultsIn", "CheckDoublePoints") == value;
        },
        std::chrono::seconds(10));
    return ini;
  }
  void beforeStart(const std::string& work) override {
    writeFile(work, "dxf.ini", kDxfIni);
    writeFile(work, "dxflayer.ini", kDxfLayerIni);
  }
};

TEST_F(Dxf_Import_Settings_Road, TheMappedDrawingShowsAndTheChangedOptionIsKept) {
  Desktop_Session& s = session();
  const std::string work = programWorkFolder(s);
  const std::string plan = work + "/SETTINGS.DXF";
  std::filesystem::copy_file(std::string(YV_TEST_DATA) + "/import_settings_plan.dxf", plan,
                             std::filesystem::copy_options::overwrite_existing);

  ASSERT_NO_FATAL_FAILURE(openTogglingDoublePoints(plan));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_import_settings_road.png"), "");
  // The picture's tolerance would pass a line more or less: each line of
  // the plan is looked at along its length.
  const pl::Surface drawn = s.screen().picture(s.drawingArea());
  const Frame_In_Picture frame = frameIn(drawn);
  ASSERT_TRUE(frame.found()) << "no frame in the drawing area; screenshot "
                             << s.saveScreenshot("no_frame");
  constexpr pl::Pixel kPen5 = 0x0000FF;  // the pen the map gives the walls
  struct Line_Seen {
    const char* what;
    double x0, y0, x1, y1;
    int leastLitPercent, mostLitPercent, leastGaps, mostGaps;
  };
  const Line_Seen lines[] = {
      {"the frame (WALLS, renamed MAUER), solid", 0, 0, 100, 0, 100, 100, 0, 0},
      {"the frame's left side", 0, 0, 0, 60, 100, 100, 0, 0},
      {"the dashed line (DASHES)", 10, 45, 90, 45, 55, 90, 8, 40},
      {"the dashed upright (DASHES)", 10, 10, 10, 40, 55, 90, 3, 20},
      {"the dotted line (DOTS)", 20, 30, 90, 30, 1, 25, 8, 200},
      {"a line of TEMP_NOTES, switched off by the map", 20, 20, 90, 5, 0, 0, 0, 0},
      {"the other line of TEMP_NOTES", 20, 5, 90, 20, 0, 0, 0, 0}};
  for (const Line_Seen& l : lines) {
    const Along_Line a = alongLine(drawn, frame, l.x0, l.y0, l.x1, l.y1);
    ASSERT_GT(a.pixels, 0) << l.what;
    const int percent = a.lit * 100 / a.pixels;
    EXPECT_TRUE(percent >= l.leastLitPercent && percent <= l.mostLitPercent &&
                a.gaps >= l.leastGaps && a.gaps <= l.mostGaps)
        << l.what << ": " << percent << " % of " << a.pixels << " pixels lit, " << a.gaps
        << " gaps";
  }
  EXPECT_EQ(alongLine(drawn, frame, 0, 0, 100, 0).colour, kPen5) << "the frame's colour";

  const std::string ini = dxfIniWith("0");
  struct Kept {
    const char *section, *key, *value;
  };
  const Kept kept[] = {{"DefaultsIn", "CheckDoublePoints", "0"},
                       {"DefaultsIn", "ChainLines", "0,7,0.000500"},
                       {"DefaultsIn", "SaveDefaults", "1"},
                       {"DefaultsOut", "DecimalPlaces", "4"}};
  for (const Kept& k : kept)
    EXPECT_EQ(iniValue(ini, k.section, k.key).value_or("(none)"), k.value)
        << "[" << k.section << "] " << k.key << " in the work folder's dxf.ini:\n"
        << ini;

  // Started again, the program shows the box as the option was left: the
  // same keys now uncheck it, and dxf.ini says so afterwards.
  ASSERT_EQ(s.restartKeepingWorkFolder(), "");
  ASSERT_NO_FATAL_FAILURE(openTogglingDoublePoints(plan));
  EXPECT_EQ(iniValue(dxfIniWith("1"), "DefaultsIn", "CheckDoublePoints").value_or("(none)"), "1")
      << "the option as the dialog showed it after the restart, turned again";
}

}  // namespace
}  // namespace desktop
