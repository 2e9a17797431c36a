/*
 * Puts start files on disk, runs the start-up readers over them and checks what they leave in
 * global records such as Start_Defaults, Paper_Table and Line_Type_Defaults. StartFiles begins
 * with copies of the shipped files, NoStartFiles with none, so there each test writes just the
 * files it is about. The fixture sets up the engine state and folders before each test, so a
 * reader's result carries over only to later calls in the same test. The text functions at the end
 * need no files and run without a fixture.
 */
#include "shell/start_files.h"

#include <gtest/gtest.h>

#include "bridge/startup_services.h"
#include "console/pen_settings.h"
#include "database/auto_save.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/utilities.h"
#include "files/pen_colour_table.h"
#include "graphics/terminator_thickness.h"
#include "gui/system_colours.h"
#include "shell/environment_settings.h"
#include "shell/start_records.h"
#include "shell/tests/start_fixture.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_settings.h"

namespace {

using starttest::NoStartFiles;
using starttest::StartFiles;

// The index is the table's own, with papers starting at 1; names are blank-padded and so are
// trimmed before comparing.
std::string paperName(int k) { return std::string(yv::trimmedRight(Paper_Table.entry[k].name)); }

// Layer n's record opens with its name, four characters to a word, so 8 words fill the 32
// characters. A caller that passes words gets the whole record too and must supply room for kWords
// integers.
std::string predefinedLayerName(int n, int* words = nullptr) {
  int w[yv::layer::kWords] = {};
  Get_Store_Record(Layer_Table.predefined, n, w);
  if (words != nullptr) std::copy(w, w + yv::layer::kWords, words);
  std::string name(32, ' ');
  Words_To_Chars4(8, w, name);
  return std::string(yv::trimmedRight(name));
}

TEST_F(StartFiles, ShippedFilesGiveAFreshInstallationsValues) {
  Init_Key_Input();
  Read_Colour_Work_File();
  Read_Defaults_File();
  RDDEF1();
  RDDEFt();
  RDDEFP();

  EXPECT_EQ(Key_Input.loginName, "DEMO");
  EXPECT_EQ(Environment_Settings.loginPrompt, 0) << "a fresh installation starts without questions";
  EXPECT_EQ(Environment_Settings.mouseButtons, 3);
  EXPECT_EQ(Environment_Settings.buttonCodes, 124);
  EXPECT_EQ(System_Colours.background, 757575);
  EXPECT_EQ(System_Colours.foreground, 999999);

  EXPECT_EQ(Pen_Colour_Table.colour[0], 999999) << "pen 1 white on the dark drawing area";
  EXPECT_EQ(Pen_Colour_Table.colour[1], 990000);
  EXPECT_NE(Pen_Colour_Table.colour[63], 0) << "all 64 pens are given";

  // The interval is held at a hundred times the number in the file; further down, a first line of
  // 30 gives 3000.
  EXPECT_EQ(Auto_Save_State.interval, 600 * 100);
  EXPECT_DOUBLE_EQ(Start_Defaults.real5, 1.0) << "drawing scale 1";
  EXPECT_DOUBLE_EQ(Start_Defaults.scaleReal, 2.5);
  EXPECT_EQ(yv::trimmedRight(Start_Defaults.plotterText1), "IN;");
  EXPECT_EQ(Start_Defaults.plotterPenCount, 8);
  EXPECT_DOUBLE_EQ(Start_Defaults.plotterPens[7].width, 0.18);
  EXPECT_EQ(Start_Defaults.plotterSetupRead, 1);
  EXPECT_EQ(Start_Defaults.plotterWords[1], 2);

  // DEFLINE.YVA holds the built-in types: reading it changes nothing.
  const Line_Type_Defaults_Record read = Line_Type_Defaults;
  // This call writes over the same global record the file was read into, so the values read had to
  // be copied first; a reference would compare the record with itself.
  Default_Line_Types();
  for (int t = 1; t <= yv::start::kLineTypes; ++t) {
    EXPECT_DOUBLE_EQ(read.patternLength[t], Line_Type_Defaults.patternLength[t]) << t;
    EXPECT_EQ(read.segmentCount[t], Line_Type_Defaults.segmentCount[t]) << t;
    EXPECT_DOUBLE_EQ(read.patternLengthCopy[t], read.patternLength[t]) << t;
  }
  EXPECT_DOUBLE_EQ(read.styleWidths[7], 3.0);

  EXPECT_EQ(predefinedLayerName(1), "BASIC");
  EXPECT_EQ(predefinedLayerName(2), "CONSTRUCTION");

  EXPECT_EQ(Paper_Table.count, 6);
  // With n papers the list has 2n + 2 entries: the papers, a blank, the turned copies and the
  // closing XX. For 6 papers that is 14, and paper k's turned copy stands at n + 1 + k, so A4 at 1
  // has A4V at 8.
  EXPECT_EQ(Paper_Table.listLength, 14);
  const char* names[] = {"",    "A4",  "A3",  "A2",  "A1",  "A0",      "LETTER", "",
                         "A4V", "A3V", "A2V", "A1V", "A0V", "LETTERV", "XX"};
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(paperName(k), names[k]) << k;
  EXPECT_DOUBLE_EQ(Paper_Table.entry[1].first[0], 210.0);
  EXPECT_DOUBLE_EQ(Paper_Table.entry[8].first[0], 297.0) << "the turned copy exchanges the pair";
}

TEST_F(NoStartFiles, MissingOptionalFilesLeaveTheBuiltInDefaults) {
  write(install() + "/Y2COLR.YVA", std::string(64 * 7, ' '));  // the essential one
  Read_Defaults_File();
  RDDEF1();
  RDDEFt();
  RDDEFP();
  EXPECT_DOUBLE_EQ(Start_Defaults.scaleReal, 2.5);
  EXPECT_EQ(Start_Defaults.plotterWords[0], 0);
  EXPECT_EQ(Start_Defaults.plotterWords[2], 8);
  // Stays 0 without a defaults file, which tells built-in plotter values from ones read; the
  // shipped file sets it to 1.
  EXPECT_EQ(Start_Defaults.plotterSetupRead, 0);
  EXPECT_DOUBLE_EQ(Line_Type_Defaults.patternLength[5], 10.0);
  EXPECT_EQ(Line_Type_Defaults.segmentCount[5], 9);
  EXPECT_DOUBLE_EQ(Line_Type_Defaults.segments[2][2], 0.08);
  EXPECT_EQ(Line_Type_Defaults.segmentCount[18], 0);
  EXPECT_DOUBLE_EQ(Line_Type_Defaults.styleWidths[0], 0.25);
  EXPECT_EQ(predefinedLayerName(1), "BASIC");
  EXPECT_EQ(predefinedLayerName(2), "");
  EXPECT_EQ(Paper_Table.count, 0);
  EXPECT_EQ(Paper_Table.listLength, 0);
}

// The files are added from the lowest priority upwards, and each reading replaces the table, so
// the first name shows which folder won.
TEST_F(NoStartFiles, StartFilesAreFoundInWorkThenInifilesThenInstallation) {
  write(install() + "/PAPER.YVA", "INST\n1 2\n3 4\n");
  write(work() + "/INIFILES/PAPER.YVA", "INIF\n1 2\n3 4\n");
  RDDEFP();
  EXPECT_EQ(paperName(1), "INIF");
  write(work() + "/PAPER.YVA", "WORK\n1 2\n3 4\n");
  RDDEFP();
  EXPECT_EQ(paperName(1), "WORK");
}

TEST_F(NoStartFiles, ColourTableFallsBackAndIsEssential) {
  std::string colours;
  for (int p = 1; p <= 64; ++p) colours += std::to_string(p) + "\n";
  write(install() + "/SCR_COLR.CLF", colours);
  Read_Colour_Work_File();
  EXPECT_EQ(Pen_Colour_Table.colour[0], 1);
  EXPECT_EQ(Pen_Colour_Table.colour[63], 64);
  std::filesystem::remove(install() + "/SCR_COLR.CLF");
  // The fatal stop ends the process, so the death test makes the call in a child process. The
  // fallback file is removed beforehand, which leaves no colour table to find.
  EXPECT_EXIT(Read_Colour_Work_File(), ::testing::ExitedWithCode(yv::kExitFatalStop), "");
}

TEST_F(NoStartFiles, PaperListHoldsTurnedCopiesAndRefusesMoreThanEleven) {
  write(install() + "/PAPER.YVA", "A4\n210 297\n190 277\nA3\n297 420\n277 400\n");
  RDDEFP();
  const char* names[] = {"", "A4", "A3", "", "A4V", "A3V", "XX"};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(paperName(k), names[k]) << k;
  // A3V is entry 2 + 1 + 2 = 5. Both size pairs are exchanged: 297 420 becomes 420 297, and 277
  // 400 becomes 400 277.
  EXPECT_DOUBLE_EQ(Paper_Table.entry[5].first[0], 420.0);
  EXPECT_DOUBLE_EQ(Paper_Table.entry[5].second[1], 277.0);
  EXPECT_EQ(Paper_Table.listLength, 6);

  std::string many;
  for (int k = 1; k <= 13; ++k) many += "P" + std::to_string(k) + "\n1 2\n3 4\n";
  write(install() + "/PAPER.YVA", many);
  RDDEFP();
  // Papers 12 and 13 are dropped while the first eleven stay. The turned copy of P11 is then entry
  // 11 + 1 + 11 = 23.
  EXPECT_EQ(Paper_Table.count, 11);
  EXPECT_EQ(paperName(11), "P11");
  EXPECT_EQ(paperName(23), "P11V");
  EXPECT_EQ(paperName(24), "XX") << "the table's last entry closes the list";
  EXPECT_EQ(linesWith("PAPER.YVA"), 1) << "the papers passed over are reported";

  // The line A3 falls where A4's second size pair belongs, so no paper is complete. The count of 0
  // also shows that the eleven papers of the reading before do not linger.
  write(install() + "/PAPER.YVA", "A4\n210 297\nA3\n");  // a size line that does not read
  RDDEFP();
  EXPECT_EQ(Paper_Table.count, 0);
}

// A record is a name line and a line of four numbers. The pen is held to 0..63 (70 gives 63, -3
// gives 0), the colour to 1..9 (12 gives 9, 0 gives 1) and the style to 1..12 before it is mapped
// to its stored code. Names are stored in capitals.
TEST_F(NoStartFiles, LayerRecordsAreClampedAndMapped) {
  write(install() + "/LAYERS.YVA", "WALLS\n70 12 15 7\nnotes\n-3 0 0 0\nBROKEN\n1 x\n");
  RDDEFt();
  int w[yv::layer::kWords] = {};
  EXPECT_EQ(predefinedLayerName(1, w), "WALLS");
  EXPECT_EQ(w[yv::layer::kPen], 63);
  EXPECT_EQ(w[yv::layer::kColour], 9);
  EXPECT_EQ(w[yv::layer::kStyle], 9) << "a style of 15 is clamped to 12 and stored as 9";
  EXPECT_EQ(w[12], 7);
  EXPECT_EQ(w[yv::layer::kState], 1);
  EXPECT_EQ(predefinedLayerName(2, w), "NOTES");
  EXPECT_EQ(w[yv::layer::kPen], 0);
  EXPECT_EQ(w[yv::layer::kColour], 1);
  EXPECT_EQ(w[yv::layer::kStyle], 11) << "style 0 is clamped to 1 and stored as 11";
  EXPECT_EQ(predefinedLayerName(3), "") << "a record that does not read ends the list";
}

TEST_F(NoStartFiles, TerminalTableReadsSixteenWords) {
  std::string t;
  for (int k = 1; k <= 16; ++k) t += (k < 10 ? " " : "") + std::to_string(k) + "\n";
  write(install() + "/TERMIN.YVA", t);
  RDDEFt();
  EXPECT_EQ(Terminator_Thickness.shape[0], 1);
  EXPECT_EQ(Terminator_Thickness.shape[15], 16) << "the terminators' line-style codes";
}

TEST_F(NoStartFiles, LineTypeFileReplacesTypesAndRefusesExtraSegments) {
  // Eight style widths come first. Each type then gives its number, pattern length, four further
  // numbers, a segment count and that many segments, one value to a line. Types count from 1 but
  // segments from 0, so the thirteenth and last one kept is segments[4][12].
  std::string f = "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n";
  f += "3\n7.5\n0\n0\n0\n0\n2\n0.4\n0.6\n";  // type 3: two segments
  f += "4\n8.0\n0\n0\n0\n0\n15\n";           // type 4: fifteen segments
  for (int k = 1; k <= 15; ++k) f += std::to_string(k) + "\n";
  f += "19\n";  // out of range: the end
  write(install() + "/DEFLINE.YVA", f);
  RDDEF1();
  const Line_Type_Defaults_Record& t = Line_Type_Defaults;
  EXPECT_DOUBLE_EQ(t.styleWidths[7], 0.8);
  EXPECT_DOUBLE_EQ(t.patternLength[3], 7.5);
  EXPECT_EQ(t.segmentCount[3], 2);
  EXPECT_DOUBLE_EQ(t.segments[3][1], 0.6);
  EXPECT_DOUBLE_EQ(t.segments[3][2], 0.0) << "the built-in third segment is gone";
  EXPECT_EQ(t.segmentCount[4], 13);
  EXPECT_DOUBLE_EQ(t.segments[4][12], 13.0);
  EXPECT_DOUBLE_EQ(t.patternLengthCopy[3], 7.5);
  EXPECT_DOUBLE_EQ(t.patternLength[5], 10.0) << "types the file does not give stay built in";
  EXPECT_EQ(linesWith("DEFLINE.YVA"), 1);
}

TEST_F(NoStartFiles, DefaultsFileTextsAndPlotterPens) {
  std::string f = "30\n0\n'A:\\DRAW'\n'\"C:\\SYM\\STD.SYM\"'\n1.5\n";
  f += "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 16\n";
  f += "' '\n0.5\n2\n0.1\n3.5\n1\n5.0\n'\\027E\\1'\n'PU;'\n1.0\n0\n0\n";
  f += "16\n";
  for (int k = 1; k <= 16; ++k) f += std::to_string(k) + " 0." + std::to_string(k) + "\n";
  f += "1 3 9\n-4\n";  // the file ends before the third plotter text
  write(install() + "/DEFAULTS.YVA", f);
  Read_Defaults_File();
  const Start_Defaults_Record& d = Start_Defaults;
  EXPECT_EQ(Auto_Save_State.interval, 3000);
  EXPECT_EQ(yv::trimmedRight(d.alternateDir), "") << "a floppy drive is never searched";
  // Starts at -1 so that the 0 checked below must have been written by the call.
  int length = -1;
  yv::alternateFolder(length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(yv::trimmedRight(d.fileName4), "C:\\SYM\\STD.SYM");
  EXPECT_DOUBLE_EQ(d.table[15], 16.0);
  EXPECT_DOUBLE_EQ(d.scaleReal, 5.0);
  // The escape is decimal: \027 becomes character 27, hex 1b. The \1 after the E lacks three
  // digits and stays as it is.
  EXPECT_EQ(yv::trimmedRight(d.plotterText1), std::string("\x1b") + "E\\1");
  EXPECT_EQ(d.plotterPenCount, 14);
  EXPECT_EQ(d.plotterPens[13].pen, 14);
  EXPECT_EQ(linesWith("DEFAULTS.YVA"), 1) << "the pens beyond 14 are reported";
  // The 9 shows that the lines of pens 15 and 16 were read although not kept; otherwise "15 0.15"
  // would have been taken for this line.
  EXPECT_EQ(d.plotterWords[2], 9);
  EXPECT_EQ(d.plotterSetupRead, 1);
  EXPECT_EQ(d.plotterHandshake, 1) << "below 0 becomes 1";
}

// The dimension defaults come from the table of lines 6 to 9: a value out
// of range or 0 keeps the program's; a file that ends inside the table
// changes none of them.
TEST_F(NoStartFiles, DefaultsFileGivesTheDimensionDefaults) {
  // The height is the second number of the table's first row; extension, terminator and decimals
  // are the last three of its second row. A decimals value of -2 is stored as code 8, while 7 is
  // out of range and leaves 0.
  const struct {
    const char* name;
    const char* table;
    double height, extension;
    int terminator, decimals;
  } cases[] = {
      {"given", "0 4.0 1 0\n0 0.9 5 -2\n0 0 0 0\n0 0 0 0\n", 4.0, 0.9, 5, 8},
      {"out of range", "0 -1 1 0\n0 9 99 7\n0 0 0 0\n0 0 0 0\n", 2.5, -1.5, 3, 0},
      {"cut short", "0 4.0 1 0\n0 0.9\n", 2.5, -1.5, 3, 0},
  };
  for (const auto& c : cases) {
    // The built-in values are put back for each case; otherwise the height of 4.0 from the first
    // case would still stand where the second expects 2.5.
    Dimension_Defaults = Dimension_Defaults_Record{};
    std::string f = "30\n0\n' '\n' '\n1.5\n";
    f += c.table;
    write(install() + "/DEFAULTS.YVA", f);
    Read_Defaults_File();
    EXPECT_DOUBLE_EQ(Dimension_Defaults.textHeight, c.height) << c.name;
    EXPECT_DOUBLE_EQ(Dimension_Defaults.extensionValue, c.extension) << c.name;
    EXPECT_EQ(Dimension_Defaults.terminatorKind, c.terminator) << c.name;
    EXPECT_EQ(Dimension_Defaults.decimalCode, c.decimals) << c.name;
    Reset_Dimension_Settings();
    EXPECT_EQ(Dimension_Settings.decimals, c.decimals) << c.name << ": a new drawing's settings";
    EXPECT_EQ(Dimension_Settings.heightCode, static_cast<int>(c.height * 100)) << c.name;
  }
  Dimension_Defaults = Dimension_Defaults_Record{};
}

// A backslash and exactly three decimal digits become one character: \0655 gives A (65) and then
// 5, while \07 is too short and stays. A doubled backslash is no escape of its own, so the first
// stays and the second still takes 065. Both functions must keep the field 40 characters wide.
TEST(StartTexts, QuotesAndEscapes) {
  const struct {
    const char* in;
    const char* quotesRemoved;
    const char* escapesDecoded;
  } cases[] = {
      {"\"A B\"", "A B", "\"A B\""}, {"X\\027Y", "X\\027Y", "X\x1bY"}, {"\\07", "\\07", "\\07"},
      {"\\0655", "\\0655", "A5"},    {"\\\\065", "\\\\065", "\\A"},    {"", "", ""},
  };
  for (const auto& c : cases) {
    std::string a = yv::fixedField(c.in, 40), b = a;
    Remove_Quotes(a, 40);
    Decode_Escapes(b, 40, 40);
    EXPECT_EQ(a.size(), 40u);
    EXPECT_EQ(b.size(), 40u);
    EXPECT_EQ(yv::trimmedRight(a), c.quotesRemoved) << c.in;
    EXPECT_EQ(yv::trimmedRight(b), c.escapesDecoded) << c.in;
  }
}

}  // namespace
