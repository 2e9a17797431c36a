/*
 * Keeps a list of symbol file and face pairs read from one section of a text file, and searches it
 * in both directions. Reading replaces the whole list, and both lookups scan it from the front, so
 * with duplicate entries the earliest in the file wins. A lookup that finds no entry builds its
 * answer from the name itself, so both still work on an empty list.
 */
#include "symbols/truetype_mappings.h"

#include <cstdio>
#include <cstring>

#include "base/engine_reset.h"
#include "graphics/truetype_faces.h"
#include "symbols/symbol_files.h"

namespace {

constexpr int kLineSize = 1024;  // a line of at most 1023 characters
constexpr std::size_t kFaceLength = 31;
constexpr std::size_t kSymbolFileLength = 259;
constexpr int kSymbolFileField = 256;
constexpr const char* kSection = "[TrueTypeMappings]";
constexpr const char* kFallbackFace = "Arial";

std::vector<TrueType_Mapping_Entry> g_mappings;
YV_ENGINE_RESET_HOOK([] { g_mappings.clear(); });

// One line of the file as a mapping entry when it is one.
bool mappingOf(const std::string& line, TrueType_Mapping_Entry& entry) {
  // The split is at the first "=", and blanks around it stay part of the name or face. An overlong
  // part rejects the line instead of being cut.
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  std::string name = line.substr(0, equals);
  std::string value = line.substr(equals + 1);
  if (name.size() > kSymbolFileLength || value.size() > kFaceLength) return false;
  entry = {value, name};
  return true;
}

// Reads the next line without its newline; false at the end of the file.
// A line longer than the buffer goes on as the next line, as a bounded
// line read gives it.
bool nextLine(std::FILE* file, std::string& line) {
  char buffer[kLineSize];
  if (std::fgets(buffer, sizeof buffer, file) == nullptr) return false;
  line.assign(buffer, std::strcspn(buffer, "\n"));
  return true;
}

}  // namespace

const std::vector<TrueType_Mapping_Entry>& TrueType_Mappings() { return g_mappings; }

void Read_TrueType_Mappings(const std::string& path) {
  g_mappings.clear();
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return;
  bool inSection = false;
  std::string line;
  while (nextLine(file, line)) {
    // Skipped before the section test, so a header behind ";" does not open the section.
    if (!line.empty() && line[0] == ';') continue;
    if (!inSection) {
      inSection = line.find(kSection) != std::string::npos;
      continue;
    }
    // The next header ends the reading; a second section of the same name is not read.
    if (!line.empty() && line[0] == '[') break;
    TrueType_Mapping_Entry entry;
    if (mappingOf(line, entry)) g_mappings.push_back(entry);
  }
  std::fclose(file);
}

void Free_TrueType_Mappings() { g_mappings.clear(); }

std::string Symbol_File_To_Face(const char* symbol_file) {
  for (const TrueType_Mapping_Entry& entry : g_mappings)
    if (entry.symbolFile == symbol_file) return entry.face;
  // The order of the cuts matters: the length limit comes first, then the extension, then the
  // suffix. "ROMANS_TTF.SYM" becomes "ROMANS_TTF", then "ROMANS"; a mark that is not found leaves
  // the name whole.
  std::string face = std::string(symbol_file).substr(0, kFaceLength);
  face = face.substr(0, face.find('.'));
  face = face.substr(0, face.find("_TTF"));
  return TrueType_Face_Exists(face.c_str()) ? face : kFallbackFace;
}

void Load_Face_Symbol_File(const char* face, int* font) {
  std::string name = std::string(face) + "_TTF";
  for (const TrueType_Mapping_Entry& entry : g_mappings)
    if (entry.face == face) {
      name = entry.symbolFile;
      break;
    }
  // The loader is handed a name field padded with blanks to its fixed width.
  name.resize(kSymbolFileField, ' ');
  int status = 0;
  int number = 0;
  Load_Symbol_File(name, 0, status, number);
  *font = number;
}

int TrueType_Face_Exists(const char* face) {
  const std::string wanted = yv::ttf::lowerCase(face);
  for (const yv::ttf::Installed_Family& family : yv::ttf::installedFamilies())
    if (yv::ttf::lowerCase(family.name) == wanted) return 1;
  return 0;
}
