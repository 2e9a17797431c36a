#pragma once
// What the start files set: the key input and login settings, the defaults
// of DEFAULTS.YVA, the built-in line types, the terminal table, the paper
// table and the plotter pens. Filled once at start-up, read by the commands.
#include <string>

#include "base/fixed_text.h"

namespace yv::start {
inline constexpr int kLineTypes = 18;     // built-in line types 1..18
inline constexpr int kMaxSegments = 13;   // segments of one line type
inline constexpr int kStyleWidths = 8;    // line-style codes 0..7
inline constexpr int kPaperEntries = 24;  // 11 papers, their turned copies, blank, "XX"
inline constexpr int kMaxPapers = 11;
inline constexpr int kPlotterPens = 14;
inline constexpr int kDefaultTables = 16;  // the reals of DEFAULTS.YVA lines 6 to 9
inline constexpr int kPenColours = 64;
}  // namespace yv::start

// The input channel: mode, limit and the channel names.
struct Input_Channel_Record {
  int mode = 2;
  int limit = 999999;
  std::string name = yv::fixedField("KeyInput", 24);
  std::string second = " ";
};
extern Input_Channel_Record Input_Channel;

// The login name of [login]. The login prompt, the mouse buttons and the
// start message switch are words of Environment_Settings.
struct Key_Input_Record {
  std::string loginName = "DEMO";  // 4 characters
};
extern Key_Input_Record Key_Input;

// One plotter pen: its pen number and width in millimetres.
struct Plotter_Pen {
  int pen = 1;
  double width = 0.25;
};

// The values of DEFAULTS.YVA, in the order of its lines.
struct Start_Defaults_Record {
  int backupSeconds = 0;  // line 1
  int line2 = 0;
  std::string alternateDir = std::string(224, ' ');  // line 3
  std::string fileName4 = std::string(256, ' ');     // line 4
  double real5 = 0.0;
  double table[yv::start::kDefaultTables] = {};    // lines 6 to 9
  std::string fileName10 = std::string(256, ' ');  // line 10
  double real11 = 0.0;
  int int12 = 0;
  double real13 = 0.0;
  double real14 = 0.0;
  int int15 = 0;
  double scaleReal = 2.5;                           // line 16
  std::string plotterText1 = std::string(40, ' ');  // line 17
  std::string plotterText2 = std::string(40, ' ');  // line 18
  double scaleBase = 1.0;                           // line 19
  int int20 = 0;
  int int21 = 0;
  int plotterPenCount = 0;  // line 22
  Plotter_Pen plotterPens[yv::start::kPlotterPens];
  int plotterWords[3] = {0, 2, 8};  // mode, protocol, third word
  int plotterHandshake = 1;
  std::string plotterText3 = std::string(40, ' ');
  std::string unusedText = std::string(256, ' ');
  std::string secondDataDir = std::string(224, ' ');
  int plotterSetupRead = 0;  // 1 once the plotter lines were read
};
extern Start_Defaults_Record Start_Defaults;

// The built-in line types (1..18, index 0 unused) and the widths of the
// line-style codes 0 to 7 in millimetres.
struct Line_Type_Defaults_Record {
  double patternLength[yv::start::kLineTypes + 1] = {};
  int segmentCount[yv::start::kLineTypes + 1] = {};
  double segments[yv::start::kLineTypes + 1][yv::start::kMaxSegments] = {};
  double patternLengthCopy[yv::start::kLineTypes + 1] = {};
  double styleWidths[yv::start::kStyleWidths] = {};
};
extern Line_Type_Defaults_Record Line_Type_Defaults;

// One paper: its name and two pairs of reals (the sheet's width and height,
// then the drawable width and height, in millimetres).
struct Paper_Entry {
  std::string name = std::string(8, ' ');
  double first[2] = {};
  double second[2] = {};
};
struct Paper_Table_Record {
  Paper_Entry entry[yv::start::kPaperEntries + 1];  // 1-based
  int count = 0;                                    // papers read
  int listLength = 0;                               // 2 x count + 2
};
extern Paper_Table_Record Paper_Table;

// The plotter of the workstation (CONTROL.DEF *PLO).
struct Plotter_Setup_Record {
  std::string name = std::string(8, ' ');
  int words[2] = {};
  std::string code = "    ";
  std::string secondCode = "    ";
  int numbers[5] = {};
  int penCount = yv::start::kPlotterPens;
  int word3 = 0, word4 = 0;
  std::string penFiles[yv::start::kPlotterPens];
  int penFileWords[yv::start::kPlotterPens][3] = {};
  Plotter_Setup_Record() {
    for (auto& f : penFiles) f = std::string(12, ' ');
  }
};
extern Plotter_Setup_Record Plotter_Setup;

namespace yv {
// Back to the built-in state (tests).
void resetStartRecords();
}  // namespace yv
