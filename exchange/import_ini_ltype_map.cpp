// dxfltyp7.ini: the line-type map, one entry per line, either
//   NAME=description,SECOND NAME      (mapped by name)
//   NAME code [number]                (a program line style 0 to 8, or with
//                                      a code above 8 the numbered style
//                                      number + 30000)
#include <cctype>
#include <new>

#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_settings_values.h"
#include "exchange/import_ini.h"
#include "exchange/import_ini_reports.h"
#include "exchange/import_mapping_files.h"
#include "gui/clean_text.h"

namespace {

constexpr int kMemoryMessage = 2382;
constexpr int kFullText = 2683, kFullCaption = 3161;
constexpr int kMostStyle = 8, kNoStyle = -99, kNumberedBase = 30000;

// Upper case is applied to names only; a description keeps its letters as the file has them.
// lnsCleanText then works on the local copy.
std::string cleaned(std::string s, bool upperCase) {
  if (upperCase)
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  lnsCleanText(s);
  return s;
}

// The fields between "=" and "," (empty ones skipped).
std::vector<std::string> byNameFields(const std::string& text) {
  std::vector<std::string> out;
  std::string field;
  // The added comma closes the last field, which would otherwise be lost. "DASHED=Dashed
  // line,DASHED2" gives three fields, while "DASHED=,DASHED2" gives two, as the empty one is
  // dropped.
  for (const char c : text + ",") {
    if (c == '=' || c == ',') {
      if (!field.empty()) out.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  return out;
}

// Needs three fields, and each must still hold text after cleaning. A fourth field and later ones
// are not looked at.
bool byName(const std::string& text, Dxf_Ltype_Map_Entry& e) {
  const std::vector<std::string> f = byNameFields(text);
  if (f.size() < 3) return false;
  e.name = cleaned(f[0], true);
  e.description = cleaned(f[1], false);
  e.secondName = cleaned(f[2], true);
  e.styleCode = Dxf_Ltype_Map_Entry::kByName;
  return !e.name.empty() && !e.description.empty() && !e.secondName.empty();
}

// False when the style code does not read (no entry); clean says whether
// the whole line read.
bool byStyle(const std::string& text, Dxf_Ltype_Map_Entry& e, bool& clean) {
  const std::vector<std::string> w = yv::import_ini::words(text);
  clean = false;
  if (w.size() < 2 || !yv::export_ini::wholeInt(w[1], e.styleCode)) return false;
  e.name = cleaned(w[0], true);
  clean = true;
  // "HIDDEN 9 12" gives the numbered style 30012. With "HIDDEN 9" the number is missing: clean
  // turns false, but the result stays true, so the entry is kept with its code.
  if (e.styleCode > kMostStyle && e.styleCode != kNoStyle) {
    int m = 0;
    clean = w.size() > 2 && yv::export_ini::wholeInt(w[2], m);
    if (clean) e.numberedStyle = m + kNumberedBase;
  }
  return true;
}

}  // namespace

// Empties the map first, so entries of an earlier import do not stay. Status 1 means only that the
// map's memory could not be had; a file not found gives status 0 and an empty map.
void rdwg_read_ltype_map(int& status) {
  status = 0;
  auto& entries = Dxf_Ltype_Map.entries;
  entries.clear();
  try {
    entries.reserve(Dxf_Ltype_Map_Record::kCapacity);
  } catch (const std::bad_alloc&) {
    dwg_show_lines(1, kMemoryMessage, 1);
    status = 1;
    return;
  }
  if (Dxf_Ini_Found.ltypeIni == 0) return;
  const std::string& path = Dxf_Ini_Found.ltypeIniPath;
  yv::import_ini::forEachMapLine(path, [&](const std::string& text, int line) {
    // Blank lines are passed over before the capacity is tested, so the box for a full map appears
    // only when a further line with text follows the last entry that fits.
    if (yv::import_ini::words(text).empty()) return true;
    if (static_cast<int>(entries.size()) >= Dxf_Ltype_Map_Record::kCapacity) {
      dwg_text_box(kFullCaption,
                   yv::formatCatalogue(dwg_msg_text(kFullText), {Dxf_Ltype_Map_Record::kCapacity}));
      return false;
    }
    Dxf_Ltype_Map_Entry e;
    bool clean = true;
    // An "=" anywhere in the line selects the form mapped by name. There clean and counted are
    // equal; a style line can be both reported and kept, which is why the two are tested apart.
    const bool counted =
        text.find('=') != std::string::npos ? (clean = byName(text, e)) : byStyle(text, e, clean);
    if (!clean) yv::import_ini::badLine(path, line, text);
    if (counted) entries.push_back(e);
    return true;
  });
}
