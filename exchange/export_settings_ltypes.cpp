// [Linetypes] of dxf.ini: the export's replaceable line types, rows 1 to 8.
#include <string>
#include <vector>

#include "base/settings.h"
#include "exchange/export_settings.h"
#include "exchange/export_settings_values.h"

namespace {

namespace ini = yv::export_ini;
constexpr const char* kSection = "Linetypes";
constexpr int kFirstRow = 1, kLastRow = 8, kMostDashes = 12;
constexpr std::size_t kNameSize = 31, kDescriptionSize = 47;

// "name,description,count,length,dash..."; false (the row untouched) when
// the count, the length or a dash the count asks for is no number.
bool parseRow(const std::string& text, Output_Linetype_Row& row) {
  const std::vector<std::string> items = ini::fields(text);
  if (items.size() < 4 || items[0].empty()) return false;
  // Works on a copy, so a failure halfway leaves the table's row whole, and flags and alignment,
  // which the text does not give, carry over.
  Output_Linetype_Row r = row;
  int count = 0;
  if (!ini::wholeInt(items[2], count) || count < 0) return false;
  // Larger counts are cut to 12, the size of the dash array; 11 and below stay.
  if (count > kMostDashes - 1) count = kMostDashes;
  if (!ini::wholeReal(items[3], r.patternLength)) return false;
  for (int k = 0; k < kMostDashes; ++k) {
    // Clears old dashes beyond the new count. A dash the text leaves out also stays 0:
    // "A,B,2,3.0,1.8" gives 1.8 and 0, and only a field that is no number fails.
    r.dash[k] = 0;
    if (k >= count) continue;
    const std::size_t field = 4 + static_cast<std::size_t>(k);
    if (field < items.size() && !ini::wholeReal(items[field], r.dash[k])) return false;
  }
  r.name = items[0].substr(0, kNameSize);
  r.description = items[1].substr(0, kDescriptionSize);
  r.count = count;
  row = r;
  return true;
}

}  // namespace

void wdwg_ltype_table() {
  if (Export_Settings.settingsFound == 0) return;
  const yv::Ini_Snapshot file(Export_Settings.settingsPath);
  for (int n = kFirstRow; n <= kLastRow; ++n) {
    const std::string key = std::to_string(n);
    const std::string text = file.text(kSection, key, "0");
    // A missing key and an entry of "0" both leave the row as it is, built in or replaced by an
    // earlier export.
    if (text == "0") continue;
    if (!parseRow(text, Output_Linetype_Table.row[n])) ini::badValue(kSection, key, text);
  }
}
