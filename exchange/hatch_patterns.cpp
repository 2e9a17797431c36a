// The hatch pattern table: pattern names mapped through dxf.ini, each name
// read from the file once an import.
#include "exchange/hatch_patterns.h"

#include <cstdio>
#include <optional>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "base/tracing.h"
#include "exchange/hatch_boundary.h"
#include "exchange/import_ini.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_styles.h"
#include "exchange/import_untranslated.h"

YV_ENGINE_RECORD(Rdwg_Hatch_Patterns_Record, Rdwg_Hatch_Patterns);

namespace {

namespace hp = yv::hatch_patterns;
constexpr const char* kFullTableEntry = "ANSI31";

// The value dxf.ini gives the name in section, without leading blanks.
std::optional<std::string> mapValue(const char* section, const std::string& name) {
  std::optional<std::string> value = dxf_ini_value(section, name);
  if (!value) return value;
  const std::size_t first = value->find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  return value->substr(first);
}

void fallBack(Rdwg_Hatch_Pattern_Entry& e) {
  e.mode = hp::kFallbackPattern;
  e.scale = hp::kDefaultScale;
}

// "file,code,height,reference": a symbol fill; fewer than three numbers
// after the file's name fall back to pattern 2.
void symbolEntry(Rdwg_Hatch_Pattern_Entry& e, const std::string& value) {
  const std::size_t comma = value.find(',');
  e.symbolFile = value.substr(0, comma);
  const std::string rest = comma == std::string::npos ? "" : value.substr(comma + 1);
  if (std::sscanf(rest.c_str(), "%d,%lf,%lf", &e.symbolCode, &e.symbolHeight, &e.symbolReference) <
      3) {
    ctracePrintf("ERROR : bad definition Hatch sym:\n");
    fallBack(e);
    return;
  }
  e.mode = hp::kSymbolFill;
  // Entering the file makes it the text styles' current one: the text in
  // hand keeps its own.
  Rdwg_Text_Styles_Record& styles = Rdwg_Text_Styles;
  const int current = styles.current;
  e.symbolFileNumber = rdwg_register_symbol_file(e.symbolFile);
  styles.current = current;
}

// "pattern,line style,scale", or -1 for a solid fill.
void patternEntry(Rdwg_Hatch_Pattern_Entry& e, const std::string& value) {
  int first = 0;
  if (std::sscanf(value.c_str(), "%d", &first) < 1) {
    fallBack(e);
    return;
  }
  if (first == hp::kSolid) {
    e.mode = hp::kSolid;
    return;
  }
  if (first < 0) {
    e.mode = 0;
    e.scale = 0;
    return;
  }
  e.scale = hp::kDefaultScale;
  std::sscanf(value.c_str(), "%d,%d,%lf", &e.mode, &e.lineStyle, &e.scale);
}

void takeEntry(int index, const std::string& name) {
  Rdwg_Hatch_Patterns_Record& t = Rdwg_Hatch_Patterns;
  const Rdwg_Hatch_Pattern_Entry& e = t.entries[static_cast<std::size_t>(index)];
  Rdwg_Hatch.pattern = e.mode;
  Rdwg_Hatch.scale = e.scale;
  Rdwg_Hatch.lineStyle = e.lineStyle;
  t.lastName = name;
  t.lastEntry = index;
}

}  // namespace

void rdwg_hatch_table_alloc() {
  Rdwg_Hatch_Patterns = {};
  Rdwg_Hatch_Patterns.entries.reserve(hp::kMaxEntries);
}

void rdwg_hatch_table_free() { Rdwg_Hatch_Patterns = {}; }

int rdwg_find_hatch_pattern(const std::string& name) {
  const Rdwg_Hatch_Patterns_Record& t = Rdwg_Hatch_Patterns;
  if (t.lastEntry >= 0 && t.lastName == name) return t.lastEntry;
  const int n = static_cast<int>(t.entries.size());
  for (int i = 0; i < n; ++i)
    if (yv::sameIgnoringCase(t.entries[static_cast<std::size_t>(i)].name, name)) return i;
  if (n < hp::kMaxEntries) return -1;
  for (int i = 0; i < n; ++i)
    if (yv::sameIgnoringCase(t.entries[static_cast<std::size_t>(i)].name, kFullTableEntry))
      return i;
  return 0;
}

int rdwg_add_hatch_pattern(const std::string& name, const std::string& value, int symbol) {
  Rdwg_Hatch_Pattern_Entry e;
  e.name = name.substr(0, 255);
  if (symbol)
    symbolEntry(e, value);
  else
    patternEntry(e, value);
  Rdwg_Hatch_Patterns.entries.push_back(e);
  return static_cast<int>(Rdwg_Hatch_Patterns.entries.size()) - 1;
}

int rdwg_map_hatch_pattern(const std::string& name) {
  int index = rdwg_find_hatch_pattern(name);
  if (index < 0) {
    std::optional<std::string> value;
    int symbol = 0;
    if (Dxf_Import_Settings.mapHatSym != 0) {
      value = mapValue(hp::kSymbolSection, name);
      symbol = value ? 1 : 0;
    }
    if (!value) value = mapValue(hp::kMapSection, name);
    if (!value) {
      // A pattern dxf.ini does not map is drawn with the fallback pattern
      // and named, so the user can add it to the file.
      yv::addImportNote("Hatch pattern " + name +
                        " has no mapping in dxf.ini: drawn with pattern " +
                        std::to_string(hp::kFallbackPattern));
      value = "";
    }
    index = rdwg_add_hatch_pattern(name, *value, symbol);
  }
  takeEntry(index, name);
  return 0;
}
