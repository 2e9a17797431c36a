#include "console/drawing_store_name.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/engine_reset.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "links/drawing_name_slots.h"
#include "symbols/symbol_services.h"
#include "base/fixed_text.h"
#include "base/text_case.h"

using namespace yv::store_name;

YV_ENGINE_RECORD(Drawing_Store_Name_Record, Drawing_Store_Name, [] {
  Drawing_Store_Name_Record r;
  r.storeName.clear();
  r.storeCopy.clear();
  r.folder.clear();
  r.folderCopy.clear();
  return r;
}());

namespace {

bool sameFolder(const std::string& a, const std::string& b) {
  return !b.empty() && yv::upperCase(a) == yv::upperCase(b);
}

// The extension of the file part becomes ".DTA". Only the file part counts:
// a folder with a point in its name ("C:\JOB.2024\PLAN") keeps its name.
std::string withStoreExtension(const std::string& n) {
  const std::size_t start = n.find_last_of("\\:/");
  const std::size_t fileStart = start == std::string::npos ? 0 : start + 1;
  const std::size_t dot = n.find('.', fileStart);
  return (dot == std::string::npos ? n : n.substr(0, dot)) + ".DTA";
}

void setFolder(const std::string& folder) {
  Drawing_Store_Name_Record& r = Drawing_Store_Name;
  const std::string f = folder.substr(0, std::min<std::size_t>(folder.size(), kFolderChars));
  r.folder.set(f);
  r.folderCopy.set(f);
  r.folderLength = static_cast<int>(f.size());
  r.parentLength = 0;
  if (f.size() >= 2) {
    const std::size_t last = f.find_last_of('\\', f.size() - 2);
    if (last != std::string::npos) r.parentLength = static_cast<int>(last + 1);
  }
}

}  // namespace

void Set_File_Prompt_Option(int flag) { Drawing_Store_Name.keepName = flag; }

void Set_Current_Drawing_Name(std::string_view text) {
  const std::string_view kept = text.substr(0, std::min<std::size_t>(text.size(), kFolderChars));
  setFolder(yv::upperCase(std::string(yv::trimmedRight(kept))));
}

void Set_Data_File_Name(std::string_view name, int mode) {
  Drawing_Store_Name_Record& r = Drawing_Store_Name;
  const bool expanding = Refsym_Level() != 0;
  if (mode >= 0 && expanding) return;

  std::string n;
  // 9 takes the given name; -9 does the same inside a reference-symbol
  // expansion (negative modes mark the expansion).
  if (mode == kGivenNameMode || mode == -kGivenNameMode) {
    n = yv::usedText(name);
  } else {
    std::string last;
    Last_Read_Store_Name(last);
    n = yv::usedText(last);
  }
  if (n.empty()) return;
  if (Is_Relative_Folder_Path(n)) n = yv::names::installFolder() + n;

  n = withStoreExtension(n);
  std::string full = yv::fixedField(n, kNameChars);
  Expand_Folder_Prefix(full);
  // Inside a reference-symbol expansion (negative modes) the store name
  // stays; only the folder follows.
  if (!expanding) {
    r.storeName.set(yv::usedText(full));
    r.storeCopy.set(yv::usedText(full));
  }
  if (r.keepName != 0) return;

  std::string file = full, folderField;
  int folderLength = 0;
  Split_Path_Name(file, folderField, folderLength);
  std::string folder =
      yv::upperCase(folderField.substr(0, static_cast<std::size_t>(std::max(folderLength, 0))));
  if (sameFolder(folder, yv::names::workFolder()) || sameFolder(folder, yv::names::installFolder()))
    folder.clear();
  setFolder(folder);
  if (mode == 0 && !folder.empty())
    Show_Message_Text(kFolderMessage, folder, static_cast<int>(folder.size()));
}

void Clear_Current_Drawing_Name() {
  Drawing_Store_Name_Record& r = Drawing_Store_Name;
  const bool playingFromFile =
      yv::macroWord(yv::kMacroPlaying) != 0 && yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit;
  if (playingFromFile || r.keepName != 0) return;
  setFolder("");
  Keep_Drawing_Name(yv::slots::kEmptyAllSlots);
}
