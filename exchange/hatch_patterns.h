#pragma once
// The hatch pattern table of one import: each pattern name the import met
// with what dxf.ini maps it to ([MapHatchIn]: a program pattern or a solid
// fill; [MapHatSym]: a symbol fill). Made when an import starts, emptied
// when it ends.
#include <string>
#include <vector>

namespace yv::hatch_patterns {
inline constexpr int kMaxEntries = 100;
inline constexpr int kSolid = -1;
inline constexpr int kSymbolFill = -2;
inline constexpr int kFallbackPattern = 2;
inline constexpr double kDefaultScale = 0.125;
inline constexpr const char* kMapSection = "MapHatchIn";
inline constexpr const char* kSymbolSection = "MapHatSym";
}  // namespace yv::hatch_patterns

struct Rdwg_Hatch_Pattern_Entry {
  std::string name;
  std::string symbolFile;
  int mode = 0;  // program pattern 0 up, -1 solid, -2 symbol fill
  double scale = yv::hatch_patterns::kDefaultScale;
  int lineStyle = 0;
  int symbolCode = 0;
  double symbolHeight = 0;
  double symbolReference = 0;
  int symbolFileNumber = 0;
};

struct Rdwg_Hatch_Patterns_Record {
  std::vector<Rdwg_Hatch_Pattern_Entry> entries;
  // The name looked up last and its entry, for a fast repeat.
  std::string lastName;
  int lastEntry = -1;
};
extern Rdwg_Hatch_Patterns_Record Rdwg_Hatch_Patterns;

void rdwg_hatch_table_alloc();
void rdwg_hatch_table_free();
// The entry of name (any case), the remembered one first; with the table
// full and the name missing, the entry "ANSI31" (entry 0 when none); -1
// when missing from a table that still has room.
int rdwg_find_hatch_pattern(const std::string& name);
// Appends the entry of name made from a dxf.ini value: symbol 1 for a
// [MapHatSym] value, else a [MapHatchIn] one; its index.
int rdwg_add_hatch_pattern(const std::string& name, const std::string& value, int symbol);
// Sets the hatch state's pattern, scale and line style from the entry of
// name; a name dxf.ini does not map takes pattern 2 with scale 0.125 and
// is named once in the import's notes. 0.
int rdwg_map_hatch_pattern(const std::string& name);
