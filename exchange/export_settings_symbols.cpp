// [MapSymbolsOut] of dxf.ini: the text style and font file a program font
// becomes in the export.
#include <string>
#include <vector>

#include "base/settings.h"
#include "exchange/export_settings.h"
#include "exchange/export_settings_values.h"
#include "exchange/export_setup.h"
#include "exchange/import_slots.h"

namespace {

namespace ini = yv::export_ini;
constexpr const char* kSection = "MapSymbolsOut";
constexpr const char* kDefaultFontFile = "txt";
constexpr std::size_t kNameSize = 255;  // the slot's fields hold 256 bytes

std::string entryFor(const std::string& fontName) {
  if (Export_Settings.settingsFound == 0 || fontName.empty()) return "0";
  return yv::Ini_Snapshot(Export_Settings.settingsPath).text(kSection, fontName, "0");
}

}  // namespace

void wdwg_map_symbol_out(int slot, const std::string& fontName, int mode, int& found) {
  found = 0;
  if (slot < 0 || slot >= kTextStyleSlots) return;
  Text_Style_Slot& s = Text_Style_Slots.slot[slot];
  // The name ends at its first NUL, as the font tables hand it over.
  const std::string name = fontName.substr(0, fontName.find('\0'));
  const std::string value = entryFor(name);
  const std::vector<std::string> items = ini::fields(value);
  if (value != "0" && items[0].find_first_not_of(' ') == std::string::npos) {
    // A style without a name cannot be written.
    ini::badValue(kSection, name, value);
    s.styleName.clear();
    s.fontFile.clear();
    return;
  }
  if (value != "0") {
    s.styleName = items[0].substr(0, kNameSize);
    s.fontFile = items.size() > 1 ? items[1].substr(0, kNameSize) : kDefaultFontFile;
    s.flag = 0;
    if (items.size() > 2 && !ini::wholeInt(items[2], s.flag)) {
      s.flag = 0;
      ini::badValue(kSection, name, value);
    }
  } else if (mode < 0 && !name.empty()) {
    s.styleName = name.substr(0, kNameSize);
    s.fontFile = s.styleName;
    s.flag = 0;
  } else {
    s.styleName.clear();
    s.fontFile.clear();
    return;
  }
  wdwg_text_style(s.styleName, s.fontFile, slot);
  found = 1;
}

void wdwg_symbol_font(int& slot, int& mode) {
  int found = 0;
  wdwg_map_symbol_out(slot, yv::import_slots::slotText(1), mode, found);
}
