#pragma once
// Small name services over the text slots: splitting a path, the file-name
// part, a folder-and-name caption, completing a name by the configured
// directories, copying and deleting files, the TrueType mapping file and the
// drive list. Paths are in the drive form with backslashes.
#include <string>
#include <string_view>

// Drive with its colon (5), folder with its final backslash (256), name
// (256) and extension with its dot (5), each blank-padded; through text
// slots 1 to 4.
void Split_Path(std::string_view path, std::string& drive, std::string& folder, std::string& name,
                std::string& extension);
// The name without drive, folder and extension; a leading "_" or "*" of the
// path is passed over first.
void File_Name_Part(std::string_view path, std::string& name);
// "FOLDER - NAME": the last folder of the path, " - " and the file name; the
// name alone when the path has no folder of its own.
void Folder_And_Name(std::string_view path, std::string& text);
// Completes the name (a field, changed in place) by the directory where it is
// found. code in: 1 asks for a message when the file is not found; out: the
// location code (0 work directory, -3 current drawing's folder, -2 alternate,
// -4 INIFILES, -1 installation, 1 not found: the name is left as it was).
void Resolve_File_Path(std::string& name, int& code);
// The same for a name that comes from inside a drawing (a picture, a symbol
// file): a relative name is looked for in the folder of the drawing's own
// store first.
void Resolve_Drawing_File_Path(std::string& name, int& code);
// Copies the file, replacing the target; status 0, else the system's error
// code (messages 107 and 1352 are shown).
void Copy_File(std::string_view source, std::string_view target, int& status);
// Deletes the file when it exists.
void Delete_File_If_Exists(std::string_view name);
// Finds TTF.INI and hands it (blank when not found) to the text layer.
void Init_TrueType_Map_File();
// The first three characters of the current directory ("C:\"), three blanks
// when there is none; the drive list is then out of date.
void Current_Drive_Prefix(std::string& prefix);
// The 26-character drive list (letter where the drive exists, else blank),
// read again only when out of date.
void Refresh_Drive_List(std::string& drives);

// The drawing store's state at start-up (no record, the first data record,
// the second index block) and the standard store names of the workstation
// (4 characters): code + "OUT.DTA" written, code + ".DTA" read,
// "NOTES.DTA"; the first two as [Files] LastWriteDta and LastReadDta of the
// main INI file give them when set. The store index is cleared.
void ufinit(const std::string& workstation);
