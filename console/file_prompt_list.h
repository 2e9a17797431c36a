#pragma once
// The list a file-name prompt offers: the name groups of the type's list
// files first, then the names of the type found in the folders.
#include <string>
#include <vector>

struct File_List_Kind_Record;

namespace yv::file_prompt {
inline constexpr int kListEntries = 480;
inline constexpr int kEntryChars = 64;

// The name groups of a prompt type (its magnitude); nullptr when the type
// has none or its lists hold no group.
const File_List_Kind_Record* groupListOf(int type);
// The list's entries, 64 characters each: the group titles, a blank entry,
// then the names of the type (work and installation folder, the alternate
// folder's with "_" for a positive type), upper case, sorted, none twice,
// none beginning "YV", none that a group holds; for the drawing stores the
// notes alone when the type is -1, else no notes. At most 480 in all.
std::vector<std::string> listEntries(int type, const File_List_Kind_Record* groups);

enum class ListEnd { Chosen, NothingChosen, Blank };
// Shows the list (and, for a chosen group, its names as a second list);
// chosen holds the chosen name, a name without a folder put in the work
// folder (or, for a group's name only the installation folder holds, marked
// "*" for it).
ListEnd chooseFromList(int type, std::string& chosen);
}  // namespace yv::file_prompt
