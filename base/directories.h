#pragma once
// The directories every file is found relative to, completion of file names
// against them and small file-information services.
//
// Directory texts are in the drive form with backslashes and a trailing
// backslash ("C:\home\user\.local\share\yorvane\work\"); the platform maps them
// to the Linux file system.
//  - installation directory: the environment variable YV_INSTALL_DIR, else
//    [Location] YorvaneDir of the location file, else YOR2 of the edition
//    section, else the folder of the program (the data lies beside it);
//  - work directory: [Location] WorkFileDir of the location file, else
//    WorkFileDir of the edition section, else the per-user folder
//    $XDG_DATA_HOME/yorvane/work/ (or ~/.local/share/yorvane/work/), which is
//    created on first use with its INIFILES\ copied from the installation. A
//    configured work directory that does not exist ends the program;
//  - INIFILES folder: work directory + "INIFILES\";
//  - directory for writable files (setSecondDirectory), alternate drawing
//    directory (setAlternateDirectory): empty until set.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Names the INI file that holds [Location] and fills both caches.
void setDirectoryIniFile(const char* fileName);
// Names the main INI file (settings reads of tracing and profGetMainInt).
void setMainIniFile(const char* fileName);

// Copies up to length - 1 characters and NUL-fills the rest of the buffer (so
// the result is always terminated); gives the directory's full length.
int getInstallDir(char* buffer, int length);
int getWorkDir(char* buffer, int length);
// Engine forms: the directory blank-padded into the field, its length out.
void getInstallDir(std::string& field, int& length);
void getWorkDir(std::string& field, int& length);
void copyInstallDir(std::string& text);
// Fixes the installation directory for the run (start-up).
void initInstallDir();
// The whole work directory, terminated (size with the terminator).
void getWorkDirectory(char* buffer, int size);

// Directory for writable files and alternate drawing directory: the text
// (up to length characters) with a backslash added when missing; a length of
// 0 leaves the text and sets the length to 0.
void setSecondDirectory(const char* text, int length);
void setAlternateDirectory(const char* text, int length);

// The system's temporary folder (drive form); size 0 does nothing. Gives the
// length.
int getTempDir(char* buffer, int& size);
// Folder of the program file, with a trailing backslash.
void getModuleDir(char* buffer, int size, int& length);
// Folder of: the program (mode 0 and every mode but 2), the path in the
// buffer (mode 2).
void getProgramDir(char* buffer, int size, int mode);
// The system's folder (per-user settings, where INI files named without a
// folder live), drive form with a trailing backslash, into a buffer of 256.
void getWindowsDir(char* buffer, int& length);
int getCurrentDirectory(char* buffer, int size);
// Makes the work directory current; 0 when done.
int chdirWork();
// The path must begin with a drive ("X:"), else status -1; 0 when created or
// already there, -1 on any other failure.
void makeDirectory(const char* path, int& status);
int makeDirOnDrive(const char* path);
// True for a path in the drive form ("X:...") or an absolute Linux path.
bool Is_Rooted_Path(std::string_view path);
// The folder of a path in the drive form ("X:...") or an absolute Linux path
// ("/..."): result 0 when it exists afterwards (made now or already there),
// -1 for any other form of path or a folder that cannot be made.
void Create_Folder(std::string_view path, int& result);
// 0 when the directory exists.
int dirExists(const char* path);

// Completes a name in place over a field of length characters (terminated
// within the field): names with a drive or a leading "." stay; the
// installation prefix "\Program Files\Yorvane\" becomes the installation
// directory; names that begin neither with the installation directory nor
// with a backslash get the work directory (or, with flag set, the directory
// for writable files when set) in front.
void expandFileName(char* name, int length, int flag);
void expandFileName(std::string& field, int flag);
// Opens the first existing candidate of: work directory, alternate directory,
// INIFILES folder, installation directory (a write mode therefore creates the
// file in the work directory). Null when none opens.
std::FILE* openWorkFile(const char* name, const char* mode);
// A name with a drive stays (1); else found in the work or installation
// directory: the full path into the buffer and 1; else 0.
int locateFile(char* nameBuffer, int size);
// A file descriptor of the name in the work directory, else the installation
// directory; -1 on failure.
int openFileHandle(const char* name, const char* mode);
// The environment variable (trailing blanks of the name cut) blank-padded
// into the value field; all blanks when unset.
void getEnvText(const std::string& name, std::string& value);

bool fileExists(const char* path);
// False for a path that does not exist.
bool isDirectory(const char* path);
// Size in bytes, 0 when the file cannot be examined (capped at 2147483647).
int fileSize(const char* path);
// Last modification in seconds since 1970; seconds 0 when it cannot be read.
void fileModTime(const char* path, std::int64_t& seconds);
// Last write as a file time (100 ns since 1601) in two words; 0 or -1.
int fileWriteTime(const char* path, std::uint32_t& low, std::uint32_t& high);
// The 24-character calendar text of the seconds and a line feed (size >= 26);
// empty for a value before 1970.
void timeText(char* text, int size, std::int64_t& seconds);
// The same text for the current local time; length 25.
void localTimeText(char* text, int size, int& length);
bool isCdDrive(const char* path);
// 26 characters: each drive's letter when it exists, else a blank.
void driveLetters(std::string& text);
// Total and free bytes of the drive, each capped at 2147483647.
void diskSpace(char driveLetter, int& total, int& free);
void systemKind(int& flag);

// Shows the missing-work-directory box and ends the program (exit code 2).
[[noreturn]] void Quit_No_Work_Directory(const char* directory);

namespace yv {
constexpr int kMissingWorkDirExitCode = 2;
// Cached directory texts (drive form, trailing backslash).
const std::string& installDir();
const std::string& workDir();
const std::string& iniFilesDir();
// The directory for writable files when set, else the work directory.
const std::string& writableDir();
const std::string& secondDir();
const std::string& alternateDir();
// Forgets the caches (tests).
void resetDirectories();
}  // namespace yv
