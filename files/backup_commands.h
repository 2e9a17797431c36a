#pragma once
// File > Backup and File > Retrieve, and the ring of automatic backups: a
// backup is a file holding the current drawing as one full-layout chain with
// its name block, listed with its date, time and picture under [Backup] of
// the main INI file (four slots) or in AUTOBACK\AUTOBACK.INI (the ring).
//
// A backup is listed only once its file was written: the picture and the
// keys follow the file, so a failed backup never shows as one to retrieve.
#include <string>

namespace yv::backups {
inline constexpr int kSlots = 4;
inline constexpr int kDefaultRingSize = 50;
inline constexpr int kSlotPictureChoice = 5;  // choices 6-9: view the picture of slot 1-4
inline constexpr int kRingChoiceBase = 1000;  // choice 1000 + k: the k-th newest ring entry
inline constexpr int kCancelledFrom = 3;      // chooser status 3 or more: cancelled
inline constexpr int kNoPictureMessage = 620, kOverDrawingMessage = 902, kMergeQuestion = 735;
inline constexpr int kFailedMessage = 107;
inline constexpr int kKeyChars = 255;
// The slot's backup file and picture, with the login name for "ZZZZ".
std::string slotFile(int slot);
std::string slotPicture(int slot);
// The ring entry's backup file and picture ("AUTOBACK\ABCKnnn"), expanded.
std::string ringFile(int n);
std::string ringPicture(int n);
// AUTOBACK\AUTOBACK.INI in the work folder, expanded.
std::string ringIniFile();
// The value of a FILE key for the current drawing: the expanded file name
// without a three-letter extension, "|" and the drawing's name in the store.
std::string fileKeyValue();
// Writes the current drawing into the backup file; true when the file is
// complete under its name (a failure is reported and leaves the old file).
bool writeBackupFile(const std::string& name);
}  // namespace yv::backups

// The link file the hot links follow: the expanded path of the store (or
// backup) last opened, and its state word.
struct Current_Link_File_Record {
  std::string path;
  int stateWord = 0;
};
extern Current_Link_File_Record Current_Link_File;

// The backup chooser in backup mode and the backup into the chosen slot;
// count is the save count of this run, incremented for a backup made.
void Backup_Command(int& status, int& count, int& picture);
// The chooser in restore mode (item 13) and the backup chosen loaded.
void Retrieve_Backup(int& item, int& status);
// Writes the next automatic backup; marker 1 marks its date with "R" (made
// when a drawing was opened).
void Auto_Backup(int marker);
// After an open: an automatic backup of the drawing when the ring holds
// none of it.
void Ensure_Auto_Backup();
// The current store's expanded path becomes the current link file.
void Set_Current_Link_File();

namespace yv {
// What the backup commands were last given by the chooser.
struct BackupChoice {
  int mode = -1, choice = 0, status = 0;
  int calls = 0;
};
BackupChoice& lastBackupChoice();
}  // namespace yv
