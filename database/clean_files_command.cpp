// The clean-files command: which store or symbol file to clean and into
// which new file, one file after another; in batch export mode every store
// of a chosen folder in turn, without questions.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_case.h"
#include "base/units.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "files/work_files.h"
#include "links/drawing_name_slots.h"
#include "shell/engine_start.h"

using namespace yv::store;

namespace {

constexpr int kFirstKindOption = 2265, kKindOptions = 2;
constexpr int kStoreChoice = 1, kSymbolChoice = 2;
constexpr int kTargetChars = 80, kFolderChars = 224, kMostStores = 120;
// The drawing name is kept in slot 5 around the command.
constexpr int kKeepName = 41, kRestoreName = 40;
constexpr int kSubFolderChooser = 1;
constexpr int kSaveSlot = 1, kRestoreSlot = 2, kPromptSlot = 3;

bool batchMode() { return Misc_Options.WDXFDWG >= 1; }

// The ".DTA" files of a folder, in name order, at most 120.
std::vector<std::string> storesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string n = e.path().filename().string();
    if (n.size() > 4 && yv::upperCase(n.substr(n.size() - 4)) == ".DTA") names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  if (names.size() > static_cast<std::size_t>(kMostStores)) names.resize(kMostStores);
  return names;
}

// The source file of the kind, asked until an existing file is named;
// false when the question was cancelled.
bool askSource(int choice, std::string& source) {
  const int kind = choice == kStoreChoice ? yv::names::kStoreKind : yv::names::kSymbolKind;
  std::string def(kPathChars, ' ');
  if (choice == kStoreChoice) Last_Store_Name(kKindWrite, def);
  for (;;) {
    std::string answer(kPathChars, ' ');
    int length = 0, cancel = 0;
    Prompt_File_Name(0, choice == kStoreChoice ? kSourceStoreQuestion : kSourceSymbolQuestion,
                     yv::usedText(def), answer, kind, length, cancel);
    if (cancel != 0) return false;
    std::string name = yv::fixedField(yv::usedText(answer), kPathChars);
    Full_File_Name(name, length, kind);
    int exists = 0;
    File_Exists(yv::usedText(name), exists);
    if (exists != 0) {
      source = yv::usedText(name);
      return true;
    }
  }
}

// The target name: the default outside batch mode asked for; false when
// the question was cancelled.
bool askTarget(int choice, std::string& target) {
  const int kind = choice == kStoreChoice ? yv::names::kStoreKind : yv::names::kSymbolKind;
  std::string name = kCleanTargetStem;
  if (!batchMode()) {
    for (;;) {
      std::string answer(kTargetChars, ' ');
      int status = 0;
      Ask_Text(kTargetQuestion, kCleanTargetStem, answer, kTargetChars, status);
      if (status != 0) return false;
      if (!yv::usedText(answer).empty()) {
        name = yv::usedText(answer);
        break;
      }
      Prompt_Message(kBlankNameMessage);
    }
  }
  std::string full = yv::fixedField(name, kPathChars);
  int length = 0;
  Full_File_Name(full, length, kind);
  target = yv::usedText(full);
  return true;
}

void cleanOne(int choice, const std::string& source, const std::string& target) {
  if (choice == kStoreChoice)
    DRFLCL(source, target);
  else
    Clean_Symbol_File(source, target);
}

}  // namespace

void CLEANFIL() {
  Keep_Drawing_Name(kKeepName);
  // The file prompts' proposed name comes back at the end.
  Name_Slot(kSaveSlot, kPromptSlot);
  std::vector<std::string> folderStores;
  std::string folder;
  if (batchMode()) {
    folder = std::string(kFolderChars, ' ');
    int err = 0;
    Choose_Folder(kSubFolderChooser, folder, err);
    // The chooser gives the folder in drive form; it is listed as the
    // system names it.
    folder = yv::usedText(folder).empty() ? std::string() : yv::hostFileName(yv::usedText(folder));
    if (err == 0 && !folder.empty()) folderStores = storesOf(folder);
    if (folderStores.empty()) {
      Name_Slot(kRestoreSlot, kPromptSlot);
      Keep_Drawing_Name(kRestoreName);
      return;
    }
    if (folder.back() != '/') folder += '/';
  }
  for (std::size_t pass = 0;; ++pass) {
    int choice = kStoreChoice;
    std::string source;
    if (batchMode()) {
      if (pass >= folderStores.size()) break;
      source = folder + folderStores[pass];
    } else {
      int kind = 0;
      Choose_Option(choice, kFirstKindOption, kKindOptions, kind, kCopyFromChoice);
      if (kind > 2 || (choice != kStoreChoice && choice != kSymbolChoice)) break;
      if (!askSource(choice, source)) break;
    }
    Push_Macro_State();
    std::string target;
    const bool named = askTarget(choice, target);
    Pop_Macro_State();
    if (!named) break;
    cleanOne(choice, source, target);
    if (!batchMode() && Ask_Yes_No(kCleanAnotherQuestion, 0) != 1) break;
  }
  Name_Slot(kRestoreSlot, kPromptSlot);
  Keep_Drawing_Name(kRestoreName);
}

void Name_Slot(int direction, int slot) {
  if (slot < 1 || slot > 4) return;
  std::string& kept = Store_Cleaning_State.nameSlots[slot - 1];
  if (direction == 1)
    kept = File_Prompt_State.proposed;
  else
    File_Prompt_State.proposed = yv::fixedField(yv::usedText(kept), kPathChars);
}
