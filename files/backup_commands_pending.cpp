#include "base/engine_reset.h"
#include "base/pending.h"
#include "files/backup_commands.h"
#include "gui/dialog_hooks.h"

namespace yv {
BackupChoice& lastBackupChoice() {
  static BackupChoice choice;
  return choice;
}
YV_ENGINE_RESET_HOOK([] { lastBackupChoice() = BackupChoice{}; });
}  // namespace yv

namespace {
// The chooser is shown and its answer kept; the backup files are not
// written or read yet.
void chooseBackup(int mode, int& status, int& picture) {
  YV_PENDING();
  int choice = 0;
  Backup_Dialog(mode, choice, status, picture);
  auto& kept = yv::lastBackupChoice();
  kept.mode = mode;
  kept.choice = choice;
  kept.status = status;
  ++kept.calls;
}
}  // namespace

void Backup_Command(int& status, int& count, int& picture) {
  chooseBackup(0, status, picture);
  if (status <= 2) ++count;
}

void Retrieve_Backup(int& item, int& status) {
  if (item < 0) return;  // the start-up replay reads no chooser
  int picture = 0;
  chooseBackup(1, status, picture);
}
