// The whole engine start, headless, on a copy of the shipped data and on
// fixtures of its start files.
#include "bridge/startup_services.h"
#include "shell//engine_start.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bridge/bridge.h"
#include "files/colour_table_lines.h"
#include "files/pen_colour_table.h"
#include "gui/list_painters.h"
#include "console/macro_state.h"
#include "database/auto_save.h"
#include "graphics/core_close.h"
#include "graphics/device_startup.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "output/printer_settings.h"
#include "shell/environment_settings.h"
#include "shell/ini_access.h"
#include "shell/start_records.h"
#include "shell/start_window.h"
#include "shell/tests/frame_fixture.h"
#include "shell/workstation.h"

namespace {

namespace fs = std::filesystem;

// Fixture for tests that prepare start files or environment variables first, then call start() and
// compare the global records the engine start filled. Those globals outlive a test in the same
// process, so both ends of the fixture put them back; a test that starts more than once has to
// reset them itself between starts.
class EngineStart : public frametest::ShippedData {
 protected:
  // The variables are cleared before any start because YORV and YVLOCK change its outcome: values
  // left in the developer's shell would alter the station or the access code the tests expect.
  void SetUp() override {
    ShippedData::SetUp();
    ::unsetenv("YORV");
    ::unsetenv("YVLOCK");
    ::unsetenv("YVTRSF");
    yv::resetEngineStart();
    yv::resetStartRecords();
    yv::resetWorkstation();
    yv::resetMacroState();
  }
  void TearDown() override {
    Close_Trace_File();
    ::unsetenv("YORV");
    ::unsetenv("YVLOCK");
    yv::resetMacroState();
    ShippedData::TearDown();
  }
  // Files and variables must be in place before this call. The ASSERT leaves only this helper when
  // Core_Start fails, so the calling test still runs its remaining checks. The 640 by 480 size
  // given here is what the transcript's first line must show.
  void start() {
    Find_Ini_File();
    yv::useMemoryDrawingWindow(640, 480);
    ASSERT_EQ(Core_Start(), 0);
  }
  // The main INI file the run uses (in the work directory's INIFILES).
  std::string mainIni() const { return work() + "/INIFILES/YORVANE.INI"; }
  void setMisc(const std::string& lines) { setKeys("[miscellaneous]", lines); }
  // Puts the lines directly under the section's header. The section name must be passed in lower
  // case, as only the file's text is lowered for the search, and the lines must end in a newline
  // or the last one would run into the key that follows.
  void setKeys(const std::string& section, const std::string& lines) {
    // The work folder as the first start makes it: INIFILES copied from the
    // installation, the installation's INI file in it.
    fs::create_directories(work());
    // Copied only when absent, so a second call keeps the keys an earlier one inserted.
    if (!fs::exists(work() + "/INIFILES"))
      fs::copy(installFile("INIFILES"), work() + "/INIFILES", fs::copy_options::recursive);
    if (!fs::exists(mainIni())) fs::copy_file(installFile("YORVANE.INI"), mainIni());
    // Into the first section of that name (sections match in any case).
    std::string text = read(mainIni());
    // Lowering byte by byte keeps the length, so an offset found in the lowered copy is also right
    // in the original text, whose case is kept.
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto at = lower.find(section);
    ASSERT_NE(at, std::string::npos) << section;
    text.insert(text.find('\n', at) + 1, lines);
    std::ofstream(mainIni(), std::ios::trunc | std::ios::binary) << text;
  }
};

TEST_F(EngineStart, ShippedInstallationStartsCleanly) {
  start();
  const Engine_Start_Record& e = Engine_Start;
  EXPECT_EQ(e.Starting_Up, 0);
  EXPECT_EQ(e.Version_Text, yv::fixedField("9.70      Revision A", 30))
      << "the shipped VERSION.YV7 names this build";
  EXPECT_EQ(e.Full_Version_Text, e.Version_Text) << "TYPE is not Beta";
  EXPECT_EQ(e.workstationCode, "DEMO");
  EXPECT_EQ(e.Share_Mode_Read, yv::fixedField("DENYNONE", 12));
  EXPECT_EQ(e.Store_Access_Code, "    ");
  EXPECT_EQ(e.storeVersion, 970);
  EXPECT_EQ(e.Auto_Demo_Station, 0);
  int day = 0, month = 0, year = 0;
  Today_Date(day, month, year);
  // The day leads the number: day 5, month 3, year 24 would give 50324.
  EXPECT_EQ(e.dateNumber, day * 10000 + month * 100 + year);
  EXPECT_TRUE(fs::is_directory(work() + "/AUTOBACK"));

  // Capacities and their warning levels.
  EXPECT_EQ(e.capacity[1], 30000000);
  // The level lies 20 below the capacity: 30000000 - 20 = 29999980.
  EXPECT_EQ(e.warningLevel[1], 29999980);
  for (int c = 2; c <= 7; ++c) EXPECT_EQ(e.warningLevel[c], 9999980) << c;
  EXPECT_EQ(e.firstWord[3], 40000000);
  EXPECT_EQ(e.lastWord[7], 80999999);

  // The start files.
  EXPECT_EQ(Paper_Table.count, 6);
  EXPECT_EQ(Plotter_Setup.penCount, 8);
  EXPECT_EQ(yv::trimmedRight(Plotter_Setup.penFiles[8]), "BLACK.25");
  EXPECT_EQ(Auto_Save_State.interval, 60000);
  EXPECT_EQ(Environment_Settings.autoBackupChoice, 2) << "the automatic backup is on";
  EXPECT_NEAR(Misc_Options.InlineZoomFactor, std::sqrt(2.0), 1e-6);

  // The run is recorded: its transcript starts with the drawing area's size.
  const std::string transcript = work() + "/YVDEMO.TRS";
  ASSERT_TRUE(fs::exists(transcript));
  EXPECT_EQ(read(transcript).substr(0, 12), " ** 640 480\n");
  // The variable day is reused for the result. The 7 passed in differs from the expected 0, so a
  // call that merely handed it back would fail the check.
  Get_Misc_Int("NormalTermination", day, 7);
  EXPECT_EQ(day, 0);
}

TEST_F(EngineStart, ThePrinterSettingsAreReadAtTheStart) {
  // No keys are added; the call is there to create the work folder's INI file, to which the
  // printer section is then appended.
  setMisc("");
  std::ofstream(mainIni(), std::ios::app | std::ios::binary)
      << "\n[Printer]\nFitToPage=0\nPaperSize=3\nPrint_Scale=0\nBfColor=red\n"
         "IRel_Pen_Thickness=4\n";
  start();
  EXPECT_TRUE(yv::printer_settings::defaultsRead());
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  EXPECT_EQ(s.fitToPage, 0);
  EXPECT_EQ(s.paperSize, 3);
  EXPECT_DOUBLE_EQ(s.printScale, 1.0) << "a stored 0 reads as 1";
  EXPECT_EQ(s.colour, 1) << "a value that does not read keeps the default";
  EXPECT_EQ(s.penThickness, 4);
  EXPECT_EQ(s.printCanvas, 1);
  EXPECT_EQ(s.minPenThickness, 2);
}

// The spacing tells where a version came from: six blanks after the number when the file's BASIS
// is 9.70A09, seven when the BASIS is another one or the file is empty. The third case gives
// neither VERSION nor REVISION, so 9.70 and A stay and only the full text gains ".09 Beta".
TEST_F(EngineStart, VersionFileOfThisBuildReplacesTheVersion) {
  const struct {
    const char* file;
    const char* version;
    const char* full;
  } cases[] = {
      {"[PROF]\nBASIS=9.70A09\nVERSION=9.71\nREVISION=B\n", "9.71      Revision B",
       "9.71      Revision B"},
      {"[PROF]\nBASIS=9.70A08\nVERSION=9.71\nREVISION=B\n", "9.70       Revision A",
       "9.70       Revision A"},
      {"[PROF]\nBASIS=9.70A09\nTYPE=Beta\n", "9.70      Revision A",
       "9.70      Revision A.09 Beta"},
      {"", "9.70       Revision A", "9.70       Revision A"},
  };
  for (const auto& c : cases) {
    std::ofstream(installFile("VERSION.YV7"), std::ios::trunc) << c.file;
    // Each pass is a new start in the same process, so the start record, the paths and the
    // directories of the pass before are dropped first.
    yv::resetEngineStart();
    Config = Config_Paths();
    yv::resetDirectories();
    start();
    EXPECT_EQ(std::string(yv::trimmedRight(Engine_Start.Version_Text)), c.version) << c.file;
    EXPECT_EQ(std::string(yv::trimmedRight(Engine_Start.Full_Version_Text)), c.full) << c.file;
    Close_Trace_File();
  }
}

TEST_F(EngineStart, OptionsAccessCodeAndShareModes) {
  setMisc(
      "AutoBackup=30\nFileLock=ABCD\nDENYWR=1\nInlinePanFactor=0.25\nREPLACE_ALT=D:"
      "\\ALTERNATEDIR\n");
  start();
  EXPECT_EQ(Environment_Settings.autoBackupChoice, 2) << "stays on";
  int written = 0;
  Get_Misc_Int("AutoBackup", written, 0);
  EXPECT_EQ(written, 50) << "written back";
  EXPECT_EQ(Engine_Start.Store_Access_Code, "ABCD");
  EXPECT_EQ(Engine_Start.Share_Mode_Read, yv::fixedField("DENYWR", 12));
  // DENYWR=1 changes the read mode alone.
  EXPECT_EQ(Engine_Start.Share_Mode_Write, yv::fixedField("DENYNONE", 12));
  EXPECT_DOUBLE_EQ(Misc_Options.InlinePanFactor, 0.25);
  // Only the first eight characters of the configured value are kept.
  EXPECT_EQ(Misc_Options.REPLACE_ALT, "D:\\ALTER");
}

TEST_F(EngineStart, ConfiguredLoginNameChoosesTheStation) {
  append(installFile("CONTROL.DEF"), "");
  std::string def = read(installFile("CONTROL.DEF"));
  // A station entry is two lines, the name line and a line of seven numbers; it goes in ahead of
  // the DEMO entry.
  const std::string ops = "OPS " + std::string(40, ' ') + "\n       2   2   2   3   0   0   0\n";
  def.insert(def.find("DEMO"), ops);
  std::ofstream(installFile("CONTROL.DEF"), std::ios::trunc | std::ios::binary) << def;
  setKeys("[login]", "name=OPS\n");
  start();
  // The three-letter name becomes a four-character code ending in Z, which also forms the
  // transcript's name.
  EXPECT_EQ(Engine_Start.workstationCode, "OPSZ");
  EXPECT_EQ(Workstation.stationWords[0], 2);
  EXPECT_EQ(Workstation.stationWords[3], 2);
  EXPECT_TRUE(fs::exists(work() + "/YVOPSZ.TRS")) << "the transcript carries the workstation code";
}

TEST_F(EngineStart, EnvironmentLockComesFirst) {
  setMisc("FileLock=ABCD\n");
  ::setenv("YVLOCK", "WXYZ99", 1);
  start();
  // The environment's value wins over the FileLock key and is cut to four characters, WXYZ99 to
  // WXYZ.
  EXPECT_EQ(Engine_Start.Store_Access_Code, "WXYZ");
}

TEST_F(EngineStart, DemonstrationStationReplaysInsteadOfRecording) {
  // A lower-case d is accepted, while DAXT01 shows that a leading DA is not enough.
  const struct {
    const char* yorv;
    int demo;
  } cases[] = {{"DAUT01", 1}, {"dAUTxx", 1}, {"XXJR97", 0}, {"DAXT01", 0}};
  for (const auto& c : cases) {
    ::setenv("YORV", c.yorv, 1);
    yv::resetEngineStart();
    // Without this the recording or playing state of the previous pass would carry over into the
    // next start.
    yv::resetMacroState();
    Config = Config_Paths();
    yv::resetDirectories();
    start();
    EXPECT_EQ(Engine_Start.Auto_Demo_Station, c.demo) << c.yorv;
    // Recording and playing exclude each other, so one expected flag gives both values.
    EXPECT_EQ(yv::macroWord(yv::kMacroRecording), 1 - c.demo) << c.yorv;
    EXPECT_EQ(yv::macroWord(yv::kMacroPlaying), c.demo) << c.yorv;
    Close_Trace_File();
  }
}

TEST_F(EngineStart, MissingWorkstationFileStopsTheProgram) {
  fs::remove(installFile("CONTROL.DEF"));
  // The start runs in a child process, so the fatal stop ends only that child and its exit code
  // can be checked.
  EXPECT_EXIT(start(), ::testing::ExitedWithCode(yv::kExitFatalStop), "");
}

TEST(StartWindow, WidthFollowsTheTitle) {
  EXPECT_EQ(yv::startWindowWidth(20), 190) << "a short title keeps the least width";
  // The width is the title's plus 34: 400 + 34 = 434, whereas 20 + 34 = 54 falls under the least
  // width of 190.
  EXPECT_EQ(yv::startWindowWidth(400), 434);
}

TEST_F(EngineStart, ThePensTakeTheColourWorkFilesColoursAndThePickerShowsThem) {
  // The shipped Y2COLR.YVA: pen 1 white, pen 2 red. Without a SCR_COLR.CLF
  // the screen table of the work file stands.
  start();
  // Pen p is at index p - 1. The value holds two decimal digits each for red, green and blue, so
  // 990000 is full red, and 99 becomes 0xFF in the swatch.
  EXPECT_EQ(Pen_Colour_Table.colour[0], 999999);
  EXPECT_EQ(Pen_Colour_Table.colour[1], 990000);
  EXPECT_EQ(yv::pickerPenColour(2), 0x0000FFu) << "pen 2's swatch is red (0xBBGGRR)";
  EXPECT_NE(yv::pickerPenColour(3), yv::pickerPenColour(2));
}

TEST_F(EngineStart, AScreenColourTableOfTheInstallationIsLoadedAtTheStart) {
  std::string table;
  // Every pen but the second gets the same grey, 505050. Pen 2 gets 9900, that is 009900 or full
  // green, which cannot be mistaken for the work file's red.
  for (int p = 1; p <= yv::kPenCount; ++p)
    table += yv::clf::colourLine(p == 2 ? 9900 : 505050, p) + "\n";
  std::ofstream(installFile("SCR_COLR.CLF"), std::ios::binary) << table;
  start();
  EXPECT_EQ(Pen_Colour_Table.colour[1], 9900);
  EXPECT_EQ(yv::pickerPenColour(2), 0x00FF00u) << "pen 2's swatch is green";
}

}  // namespace
