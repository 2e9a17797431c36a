#pragma once
// Lookup of a data file by the search folders. Location codes: 0 by the name
// itself under the work directory, -3 the current drawing's folder, -2 the
// alternate folder, -4 INIFILES, -1 the installation folder, 1 not found
// (also for a blank name).
#include <string>

inline constexpr int kFoundByName = 0;
inline constexpr int kFoundInDrawingFolder = -3;
inline constexpr int kFoundInAlternateFolder = -2;
inline constexpr int kFoundInInifiles = -4;
inline constexpr int kFoundInInstallation = -1;
inline constexpr int kDataFileMissing = 1;

// Where the last lookup found its file (256-character fields): ufexsa writes
// the full path, its short form and, for a drawing store (".DTA"), the
// store's short path when the file was found in one of the folders;
// ufexsa_link writes the full path of every file it finds.
struct Found_File_Paths_Record {
  std::string fullPath = std::string(256, ' ');
  std::string shortPath = std::string(256, ' ');
  std::string storeShortPath = std::string(256, ' ');
  std::string linkTargetPath = std::string(256, ' ');
};
extern Found_File_Paths_Record Found_File_Paths;

// name: a 256-character field; status in: 1 report a missing file; out: the
// location code. A missing file is searched for again on every call; only the
// report (trace line and message 728) is not repeated for the same name.
void ufexsa(std::string& name, int& status);
// The same for a name that comes from inside a drawing (a symbol file, a
// picture): a relative name is looked for in the folder of the drawing's own
// store first (code -3, the path found in Found_File_Paths.fullPath), then as
// ufexsa looks for it. Names the user types keep ufexsa's order.
void ufexsa_in_drawing(std::string& name, int& status);
// The same for hot-link targets, which come from inside a drawing: the
// drawing's own folder first, then the whole name as given (no unquoting)
// and the other folders.
void ufexsa_link(std::string& name, int& status);
// The name itself (0), INIFILES (-4), the installation folder (-1), else 1.
// No memory, no report.
void Find_Data_File(const std::string& name, int& code);
// 0 when the name itself exists under the work directory, 1 when not.
void Check_Data_File(const std::string& name, int& result);

namespace yv {
// The path under which Find_Data_File finds the file: the work directory,
// INIFILES or the installation folder; "" when there is none.
std::string dataFilePath(const std::string& name);
// The folder (with its last "\" or "/") of the drawing whose names are being
// looked up: the store open now (a drawing being read), else the current
// drawing's folder; "" when there is none.
std::string drawingOwnFolder();
// Forgets both missing-file memories (tests; a new run).
void resetDataFileLookup();
}  // namespace yv
