// The list of a file-name prompt: the groups of names that the list files
// of six types define come first; a chosen group opens a second list of its
// names. The names of the type found in the folders follow, without those a
// group already offers.
#include "console/file_prompt_list.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/file_list_table.h"
#include "console/file_lists.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "database/file_name_forms.h"

namespace yv::file_prompt {
namespace {

constexpr int kListTitle = 874;
constexpr int kStoreType = 1, kNotesOnly = -1;
constexpr int kListInDialog = 1;

std::string blankEntry() { return std::string(kEntryChars, ' '); }

// The name without the folder mark ("*" installation, "_" alternate).
std::string bareName(const std::string& entry) {
  const std::string used = yv::usedText(entry);
  return !used.empty() && (used[0] == '*' || used[0] == '_') ? used.substr(1) : used;
}

bool beginsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

// The names the groups of the kind hold, upper case.
std::set<std::string> groupedNames(const File_List_Kind_Record& groups) {
  std::set<std::string> names;
  for (int g = 0; g < groups.groupCount; ++g)
    for (int e = groups.groupFirst[g]; e <= groups.groupLast[g] && e <= groups.entryCount; ++e)
      if (e >= 1) names.insert(yv::upperCase(yv::usedText(groups.entries[e - 1])));
  return names;
}

// The names of the type in the folders, as the list shows them.
std::vector<std::string> folderNames(int type) {
  std::vector<std::string> names;
  int count = 0;
  List_Files_By_Type(names, count, std::abs(type), kListEntries);
  names.resize(static_cast<std::size_t>(count));
  const std::string alternate = yv::names::alternateFolder();
  if (type > 0 && !alternate.empty()) {
    std::vector<std::string> more;
    int extra = 0;
    List_Files_By_Type(more, extra, -type, kListEntries);
    for (int i = 0; i < extra; ++i)
      names.push_back("_" + yv::usedText(more[static_cast<std::size_t>(i)]));
  }
  return names;
}

bool bare(const std::string& name) {
  return !name.empty() && name[0] != '*' && name[0] != '_' &&
         name.find_first_of("\\/:") == std::string::npos;
}

// A chosen name as the prompt answers it. The folders' names without a
// mark are the work folder's, and so is a group's name the work folder
// holds; a group's name that only the installation folder holds gets its
// mark. The program does not run in the work folder, so a bare name would
// be looked for elsewhere.
std::string placed(const std::string& name, int type, bool grouped) {
  if (!bare(name)) return name;
  const std::string work = yv::names::workFolder();
  if (grouped) {
    std::string field = yv::fixedField(name, yv::names::kNameChars);
    int length = 0;
    Full_File_Name(field, length, std::abs(type));
    const std::string file = yv::usedText(field);
    if (!fileExists((work + file).c_str()) &&
        fileExists((yv::names::installFolder() + file).c_str()))
      return "*" + name;
  }
  return work + name;
}

// Shows entries, count of them used, and gives the chosen number (0 none).
int pick(std::vector<std::string>& entries, int type) {
  entries.resize(kListEntries, blankEntry());
  int choice = 0, result = 0;
  Select_From_List(choice, result, entries, kListTitle, -type, kListInDialog, kListEntries,
                   kEntryChars);
  return choice >= 1 && choice <= kListEntries ? choice : 0;
}

}  // namespace

const File_List_Kind_Record* groupListOf(int type) {
  const int kind = std::abs(type);
  for (std::size_t k = 0; k < yv::file_lists::kKindTypes.size(); ++k) {
    if (yv::file_lists::kKindTypes[k].contentType != kind) continue;
    const File_List_Kind_Record& groups = File_List_Table.kinds[k];
    return groups.groupCount > 0 ? &groups : nullptr;
  }
  return nullptr;
}

std::vector<std::string> listEntries(int type, const File_List_Kind_Record* groups) {
  std::vector<std::string> entries;
  std::set<std::string> grouped;
  if (groups != nullptr) {
    for (int g = 0; g < groups->groupCount; ++g)
      entries.push_back(yv::fixedField(yv::usedText(groups->groups[g]), kEntryChars));
    entries.push_back(blankEntry());
    grouped = groupedNames(*groups);
  }
  std::vector<std::string> names;
  for (const std::string& listed : folderNames(type)) {
    const std::string n = yv::fixedField(yv::upperCase(yv::usedText(listed)), kEntryChars);
    const std::string bare = bareName(n);
    if (bare.empty() || beginsWith(bare, "YV")) continue;
    if (std::find(names.begin(), names.end(), n) != names.end()) continue;
    if (std::abs(type) == kStoreType && beginsWith(bare, "NOTE") != (type == kNotesOnly)) continue;
    if (grouped.count(bare) != 0) continue;
    names.push_back(n);
  }
  Sort_Strings(names, static_cast<int>(names.size()), kEntryChars, 1);
  for (const std::string& n : names) {
    if (static_cast<int>(entries.size()) >= kListEntries) break;
    entries.push_back(n);
  }
  return entries;
}

ListEnd chooseFromList(int type, std::string& chosen) {
  chosen.clear();
  const File_List_Kind_Record* groups = groupListOf(type);
  std::vector<std::string> entries = listEntries(type, groups);
  const int groupCount = groups != nullptr ? groups->groupCount : 0;
  Suspend_Macro_Input(3);
  const int choice = pick(entries, type);
  if (choice >= 1 && choice <= groupCount) {
    // A group: its names as a second list.
    std::vector<std::string> names;
    for (int e = groups->groupFirst[choice - 1];
         e <= groups->groupLast[choice - 1] && e <= groups->entryCount; ++e)
      if (e >= 1)
        names.push_back(yv::fixedField(yv::usedText(groups->entries[e - 1]), kEntryChars));
    const int second = names.empty() ? 0 : pick(names, type);
    Close_Option_Panel();
    Suspend_Macro_Input(0);
    if (second == 0 || yv::usedText(names[static_cast<std::size_t>(second - 1)]).empty())
      return ListEnd::NothingChosen;
    chosen = placed(yv::usedText(names[static_cast<std::size_t>(second - 1)]), type, true);
    return ListEnd::Chosen;
  }
  Close_Option_Panel();
  Suspend_Macro_Input(0);
  if (choice == 0) return ListEnd::NothingChosen;
  chosen = yv::usedText(entries[static_cast<std::size_t>(choice - 1)]);
  if (chosen.empty()) return ListEnd::Blank;
  chosen = placed(chosen, type, false);
  return ListEnd::Chosen;
}

}  // namespace yv::file_prompt
