// The engine start in its order.
#include "shell/engine_start.h"

#include <cctype>
#include <cmath>
#include <string>

#include "attributes/start_switches.h"
#include "attributes/variable_table.h"
#include "attributes/truetype_mapping.h"
#include "bridge/bridge.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/engine_trace.h"
#include "base/fixed_text.h"
#include "base/system_services.h"
#include "console/macro_state.h"
#include "console/start_services.h"
#include "database/auto_save.h"
#include "database/clear_drawing.h"
#include "database/edit_permission.h"
#include "database/int_stacks.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/store_open.h"
#include "display/view_transforms.h"
#include "files/colour_tables.h"
#include "files/file_commands.h"
#include "files/scratch_work_file.h"
#include "geometry/clocks.h"
#include "links/hot_link_state.h"
#include "graphics/core_close.h"
#include "graphics/device_output.h"
#include "graphics/device_startup.h"
#include "graphics/device_transform.h"
#include "graphics/pen_attributes.h"
#include "graphics/viewports.h"
#include "gui/main_title.h"
#include "links/link_slots.h"
#include "output/printer_defaults.h"
#include "shell/config_paths.h"
#include "shell/environment_settings.h"
#include "shell/ini_access.h"
#include "shell/path_services.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/start_window.h"

// These two records hold what the start finds out; resetEngineStart puts both back to their
// defaults.
YV_ENGINE_RECORD(Misc_Options_Record, Misc_Options);
YV_ENGINE_RECORD(Engine_Start_Record, Engine_Start);

namespace {

using yv::start::kVersionWidth;
constexpr int kIdleMessage = 509;
constexpr int kIniTextWidth = 256;

// Writes a step's name to the trace; the last mark there shows how far a start has got.
void mark(const char* text) {
  const std::string t(text);
  Trace_Text(t, static_cast<int>(t.size()));
}

// Reads one key of the [PROF] section into a blank field of 256 characters and trims it, so
// callers can compare the value without its padding.
std::string versionKey(const std::string& file, const char* key, const std::string& defaultValue) {
  std::string text(kIniTextWidth, ' ');
  Get_Ini_String("PROF", key, defaultValue, text, kIniTextWidth, file);
  return std::string(yv::trimmedRight(text));
}

// Gives classes 3 and up a block of a million entity words each: class 4 runs from 50000000 to
// 50999999. Classes 1 and 2 are left untouched. The bases are indexed by class, so kClasses may
// not exceed 7 without a longer table.
void setClassTables() {
  Engine_Start_Record& e = Engine_Start;
  // Entity words by class: 3 curves, 4 circles, 5 symbols, 6 planes, 7 dimensions.
  const int bases[8] = {0, 0, 0, 40000000, 50000000, 60000000, 70000000, 80000000};
  for (int c = 3; c <= yv::start::kClasses; ++c) {
    e.firstWord[c] = bases[c];
    e.lastWord[c] = bases[c] + 999999;
  }
}

void setCapacities() {
  Engine_Start_Record& e = Engine_Start;
  const int chainBases[3] = {30000000, 40000000, 50000000};
  std::copy(chainBases, chainBases + 3, e.chainHeadBases);
  for (int c = 1; c <= yv::start::kClasses; ++c) {
    // Class 1 gets three times the room of the others. Its warning level comes to 29999980, theirs
    // to 9999980.
    e.capacity[c] = c == 1 ? 30000000 : 10000000;
    e.warningLevel[c] = yv::warningLevel(e.capacity[c]);
    // Numbering holds its own copy, which is what the circle cut checks for room, so a capacity
    // changed later has to be changed in both places.
    Numbering.capacity[c] = e.capacity[c];
    Numbering.threshold[c] = e.warningLevel[c];
  }
  Numbering.showUsage = 1;
  Set_Line_Type_Scale(1.0);
}

// A [Miscellaneous] text that does not begin with "0".
bool miscSwitch(const char* key) {
  // A missing key reads as "0" and so is off; only the first character counts, so "1" and "YES"
  // are on and "01" is off.
  const std::string v = yv::start::mainIniText("Miscellaneous", key, "0");
  return !v.empty() && v[0] != '0';
}

// Sets the share modes for reading and writing, each falling back to DENYNONE, and then the store
// access code. The environment is asked first and the FileLock setting only when that gives
// nothing.
void setShareModesAndAccessCode() {
  Engine_Start_Record& e = Engine_Start;
  e.Share_Mode_Read = yv::fixedField(miscSwitch("DENYWR") ? "DENYWR" : "DENYNONE", 12);
  e.Share_Mode_Write = yv::fixedField(miscSwitch("DENYRW") ? "DENYRW" : "DENYNONE", 12);
  std::string lock(32, ' ');
  Get_Env("YVLOCK", lock);
  // Only the first four characters count, without trailing blanks; if those are blank, the code is
  // taken as not given.
  std::string code(yv::trimmedRight(lock.substr(0, 4)));
  if (code.empty()) {
    const std::string fileLock = yv::start::mainIniText("Miscellaneous", "FileLock", "0");
    // Exactly "0" means no code, but a longer value that begins with 0 is taken. "ABCDEF" is cut
    // to "ABCD".
    if (fileLock != "0") code = fileLock.substr(0, std::min<std::size_t>(4, fileLock.size()));
  }
  e.Store_Access_Code = yv::fixedField(code, 4);
  // The store names carry a copy of the code, so it must be set again here if the code changes.
  Store_Names.fileLock = e.Store_Access_Code;
}

// One row of the option table: the key, the record member it fills and the value used when the key
// is absent. The pointer to member lets one loop fill them all, so a new option needs a field and
// a row but no further code.
struct IntOption {
  const char* key;
  int Misc_Options_Record::*field;
  int defaultValue;
};
struct RealOption {
  const char* key;
  double Misc_Options_Record::*field;
  double defaultValue;
};

// The options of [Miscellaneous] with their defaults.
const IntOption kIntOptions[] = {
    {"ModeVuzo3D", &Misc_Options_Record::ModeVuzo3D, 2},
    {"NoAutoDrawPts", &Misc_Options_Record::NoAutoDrawPts, 0},
    {"RedrawAfterCommand", &Misc_Options_Record::RedrawAfterCommand, 0},
    {"NoActionsOnInq", &Misc_Options_Record::NoActionsOnInq, 0},
    {"NoMapToBG", &Misc_Options_Record::NoMapToBG, 0},
    {"NoRButExit", &Misc_Options_Record::NoRButExit, 0},
    {"GenerateDXF", &Misc_Options_Record::GenerateDXF, 0},
    {"WDXFDWG", &Misc_Options_Record::WDXFDWG, 0},
    {"DXFTextOnly", &Misc_Options_Record::DXFTextOnly, 0},
    {"NoPortabilityMessage", &Misc_Options_Record::NoPortabilityMessage, 0},
    {"StepThruTransitions", &Misc_Options_Record::StepThruTransitions, 0},
    {"TTF", &Misc_Options_Record::TTF, 0},
    {"LINKAGE", &Misc_Options_Record::LINKAGE, 0},
    {"NO_UPDATESCREEN", &Misc_Options_Record::NO_UPDATESCREEN, 0},
    {"ZK4F", &Misc_Options_Record::ZK4F, 0},
    {"RESCUE", &Misc_Options_Record::RESCUE, 0},
    {"Preview", &Misc_Options_Record::Preview, 2},
    {"DirectTTF", &Misc_Options_Record::DirectTTF, 0},
};
// The same table for real values; two steps of the square root of 2 make a factor of 2.
const RealOption kRealOptions[] = {
    {"AutoRedrawTime", &Misc_Options_Record::AutoRedrawTime, 2.0},
    {"InlineRotationIncAngle", &Misc_Options_Record::InlineRotationIncAngle, 22.5},
    {"InlineMagnificationFactor", &Misc_Options_Record::InlineMagnificationFactor, std::sqrt(2.0)},
    {"InlineAngleConstraint", &Misc_Options_Record::InlineAngleConstraint, 90.0},
    {"InlineZoomFactor", &Misc_Options_Record::InlineZoomFactor, std::sqrt(2.0)},
    {"InlinePanFactor", &Misc_Options_Record::InlinePanFactor, 0.1},
};

void readOptions() {
  Misc_Options_Record& o = Misc_Options;
  for (const IntOption& opt : kIntOptions) Get_Misc_Int(opt.key, o.*opt.field, opt.defaultValue);
  for (const RealOption& opt : kRealOptions) Get_Misc_Real(opt.key, o.*opt.field, opt.defaultValue);
  // Comes after the settings loops and before TTF is copied below, so the copy is taken once both
  // readers have run.
  Read_Environment_Options();
  o.ttfSecondSwitch = o.TTF;
  const std::string replace = yv::start::mainIniText("Miscellaneous", "REPLACE_ALT", " ");
  // The field holds eight characters; longer text is cut and shorter text padded.
  o.REPLACE_ALT = yv::fixedField(replace.substr(0, std::min<std::size_t>(8, replace.size())), 8);
  Get_Settings_Int("Prefs", "Axes", o.Axes, 1);
  // The hot links keep their own copy, taken once here; a later change of the option does not
  // reach it.
  Hot_Link_State.noRButExit = o.NoRButExit;
}

// The run is recorded in the transcript, or the demonstration recording is
// replayed at the automatic speed.
void chooseRecording() {
  Engine_Start_Record& e = Engine_Start;
  Init_Variables();
  // Recording and playing are set opposite to each other in both branches, so a demonstration is
  // never recorded over while it is replayed.
  if (e.Auto_Demo_Station != 0) {
    yv::macroWord(yv::kMacroRecording) = 0;
    yv::macroWord(yv::kMacroPlaying) = 1;
    yv::macroWord(yv::kMacroFast) = 1;
    yv::macroWord(yv::kMacroPause) = 5;
    e.transcriptName = "YVDEMO.TRS";
  } else {
    yv::macroWord(yv::kMacroRecording) = 1;
    yv::macroWord(yv::kMacroPlaying) = 0;
    // The first four characters of the workstation code go into the name: a code of ABCD gives
    // YVABCD.TRS.
    e.transcriptName = "YV" + e.workstationCode.substr(0, 4) + ".TRS";
  }
  e.replaying = yv::macroWord(yv::kMacroPlaying);
  Set_Transcript_Name(yv::fixedField(e.transcriptName, kTranscriptNameWidth));
}

}  // namespace

// Builds the version text and the full text used for the title. The built-in version stands unless
// the file's BASIS fits it, so a version file made for another release cannot change the text;
// TYPE is looked at in either case.
void Read_Version_File(const std::string& file) {
  Engine_Start_Record& e = Engine_Start;
  yv::assignPadded(e.Version_Text, yv::start::kBuiltInVersion);
  const std::string basis = versionKey(file, "BASIS", "0");
  const std::string builtIn(yv::trimmedRight(e.Version_Text));
  // BASIS must begin with the first four characters of the built-in version, then its last
  // character, then "09": a built-in "1.23 B" would need "1.23B09". The length is tested first
  // because the comparisons reach up to the seventh character.
  const bool matches = !basis.empty() && basis[0] != '0' && basis.size() >= 7 &&
                       basis.compare(0, 4, builtIn, 0, 4) == 0 && basis[4] == builtIn.back() &&
                       basis.compare(5, 2, "09") == 0;
  if (matches) {
    const std::string version = versionKey(file, "VERSION", builtIn);
    std::string text = version.substr(0, std::min<std::size_t>(4, version.size()));
    // Padding the version to four characters keeps the revision at the same column, the twentieth.
    text.resize(4, ' ');
    text += "      Revision ";
    text += versionKey(file, "REVISION", "A");
    yv::assignPadded(e.Version_Text,
                     text.substr(0, std::min<std::size_t>(text.size(), kVersionWidth)));
  }
  const std::string type = versionKey(file, "TYPE", "0");
  // The match is exact: "beta" or "BETA" gives the plain text. A beta version gets ".09 Beta"
  // after the trimmed version text, cut to the field's width.
  if (type != "Beta") {
    e.Full_Version_Text = e.Version_Text;
  } else {
    const std::string beta = std::string(yv::trimmedRight(e.Version_Text)) + ".09" + " Beta";
    yv::assignPadded(e.Full_Version_Text,
                     beta.substr(0, std::min<std::size_t>(beta.size(), kVersionWidth)));
  }
}

// The usage at which to warn: 95 percent of the capacity or 20 below it, whichever is larger. A
// capacity of 100 gives 95, one of 1000 gives 980; the two rules meet at 400.
int yv::warningLevel(int capacity) {
  const int share = static_cast<int>(std::lround(0.95 * capacity));
  return std::max(share, capacity - 20);
}

// Resets the two records only; the copies handed to Numbering, Store_Names and Hot_Link_State keep
// their values.
void yv::resetEngineStart() {
  Engine_Start = Engine_Start_Record();
  Misc_Options = Misc_Options_Record();
}

// Runs the whole start once, in an order where later steps use what earlier ones set. Starting_Up
// is 1 from the first step and goes back to 0 only after the last.
void Init_Program() {
  Engine_Start_Record& e = Engine_Start;
  e.Starting_Up = 1;
  e.startTime = static_cast<long>(Clock_Hundredths());
  Set_Start_Time(e.startTime);
  Init_Int_Stacks();
  std::string drive(3, ' ');
  Current_Drive_Prefix(drive);

  // Read this early because the title and ixdat1 both take the full version text.
  Read_Version_File(yv::installDir() + "VERSION.YV7");
  Set_Title_Version(e.Full_Version_Text);

  yv::assignPadded(Config.Kirn_Cont_Path, yv::workDir() + "KIRNCONT.INI");
  int status = 0;
  makeDirectory((yv::workDir() + "AUTOBACK").c_str(), status);
  e.Autoback_Ini_Path = yv::workDir() + "AUTOBACK\\AUTOBACK.INI";

  // The layer table exists before the first clear of the drawing makes the
  // other stores.
  if (Layer_Table.store == nullptr) yv::resetLayerTable();
  std::string basic = yv::fixedField("BASIC", 32);
  Set_Layer_State_By_Name(basic, 1);
  Init_Key_Input();

  // The login name field starts as "DEMO" and takes [login] name (read just
  // above); setting it back here would ignore the configured workstation.
  std::string station(6, ' ');
  Get_Env("YORV", station);
  // Only the first letter may be in either case: "DAUT" and "dAUT" match, "daut" does not, and
  // anything after the fourth character is ignored. chooseRecording relies on this flag.
  e.Auto_Demo_Station =
      (station[0] == 'D' || station[0] == 'd') && station.compare(1, 3, "AUT") == 0 ? 1 : 0;

  setClassTables();
  int version = 0;
  Get_Misc_Int("VERSION", version, 0);
  // Zero, also the default for a missing key, selects the built-in store version.
  e.storeVersion = version == 0 ? yv::start::kStoreVersion : version;

  mark("b4 inityv");
  inityv(1);
  flushg();
  mark("b4 initdg");
  initdg();

  Read_Colour_Work_File();
  // Limits and warning levels are in place before Clear_Drawing further down.
  setCapacities();

  mark("b4 ixdat1");
  std::string dateText(10, ' ');
  ixdat1(e.workstationCode, e.Full_Version_Text, dateText, e.dateNumber);
  mark("aft ixdat1");
  clear_viewport(1);

  setShareModesAndAccessCode();
  Set_Enquiry_Trace(miscSwitch("FTRACE") ? 1 : 0);
  // Written as 0 at the start, so it stays 0 until something writes it again.
  Put_Misc_Int("NormalTermination", 0);
  readOptions();

  mark("b4 ufinit");
  ufinit(e.workstationCode);
  // Sets the auto-save interval and the directories, ahead of the auto-save check in Core_Start.
  Read_Defaults_File();
  Init_Scratch_Work_File();
  mark("aft initdo");

  // Sets the playing word that is tested after the drawing is cleared.
  chooseRecording();
  mark("b4 initt");
  int negativeHeight = 0;
  initt(negativeHeight);
  mark("aft initt");

  RDDEF1();
  mark("aft RDDEF1");
  RDDEF2();
  mark("aft RDDEF2");
  RDDEFt();
  mark("aft RDDEFt");
  RDDEFP();
  mark("aft RDDEFP");

  Init_TrueType_Map_File();
  Read_TrueType_Mode();
  read_prn_defaults();
  mark("aft read_prn_defaults");

  Clear_Drawing(0);
  Load_Colour_Table(-9);

  if (negativeHeight != 0 && yv::macroWord(yv::kMacroPlaying) != 0) {
    const int playing = yv::macroWord(yv::kMacroPlaying);
    // Playing is switched off for this one file command and then put back, so the command does not
    // run as part of the replay and the replay can go on afterwards.
    yv::macroWord(yv::kMacroPlaying) = 0;
    int group = -11, item = -13, sub = 1;
    // The typed pointer picks the overload that takes three int references, which is also why the
    // arguments are variables and not plain numbers.
    void (*const byGroup)(int&, int&, int&) = File_Command_Group;
    byGroup(group, item, sub);
    yv::macroWord(yv::kMacroPlaying) = playing;
  }
  Check_Two_Button_Mouse();
  Delete_Pta_Temp_Files();
  e.Starting_Up = 0;
}

// Init_Program has to come first: it reads the settings the later steps work with. The result is 0
// in every case.
int Core_Start() {
  Init_Program();
  Check_Auto_Save(0);
  Set_Pick_Mode(0);
  Reset_Transforms();
  // A quiet start leaves the idle message out.
  if (Quiet_Mode() == 0) Window_Message(kIdleMessage);
  return 0;
}
