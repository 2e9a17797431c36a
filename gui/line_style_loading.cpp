// Storing line styles into the line-type table and loading one by name.
#include "gui/line_style_loading.h"

#include <algorithm>
#include <filesystem>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/settings.h"
#include "console/messages.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "graphics/line_type_table.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_fonts.h"

namespace {

namespace L = yv::lns;
using namespace yv::line_type;

std::string trimmed(const std::string& t) { return std::string(yv::trimmedRight(t)); }

// A style of that name already in the table keeps its number; else the
// reader's record goes into a new line type.
int addUnlessPresent(int index) {
  const std::string name =
      yv::lineStyleName(Line_Style_Reader.records[static_cast<std::size_t>(index)]);
  // A negative answer means that the name is not in the table. The search starts at kFirstUser, so
  // line types below that number do not count as present.
  const int present = Find_Line_Type_By_Name(name, kFirstUser);
  return present >= 0 ? present : yv::storeLineStyle(index, 0);
}

void reportMissingFile(const std::string& name) { yv::lineStyleMessage(L::kNotFoundMessage, name); }

}  // namespace

namespace yv {

// Works on a copy of the record, turns its file-side values into those of the table, puts it into
// Line_Type_Table.current and has Allocate_Line_Type store it from there. An index outside the
// records gives 0, like a full table.
int storeLineStyle(int index, int slot) {
  auto& R = Line_Style_Reader;
  if (index < 0 || index >= static_cast<int>(R.records.size())) return 0;
  Line_Type_Record r = R.records[static_cast<std::size_t>(index)];
  auto* bytes = reinterpret_cast<unsigned char*>(r.w);
  // The copied pointer bytes are cleared before the record goes to the table; setLineTypeBlock
  // attaches the block below, once the line-type number is known.
  std::fill_n(bytes + L::kBlockPointers, L::kBlockPointerBytes, 0);
  Line_Type_Table_Record& T = Line_Type_Table;
  T.currentName.set(fixedField(lineStyleName(r), kNameChars));
  if (!r.composite()) {
    if (r.hasTexts()) {
      std::string text;
      for (int i = 0; i < kTextChars && bytes[kText + i] != 0; ++i)
        text += static_cast<char>(bytes[kText + i]);
      T.currentText.set(fixedField(text, kTextChars));
      for (int i = 1; i <= r.elementCount(); ++i) {
        // Elements without text have no font to translate. For the others the font word is a
        // number in the reader's name list, and it is exchanged for the number that registering
        // the file name gives, or 0 when the entry has no name.
        if (r.word(L::kTextChars + 4 * (i - 1)) <= 0) continue;
        char font[kLineTypeFontNameChars + 1] = {};
        int length = 0;
        lineTypeFontName(font, length, r.elementFont(i));
        int number = 0;
        if (length > 0) Register_Symbol_File_Name(fixedField(font, 256), number);
        r.setElementFont(i, number);
      }
    }
    // For dash styles alone: readCompound has already converted the widths of a compound.
    // Converting twice would spoil the code, as file code 3 becomes 1 and 1 would then become 11.
    r.setWord(kDefaultStyle, lineStyleWidthCode(r.word(kDefaultStyle)));
  }
  T.current = r;
  // Goes in as the wanted slot, or -1 for a new one, and comes back as the number used.
  int n = slot > 0 ? slot : -1;
  Allocate_Line_Type(n, kStoreCurrent);
  if (n > 0) setLineTypeBlock(n, R.blocks[static_cast<std::size_t>(index)]);
  return n;
}

std::string findLineStyleFile(const std::string& name) {
  if (name.empty()) return {};
  // Names come in the program's own forms too (backslashes, drive letters,
  // another letter case than the file on disk).
  auto existing = [](const std::string& candidate) {
    std::error_code ec;
    const std::string host = hostFileName(candidate);
    return !host.empty() && std::filesystem::is_regular_file(host, ec) ? host : std::string();
  };
  if (std::string found = existing(name); !found.empty()) return found;
  // The folder part is dropped for the search: "C:\OLD\A.LNS" is looked for as "A.LNS" in the
  // three directories, and the first hit wins. No separator is added, so the directory names must
  // end in one.
  const std::size_t slash = name.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  for (const std::string& folder : {workDir(), secondDir(), installDir()}) {
    if (folder.empty()) continue;
    if (std::string found = existing(folder + base); !found.empty()) return found;
  }
  return {};
}

int userLineTypeNamed(const std::string& name) {
  int count = 0;
  Line_Type_Count(count);
  // Stored names are fixed fields, so the wanted name is brought to the same width before the
  // comparison.
  const std::string wanted = fixedField(name, kNameChars);
  for (int i = kFirstUser; i < count; ++i)
    if (lineTypeInUse(i) && storedLineType(i).name() == wanted) return i;
  return 0;
}

}  // namespace yv

// A read for a wanted name keeps one record, at index 0. A compound therefore takes several reads
// of the file: one to learn its elements, one for each element, and one more to get the compound
// back. The elements are stored first, the compound after them, and then the components are
// resolved.
void lnsLoadStyleByName(const std::string& file, const std::string& style, int& result) {
  const std::string path = yv::findLineStyleFile(trimmed(file));
  if (path.empty()) {
    reportMissingFile(trimmed(file));
    result = L::kNotRead;
    return;
  }
  auto done = [](int r, int& out) {
    out = r;
    lnsFreeRecords();
    yv::freeLineTypeFontNames();
  };
  constexpr int kNotInFile = -4;
  if (lnsReadFile(path, trimmed(style)) != L::kFound) return done(kNotInFile, result);
  // A copy, because the next lnsReadFile frees the records.
  const Line_Type_Record found = Line_Style_Reader.records.front();
  if (!found.composite()) return done(addUnlessPresent(0), result);
  std::vector<std::string> elements;
  for (int k = 1; k <= std::min(found.componentCount(), L::kMaxCompoundElements); ++k)
    elements.push_back(trimmed(
        found.chars(L::kCompoundNames + kComponentNameChars * (k - 1), kComponentNameChars)));
  for (const std::string& e : elements) {
    if (lnsReadFile(path, e) != L::kFound) return done(kNotInFile, result);
    addUnlessPresent(0);
  }
  if (lnsReadFile(path, trimmed(style)) != L::kFound) return done(kNotInFile, result);
  const int n = addUnlessPresent(0);
  Resolve_Component_Line_Types();
  done(n, result);
}

void yvLoadLineStyle(const char* file, const char* style, int& result) {
  // A null file acts as an empty name, which is not found and gives kNotRead.
  lnsLoadStyleByName(file ? file : "", style ? style : "", result);
}

int lnsFontName(int& index, char* text) {
  int length = 0;
  lineTypeFontName(text, length, index);
  return length;
}

void guiEmptyHook() {}

void lnsResetLastFile() {
  char buffer[260] = {};
  iniReadString("Miscellaneous", "LastLNS", "STYLES.LNS", buffer, sizeof buffer, yv::mainIniFile());
  Line_Style_Reader.currentFile = trimmed(buffer);
  // Covers an entry that is there but blank; the default of the read above serves a missing one.
  if (Line_Style_Reader.currentFile.empty()) Line_Style_Reader.currentFile = "STYLES.LNS";
}
