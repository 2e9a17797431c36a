/*
 * Works out at start-up where the INI files, directories and prompt file are, and keeps the paths
 * in Config. Find_Ini_File begins with the installation's INI file, reads the write switch from
 * it, then derives the directories and lets an INI file under the work directory take over as the
 * main one. The order matters, because later steps such as the final Get_Misc_Int read what
 * earlier ones set. Path fields are blank-padded by setField and trimmed again by configText.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "bridge/startup_services.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "graphics/startup_services.h"
#include "gui/status_line_mode.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

YV_ENGINE_RECORD(Config_Paths, Config);

namespace {
constexpr const char* kIniName = "YORVANE.INI";
constexpr const char* kPromptFileName = "INIFILES\\YVDATA.970";
constexpr const char* kNoTempDir = "C:\\TEMP";

std::string upper(std::string text) {
  // toupper is undefined for negative values other than EOF, which a plain char above 127 can
  // have; hence the step through unsigned char.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string withBackslash(std::string dir) {
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir;
}

void setField(std::string& field, const std::string& text) { yv::assignPadded(field, text); }

// A directory text of the system layer: up to a "^^" mark, trailing blanks cut.
std::string directoryText(const char* buffer) {
  // For example "C:\WORK^^X" gives "C:\WORK"; without a mark only trailing blanks go.
  std::string text(buffer);
  if (const auto mark = text.find("^^"); mark != std::string::npos) text.resize(mark);
  return std::string(yv::trimmedRight(text));
}
}  // namespace

namespace yv {
std::string configText(const std::string& field) { return std::string(trimmedRight(field)); }

std::string programDirectory() {
  // A path that starts with "/" is put through getProgramDir first; any other goes straight to
  // withBackslash. An unset or empty variable falls back to the module's directory.
  if (const char* env = std::getenv("YV_INSTALL_DIR"); env != nullptr && *env != '\0') {
    std::string dir = env;
    if (dir[0] == '/') {
      char buffer[kConfigPathWidth + 1] = {};
      dir += '/';
      // strncpy writes no closing zero when the text fills the width; the extra zeroed character
      // of the buffer supplies it.
      std::strncpy(buffer, dir.c_str(), kConfigPathWidth);
      getProgramDir(buffer, sizeof buffer, 2);
      return withBackslash(buffer);
    }
    return withBackslash(dir);
  }
  char buffer[kConfigPathWidth + 1] = {};
  int length = 0;
  getModuleDir(buffer, sizeof buffer, length);
  return withBackslash(buffer);
}
}  // namespace yv

void Find_Ini_File() {
  mask_fp_exceptions();

  const std::string ownIni = yv::programDirectory() + kIniName;
  setField(Config.Install_Ini_Path, fileExists(ownIni.c_str()) ? ownIni : std::string(kIniName));
  const std::string installIni = yv::configText(Config.Install_Ini_Path);
  setField(Config.Ini_File_Path, installIni);
  setMainIniFile(installIni.c_str());
  set_ini_location(installIni.c_str());

  char noWrite[80] = {};
  iniReadString("Miscellaneous", "NOWRITEPROFILE", "0", noWrite, sizeof noWrite,
                installIni.c_str());
  // Compared as text: just "0" leaves writing on, so "1" and "00" both turn it off. The
  // installation's file decides this, even if a work directory file takes over below.
  if (std::strcmp(noWrite, "0") != 0) {
    Config.Ini_Write_Off = 1;
    set_no_ini_writes();
  }

  char buffer[kConfigPathWidth + 1] = {};
  getInstallDir(buffer, sizeof buffer);
  const std::string install = upper(directoryText(buffer));
  setField(Config.Install_Dir, install);
  Config.installLength = static_cast<int>(std::min<std::size_t>(install.size(), kConfigDirWidth));

  getWorkDir(buffer, sizeof buffer);
  const std::string work = upper(withBackslash(directoryText(buffer)));
  setField(Config.Work_Dir, work);
  Config.workLength = static_cast<int>(std::min<std::size_t>(work.size(), kConfigDirWidth));
  // With the work directory C:\WORK this gives C:\WORK\INIFILES\, because work already ends in a
  // backslash.
  const std::string iniFiles = work + "INIFILES\\";
  setField(Config.Inifiles_Dir, iniFiles);
  Config.inifilesLength = static_cast<int>(std::min<std::size_t>(iniFiles.size(), kConfigDirWidth));

  setField(Config.Kirn_Cont_Path, work + "KIRNCONT.INI");

  const std::string workIni = iniFiles + kIniName;
  if (fileExists(workIni.c_str())) {
    setField(Config.Ini_File_Path, workIni);
    Config.Settings_Ini_Path = workIni;
    setMainIniFile(workIni.c_str());
    set_toolkit_ini_path(workIni.c_str());
  }

  std::string second = work;
  if (Config.Ini_Write_Off != 0) {
    int size = kConfigPathWidth;
    const int length = getTempDir(buffer, size);
    // With a length below 1, or not under kConfigDirWidth, the buffer is not used and C:\TEMP is
    // taken.
    second = (length < 1 || length >= kConfigDirWidth) ? std::string(kNoTempDir)
                                                       : std::string(buffer, length);
  }
  setField(Config.Second_Directory, second);
  Set_Second_Directory(Config.Second_Directory);
  // Taken back from the field after Set_Second_Directory, so setSecondDirectory gets what the
  // field holds by then, without the padding.
  second = yv::configText(Config.Second_Directory);
  setSecondDirectory(second.c_str(), static_cast<int>(second.size()));

  Start_Traces();

  const std::string prompt = work + kPromptFileName;
  setField(Config.Prompt_File_Path, prompt);
  int failed = 0;
  Open_Prompt_File(prompt, failed);
  if (failed != 0) Quit_No_Prompt_File();
  // The message look-up reads its texts from the file it was told about.
  if (failed == 0) yv::setPromptFile(prompt);

  int statusLine = 0;
  Get_Misc_Int("StatusLine1", statusLine, 0);
  set_statusline1(statusLine);
}
