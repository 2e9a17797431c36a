#pragma once
// The files named on the command line: their text slots, their kind for the
// file commands and the open or import of the first one (the type of a file
// by its name is base/file_type_names.h's).
#include <string>
#include <string_view>
#include <vector>

#include "base/file_type_names.h"

// Command_Line_Kind: what the file commands take once from the command line.
constexpr int kCommandLineNone = 0;
constexpr int kCommandLineOneStore = 1;
constexpr int kCommandLineStores = 2;
constexpr int kCommandLineDxf = 4;
constexpr int kCommandLineDwg = 8;
// The most names the command line hands on (text slots 1 to 4).
constexpr int kCommandLineNames = 4;

extern int Command_Line_Kind;
// The name of the DXF or DWG file the command line named, kept for the
// import that takes it.
extern std::string Command_Line_Import_Name;

// The type of the first word after the program name that is no "/" switch
// (a name in double quotes may span several words); 0 when there is none.
int Command_Line_File_Type(int count, const std::vector<std::string>& words);
// Puts up to four names into text slots 1 to 4, sets Command_Line_Kind and
// starts the open or import of the first one by Last_File_Type.
void Open_Command_Line_Files(int count, const std::vector<std::string>& words);
// Command_Line_Kind; cleared when it is 1, 2 or 3 or when the request is
// positive.
int Take_Command_Line_Kind(int request);
// Asked with kind 1: the kind of a file named on the command line for an
// import (kCommandLineDxf, kCommandLineDwg, else 0) and its name, handed
// out once per program run.
void Take_Command_Line_File(int& kind, std::string& name);
void Get_Last_File_Type(int& type);
int Get_Last_File_Type();

namespace yv {
// A program file (.VQU, .VOR) names a program in [Program] Program. The
// program runs only when that name is a plain relative name found under the
// work or installation folder and the user agrees; the answer and the
// program's full name (drive form) out.
bool confirmProgramFile(const std::string& fileName, std::string& program);
}  // namespace yv
