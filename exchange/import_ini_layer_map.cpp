// dxflayer.ini: the layer map, one entry per line
//   pattern [target] [pen [style [width index]]]
// (a quoted line names a target layer after the pattern).
#include <cctype>
#include <new>

#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_settings_values.h"
#include "exchange/import_ini.h"
#include "exchange/import_ini_reports.h"
#include "exchange/import_layer_map.h"
#include "exchange/import_settings.h"

namespace {

constexpr std::size_t kNameChars = 31;
constexpr int kMostStyle = 8;
constexpr int kLargeMapCapacity = 1023;
constexpr int kFullText = 2444, kLargeFullCaption = 2445, kFullTextSmall = 2442,
              kFullCaptionSmall = 2443;
constexpr int kStyleText = 2446, kStyleCaption = 2447;
constexpr int kMemoryMessage = 2382;
constexpr int kNoMemory = 3;
constexpr const char* kUnmapped = "UNMAPPED_LAYERS";

// Quotes become blanks (and mark the line), letters upper case.
std::string prepared(const std::string& text, bool& quoted) {
  std::string out = text;
  quoted = false;
  for (char& c : out) {
    if (c == '"') {
      c = ' ';
      quoted = true;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// 0 exact, n the first n characters (a "*" at n), -1 with "?" wild cards.
int matchMode(const std::string& pattern) {
  const std::size_t at = pattern.find_first_of("*?");
  if (at == std::string::npos) return 0;
  return pattern[at] == '*' ? static_cast<int>(at) : -1;
}

void fullBox(int capacity) {
  if (capacity > kLargeMapCapacity)
    dwg_msg_box(kFullText, kLargeFullCaption);
  else
    dwg_msg_box(kFullTextSmall, kFullCaptionSmall);
}

// The numbers after the pattern (and target): pen, style, width index. A
// field that is no number ends the line and is named.
void readNumbers(const std::vector<std::string>& w, std::size_t next, Dxf_Layer_Map_Entry& e,
                 const std::string& path, int line, const std::string& text) {
  int value = 0;
  for (int field = 0; field < 3 && next < w.size(); ++field, ++next) {
    if (!yv::export_ini::wholeInt(w[next], value)) {
      yv::import_ini::badLine(path, line, text);
      return;
    }
    if (field == 0) e.pen = value;
    if (field == 1) {
      e.style = value;
      if (value > kMostStyle) {
        dwg_text_box(kStyleCaption,
                     yv::formatCatalogue(dwg_msg_text(kStyleText), {std::string_view(e.pattern)}));
        e.style = 0;
      }
    }
    if (field == 2 && value >= 0 && value < static_cast<int>(Dxf_Width_Table.size()))
      e.width = Dxf_Width_Table[static_cast<std::size_t>(value)];
  }
}

}  // namespace

void Read_Layer_Map(int& count, int capacity, int& unmapped, int& status) {
  Dxf_Layer_Map = {};
  count = 0;
  unmapped = 0;
  status = 0;
  if (capacity < 0) capacity = 0;
  try {
    Dxf_Layer_Map.entries.reserve(static_cast<std::size_t>(capacity));
  } catch (const std::bad_alloc&) {
    dwg_show_lines(1, kMemoryMessage, 1);
    status = kNoMemory;
    return;
  }
  if (Dxf_Ini_Found.layerIni == 0) return;
  const std::string& path = Dxf_Ini_Found.layerIniPath;
  auto& entries = Dxf_Layer_Map.entries;
  yv::import_ini::forEachMapLine(path, [&](const std::string& text, int line) {
    bool quoted = false;
    const std::vector<std::string> w = yv::import_ini::words(prepared(text, quoted));
    if (w.empty()) return true;
    if (static_cast<int>(entries.size()) >= capacity) {
      fullBox(capacity);
      return false;
    }
    Dxf_Layer_Map_Entry e;
    e.pattern = w[0].substr(0, kNameChars);
    e.mode = matchMode(e.pattern);
    if (e.pattern == kUnmapped) {
      unmapped = 1;
      Dxf_Layer_Map.unmappedIndex = static_cast<int>(entries.size());
    }
    std::size_t next = 1;
    if (quoted && next < w.size()) e.target = w[next++].substr(0, kNameChars);
    readNumbers(w, next, e, path, line, text);
    entries.push_back(e);
    return true;
  });
  count = static_cast<int>(entries.size());
}
