// [Printer] of the main INI file: defaults, unreadable values, the order
// written back, and the get and set operations of compiled programs.
#include "output/printer_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "output/paper_choice.h"
#include "output/print_options.h"
#include "output/print_view.h"
#include "shell/config_paths.h"

namespace {

namespace fs = std::filesystem;

// The tests follow the [Printer] section through the program: read_prn_defaults turns it into
// Print_Plot_Settings, the Set and Get calls change and report those words, and write_prn_defaults
// puts them back in the file. The fixture gives each test a temporary directory with its own INI
// file. A typical test calls write(), then read_prn_defaults(), and compares a words() snapshot
// through expectWords, or searches messages() for complaints. Settings and messages are global, so
// a test that reads several files calls fresh() before each one.
class PrinterSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable buffer of its own.
    std::string pattern = (fs::temp_directory_path() / "printsetXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    file_ = root_ + "/YORVANE.INI";
    // This needs file_, so it comes last.
    fresh();
  }
  // The engine as started, with the test's INI file as the main one.
  void fresh() const {
    yv::resetEngineState();
    // The path goes in after the reset, which therefore cannot take it away.
    yv::assignPadded(Config.Ini_File_Path, file_);
  }
  void TearDown() override {
    yv::resetEngineState();
    // With an error code passed in, a failed removal is not thrown out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Opening truncates the file, so the text replaces what was there. The temporary stream closes
  // at the end of the statement, which puts the text on disk before the next call reads it.
  void write(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
  std::string content() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // The lines collected in the message window.
  static std::vector<std::string> messages() {
    std::vector<std::string> lines;
    const MessageWindowState& w = Message_Window_State;
    for (int i = 0; i < w.count; ++i)
      lines.emplace_back(yv::trimmedRight(w.lines[static_cast<std::size_t>(i)].view()));
    return lines;
  }
  std::string root_, file_;
};

struct Words {
  int fit, colour, canvas, construction, orientation, paper, darker, minWidth, penWidth, solid;
  double scale;
};

Words words() {
  // The initialiser below is positional and must follow the member order of Words. The first ten
  // are ints, so two swapped entries would still compile.
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  return {s.fitToPage,        s.colour,    s.printCanvas, s.drawConstructionLines,
          s.paperOrientation, s.paperSize, s.darkColours, s.minPenThickness,
          s.penThickness,     s.fillSolid, s.printScale};
}

void expectWords(const Words& got, const Words& want, const std::string& what) {
  EXPECT_EQ(got.fit, want.fit) << what;
  EXPECT_EQ(got.colour, want.colour) << what;
  EXPECT_EQ(got.canvas, want.canvas) << what;
  EXPECT_EQ(got.construction, want.construction) << what;
  EXPECT_EQ(got.orientation, want.orientation) << what;
  EXPECT_EQ(got.paper, want.paper) << what;
  EXPECT_EQ(got.darker, want.darker) << what;
  EXPECT_EQ(got.minWidth, want.minWidth) << what;
  EXPECT_EQ(got.penWidth, want.penWidth) << what;
  EXPECT_EQ(got.solid, want.solid) << what;
  EXPECT_DOUBLE_EQ(got.scale, want.scale) << what;
}

// In the order of Words: fit, colour and canvas are on, the minimum pen thickness is 2, the pen
// thickness 6 and the scale 1.0.
constexpr Words kDefaults{1, 1, 1, 0, 0, 0, 0, 2, 6, 0, 1.0};

TEST_F(PrinterSettings, AMissingSectionGivesTheDefaults) {
  // The second text has FitToPage=0 under another section; fit must stay 1, which shows that the
  // section name counts.
  for (const char* text : {"", "[Miscellaneous]\nFitToPage=0\n", "[Printer]\n"}) {
    fresh();
    write(text);
    EXPECT_FALSE(yv::printer_settings::defaultsRead());
    read_prn_defaults();
    EXPECT_TRUE(yv::printer_settings::defaultsRead());
    expectWords(words(), kDefaults, text);
    EXPECT_TRUE(messages().empty()) << text;
  }
}

TEST_F(PrinterSettings, StoredValuesAreReadAndATinyScaleBecomesOne) {
  struct Case {
    const char* scale;
    // Zero, a negative scale and 0.0000001 give 1.0, while 0.25 is kept: a reduction is a valid
    // scale.
    double read;
  } cases[] = {{"2.5", 2.5}, {"0", 1.0}, {"0.0000001", 1.0}, {"-3", 1.0}, {"0.25", 0.25}};
  for (const Case& c : cases) {
    fresh();
    // The ten integer values all differ from their defaults, so a key that was not read shows up
    // in the comparison.
    write(std::string("[Printer]\nFitToPage=0\nBfColor=0\nPrint_Canvas=0\n"
                      "BfDrawConstructionLines=1\nPaperOrientation=3\nPaperSize=4\n"
                      "PrintDarkColour=1\nMin_Pen_Thickness=3\nIRel_Pen_Thickness=9\n"
                      "PrintFillSolid=1\nPrint_Scale=") +
          c.scale + "\n");
    read_prn_defaults();
    expectWords(words(), {0, 0, 0, 1, 3, 4, 1, 3, 9, 1, c.read}, c.scale);
  }
  // The device layer and the drawing code read their copies.
  EXPECT_EQ(Print_Device_Options.colourPrinting, 0);
  EXPECT_EQ(Print_Device_Options.darkColours, 1);
  EXPECT_EQ(Print_Device_Options.minimumPenWidth, 3);
  EXPECT_EQ(Print_View_Common.drawConstructionLines, 1);
}

TEST_F(PrinterSettings, AValueThatDoesNotReadKeepsItsDefaultAndIsNamedOnce) {
  // "3x" starts with a digit but is refused as a whole: the minimum thickness stays 2 and does not
  // become 3. The good PaperSize between the bad values is still taken.
  write("[Printer]\nFitToPage=yes\nPaperSize=4\nMin_Pen_Thickness=3x\nPrint_Scale=big\n");
  read_prn_defaults();
  Words want = kDefaults;
  want.paper = 4;
  expectWords(words(), want, "bad values");
  const std::vector<std::string> lines = messages();
  // An ASSERT, because the checks below index three lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("FitToPage"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"yes\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Min_Pen_Thickness"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("Print_Scale"), std::string::npos) << lines[2];
}

TEST_F(PrinterSettings, TheSettingsAreWrittenBackInTheirOrder) {
  write("");
  read_prn_defaults();
  Print_Plot_Settings.paperSize = 5;
  Print_Plot_Settings.printScale = 3.0;
  write_prn_defaults();
  const std::string text = content();
  const char* keys[] = {
      "FitToPage=1",          "BfColor=1",        "Print_Canvas=1",    "BfDrawConstructionLines=0",
      "PaperOrientation=0",   "PaperSize=5",      "PrintDarkColour=0", "Min_Pen_Thickness=2",
      "IRel_Pen_Thickness=6", "PrintFillSolid=0", "Print_Scale="};
  // Each key must be found no earlier than the one before it, which pins the order. Print_Scale is
  // listed without its number, as the written form of the number is left open; reading it back
  // below checks the value.
  std::size_t at = 0;
  for (const char* key : keys) {
    const std::size_t found = text.find(key);
    ASSERT_NE(found, std::string::npos) << key << "\n" << text;
    EXPECT_GE(found, at) << key << "\n" << text;
    at = found;
  }
  // Clears the settings in memory, so the 5 and the 3.0 can come from the file alone.
  fresh();
  read_prn_defaults();
  EXPECT_EQ(Print_Plot_Settings.paperSize, 5);
  EXPECT_DOUBLE_EQ(Print_Plot_Settings.printScale, 3.0);
}

TEST_F(PrinterSettings, MinusOneLeavesAWordAsItIs) {
  write("");
  read_prn_defaults();
  Set_Print_Settings(-1, -1, -1, -1, -1, -1.0, -1);
  expectWords(words(), kDefaults, "all kept");
  // Colour is the integer left at -1 and stays 1 while its neighbours change. The scale of -1.005
  // is not exactly -1 and still leaves 1.0 in place.
  Set_Print_Settings(0, -1, 1, 2, 3, -1.005, 1);
  // No expected value is 9, so an output the getter failed to set would be noticed.
  int fit = 9, colour = 9, darker = 9, orientation = 9, paper = 9, solid = 9;
  double scale = 0;
  Get_Print_Settings(fit, colour, darker, orientation, paper, scale, solid);
  EXPECT_EQ(fit, 0);
  EXPECT_EQ(colour, 1);
  EXPECT_EQ(darker, 1);
  EXPECT_EQ(orientation, 2);
  EXPECT_EQ(paper, 3);
  EXPECT_DOUBLE_EQ(scale, 1.0);
  EXPECT_EQ(solid, 1);
  Set_Print_Settings(-1, -1, -1, -1, -1, 2.5, -1);
  EXPECT_DOUBLE_EQ(Print_Plot_Settings.printScale, 2.5);
  // Pen thickness and range are passed as -1 and keep 6 and 0. The construction lines word must
  // also reach the copy in Print_View_Common.
  Set_Print_Settings_2(0, 1, 4, -1, -1, 2);
  int canvas = 9, construction = 9, minWidth = 9, penWidth = 9, range = 9, position = 9;
  Get_Print_Settings_2(canvas, construction, minWidth, penWidth, range, position);
  EXPECT_EQ(canvas, 0);
  EXPECT_EQ(construction, 1);
  EXPECT_EQ(minWidth, 4);
  EXPECT_EQ(penWidth, 6);
  EXPECT_EQ(range, 0);
  EXPECT_EQ(position, 2);
  EXPECT_EQ(Print_View_Common.drawConstructionLines, 1);
}

TEST_F(PrinterSettings, ANewPaperSizeStartsThePageCountAgain) {
  write("[Printer]\nPaperSize=4\n");
  read_prn_defaults();
  // The 3 is a marker: setting paper size 4 again, or passing -1, leaves it alone, and the change
  // from 4 to 3 clears it.
  Print_Paper_State.pagesPrinted = 3;
  Set_Print_Settings(-1, -1, -1, -1, 4, -1, -1);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 3);
  Set_Print_Settings(-1, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 3);
  Set_Print_Settings(-1, -1, -1, -1, 3, -1, -1);
  EXPECT_EQ(Print_Paper_State.pagesPrinted, 0);
}

TEST_F(PrinterSettings, ThePrintRangeIsWrittenAtOnceAndABadOneNamedOnce) {
  // The range is in a section other than [Printer], and the getter fetches it without a call to
  // read_prn_defaults. The word "window" is no number and gives 0.
  write("[display options]\nprintrange=window\n");
  int canvas, construction, minWidth, penWidth, range = 9, position;
  for (int i = 0; i < 2; ++i) {
    Get_Print_Settings_2(canvas, construction, minWidth, penWidth, range, position);
    EXPECT_EQ(range, 0);
  }
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("printrange"), std::string::npos) << messages()[0];
  // The file changes here without a call to write_prn_defaults.
  Set_Print_Settings_2(-1, -1, -1, -1, 2, -1);
  EXPECT_NE(content().find("printrange=2"), std::string::npos) << content();
  Get_Print_Settings_2(canvas, construction, minWidth, penWidth, range, position);
  EXPECT_EQ(range, 2);
}

}  // namespace
