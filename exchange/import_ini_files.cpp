// Where the import finds dxf.ini and its three mapping files, and the values
// of dxf.ini the other readers ask for.
#include <memory>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "exchange/dwg_messages.h"
#include "exchange/import_ini.h"
#include "exchange/settings_file_search.h"

YV_ENGINE_RECORD(Dxf_Ini_Found_Record, Dxf_Ini_Found);

namespace {

constexpr int kNotFoundMessage = 2418;
constexpr int kCopyBack = -99;
// What a key reads as when dxf.ini lacks it.
const std::string kMissing("\x01", 1);

// The search for one file: its flag and path set, or the file named as not
// found.
void find(const char* name, int& found, std::string& path) {
  std::string wanted = name;
  int status = 0;
  dxf_settings_path(wanted, path, status);
  found = status == 0 ? 1 : 0;
  if (found == 0) dwg_msg_text_line(kNotFoundMessage, name);
}

}  // namespace

void dxf_settings_path(std::string& name, std::string& path, int& status) {
  const bool copyBack = status == kCopyBack;
  path = dwg_find_settings_file(name);
  status = path.empty() ? 1 : 0;
  if (copyBack && status == 0) name = path;
}

void dxf_ini_find() {
  find("dxf.ini", Dxf_Ini_Found.dxfIni, Dxf_Ini_Found.dxfIniPath);
  Dxf_Ini_Found.lookedFor = 1;
}
void dxfblock_ini_find() {
  find("dxfblock.ini", Dxf_Ini_Found.blockIni, Dxf_Ini_Found.blockIniPath);
}
void dxfltyp7_ini_find() {
  find("dxfltyp7.ini", Dxf_Ini_Found.ltypeIni, Dxf_Ini_Found.ltypeIniPath);
}
void dxflayer_ini_find() {
  find("dxflayer.ini", Dxf_Ini_Found.layerIni, Dxf_Ini_Found.layerIniPath);
}

void dxf_ini_find_all() {
  Dxf_Ini_Found = {};
  dxf_ini_find();
  dxfblock_ini_find();
  dxfltyp7_ini_find();
  dxflayer_ini_find();
}

std::optional<std::string> dxf_ini_value(const std::string& section, const std::string& key) {
  if (Dxf_Ini_Found.lookedFor == 0) {
    // Asked before any import looked: a quiet search (the import names the
    // files it misses itself).
    Dxf_Ini_Found.dxfIniPath = dwg_find_settings_file("dxf.ini");
    Dxf_Ini_Found.dxfIni = Dxf_Ini_Found.dxfIniPath.empty() ? 0 : 1;
    Dxf_Ini_Found.lookedFor = 1;
  }
  if (Dxf_Ini_Found.dxfIni == 0) return std::nullopt;
  const yv::Ini_Snapshot file(Dxf_Ini_Found.dxfIniPath);
  std::string value = file.text(section.c_str(), key, kMissing);
  if (value == kMissing) return std::nullopt;
  return value;
}
