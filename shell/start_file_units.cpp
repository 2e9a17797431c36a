/*
 * Turns a start-file name into a path, opens that file on the shared unit 1, and fetches INI texts
 * without their trailing blanks. The lookup's result code picks the directory. Opening and the
 * unread-file message both go through findStartFile, so the message looks the path up afresh. One
 * unit serves the files in turn, so a reader must be done with its file before the next is opened.
 */
#include "shell/start_file_units.h"

#include "bridge/bridge.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

namespace yv::start {

namespace {
constexpr int kIniTextWidth = 256;

std::string iniText(std::string_view section, std::string_view key, std::string_view defaultValue,
                    const std::string& file) {
  std::string text(kIniTextWidth, ' ');
  Get_Ini_String(section, key, defaultValue, text, kIniTextWidth, file);
  return std::string(yv::trimmedRight(text));
}
}  // namespace

std::string findStartFile(std::string_view name) {
  int code = kDataFileMissing;
  Find_Data_File(yv::fixedField(name, 256), code);
  switch (code) {
    case kFoundByName: {
      // Prefix_Directory works on the padded 256-character field itself, so the trimming has to
      // come after it.
      std::string own = yv::fixedField(name, 256);
      Prefix_Directory(own, 0);
      return std::string(yv::trimmedRight(own));
    }
    case kFoundInInifiles: return yv::iniFilesDir() + std::string(name);
    case kFoundInInstallation: return yv::installDir() + std::string(name);
    // The empty path is the not-found signal that openStartFile tests.
    default: return {};
  }
}

void reportUnreadStartFile(std::string_view name) {
  const std::string found = findStartFile(name);
  Show_Message_Text(kStartFileNotRead, found, static_cast<int>(found.size()));
}

bool openStartFile(std::string_view name) {
  // Closed before the lookup, so the earlier file is released even when this one is not found.
  Close_Unit(kStartUnit);
  const std::string path = findStartFile(name);
  if (path.empty()) return false;
  int error = 0;
  Open_Unit_Checked(kStartUnit, path, "FORMATTED", "OLD", "READ", " ", error);
  return error == 0;
}

std::string settingsText(std::string_view section, std::string_view key,
                         std::string_view defaultValue) {
  const std::string file = Config.Settings_Ini_Path.empty()
                               ? yv::configText(Config.Ini_File_Path)
                               : yv::configText(Config.Settings_Ini_Path);
  return iniText(section, key, defaultValue, file);
}

std::string mainIniText(std::string_view section, std::string_view key,
                        std::string_view defaultValue) {
  return iniText(section, key, defaultValue, yv::configText(Config.Ini_File_Path));
}

}  // namespace yv::start
