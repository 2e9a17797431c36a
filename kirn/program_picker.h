#pragma once
// The picker of KIRN programs: the user chooses a program type (a sub-folder
// of the folder of types, or "USER" for the work folder's programs) and then
// a program of it, in pages of 30.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace yv::kirn {
inline constexpr int kListingLimit = 120;     // names of one listing
inline constexpr int kListedNameLength = 20;  // a listed name is cut to this
inline constexpr int kChoiceCount = 32;       // entries of the chooser
inline constexpr int kChoiceLength = 8;
inline constexpr int kPageLength = 30;
inline constexpr int kLastPageOffset = 90;
// A name table: entries 1 .. kListingLimit (entry 0 unused).
std::vector<std::string> newNameTable();
// A choice list: entries 1 .. kChoiceCount (entry 0 unused).
std::vector<std::string> newChoiceList();
// The folder the program types are sub-folders of (no final separator).
std::string programTypesFolder();
// The name with the KIRN folder (the folder for writable files, else the
// work folder) in front when it is relative.
std::string inKirnFolder(std::string name);
}  // namespace yv::kirn

// The name of the chosen program with its folder and without its extension;
// key above 2 when the user cancelled the type choice.
void Kirn_Pick_Program(std::string& name, int& key);
// Lists the folder's entries ending in the pattern (".DIR": its sub-folders)
// into the table from the first index on, at most up to index 120, each cut
// to 20 characters; blanks the rest; last is the last index filled.
void Kirn_Read_Listing(std::string_view folder, std::vector<std::string>& table,
                       std::string_view pattern, int first, int& last);
// Copies count names of the table from firstName on into the choice list
// from firstChoice on, each cut at its first dot or after 8 characters.
void Kirn_Short_Names(const std::vector<std::string>& table, std::vector<std::string>& choices,
                      int firstName, int firstChoice, int count);
