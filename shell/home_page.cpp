// The home page of a presentation: choosing it and its start-up action
// (File > Options > Set Home Page SubDrawing, Reset Home Page SubDrawing
// Action) and going to it (Go To Home Page SubDrawing, header-page stepping
// and the start-up).
#include "shell/home_page.h"

#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/fixed_text.h"
#include "base/safe_replace.h"
#include "bridge/bridge.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "graphics/data_file_lookup.h"
#include "gui/main_layout.h"
#include "gui/recent_list.h"
#include "gui/toolbar.h"
#include "links/hot_link_command.h"
#include "links/hot_link_state.h"
#include "links/link_drawing_open.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"
#include "shell/presentation_settings.h"
#include "shell/start_file_units.h"

YV_ENGINE_RECORD(Home_Page_State_Record, Home_Page_State);

namespace {

constexpr const char* kStartupIni = "STARTUP.INI";
constexpr const char* kSection = "SubDrawings";
constexpr const char* kHomeKey = "0";
constexpr const char* kLoadKey = "LoadAtStart";
constexpr const char* kHotLinkKey = "StartInHotLinkMode";
constexpr const char* kAltdirKey = "AltdirFor0";
constexpr const char* kOff = "0";
constexpr int kNoHomePage = 3672, kTitle = 2188;
constexpr int kLoadLabel = 3673, kHotLinkLabel = 3680, kAltdirLabel = 3519;
constexpr int kYesNoItem = 4;
constexpr int kSetHomePage = 0;
constexpr int kChooseForReading = 0, kReadSubDrawing = 2;
constexpr int kOnlyRebuild = 99;
constexpr int kHotLinkForm = 1;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

std::string mainIniFile() { return yv::configText(Config.Ini_File_Path); }

// STARTUP.INI in the work directory, when it is there.
std::string workStartupIni() {
  int code = kDataFileMissing;
  Find_Data_File(yv::fixedField(kStartupIni, 256), code);
  if (code != kFoundByName) return {};
  std::string own = yv::fixedField(kStartupIni, 256);
  Prefix_Directory(own, 0);
  return trimmed(own);
}

std::string readKey(const std::string& file, const char* key, const char* fallback) {
  std::string text(256, ' ');
  Get_Ini_String(kSection, key, fallback, text, 256, file);
  return trimmed(text);
}

// A yes/no item of the start-up keys: yes unless the value starts with "0"
// (a missing key reads as "0").
bool keyIsOn(const std::string& file, const char* key) {
  const std::string v = readKey(file, key, kOff);
  return v.empty() || v[0] != '0';
}

// The sub-drawing the user picks from a store, as "store|drawing"; false
// when the choice is given up. The current drawing's names stay.
bool chooseSubDrawing(std::string& target) {
  const Current_Drawing_Names_Record names = Current_Drawing_Names;
  int status = 0;
  Choose_Store_File(kChooseForReading, status);
  bool chosen = false;
  if (status == 0) {
    int first = Store_File_State.currentRecord;
    std::string name(yv::store::kNameChars, ' ');
    Store_Directory(first, kReadSubDrawing, name, 1);
    chosen = first > 0 && !trimmed(name).empty();
    if (chosen) target = yv::store::currentStorePath() + "|" + trimmed(name);
  }
  if (yv::store::storeOpen()) Close_Store(0);
  Current_Drawing_Names = names;
  return chosen;
}

// The current alternate directory ("0" when none is set).
std::string alternateDirectoryKey() {
  int length = 0;
  const std::string folder = trimmed(yv::alternateFolder(length));
  return folder.empty() ? kOff : folder;
}

void takeAlternateDirectory(const std::string& folder) {
  std::string set = folder;
  Set_Alternate_Directory(set);
  int length = 0;
  const std::string now = yv::alternateFolder(length);
  setAlternateDirectory(now.c_str(), length);
}

}  // namespace

std::string yv::homePageSettingsFile() {
  const std::string work = workStartupIni();
  return work.empty() ? mainIniFile() : work;
}

std::string yv::homePageSettingsFileForWriting() {
  const std::string work = workStartupIni();
  if (!work.empty()) return work;
  const std::string found = yv::start::findStartFile(kStartupIni);
  if (found.empty()) return mainIniFile();
  // The start-up reads a STARTUP.INI found elsewhere before the main INI
  // file: a copy in the work directory takes its place, keys and all.
  std::string own = yv::fixedField(kStartupIni, 256);
  Prefix_Directory(own, 0);
  const std::string copy = trimmed(own);
  std::string bytes;
  if (!yv::readWholeFile(found, bytes) || yv::writeWholeFile(copy, bytes) != 0) return {};
  return copy;
}

int yv::homePageCalls() { return Home_Page_State.requests; }
int yv::lastHomePageMode() { return Home_Page_State.lastMode; }

void Go_To_Home_Page(int mode, int quiet) {
  ++Home_Page_State.requests;
  Home_Page_State.lastMode = mode;
  const std::string file = yv::homePageSettingsFile();
  std::string target = trimmed(Home_Page_State.name);
  if (target.empty()) target = readKey(file, kHomeKey, " ");
  if (target.empty()) {
    if (quiet == 0) Show_Message(kNoHomePage);
    return;
  }
  const std::string altdir = readKey(file, kAltdirKey, kOff);
  if (!altdir.empty() && altdir != kOff) takeAlternateDirectory(altdir);
  int status = 0;
  Open_Link_Drawing(target, status, Link_Origin::user);
  if (status != 0) return;
  Header_Link_Registers.homeIndex = Link_History.index;
  if (Is_Slideshow_Running() != 0) return;
  // From inside hot-link mode (a home-page link) the running mode goes on.
  if (Hot_Link_State.running != 0) return;
  if (mode == 1 || get_toolbar_mode() >= kLayoutMinimum) Hot_Link_Mode(kHotLinkForm);
}

void Home_Page_Command(int& mode) {
  Home_Page_State.name = std::string(256, ' ');
  std::string home;
  if (mode == kSetHomePage && !chooseSubDrawing(home)) return;
  const bool withAltdir = mode == kSetHomePage;
  // Shown as the next start would act: from the file it reads.
  const std::string found = yv::start::findStartFile(kStartupIni);
  const std::string shown = found.empty() ? mainIniFile() : found;
  const int count = withAltdir ? 3 : 2;
  const int kinds[3] = {kYesNoItem, kYesNoItem, kYesNoItem};
  const int prompts[3] = {kLoadLabel, kHotLinkLabel, kAltdirLabel};
  double values[3] = {keyIsOn(shown, kLoadKey) ? 1.0 : 0.0, keyIsOn(shown, kHotLinkKey) ? 1.0 : 0.0,
                      keyIsOn(yv::homePageSettingsFile(), kAltdirKey) ? 1.0 : 0.0};
  std::string texts[3] = {"YN", "YN", "YN"};
  const double ranges[6] = {0, 1, 0, 1, 0, 1};
  int result = 0;
  Option_Dialog(kTitle, count, kinds, prompts, values, texts, 1, ranges, result);
  if (result < 0) return;
  // Written where the next start reads them; the home page also into the
  // main INI file, whose [SubDrawings] the File menu's list shows.
  const std::string file = yv::homePageSettingsFileForWriting();
  if (file.empty()) return;
  if (withAltdir) {
    Put_Ini_String(kSection, kHomeKey, home, mainIniFile());
    if (file != mainIniFile()) Put_Ini_String(kSection, kHomeKey, home, file);
  }
  const auto yesNo = [](double v) { return v >= 1.0 ? "1" : "0"; };
  Put_Ini_String(kSection, kLoadKey, yesNo(values[0]), file);
  Put_Ini_String(kSection, kHotLinkKey, yesNo(values[1]), file);
  if (withAltdir)
    Put_Ini_String(kSection, kAltdirKey, values[2] >= 1.0 ? alternateDirectoryKey() : kOff, file);
  int rebuild = kOnlyRebuild;
  yvUpdateRecentList(rebuild);
}
