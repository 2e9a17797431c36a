#include "base/engine_reset.h"
#include "base/pending.h"
#include "files/alternate_directory.h"
#include "files/backup_commands.h"
#include "files/file_commands.h"

// The file commands are not built yet: nothing is saved.
void File_Command_Group(int /*item*/, int /*mode*/, int& status) {
  YV_PENDING();
  status = 1;
}

namespace yv {
FileCommandCall& lastFileCommand() {
  static FileCommandCall call;
  return call;
}
YV_ENGINE_RESET_HOOK([] { lastFileCommand() = FileCommandCall{}; });
}  // namespace yv

namespace {
constexpr int kAlternateDirectoryItem = 9, kChooseFolder = 2;
constexpr int kBackupItem = 12, kRetrieveItem = 13;
}  // namespace

bool File_Command_Group_Built(int item, int subItem) {
  return (item == kAlternateDirectoryItem && subItem == kChooseFolder) || item == kBackupItem ||
         item == kRetrieveItem;
}

// Not built yet but for File > Set Alternate Directory and the choosers of
// File > Backup and Retrieve: the request is kept, no file is opened.
void File_Command_Group(int& group, int& item, int& subItem) {
  if (item == kAlternateDirectoryItem && subItem == kChooseFolder) {
    int status = 0;
    Set_Alternate_Directory_Item(status);
    return;
  }
  if (item == kBackupItem || item == kRetrieveItem) {
    static int saves = 0;  // backups made in this run
    int status = subItem, picture = 1;
    if (item == kBackupItem)
      Backup_Command(status, saves, picture);
    else
      Retrieve_Backup(item, status);
    return;
  }
  YV_PENDING();
  auto& call = yv::lastFileCommand();
  call.group = group;
  call.item = item;
  call.subItem = subItem;
  ++call.calls;
}
