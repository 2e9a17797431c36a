#pragma once
// File > Backup and File > Retrieve: the backup chooser, then the backup
// written into the chosen slot or read back from it.

// The chooser in backup mode; count is the save count of this run.
void Backup_Command(int& status, int& count, int& picture);
// The chooser in restore mode (item 13; -13 the start-up replay).
void Retrieve_Backup(int& item, int& status);

namespace yv {
// What the backup commands were last given by the chooser, until the backup
// files are written and read.
struct BackupChoice {
  int mode = -1, choice = 0, status = 0;
  int calls = 0;
};
BackupChoice& lastBackupChoice();
}  // namespace yv
