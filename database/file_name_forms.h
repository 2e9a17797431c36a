#pragma once
// File names as the engine holds them (256-character blank-padded fields):
// folder prefixes ("*" installation folder, "_" or "-" alternate folder,
// none the work folder), default extensions by file kind, short forms
// relative to the known folders, the drawing's symbol-file table, and the
// splitting of paths and the creation of folders.
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace yv::names {
inline constexpr int kNameChars = 256;
inline constexpr int kFolderChars = 224;
inline constexpr int kFileKinds = 54;
inline constexpr int kStoreKind = 1, kSymbolKind = 2, kTextFileKind = 33;
inline constexpr int kMinAlternateLength = 4;
inline constexpr int kMaxSymbolFiles = 120;
inline constexpr int kSymbolTableFullMessage = 141;
inline constexpr int kNewSymbolFileState = -2;
}  // namespace yv::names

// The known folders (drive form, trailing backslash) and the extensions of
// kinds 1 and 2. Empty folder texts fall back to the configured directories.
struct File_Name_Folders_Record {
  std::string install;       // "" = the configured installation folder
  std::string alternate;     // "" = the configured alternate folder
  std::string work;          // "" = the configured work folder
  std::string iniFiles;      // "" = the configured INIFILES folder
  std::string currentStore;  // folder of the current store; "" none
  std::string startDrive = "C:\\";
  std::string storeExtension = ".DTA";
  std::string symbolExtension = ".SYM";
  // Kind 33: each text-file prompt puts its proposed name's extension here.
  std::string textFileExtension = ".KXW";
};
extern File_Name_Folders_Record File_Name_Folders;

// The drawing's symbol files: up to 120 names in their short symbol form,
// with the load state word the symbol code keeps beside each.
struct Symbol_File_Table_Record {
  int count = 0;
  // The text font of new texts (its file name); entry 1 is its short form.
  std::string textFont = std::string(yv::names::kNameChars, ' ');
  std::string names[yv::names::kMaxSymbolFiles + 1];
  int loadState[yv::names::kMaxSymbolFiles + 1] = {};
};
extern Symbol_File_Table_Record Symbol_File_Table;

// The default extension of file kind k (four characters; kind 17 ".NC ").
std::string Prompt_File_Type_Extension(int kind);

// A name with a folder part that is neither absolute nor on a drive: a
// folder separator ("/" or "\\") within its first 255 characters, the
// second character not ":" and the first not a separator ("PLANS\\HOUSE").
bool Is_Relative_Folder_Path(std::string_view name);

void Expand_Folder_Prefix(std::string& name);
void Expand_Alternate_Prefix(std::string& name);
void Full_File_Name(std::string& name, int& length, int kind);

void Short_File_Name(std::string& shortName, const std::string& name);
void Short_Path_Name(std::string& shortName, const std::string& name);
void Strip_Work_Or_Install_Folder(std::string& shortName, const std::string& name);
void Short_Symbol_File_Name(std::string& shortName, const std::string& name);
void Short_Symbol_File_Name_Keep_Case(std::string& shortName, const std::string& name);
void Short_Symbol_List_Name(std::string& shortName, const std::string& name);

void Find_Or_Add_Symbol_File(int& entry, const std::string& name);
void Get_Symbol_File_Name(int entry, std::string& name);

// The name as a recording keeps it: upper case, a leading "*" dropped, else
// a leading "_" expanded into the alternate folder and the first known
// folder (installation, alternate, work) at the front removed; a trailing
// ".SYM" removed.
void Relative_File_Name(std::string& result, const std::string& name);

void Split_Path_Name(std::string& name, std::string& folder, int& folderLength);
void Strip_Folder(std::string& name);
void Strip_Extension(std::string& name, int& length);
void Make_Folders(const std::string& folder);
void Make_Parent_Folders(const std::string& path);

namespace yv::names {
// The folder texts in force (the record's, else the configured ones).
std::string installFolder();
std::string alternateFolder();
std::string workFolder();
std::string iniFilesFolder();
}  // namespace yv::names
