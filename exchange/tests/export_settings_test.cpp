// The export's settings: [DefaultsOut] over the values in memory, the colour
// and pen maps, [Linetypes], [MapSymbolsOut], the start with and without
// the options dialog, the write-back at the end and the settings file's
// search, over a dxf.ini of the test's own in a fresh work folder.
#include "exchange/export_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/settings.h"
#include "database/tests/dialog_windows.h"
#include "exchange/export_setup.h"
#include "exchange/settings_file_search.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dwg_option_dialogs.h"
#include "base/write_faults.h"
#include "shell/text_slots.h"

namespace fs = std::filesystem;

namespace {

namespace D = yv::dwg_options;
using S = Export_Settings_Record;

// The options as one line, for comparing whole records.
std::string described(const S& s) {
  // The line holds the options that come from [DefaultsOut]. Fields such as settingsFound,
  // started, drawingScale and thickThreshold stay out, so a record just read from a file can equal
  // a fresh one. Doubles print with the stream's six significant digits, so a difference of 1e-10
  // would not show here; the threshold has checks of its own.
  std::ostringstream o;
  o << "refs=" << s.useRefsTransport << " ltypes=" << s.useLtypesTransport
    << " pens=" << s.mapPensOut << " dims=" << s.dimensions << " points=" << s.points
    << " acadver=" << s.acadver << " filter2D=" << s.filter2D << " places=" << s.decimalPlaces
    << " outLtypes=" << s.outputLtypes << " layerOff=" << s.ignoreLayerOffEntities
    << " penOff=" << s.ignorePenOffEntities << " save=" << s.saveDefaults
    << " noTerm=" << s.suppressTerminators << " constr=" << s.constructionLines
    << " curve=" << s.curveResolutionOn << "," << s.curveChord << "," << s.curveSecond
    << " thick=" << s.thickLinesOn << "," << s.thickLines << " binary=" << s.binaryDxf;
  return o.str();
}

// A file that is missing or cannot be opened gives the same empty text as an empty one, so a test
// that compares before and after has to make sure the first text is not empty. Binary mode keeps
// line ends and odd bytes as they are.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

// The key names of a section in file order.
std::vector<std::string> keysOf(const std::string& text, const std::string& section) {
  // The section name is compared exactly, case included. If the section occurs twice, the keys of
  // both parts are gathered into one list.
  std::vector<std::string> keys;
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    // A line that starts with "[" ends the current section even when it is no well-formed header.
    if (!line.empty() && line[0] == '[') {
      inside = line == "[" + section + "]";
      continue;
    }
    const auto equals = line.find('=');
    // The key is the part before the first "=", so "CurveResolution=0,0.5,0.005" gives
    // "CurveResolution". Comment lines are skipped even if they hold an "=".
    if (inside && equals != std::string::npos && line[0] != ';')
      keys.push_back(line.substr(0, equals));
  }
  return keys;
}

// What wdwg_start hands back. The status begins at 99, a value the tests never expect, so a start
// that forgets to set it cannot pass for 0 (started) or -1 (cancelled).
struct Started {
  int status = 99, refs = 0, outputFlags = 0, dimensions = 0, acadver = 0, curveFlag = 0;
  double chord = 0, second = 0;
  int optionFlags = 0;
};

// Gives each test a data home of its own with the installed dxf.ini in it, the dialog toolkit
// running and the options dialog switched off. Tests that want the dialog switch it on and queue
// their clicks before start(), since the call returns after the dialog has closed.
class ExportSettings : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // The temporary home has to stand before workDir() is asked for below, because that first use
    // fills the folder.
    home_.emplace("export_settings");
    // The first use of the work folder copies the installed INI files.
    work_ = fs::path(yv::hostFileName(yv::workDir())).lexically_normal().string();
    // The normalised path may end in "/". It is dropped because the search test builds work_ +
    // "/dxf.ini" and compares the result as text, where a double slash would count as a
    // difference.
    if (!work_.empty() && work_.back() == '/') work_.pop_back();
    iniPath_ = yv::hostFileName(yv::iniFilesDir() + "dxf.ini");
    ASSERT_TRUE(yv::test::startDialogWindows());
    yv::test::clearDialogScript();
    wdwg_set_no_dialog(1);
  }
  void TearDown() override {
    // Steps left over mean that the dialog closed early or was never shown, so a test with queued
    // clicks fails here even if its own checks pass.
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the dialog ended before all its steps";
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    ::chmod(fs::path(iniPath_).parent_path().c_str(), 0755);
    ::chmod(iniPath_.c_str(), 0644);
    // A test stopped by an ASSERT may leave the file at 0444 or the folder at 0555, so both modes
    // are put back before the home is let go. The chmod results are ignored because some tests
    // remove dxf.ini.
    home_.reset();
    ExchangeTest::TearDown();
  }
  void writeIni(const std::string& text) const {
    ::chmod(iniPath_.c_str(), 0644);
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the export reads it. The mode is reset first because a file left read-only could not
    // be truncated; for a missing file that chmod fails and the stream creates the file.
    std::ofstream(iniPath_, std::ios::binary | std::ios::trunc) << text;
  }
  // Removing a file that is already gone is no error for fs::remove, so this may be called twice
  // in a row.
  void removeIni() const { fs::remove(iniPath_); }
  std::string iniText() const { return fileText(iniPath_); }
  // Finds dxf.ini and reads [DefaultsOut] and the colour map.
  static const S& read() {
    // The search comes first: it sets settingsFound and settingsPath, which tell the reader where
    // to look. The result is a reference to the live Export_Settings, so a later read or
    // assignment changes what the caller sees through it.
    dwg_find_dxf_ini();
    wdwg_read_defaults_out();
    return Export_Settings;
  }
  static Started start(int refs = 0, double scale = 1.0) {
    Started r;
    r.refs = refs;
    // refs goes in as the caller's wish and comes back as the decision; the other fields of r are
    // there to be filled.
    wdwg_start(4, r.refs, scale, r.outputFlags, r.dimensions, r.acadver, r.curveFlag, r.chord,
               r.second, r.optionFlags, r.status);
    return r;
  }
  // The engine started afresh, as a new run of the program finds it.
  static void restart() {
    // The data home and its files stay while the engine's memory is reset, so an option that
    // outlives this call must have come from dxf.ini. The prompt file, hooks and dialog windows
    // are then set up again. The function is void because the ASSERT macros return without a
    // value.
    yv::test::stopDialogToolkit();
    yv::resetEngineState();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    connectHooks(false);
    ASSERT_TRUE(yv::test::startDialogWindows());
  }
  static int linesWith(const std::string& text) {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  static std::string badValueLine(const std::string& entry) {
    return "Bad value in dxf.ini: " + entry;
  }

  std::optional<yv::test::TempDataHome> home_;
  std::string work_, iniPath_;
};

// The built-in values, as the record holds them at program start.
std::string builtIn() { return described(S{}); }

// Ties the installed dxf.ini to the defaults in the code. Whoever changes a default in the record,
// the linetype table or the maps has to change the shipped file with it, or this test fails.
TEST_F(ExportSettings, TheShippedDxfIniHoldsTheBuiltInValues) {
  ASSERT_TRUE(fs::exists(iniPath_)) << "the work folder gets the installed dxf.ini";
  const S& s = read();
  EXPECT_EQ(s.settingsFound, 1);
  // settingsPath goes through hostFileName just as iniPath_ did in SetUp, so both sides are in the
  // same form.
  EXPECT_EQ(yv::hostFileName(s.settingsPath), iniPath_);
  EXPECT_EQ(described(s), builtIn());
  for (int row = 0; row < 64; ++row)
    for (int column = 0; column < 12; ++column)
      ASSERT_EQ(Output_Colour_Map.colour[row][column], row) << row << " " << column;
  const Output_Linetype_Table_Record before = Output_Linetype_Table;
  wdwg_ltype_table();
  for (int row = 0; row < 11; ++row)
    EXPECT_EQ(Output_Linetype_Table.row[row].name, before.row[row].name);
  // Pen mapping is off in the built-in values, so the test switches it on in memory and calls the
  // pen map reader itself. The shipped pen rows must then map each pen to itself too.
  Export_Settings.mapPensOut = 1;
  wdwg_map_pens_out();
  for (int row = 0; row < 64; ++row) ASSERT_EQ(Output_Colour_Map.colour[row][11], row) << row;
  // The message part runs only if the check fails, that is when there is a line, so front() is not
  // called on an empty list.
  EXPECT_TRUE(lines().empty()) << lines().front();
}

// Each key of [DefaultsOut] over the values in memory: a key the file lacks
// keeps the value the previous export left.
TEST_F(ExportSettings, DefaultsOutOverTheValuesInMemory) {
  // Each field set here differs from its built-in value, for example acadver 11 against 6 and
  // decimalPlaces 3 against 6. A reader that fell back to the built-in value for a missing key,
  // instead of keeping memory, would therefore show. curveSecond is left at 0.005.
  S earlier;  // what a previous export left in memory
  earlier.useLtypesTransport = 0;
  earlier.dimensions = 2;
  earlier.points = 1;
  earlier.acadver = 11;
  earlier.decimalPlaces = 3;
  earlier.ignorePenOffEntities = 0;
  earlier.suppressTerminators = 1;
  earlier.curveResolutionOn = 1;
  earlier.curveChord = 0.25;
  earlier.thickLinesOn = 0;
  earlier.thickLines = 2;
  struct Case {
    const char* name;
    bool fromEarlier;
    const char* defaultsOut;  // nullptr: the file has no [DefaultsOut]
    const char* expected;
  };
  // In "some keys" the file moves acadver from 11 to 12 and places from 3 to 8, while dims=2 and
  // points=1 stay from memory. The last case is different: Dimensions=5 is a number but outside
  // the choices, and it gives 1, neither the 5 nor the 2 from memory, and no message.
  const Case cases[] = {
      {"no section, program start", false, nullptr,
       "refs=0 ltypes=1 pens=0 dims=1 points=0 acadver=6 filter2D=0 places=6 outLtypes=0 "
       "layerOff=0 penOff=1 save=1 noTerm=0 constr=0 curve=0,0.5,0.005 thick=1,0.5 binary=0"},
      {"no section, after an export", true, nullptr,
       "refs=0 ltypes=0 pens=0 dims=2 points=1 acadver=11 filter2D=0 places=3 outLtypes=0 "
       "layerOff=0 penOff=0 save=1 noTerm=1 constr=0 curve=1,0.25,0.005 thick=0,2 binary=0"},
      {"some keys", true, "Acadver=12\nDecimalPlaces=8\nThickLines=1,0.75\nBinaryDxf=1\n",
       "refs=0 ltypes=0 pens=0 dims=2 points=1 acadver=12 filter2D=0 places=8 outLtypes=0 "
       "layerOff=0 penOff=0 save=1 noTerm=1 constr=0 curve=1,0.25,0.005 thick=1,0.75 binary=1"},
      {"every key", false,
       "UseYVRefsTransport=1\nUseYVLtypesTransport=0\nDimensions=2\nPoints=1\nAcadver=4\n"
       "Filter2D=1\nDecimalPlaces=2\nOutputLtypes=1\nIgnoreLayerOffEntities=1\n"
       "IgnorePenOffEntities=0\nSaveDefaults=0\nSuppressTerminators=1\nConstructionLines=1\n"
       "CurveResolution=1,0.125,0.0625\nThickLines=0,3\n",
       "refs=1 ltypes=0 pens=0 dims=2 points=1 acadver=4 filter2D=1 places=2 outLtypes=1 "
       "layerOff=1 penOff=0 save=0 noTerm=1 constr=1 curve=1,0.125,0.0625 thick=0,3 binary=0"},
      {"Dimensions 5", true, "Dimensions=5\n",
       "refs=0 ltypes=0 pens=0 dims=1 points=1 acadver=11 filter2D=0 places=3 outLtypes=0 "
       "layerOff=0 penOff=0 save=1 noTerm=1 constr=0 curve=1,0.25,0.005 thick=0,2 binary=0"},
  };
  for (const Case& c : cases) {
    Export_Settings = c.fromEarlier ? earlier : S{};
    // Even without [DefaultsOut] the file exists and has another section, so this is the missing
    // section and not the missing file, which has a test of its own.
    writeIni(c.defaultsOut ? std::string("[DefaultsOut]\n") + c.defaultsOut
                           : std::string("[MapColorsOut]\n"));
    EXPECT_EQ(described(read()), c.expected) << c.name;
    EXPECT_TRUE(lines().empty()) << c.name << ": " << lines().front();
  }
  // The ThickLines threshold lies just below the width.
  const std::pair<const char*, double> thresholds[] = {
      {"[Other]\n", 0.4999999999}, {"[DefaultsOut]\nThickLines=0,3\n", 3 - 1e-10}};
  for (const auto& [text, threshold] : thresholds) {
    Export_Settings = S{};
    writeIni(text);
    // A width of 0.5 gives 0.4999999999 and a width of 3 gives 2.9999999999, the second although
    // its flag is 0. The comparison allows a few units in the last place, far less than 1e-10, so
    // a threshold equal to the width would fail.
    EXPECT_DOUBLE_EQ(read().thickThreshold, threshold) << text;
  }
}

// A value that is not of its key's kind keeps what memory held and is named
// in one message line; the other keys are read as usual.
TEST_F(ExportSettings, BadValuesKeepThePreviousOnesAndAreNamed) {
  struct Case {
    const char* entry;
    const char* expected;
  };
  // Lists are taken whole or not at all: CurveResolution needs exactly three values and ThickLines
  // exactly two. In "1,abc,0.1" the good leading 1 is dropped as well, so the flag stays 0. An
  // empty value and "nan" count as bad too.
  const Case cases[] = {
      {"Dimensions=two", "dims=1"},
      {"Acadver=", "acadver=6"},
      {"DecimalPlaces=6.5", "places=6"},
      {"Points=1x", "points=0"},
      {"CurveResolution=1,abc,0.1", "curve=0,0.5,0.005"},
      {"CurveResolution=1,0.3", "curve=0,0.5,0.005"},
      {"CurveResolution=1,0.3,0.1,7", "curve=0,0.5,0.005"},
      {"ThickLines=1", "thick=1,0.5"},
      {"ThickLines=yes,2", "thick=1,0.5"},
      {"ThickLines=1,nan", "thick=1,0.5"},
  };
  for (const Case& c : cases) {
    Export_Settings = S{};
    yv::clearTextWindowLines();
    // SaveDefaults=0 is the opposite of the built-in 1 and stands next to the bad entry, so save=0
    // in the result proves that one bad key does not stop the reading of the others.
    writeIni(std::string("[DefaultsOut]\nSaveDefaults=0\n") + c.entry + "\n");
    const std::string got = described(read());
    EXPECT_NE(got.find(c.expected), std::string::npos) << c.entry << ": " << got;
    EXPECT_NE(got.find("save=0"), std::string::npos) << c.entry << ": the good key is read";
    EXPECT_EQ(lines().size(), 1u) << c.entry;
    EXPECT_EQ(linesWith(badValueLine(std::string("[DefaultsOut] ") + c.entry)), 1) << c.entry;
  }
  // The last case refused its ThickLines, yet the threshold still follows from the width that was
  // kept, 0.5.
  EXPECT_DOUBLE_EQ(Export_Settings.thickThreshold, 0.5 - 1e-10);
}

TEST_F(ExportSettings, PenMapRows) {
  struct Case {
    const char* entry;  // nullptr: no key 7
    std::vector<int> row7;
    bool named;
  };
  const std::vector<int> seven(12, 7);
  // A row has 12 columns, and the first number fills those the list does not reach: "7=3,4" gives
  // 3, 4 and then 3 ten times. The word BAD, an empty value and a missing key map the pen to
  // itself silently, while "red" does so with a message. In "7=3,x,5" the 5 after the bad value is
  // not taken either, so the whole row is 3.
  const Case cases[] = {
      {"7=3", std::vector<int>(12, 3), false},
      {"7=3,4", {3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, false},
      {"7=1,2,3,4,5,6,7,8,9,10,11,12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
      {"7=BAD", seven, false},
      {"7=", seven, false},
      {nullptr, seven, false},
      {"7=red", seven, true},
      {"7=3,x,5", std::vector<int>(12, 3), true},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    // Pen 8 has a good entry and pen 63 has none, so the checks below also show that a bad row 7
    // leaves its neighbours alone and that an unlisted pen maps to itself.
    writeIni(std::string("[DefaultsOut]\nMapPensOut=1\n[MapPensOut]\n8=9\n") +
             (c.entry ? c.entry : "") + "\n");
    read();
    const std::vector<int> row7(Output_Colour_Map.colour[7], Output_Colour_Map.colour[7] + 12);
    EXPECT_EQ(row7, c.row7) << (c.entry ? c.entry : "missing");
    EXPECT_EQ(Output_Colour_Map.colour[8][11], 9);
    EXPECT_EQ(Output_Colour_Map.colour[63][5], 63);
    EXPECT_EQ(linesWith("[MapPensOut] 7="), c.named ? 1 : 0) << (c.entry ? c.entry : "missing");
  }
}

// 16 colours a key into column 0, copied into the other columns; colours a
// key does not reach map to themselves.
TEST_F(ExportSettings, ColourMapRows) {
  // Colours from `from` on (count of them) map to `to`, `to` + step, ...
  struct Run {
    // A colour maps to to + (colour - from) * step. With {16, 16, 100, 1} colour 20 becomes 104;
    // with step 0, as in {48, 16, 1, 0}, all 16 colours become 1.
    int from, count, to, step;
  };
  struct Case {
    const char* section;      // nullptr: no dxf.ini
    std::vector<Run> mapped;  // every other colour: itself
    bool named;
  };
  // A short list is allowed: "16=40,41,42" maps 16 to 18 and leaves 19 as 19, without a message. A
  // bad value ends its own key only: in "0=5,x,7" colour 0 becomes 5, colours 1 and 2 stay
  // themselves, and key 48 is still read. A 17th value is not used but is named.
  const Case cases[] = {
      {"16=100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115\n",
       {{16, 16, 100, 1}},
       false},
      {"16=40,41,42\n", {{16, 3, 40, 1}}, false},
      {"0=5,x,7\n48=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n", {{0, 1, 5, 0}, {48, 16, 1, 0}}, true},
      {"32=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n", {{32, 16, 1, 1}}, true},
      {"", {}, false},
      {nullptr, {}, false},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    // No expected map holds -1, so an entry the reader fails to fill shows at once, also when
    // there is no dxf.ini.
    for (auto& row : Output_Colour_Map.colour)
      for (int& v : row) v = -1;  // a previous map
    if (c.section)
      writeIni(std::string("[MapColorsOut]\n") + c.section);
    else
      removeIni();
    read();
    for (int colour = 0; colour < 64; ++colour) {
      int expected = colour;
      for (const Run& r : c.mapped)
        if (colour >= r.from && colour < r.from + r.count)
          expected = r.to + (colour - r.from) * r.step;
      // Pen mapping is off in these files, so the 12 columns must be equal.
      for (int column = 0; column < 12; ++column)
        ASSERT_EQ(Output_Colour_Map.colour[colour][column], expected)
            << (c.section ? c.section : "no dxf.ini") << " colour " << colour << " column "
            << column;
    }
    EXPECT_EQ(linesWith("Bad value in dxf.ini: [MapColorsOut]"), c.named ? 1 : 0)
        << (c.section ? c.section : "no dxf.ini");
  }
}

// An entry is name, description, dash count, pattern length and then the dashes. Rows are replaced
// in place and keep their new content, which is why the test restores the table before each case.
TEST_F(ExportSettings, LinetypesReplaceRowsOneToEight) {
  struct Case {
    const char* entry;
    int row;
    std::string name;
    int count;
    double length;
    std::vector<double> dashes;  // all 12
    bool named;
  };
  const std::vector<double> builtIn3 = {1.8, -1.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // A count of 20 is cut to the 12 dashes a row can hold, and with a count of 2 the extra "9,9" is
  // ignored. "3=0" keeps the built-in row silently; an unreadable count or dash keeps it with a
  // message, and no part of the entry is taken. The 36-character name is cut to 31. Keys 0 and 9
  // lie outside the replaceable rows and are passed over without a message.
  const Case cases[] = {
      {"3=LONG,long dashes,20,26,1,-1,2,-2,3,-3,4,-4,5,-5,6,-6,7,-7",
       3,
       "LONG",
       12,
       26,
       {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6},
       false},
      {"3=TWO,two,2,4,1.5,-2.5,9,9",
       3,
       "TWO",
       2,
       4,
       {1.5, -2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       false},
      {"3=TWELVE,d,12,1,1,1,1,1,1,1,1,1,1,1,1,1", 3, "TWELVE", 12, 1, std::vector<double>(12, 1),
       false},
      {"3=0", 3, "HIDDEN_YV", 2, 3, builtIn3, false},
      {"", 3, "HIDDEN_YV", 2, 3, builtIn3, false},
      {"3=BAD,d,x,3", 3, "HIDDEN_YV", 2, 3, builtIn3, true},
      {"3=BAD,d,2,3,1,oops", 3, "HIDDEN_YV", 2, 3, builtIn3, true},
      {"3=BAD", 3, "HIDDEN_YV", 2, 3, builtIn3, true},
      {"3=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,d,0,0", 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 0, 0,
       std::vector<double>(12, 0), false},
      {"9=MINE,d,0,0", 9, "CONSTRUCTION_YV", 0, 0, std::vector<double>(12, 0), false},
      {"0=MINE,d,0,0", 0, "CONTINUOUS", 0, 0, std::vector<double>(12, 0), false},
  };
  const Output_Linetype_Table_Record builtInTable = Output_Linetype_Table;
  for (const Case& c : cases) {
    Output_Linetype_Table = builtInTable;
    yv::clearTextWindowLines();
    writeIni(std::string("[Linetypes]\n") + c.entry + "\n");
    dwg_find_dxf_ini();
    wdwg_ltype_table();
    const Output_Linetype_Row& r = Output_Linetype_Table.row[c.row];
    EXPECT_EQ(r.name, c.name) << c.entry;
    EXPECT_EQ(r.count, c.count) << c.entry;
    EXPECT_DOUBLE_EQ(r.patternLength, c.length) << c.entry;
    // The whole array is compared, so the places past the count must be zero and not hold dashes
    // of the row that was replaced.
    EXPECT_EQ(std::vector<double>(r.dash, r.dash + 12), c.dashes) << c.entry;
    EXPECT_EQ(linesWith("Bad value in dxf.ini: [Linetypes]"), c.named ? 1 : 0) << c.entry;
  }
  // A replaced row keeps its content until the program ends.
  writeIni("[Linetypes]\n2=MINE,d,0,0\n");
  dwg_find_dxf_ini();
  wdwg_ltype_table();
  writeIni("[Linetypes]\n");
  // The path found above still holds, since the file was rewritten in the same place, so no new
  // search is needed before this second read.
  wdwg_ltype_table();
  EXPECT_EQ(Output_Linetype_Table.row[2].name, "MINE");
  // Without dxf.ini the table is not touched.
  removeIni();
  dwg_find_dxf_ini();
  wdwg_ltype_table();
  EXPECT_EQ(Output_Linetype_Table.row[2].name, "MINE");
}

TEST_F(ExportSettings, SymbolLookupsFillTheTextStyleSlot) {
  struct Case {
    bool iniFile;
    const char* font;
    int mode;
    int found;
    const char *style, *fontFile;
    int flag;
    bool named;
  };
  // Mode decides what happens to a font without an entry: with 0 it is not found, with -1 it is
  // taken under its own name as style and font file. "ZERO=0" acts like no entry. EMPTY has an
  // entry but no style name, so it is refused even with -1. An entry without a font file, as
  // ITALIC, gets "txt".
  const Case cases[] = {
      {true, "ROMAN", 0, 1, "ROMANS", "romans.shx", 2, false},
      {true, "roman", 0, 1, "ROMANS", "romans.shx", 2, false},  // keys without case
      {true, "ITALIC", 0, 1, "ITAL", "txt", 0, false},
      {true, "GOTHIC", 0, 1, "GOTH", "gothic.shx", 0, true},  // a flag that is no number
      {true, "EMPTY", -1, 0, "", "", 0, true},                // a style without a name
      {true, "NONE", -1, 1, "NONE", "NONE", 0, false},
      {true, "NONE", 0, 0, "", "", 0, false},
      {true, "ZERO", -1, 1, "ZERO", "ZERO", 0, false},
      {false, "ROMAN", 0, 0, "", "", 0, false},
      {false, "ROMAN", -1, 1, "ROMAN", "ROMAN", 0, false},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    if (c.iniFile)
      writeIni(
          "[MapSymbolsOut]\nROMAN=ROMANS,romans.shx,2\nITALIC=ITAL\nGOTHIC=GOTH,gothic.shx,x\n"
          "EMPTY=,empty.shx\nZERO=0\n");
    else
      removeIni();
    dwg_find_dxf_ini();
    // The slot starts with old names so that a lookup that finds nothing has to clear them; the
    // expected "" would otherwise not be met.
    Text_Style_Slots.slot[5] = {"OLD", "old.shx", 7, 0, 0};
    int found = -1;
    wdwg_map_symbol_out(5, c.font, c.mode, found);
    const Text_Style_Slot& s = Text_Style_Slots.slot[5];
    const std::string what = std::string(c.font) + (c.iniFile ? "" : " without dxf.ini");
    EXPECT_EQ(found, c.found) << what;
    EXPECT_EQ(s.styleName, c.style) << what;
    EXPECT_EQ(s.fontFile, c.fontFile) << what;
    if (c.found) { EXPECT_EQ(s.flag, c.flag) << what; }
    EXPECT_EQ(linesWith("Bad value in dxf.ini: [MapSymbolsOut]"), c.named ? 1 : 0) << what;
  }
  // Slots past the table find nothing and touch nothing.
  int found = -1;
  // kTextStyleSlots is one past the last index. Mode -1 would accept the font under its own name
  // in a valid slot, so the 0 comes from the slot number alone.
  wdwg_map_symbol_out(kTextStyleSlots, "ROMAN", -1, found);
  EXPECT_EQ(found, 0);
}

TEST_F(ExportSettings, TheFontInTextSlotOneIsLookedUp) {
  connectHooks(true);
  writeIni("[MapSymbolsOut]\nROMAN=ROMANS,romans.shx\n");
  dwg_find_dxf_ini();
  Set_Text_Slot(1, "ROMAN", 5);
  int slot = 7, mode = 0;
  // No font name is passed: it comes from text slot 1, set above. With mode 0 the font must have
  // its entry in the file to be found.
  wdwg_symbol_font(slot, mode);
  EXPECT_EQ(Text_Style_Slots.slot[7].styleName, "ROMANS");
  EXPECT_EQ(Text_Style_Slots.slot[7].fontFile, "romans.shx");
}

// The options the start hands to the driver.
TEST_F(ExportSettings, TheStartHandsTheOptionsBack) {
  struct Case {
    const char* defaultsOut;
    int refsIn;
    int refs, outputFlags, dimensions, acadver, curveFlag;
    double chord, second;
    int optionFlags;
  };
  // The flags are sums of bits. Points alone gives output flag 2, and with OutputLtypes it is 6,
  // so the latter adds 4. In the option flags IgnorePenOffEntities is 4 and IgnoreLayerOffEntities
  // is 8; terminators and construction lines add the remaining 3 of 15. For refs a key in the file
  // wins over the caller (1 becomes 0), and without the key the caller's 1 stays.
  const Case cases[] = {
      {"", 1, 1, 0, 1, 6, 0, 0.5, 0.005, 4},
      {"UseYVRefsTransport=0\nOutputLtypes=1\nPoints=1\nDimensions=2\nAcadver=12\n"
       "CurveResolution=1,0.2,0.02\nSuppressTerminators=1\nConstructionLines=1\n"
       "IgnorePenOffEntities=1\nIgnoreLayerOffEntities=1\n",
       1, 0, 6, 2, 12, 1, 0.2, 0.02, 15},
      {"Points=1\nIgnorePenOffEntities=0\nIgnoreLayerOffEntities=1\n", 0, 0, 2, 1, 6, 0, 0.5, 0.005,
       8},
  };
  for (const Case& c : cases) {
    Export_Settings = S{};
    // The fresh record has lost the setting made in SetUp, so the dialog is switched off again
    // before start().
    Export_Settings.noDialog = 1;
    writeIni(std::string("[DefaultsOut]\n") + c.defaultsOut);
    const Started r = start(c.refsIn, 2.5);
    EXPECT_EQ(r.status, 0) << c.defaultsOut;
    EXPECT_EQ(r.refs, c.refs) << c.defaultsOut;
    EXPECT_EQ(r.outputFlags, c.outputFlags) << c.defaultsOut;
    EXPECT_EQ(r.dimensions, c.dimensions) << c.defaultsOut;
    EXPECT_EQ(r.acadver, c.acadver) << c.defaultsOut;
    EXPECT_EQ(r.curveFlag, c.curveFlag) << c.defaultsOut;
    EXPECT_DOUBLE_EQ(r.chord, c.chord) << c.defaultsOut;
    EXPECT_DOUBLE_EQ(r.second, c.second) << c.defaultsOut;
    EXPECT_EQ(r.optionFlags, c.optionFlags) << c.defaultsOut;
    EXPECT_EQ(Export_Settings.started, 1);
    EXPECT_DOUBLE_EQ(Export_Settings.drawingScale, 2.5);
    // The lowest layer starts above the highest, the usual empty range for a running minimum and
    // maximum.
    EXPECT_EQ(Export_Layer_Table.lowest, 100000);
    EXPECT_EQ(Export_Layer_Table.highest, 0);
    // Ends this export, which clears started and frees the tables, so the next case begins from a
    // clean state.
    wdwg_save_defaults_out();
  }
}

TEST_F(ExportSettings, WriteBackInItsOrderOrOnlySaveDefaults) {
  // The list is compared whole, so it also shows what is not written: the two transport keys,
  // MapPensOut and BinaryDxf are read from the file but not added to it here.
  const std::vector<std::string> order = {"SaveDefaults",
                                          "Dimensions",
                                          "Points",
                                          "Filter2D",
                                          "Acadver",
                                          "DecimalPlaces",
                                          "OutputLtypes",
                                          "IgnoreLayerOffEntities",
                                          "IgnorePenOffEntities",
                                          "SuppressTerminators",
                                          "ConstructionLines",
                                          "CurveResolution",
                                          "ThickLines"};
  // The section is empty and another one follows, so the new keys have to be inserted in the
  // middle of the file and not appended at its end.
  writeIni("; options\n[DefaultsOut]\n[MapColorsOut]\n16=1\n");
  ASSERT_EQ(start().status, 0);
  Dwg_Export_Dialog_Settings d;
  // The settings are fetched before they are changed, so the fields the test does not touch go
  // back with their present values.
  wdwg_get_settings(d);
  d.acadver = 12;
  d.decimalPlaces = 9;
  d.thickLines = 1.25;
  wdwg_set_settings(d);
  Export_Settings.curveSecond = 0.125;
  wdwg_save_defaults_out();
  const std::string text = iniText();
  EXPECT_EQ(keysOf(text, "DefaultsOut"), order);
  // The leading line break and the closing one make each entry match a whole line. Real numbers
  // are written with six decimals, so 1.25 becomes 1.250000.
  for (const char* entry :
       {"\nAcadver=12\n", "\nDecimalPlaces=9\n", "\nSaveDefaults=1\n", "\nIgnorePenOffEntities=1\n",
        "\nCurveResolution=0,0.500000,0.125000\n", "\nThickLines=1,1.250000\n"})
    EXPECT_NE(text.find(entry), std::string::npos) << entry;
  EXPECT_EQ(text.rfind("; options\n", 0), 0u) << "comments keep their place";
  EXPECT_EQ(keysOf(text, "MapColorsOut"), std::vector<std::string>{"16"});
  EXPECT_EQ(Export_Settings.started, 0);

  // SaveDefaults 0: only that key, with the value 0.
  writeIni("[DefaultsOut]\nAcadver=7\n");
  ASSERT_EQ(start().status, 0);
  Export_Settings.saveDefaults = 0;
  Export_Settings.acadver = 10;
  wdwg_save_defaults_out();
  // Acadver stays 7 although memory holds 10, and the missing SaveDefaults key is added after the
  // keys that were there.
  EXPECT_EQ(iniText(), "[DefaultsOut]\nAcadver=7\nSaveDefaults=0\n");

  // An export that did not get past its start writes nothing; nor does a
  // second end of the same export.
  writeIni("[DefaultsOut]\n");
  // The previous save set started back to 0 and no start() has followed, so this call stands for
  // both cases.
  wdwg_save_defaults_out();
  EXPECT_EQ(iniText(), "[DefaultsOut]\n");
  EXPECT_TRUE(lines().empty());
}

TEST_F(ExportSettings, TheEndFreesTheWorkTables) {
  writeIni("[DefaultsOut]\nSaveDefaults=0\n");
  ASSERT_EQ(start().status, 0);
  // The start itself fills the layer table; the other tables get a row by hand below, so that the
  // end has something to free in each.
  EXPECT_FALSE(Export_Layer_Table.row.empty());
  Block_Name_List.row.push_back({"B", 0x30, 1});
  Symbol_Block_List.row.push_back({});
  Linetype_Handle_Table.program.push_back({});
  Linetype_Handle_Table.handle[3] = 0x40;
  wdwg_save_defaults_out();
  EXPECT_TRUE(Export_Layer_Table.row.empty());
  EXPECT_TRUE(Block_Name_List.row.empty());
  EXPECT_TRUE(Symbol_Block_List.row.empty());
  EXPECT_TRUE(Linetype_Handle_Table.program.empty());
  // The handles are a fixed array and not a list, so freeing means setting them back to 0.
  EXPECT_EQ(Linetype_Handle_Table.handle[3], 0u);
}

TEST_F(ExportSettings, CancelInTheDialogWritesNothing) {
  wdwg_set_no_dialog(0);
  const std::string before = iniText();
  // Without this check a missing file would read as "" before and after, and the comparison below
  // would prove nothing.
  ASSERT_FALSE(before.empty());
  // Both clicks are queued now and played when start() opens the dialog. The box is changed before
  // Cancel so that the test can show that the change does not reach the record.
  yv::test::clickInDialog(D::kFilter2DBox);
  yv::test::clickInDialog(D::kCancelId);
  const Started r = start();
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the options dialog was shown";
  EXPECT_EQ(linesWith(yv::messageUsed(D::kCancelledMessage)), 1);
  EXPECT_EQ(Export_Settings.started, 0);
  // The driver may call the end even after a cancelled start; as started is 0, the file must stay
  // as it was.
  wdwg_save_defaults_out();
  EXPECT_EQ(iniText(), before);
  EXPECT_EQ(Export_Settings.filter2D, 0);
}

// The options chosen in one run's dialog are shown by the next run's.
TEST_F(ExportSettings, TheDialogShowsTheValuesOfDxfIniAfterARestart) {
  wdwg_set_no_dialog(0);
  yv::test::typeInDialog(D::kDecimalPlacesEdit, "3");
  // The list position is not the version number: position 8 stands for acadver 12.
  yv::test::selectInDialog(D::kVersionList, 8);
  yv::test::clickInDialog(D::kFilter2DBox);
  yv::test::clickInDialog(D::kOkId);
  ASSERT_EQ(start().status, 0);
  EXPECT_EQ(Export_Settings.acadver, 12);
  wdwg_save_defaults_out();

  restart();
  // With acadver back at 6, the 12 seen later can have come from dxf.ini and from nowhere else.
  ASSERT_EQ(Export_Settings.acadver, 6) << "the restart forgets the options";
  wdwg_set_no_dialog(0);
  // The look is queued like a click and runs while the dialog is open, before the OK below. If it
  // never ran, its step would be left over and TearDown would report it.
  yv::test::lookAtDialog([&](int row) {
    char text[20] = {};
    // The limit of 19 leaves room for the closing zero in the buffer of 20.
    dlgGetText(row, D::kDecimalPlacesEdit, text, 19);
    EXPECT_EQ(std::string(text), "3");
    EXPECT_EQ(dlgComboSelection(row, kDlgCombo, D::kVersionList), 8);
    EXPECT_EQ(dlgCheckState(row, D::kFilter2DBox), 1);
  });
  yv::test::clickInDialog(D::kOkId);
  const Started r = start();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.acadver, 12);
  EXPECT_EQ(Export_Settings.decimalPlaces, 3);
  wdwg_save_defaults_out();
}

TEST_F(ExportSettings, WithoutDxfIniTheValuesInMemoryAndIdentityMapsServe) {
  removeIni();
  Export_Settings.acadver = 9;
  // A stale 1 would send the readers to a file that is gone, so the start has to search again and
  // clear it.
  Export_Settings.settingsFound = 1;  // as a previous export left it
  // Column 0 is spoiled on purpose: without a file the maps must be rebuilt as identity, not left
  // as the last export had them.
  for (auto& row : Output_Colour_Map.colour) row[0] = 1;
  const Started r = start();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.acadver, 9);
  EXPECT_EQ(Export_Settings.settingsFound, 0);
  EXPECT_EQ(linesWith(yv::messageUsed(2418)), 1);
  for (int row = 0; row < 64; ++row) ASSERT_EQ(Output_Colour_Map.colour[row][0], row);
  wdwg_save_defaults_out();
  EXPECT_FALSE(fs::exists(iniPath_)) << "nothing is written back";
}

// A damaged dxf.ini: messages naming what was not taken, the values in
// memory for the rest, no crash.
TEST_F(ExportSettings, AHostileDxfIniGivesMessagesNotACrash) {
  std::string text = "[DefaultsOut]\nAcadver=\x01\xff\nMapPensOut=1\nDecimalPlaces=";
  text += std::string(5000, '7') + "\nCurveResolution=,,\n[MapPensOut]\n7=99999999999999999999\n";
  text += "8=" + std::string(100000, ',') + "\n[Linetypes]\n1=";
  for (int i = 0; i < 5000; ++i) text += "A,";
  text += "\n2=N,d,-5,1\n[MapSymbolsOut]\nROMAN=" + std::string(3000, 'S') + "\n";
  // The length is given because the text starts with zero bytes, where a plain C string would end.
  // The 13 takes in the literal's own closing zero as well.
  text += std::string("\0\0[broken\n=\n", 13);
  writeIni(text);
  const Started r = start();
  EXPECT_EQ(r.status, 0);
  // MapPensOut=1 is the one good key in the section, so the expected line is the built-in one with
  // pens=0 turned into pens=1.
  EXPECT_EQ(described(Export_Settings), builtIn().replace(builtIn().find("pens=0"), 6, "pens=1"));
  for (int pen : {7, 8}) EXPECT_EQ(Output_Colour_Map.colour[pen][3], pen);
  const Output_Linetype_Table_Record before = Output_Linetype_Table;
  wdwg_ltype_table();
  EXPECT_EQ(Output_Linetype_Table.row[1].name, before.row[1].name);
  EXPECT_EQ(Output_Linetype_Table.row[2].name, before.row[2].name);
  int found = 0;
  wdwg_map_symbol_out(3, "ROMAN", 0, found);
  EXPECT_EQ(found, 1);
  // The name of 3000 characters is cut to 255 and still counts as found, without a message.
  EXPECT_EQ(Text_Style_Slots.slot[3].styleName.size(), 255u);
  // The seven are Acadver, DecimalPlaces, CurveResolution, pens 7 and 8, and linetypes 1 and 2.
  // The linetype messages come from the call above, so the count must be taken after it.
  EXPECT_EQ(linesWith("Bad value in dxf.ini: "), 7);
  wdwg_save_defaults_out();
}

// A dxf.ini that cannot be written: one message line, the file as it was,
// the options kept in memory.
TEST_F(ExportSettings, AnUnwritableDxfIniLosesNothing) {
  const std::string folder = fs::path(iniPath_).parent_path();
  struct Case {
    const char* name;
    // The lambdas below become plain function pointers and so can capture nothing; file and folder
    // are passed to them instead.
    void (*lock)(const std::string& file, const std::string& folder);
  };
  const Case cases[] = {
      {"read-only file",
       [](const std::string& file, const std::string&) { ::chmod(file.c_str(), 0444); }},
      {"read-only folder",
       [](const std::string&, const std::string& dir) { ::chmod(dir.c_str(), 0555); }},
      {"full disk", [](const std::string&, const std::string&) { yv::armWriteFault(1, ENOSPC); }},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    writeIni("[DefaultsOut]\nAcadver=7\n");
    // The start comes before the lock, because it must succeed and set started; otherwise the end
    // would write nothing for another reason and the test would pass without trying.
    ASSERT_EQ(start().status, 0);
    Export_Settings.acadver = 11;
    c.lock(iniPath_, folder);
    {
      // The superuser writes into any folder: the write-back runs as nobody.
      const bool asNobody = ::geteuid() == 0 && std::string(c.name) == "read-only folder";
      // Only the effective user is changed. The real user is still root, which is what allows the
      // switch back after the write-back.
      if (asNobody) { ASSERT_EQ(::seteuid(65534), 0); }
      wdwg_save_defaults_out();
      if (asNobody) { ASSERT_EQ(::seteuid(0), 0); }
    }
    // The fault is cleared and the modes are restored before the file is read and before the next
    // case writes its own dxf.ini.
    yv::armWriteFault(0, 0);
    ::chmod(folder.c_str(), 0755);
    ::chmod(iniPath_.c_str(), 0644);
    EXPECT_EQ(iniText(), "[DefaultsOut]\nAcadver=7\n") << c.name;
    EXPECT_EQ(linesWith("Export options not saved, dxf.ini cannot be written: "), 1) << c.name;
    // The failed save must not undo the choice: the record keeps 11 while the file still says 7.
    EXPECT_EQ(Export_Settings.acadver, 11) << c.name;
  }
}

// The settings files of the kit and of the exchange are looked for in the
// same places, in this order.
TEST_F(ExportSettings, SettingsFilesAreFoundInTheirOrder) {
  const std::string iniFiles = fs::path(iniPath_).parent_path();
  // This file lies outside the searched folders, so it can be found by its full path alone.
  const std::string other = home_->root() / "elsewhere.ini";
  std::ofstream(other) << "[DefaultsOut]\n";
  struct Case {
    const char* name;
    bool inWork, inIniFiles;
    std::string expected;
  };
  // The first two cases show that the work folder wins over the INI files folder when both hold a
  // dxf.ini. A file that is in neither comes from the install folder, and a full path is taken as
  // given.
  const Case cases[] = {
      {"dxf.ini", true, true, work_ + "/dxf.ini"},
      {"dxf.ini", false, true, iniFiles + "/dxf.ini"},
      {"dxf.ini", false, false, ""},
      {"adinit26.dat", false, false, yv::hostFileName(yv::installDir()) + "adinit26.dat"},
      {other.c_str(), false, false, other},
      {"/no/such/dxf.ini", false, false, ""},
  };
  for (const Case& c : cases) {
    // Both copies are removed before each case, so a file left by the previous one cannot be found
    // by mistake.
    fs::remove(work_ + "/dxf.ini");
    removeIni();
    if (c.inWork) std::ofstream(work_ + "/dxf.ini") << "\n";
    if (c.inIniFiles) writeIni("\n");
    const std::string found = dwg_find_settings_file(c.name);
    // An empty result means not found and is compared as it is, without going through
    // hostFileName.
    EXPECT_EQ(found.empty() ? std::string() : yv::hostFileName(found), c.expected) << c.name;
  }
  // dxf.ini's own search notes what it found.
  writeIni("\n");
  dwg_find_dxf_ini();
  EXPECT_EQ(Export_Settings.settingsFound, 1);
  EXPECT_EQ(yv::hostFileName(Export_Settings.settingsPath), iniPath_);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
