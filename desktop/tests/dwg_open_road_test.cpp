// A DWG file opened on a desktop: File > Open > DWG, the file's name typed
// into the file prompt, Enter in the import options dialog. The converter
// is the one the work folder's dxf.ini names (DwgConverter), put there
// before the program starts. A converter that is not there is named in the
// message window, one that fails has its exit code and its own words shown
// there, and the drawing stays as it was; a stand-in converter (a
// shell script that gives a fixture DXF as its output) lets the drawing
// appear, and the message window says that a DWG file was read. Messages
// are read as the suite reads them: the pictures of the message window's
// lines against reference pictures.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

constexpr const char* kStandInConverter = "dwg2dxf-stand-in.sh";
// A converter that is not there, named by a whole path that holds no
// session's folder, so that its message reads the same in every run.
constexpr const char* kMissingConverter = "/nonexistent-yorvane-desk/dwg2dxf";
// What the stand-in gives as the converted drawing.
constexpr const char* kConvertedFixture = "/exchange/tests/data/import_plan_ac1015.dxf";
constexpr int kScrollBarWidth = 22;  // right of the message window's lines
// The import takes a DWG file of at least this many bytes.
constexpr std::size_t kDwgBytes = 2048;

bool samePixels(const pl::Surface& a, const pl::Surface& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

// The message window's lines: `up` lines above its newest one, and
// `count` lines from there down.
pl::Rect messageLines(const Desktop_Session& s, int up, int count = 1) {
  const pl::Rect& last = s.lastMessageLine();
  const int h = last.height();
  return {last.left, last.top - up * h, last.right, last.top - up * h + count * h};
}

// A DWG file as far as the import looks before converting it: the release
// in its first six bytes ("AC1015": 2000), then binary data.
void writeDwgFile(const std::string& path) {
  std::string bytes = "AC1015";
  bytes.resize(kDwgBytes, '\0');
  std::ofstream(path, std::ios::binary) << bytes;
}

// The work folder's dxf.ini naming the converter.
void writeDxfIni(const std::string& work, const std::string& converter) {
  std::filesystem::create_directories(work);
  writeFile(work, "dxf.ini",
            "[DefaultsIn]\nDwgConverter=" + converter + "\nDwgConverterSeconds=60\n");
}

class Dwg_Open_Road : public Desktop_Test {
 protected:
  // File > Open > DWG of the work folder's PLAN.DWG, the options dialog
  // (which comes once the file is converted) confirmed with Enter.
  void openDwg(bool converted) {
    Desktop_Session& s = session();
    const std::string plan = programWorkFolder(s) + "/PLAN.DWG";
    writeDwgFile(plan);
    auto before = s.windows();
    choose("File > Open > DWG");
    const Shown_Window prompt = nextWindow(before);
    ASSERT_NE(prompt.id, 0u) << "no file prompt came up; screenshot "
                             << s.saveScreenshot("no_prompt");
    before = s.windows();
    ASSERT_NO_FATAL_FAILURE(answerDialog(prompt, plan, "the DWG file named"));
    if (!converted) {
      ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DWG"));
      EXPECT_EQ(nextWindow(before, std::chrono::seconds(2)).id, 0u)
          << "a window came up over a file that was not converted; screenshot "
          << s.saveScreenshot("window_after_failure");
      return;
    }
    const Shown_Window options = nextWindow(before);
    ASSERT_NE(options.id, 0u) << "no import options dialog came up; screenshot "
                              << s.saveScreenshot("no_options");
    ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the import options confirmed"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Open > DWG"));
  }
  // The message window shows three lines: its scroll bar's up arrow,
  // clicked `lines` times, brings earlier ones into view.
  void scrollMessagesUp(int lines) {
    Desktop_Session& s = session();
    const pl::Rect& last = s.lastMessageLine();
    const pl::Rect arrow = messageLines(s, 2);
    for (int i = 0; i < lines; ++i) {
      s.click(last.right + kScrollBarWidth / 2, arrow.top + arrow.height() / 2);
      s.settle();
    }
  }
};

// A converter the import cannot use, and what the message window then
// shows above "*** Cannot open file" with the file's name and the time
// taken.
struct Refused_Converter {
  const char* name;      // of the case
  const char* script;    // the converter's shell script; none: a missing program
  const char* messages;  // the reference picture of those three lines
};
const Refused_Converter kRefusedConverters[] = {
    // What DWG needs, the program's name and what installs it.
    {"Missing", nullptr, "dwg_converter_missing_messages.png"},
    // The DWG file's release, the exit code and the converter's own words.
    {"Failing",
     "#!/bin/sh\n"
     "echo 'no DWG section table in this file' >&2\n"
     "exit 3\n",
     "dwg_converter_failed_messages.png"}};

void PrintTo(const Refused_Converter& c, std::ostream* out) { *out << c.name; }

class Dwg_Open_Road_Refused : public Dwg_Open_Road,
                              public ::testing::WithParamInterface<Refused_Converter> {
 protected:
  void beforeStart(const std::string& work) override {
    if (GetParam().script == nullptr) {
      writeDxfIni(work, kMissingConverter);
      return;
    }
    const std::string script = work + "/" + kStandInConverter;
    writeDxfIni(work, script);
    std::ofstream(script, std::ios::binary) << GetParam().script;
    ::chmod(script.c_str(), 0755);
  }
};

class Dwg_Open_Road_Stand_In_Converter : public Dwg_Open_Road {
 protected:
  void beforeStart(const std::string& work) override {
    const std::string script = work + "/" + kStandInConverter;
    writeDxfIni(work, script);
    // The output is the converter's last argument.
    std::ofstream(script, std::ios::binary)
        << "#!/bin/sh\n"
        << "for output; do :; done\n"
        << "exec cp '" << YV_SOURCE_DIR << kConvertedFixture << "' \"$output\"\n";
    ::chmod(script.c_str(), 0755);
  }
};

TEST_P(Dwg_Open_Road_Refused, TheMessageSaysWhyAndTheDrawingStays) {
  Desktop_Session& s = session();
  // A drawing on the screen, for the failed import to leave alone.
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("PLANS.DTA"));
  const pl::Surface drawing = s.screen().picture(s.drawingArea());
  const pl::Surface counts = s.screen().picture(s.statusBox());
  ASSERT_NO_FATAL_FAILURE(openDwg(false));
  scrollMessagesUp(3);
  EXPECT_EQ(differenceFromGolden(s, messageLines(s, 2, 3), GetParam().messages), "");
  EXPECT_TRUE(samePixels(s.screen().picture(s.drawingArea()), drawing))
      << "the drawing changed; screenshot " << s.saveScreenshot("drawing_changed");
  EXPECT_TRUE(samePixels(s.screen().picture(s.statusBox()), counts))
      << "the counts changed; screenshot " << s.saveScreenshot("counts_changed");
}

INSTANTIATE_TEST_SUITE_P(Dwg_Converters, Dwg_Open_Road_Refused,
                         ::testing::ValuesIn(kRefusedConverters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dwg_Open_Road_Stand_In_Converter, TheConvertedDrawingAppearsAndTheMessageSaysDwg) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openDwg(true));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dwg_open_road.png"), "");
  // Above the time taken: the translation's end, worded for a DWG file
  // (every kind of the drawing, its circle and text too, is translated),
  // below the symbol file the text asked for, which the work folder's
  // dxf.ini, without a font map, names after its style.
  scrollMessagesUp(2);
  EXPECT_EQ(differenceFromGolden(s, messageLines(s, 2, 3), "dwg_open_road_messages.png"), "");
}

}  // namespace
}  // namespace desktop
