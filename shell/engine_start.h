#pragma once
// The engine start: version texts, capacities, share modes and the access
// code, the start-up options of [Miscellaneous], the display device, the
// start files, the workstation and the recording of the run.
#include <string>

namespace yv::start {
inline constexpr int kVersionWidth = 30;
inline constexpr const char* kBuiltInVersion = "9.70       Revision A";
inline constexpr int kClasses = 7;  // point, line, curve, circle, symbol, plane, dimension
inline constexpr int kStoreVersion = 970;
}  // namespace yv::start

// The [Miscellaneous] options read at start-up (one word each; the real
// options are doubles), read by the Parts that use them. The options of the
// Environment dialog are its words (Environment_Settings).
struct Misc_Options_Record {
  int ModeVuzo3D = 2;
  int NoAutoDrawPts = 0;
  int RedrawAfterCommand = 0;
  int NoActionsOnInq = 0;
  int NoMapToBG = 0;
  int NoRButExit = 0;
  int GenerateDXF = 0;
  int WDXFDWG = 0;
  int DXFTextOnly = 0;
  int NoPortabilityMessage = 0;
  int StepThruTransitions = 0;
  double AutoRedrawTime = 2.0;
  double InlineRotationIncAngle = 22.5;
  double InlineMagnificationFactor = 1.4142135623730951;
  double InlineAngleConstraint = 90.0;
  double InlineZoomFactor = 1.4142135623730951;
  double InlinePanFactor = 0.1;
  int TTF = 0;
  int ttfSecondSwitch = 0;  // the copy the tools commands read
  int LINKAGE = 0;
  std::string REPLACE_ALT = "        ";  // 8 characters, blank: none
  int NO_UPDATESCREEN = 0;
  int ZK4F = 0;
  int RESCUE = 0;
  int Preview = 2;
  int DirectTTF = 0;
  int Axes = 1;  // [Prefs] Axes of the window layer's file
};
extern Misc_Options_Record Misc_Options;

// What the engine start fixes for the run.
struct Engine_Start_Record {
  int Starting_Up = 0;
  long startTime = 0;
  std::string Version_Text = std::string(yv::start::kVersionWidth, ' ');
  std::string Full_Version_Text = std::string(yv::start::kVersionWidth, ' ');
  std::string Autoback_Ini_Path;
  // First and last entity word of curves, circles, symbols, planes and
  // dimensions (index: entity class 3..7), and the chain-head bases.
  int firstWord[8] = {};
  int lastWord[8] = {};
  int chainHeadBases[3] = {};
  // Capacity and warning level per class 1..7.
  int capacity[8] = {};
  int warningLevel[8] = {};
  std::string Share_Mode_Write = "DENYNONE    ";
  std::string Share_Mode_Read = "DENYNONE    ";
  std::string Store_Access_Code = "    ";
  int Auto_Demo_Station = 0;
  int storeVersion = yv::start::kStoreVersion;
  std::string workstationCode = "    ";
  int dateNumber = 0;
  std::string transcriptName;
  int replaying = 0;
};
extern Engine_Start_Record Engine_Start;

// The engine's part of the program start; 0 when done.
int Core_Start();
// The body of Core_Start.
void Init_Program();
// Shows the splash picture when there is one; shown 1 then.
void Show_Splash_Screen(int& shown);

namespace yv {
// Back to the state before a start (tests).
void resetEngineStart();
// A capacity's warning level: the larger of 95 per cent (rounded) and the
// capacity less 20.
int warningLevel(int capacity);
}  // namespace yv
