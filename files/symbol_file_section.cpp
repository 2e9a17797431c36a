#include "files/symbol_file_section.h"

#include <filesystem>
#include <set>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "files/confined_names.h"
#include "graphics/data_file_lookup.h"
#include "graphics/line_type_record.h"
#include "graphics/line_type_table.h"
#include "links/slideshow_state.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_services.h"

namespace yv::drawing {

namespace {

constexpr char kTrueTypeEntry[] = "TTF=";   // a TrueType face, not a file
constexpr char kTrueTypeSuffix[] = "_TTF";  // a TrueType file standing for a symbol file
constexpr char kBuiltInDefault[] = "ASCIISYM";
constexpr int kLoadRegisteredByCaller = -1;

bool startsWith(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }
bool endsWith(const std::string& s, std::string_view p) {
  return s.size() > p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A TrueType file standing for a symbol file: "NAME_TTF", with or without
// the symbol-file extension.
bool isTrueTypeFile(std::string name) {
  if (endsWith(name, ".SYM")) name.resize(name.size() - 4);
  return endsWith(name, kTrueTypeSuffix);
}

void show(int message, const std::string& name) {
  Prompt_Message_Text(message, name, static_cast<int>(name.size()));
}

// Where the file of the name is found: its location code (1: nowhere) and,
// when found in one of the searched folders, the path found there.
// A name read from a drawing is looked for in the drawing's own folder
// first; fromDrawing false looks as for a name the user typed.
int locate(const std::string& name, int report, std::string& found, bool fromDrawing = true) {
  std::string field = fixedField(name, names::kNameChars);
  int status = report;
  if (fromDrawing)
    ufexsa_in_drawing(field, status);
  else
    ufexsa(field, status);
  if (status == kFoundByName)
    found = name;
  else if (status != kDataFileMissing)
    found = std::string(trimmedRight(Found_File_Paths.fullPath));
  return status;
}

// Whether two names (in any spelling the engine holds) name one file.
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(hostFileName(a), hostFileName(b), error);
}

std::string defaultSymbolFile() {
  const std::string name(trimmedRight(Symbol_File_Names.defaultName.view()));
  return name.empty() ? kBuiltInDefault : name;
}

}  // namespace

int takeReadSymbolFile(const std::string& read, bool replaceMissing) {
  std::string name(trimmedRight(read));
  const bool outsideReferences = Refsym_Level() == 0;
  if (!name.empty() && !startsWith(name, kTrueTypeEntry) && !isTrueTypeFile(name)) {
    std::string full = fixedField(name, names::kNameChars);
    int length = 0;
    Full_File_Name(full, length, names::kSymbolKind);
    full = std::string(trimmedRight(full));
    std::string found;
    const int where = locate(full, 0, found);
    std::string searched;
    if (where == kFoundInDrawingFolder &&
        (locate(full, 0, searched, false) != where || !sameFile(searched, found))) {
      // Another file of the name lies in a folder searched before the
      // drawing's: the drawing keeps its own by its full name.
      name = found;
    } else if (where == kDataFileMissing) {
      // A folder of the computer the drawing was made on: the file may lie
      // in one of this computer's folders under its bare name.
      std::string bare = fixedField(full, names::kNameChars), folder;
      int folderLength = 0;
      Split_Path_Name(bare, folder, folderLength);
      bare = std::string(trimmedRight(bare));
      if (bare != full && !bare.empty() && locate(bare, 0, found) != kDataFileMissing) {
        name = found;
        if (outsideReferences) show(kSymbolFileFolderMessage, name);
      } else if (replaceMissing) {
        name = defaultSymbolFile();
      } else if (outsideReferences) {
        // The lookup reports the name once, however often it is asked for.
        locate(full, 1, found);
      }
    }
  }
  // A symbol file the drawing names outside the folders it may name is
  // loaded only when the user agrees (a refused one is never read).
  if (!name.empty() && !startsWith(name, kTrueTypeEntry) && !isTrueTypeFile(name)) {
    std::string found;
    if (locate(name, 0, found) != kDataFileMissing && !found.empty())
      yv::confine::mayOpenFromDrawing(hostFileName(found));
  }
  if (outsideReferences && Slideshow_Player_Active() == 0) show(kSymbolFileReadMessage, name);
  int entry = 1;
  Find_Or_Add_Symbol_File(entry, fixedField(name, names::kNameChars));
  return entry;
}

void loadReadLineTypeFonts(const Line_Types_Read& read) {
  std::set<int> asked;
  for (std::size_t k = 0; k < read.map.size(); ++k) {
    const int n = read.map[k];
    if (!read.added[k] || n <= 0) continue;
    const Line_Type_Record r = storedLineType(n);
    if (r.composite()) continue;
    for (int i = 1; i <= line_type::kElementSlots; ++i) {
      const int f = r.elementFont(i);
      if (f < 1 || f > Symbol_File_Table.count || f > kSymbolFileSlots ||
          Symbol_File_Settings.loaded[f] != 0)
        continue;
      if (!asked.insert(f).second) continue;
      int status = 0, number = 0;
      Load_Symbol_File(fixedField(Symbol_File_Table.names[f], names::kNameChars),
                       kLoadRegisteredByCaller, status, number);
    }
  }
}

}  // namespace yv::drawing
