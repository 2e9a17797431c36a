#pragma once
// The two directory choosers: the alternate (second) directory in which the
// program looks for files, and the sub-directory to process. Each shows the
// folder list of its current directory, the drives (mapped to the file
// system's roots), the last eight chosen directories of its INI section and
// the current directory. Browsing never changes the program's working
// directory: the chooser keeps a current directory of its own.

// On return, when the user accepted a directory: the directory (room for 260
// characters) holds it, length its length and cancelled is 0; otherwise
// cancelled is 1, length 0 and the directory is untouched.
void dlgAltDirectory(char* directory, int& cancelled, int& length);
void dlgSubDirectory(char* directory, int& cancelled, int& length);

namespace yv::directory_chooser {
// The ids of the chooser's controls.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;
inline constexpr int kHistoryList = 110;
inline constexpr int kHistoryLabel = 111;
inline constexpr int kDirectoryLabel = 112;
inline constexpr int kCurrentText = 1088;
inline constexpr int kFolderList = 1121;
inline constexpr int kDriveCombo = 1137;
inline constexpr int kHeadingLabel = 1090;
// Directories of this length or more are refused at OK.
inline constexpr int kLongestDirectory = 224;
inline constexpr int kHistoryEntries = 8;
inline constexpr int kCannotChangeMessage = 2827;
inline constexpr int kTooLongTitle = 2587;
inline constexpr int kTooLongFormat = 2588;
}  // namespace yv::directory_chooser
