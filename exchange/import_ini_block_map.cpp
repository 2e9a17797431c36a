// dxfblock.ini: the block map, one entry per line
//   block symbol-file character [scale]
// (a character "\n" with a number n stands for the character n + 31).
#include <cctype>
#include <cmath>
#include <new>

#include "exchange/dwg_messages.h"
#include "exchange/export_settings_values.h"
#include "exchange/import_ini.h"
#include "exchange/import_ini_reports.h"
#include "exchange/import_mapping_files.h"

namespace {

constexpr int kMemoryMessage = 2382;
constexpr int kCharacterOffset = 31;
constexpr int kLeastNumber = 1, kMostNumber = 255 - kCharacterOffset;
constexpr double kLeastScale = 1e-10;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The symbol character of the field; false when a numbered one is out of
// the characters' range or no number.
bool character(const std::string& field, unsigned char& c) {
  if (field.size() > 1 && field[0] == '\\' && std::isdigit(static_cast<unsigned char>(field[1]))) {
    int n = 0;
    if (!yv::export_ini::wholeInt(field.substr(1), n) || n < kLeastNumber || n > kMostNumber)
      return false;
    c = static_cast<unsigned char>(n + kCharacterOffset);
    return true;
  }
  c = static_cast<unsigned char>(field[0]);
  return true;
}

}  // namespace

void rdwg_read_block_map(int& status) {
  status = 0;
  auto& entries = Dxf_Block_Map.entries;
  entries.clear();
  try {
    entries.reserve(Dxf_Block_Map_Record::kCapacity);
  } catch (const std::bad_alloc&) {
    dwg_show_lines(1, kMemoryMessage, 1);
    status = 1;
    return;
  }
  if (Dxf_Ini_Found.blockIni == 0) return;
  const std::string& path = Dxf_Ini_Found.blockIniPath;
  yv::import_ini::forEachMapLine(path, [&](const std::string& text, int line) {
    const std::vector<std::string> w = yv::import_ini::words(text);
    if (w.empty()) return true;
    Dxf_Block_Map_Entry e;
    // Without the file name and the character the line gives no entry.
    if (w.size() < 3 || !character(w[2], e.character)) {
      yv::import_ini::badLine(path, line, text);
      return true;
    }
    e.block = upper(w[0]);
    e.symbolFile = w[1];
    if (w.size() > 3) {
      double scale = 0;
      if (!yv::export_ini::wholeReal(w[3], scale))
        yv::import_ini::badLine(path, line, text);
      else if (std::fabs(scale) >= kLeastScale)
        e.scale = scale;
    }
    entries.push_back(e);
    return static_cast<int>(entries.size()) < Dxf_Block_Map_Record::kCapacity;
  });
}
