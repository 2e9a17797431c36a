/*
 * Fills the 256 entries of the import's colour map in one of two ways, from pen lists for groups
 * of sixteen colours or from a pen and width for each colour. Both fillers first write defaults
 * over the whole map, so nothing of an earlier fill survives. A value from the ini file is checked
 * as a whole before it is parsed again and applied, so a rejected value changes nothing by its
 * readable part.
 */
#include "exchange/import_maps.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "exchange/export_settings_values.h"
#include "exchange/import_ini.h"
#include "exchange/import_ini_reports.h"

namespace {

constexpr int kColours = 256, kGroup = 16, kColourModulus = 64;
constexpr int kDefaultWidth = 25;
constexpr const char* kPensDefault = "1,0";

// The numbers of a comma-separated value, as "%d,%d,..." reads them: the
// reading stops at the first field that holds no number.
std::vector<int> numbers(const std::string& value, std::size_t most) {
  // "5, 6,x" gives 5 and 6: strtol skips the blank before 6 and finds no digits at x. An empty
  // value or a trailing comma ends the list the same way.
  std::vector<int> out;
  const char* p = value.c_str();
  while (out.size() < most) {
    char* end = nullptr;
    const long n = std::strtol(p, &end, 10);
    if (end == p) break;
    out.push_back(static_cast<int>(n));
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != ',') break;
    p = end + 1;
  }
  return out;
}

// A value whose fields are not all numbers, or more than `most` of them, is
// named (and its default applies).
bool checkValue(const char* section, const std::string& key, const std::string& value, int most) {
  // The numbers read here are dropped; only the flag counts, and the apply functions parse the
  // text anew.
  std::vector<int> read(static_cast<std::size_t>(most));
  bool clean = true;
  yv::export_ini::intList(value, read.data(), most, clean);
  if (!clean) yv::import_ini::badValue(Dxf_Ini_Found.dxfIniPath, section, key, value);
  return clean;
}

}  // namespace

namespace yv::dxf_maps {

int applyColoursValue(int k, const std::string& value, Dxf_Pen_Map_Record& map) {
  const std::vector<int> read = numbers(value, kGroup);
  // With k = 64 and "7,8", entries 64 and 65 take pens 7 and 8 while entry 66 falls back to 66 %
  // 64 = 2. Widths stay as they were.
  for (int i = 0; i < kGroup && k + i < kColours; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    map.entries[static_cast<std::size_t>(k + i)].pen =
        at < read.size() ? read[at] : (k + i) % kColourModulus;
  }
  return static_cast<int>(read.size());
}

void applyPensValue(int n, const std::string& value, Dxf_Pen_Map_Record& map) {
  if (n < 0 || n >= kColours) return;
  const std::vector<int> read = numbers(value, 2);
  Dxf_Pen_Map_Entry& e = map.entries[static_cast<std::size_t>(n)];
  // A missing pen or an index outside the width table leaves that field alone, so the caller must
  // have set both before.
  if (!read.empty()) e.pen = read[0];
  if (read.size() > 1 && read[1] >= 0 && read[1] < static_cast<int>(Dxf_Width_Table.size()))
    e.width = Dxf_Width_Table[static_cast<std::size_t>(read[1])];
}

}  // namespace yv::dxf_maps

void Map_Colors_In(Dxf_Pen_Map_Record& map) {
  for (int n = 0; n < kColours; ++n) {
    map.entries[static_cast<std::size_t>(n)] = {n % kColourModulus, kDefaultWidth};
  }
  for (int k = 0; k < kColours; k += kGroup) {
    const std::string key = std::to_string(k);
    const std::optional<std::string> value = dxf_ini_value("MapColorsIn", key);
    if (!value) continue;
    if (checkValue("MapColorsIn", key, *value, kGroup))
      yv::dxf_maps::applyColoursValue(k, *value, map);
  }
}

void Map_Pens_In(Dxf_Pen_Map_Record& map) {
  for (Dxf_Pen_Map_Entry& e : map.entries) e = {1, kDefaultWidth};
  for (int n = 0; n < kColours; ++n) {
    const std::string key = std::to_string(n);
    const std::optional<std::string> value = dxf_ini_value("MapPensIn", key);
    const bool taken = value && checkValue("MapPensIn", key, *value, 2);
    // A missing or rejected value is applied as "1,0", which gives pen 1 and the width at index 0
    // of the width table.
    yv::dxf_maps::applyPensValue(n, taken ? *value : kPensDefault, map);
  }
}
