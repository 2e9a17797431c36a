// The File menu's dispatcher: opening and saving sub-drawings and composed
// drawings, Save Overwrite, the alternate folder and the backup choosers.
// Items whose handlers are not part of the program yet are kept as asked.
#include "files/file_commands.h"

#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "commands/command_end.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "display/menu_view_commands.h"
#include "files/alternate_directory.h"
#include "files/backup_commands.h"
#include "files/composed_drawing.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "gui/command_path.h"
#include "links/command_start.h"

namespace yv {
FileCommandCall& lastFileCommand() {
  static FileCommandCall call;
  return call;
}
YV_ENGINE_RESET_HOOK([] { lastFileCommand() = FileCommandCall{}; });
}  // namespace yv

namespace {

using namespace yv::file_group;

bool g_commandLineOffered = false;
int g_saves = 0;  // sub-drawing saves in this run
YV_ENGINE_RESET_HOOK([] {
  g_saves = 0;
  g_commandLineOffered = false;
});

constexpr int kAlternateDirectoryItem = 9, kChooseFolder = 2;
constexpr int kBackupItem = 12, kRetrieveItem = 13;
constexpr int kLastItem = 13, kOtherTypesFrom = 98;
constexpr int kNoPresetVariant = 4;
constexpr int kSubDrawing = 2, kComposed = 4, kCurrentStore = 12;
constexpr int kFitExtents = -3;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

void keepAsked(int mode, int item, int status) {
  YV_PENDING();
  auto& call = yv::lastFileCommand();
  call.group = mode;
  call.item = item;
  call.subItem = status;
  ++call.calls;
}

bool writingOff() { return yv::store::miscSetting("NOWRITEPROFILE", 0) != 0; }

// The preset of the menu without taking it.
int presetSubOption() {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  yvPutMenuOption(sub, variant);
  return sub;
}

void loadSubDrawing(int& status) {
  int selection = 0, mode = yv::load::kChooseStore, view = 1, opt1 = 0, opt2 = 1;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, mode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  Show_Pending_Load_Notice();
  Ensure_Auto_Backup();
}

void openItem(int mode, int item, int entryStatus, int& status) {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  status = variant;
  if (sub == kCurrentStore) {
    Store_Names.reuseLastRead = 1;  // Open Current DTA: the store read last
    sub = kSubDrawing;
  }
  switch (sub) {
    case kSubDrawing: loadSubDrawing(status); break;
    case kComposed: Open_Composed_Drawing(0); break;
    default:
      if (sub < 0) break;  // no preset: nothing
      yvPutMenuOption(sub, variant);
      keepAsked(mode, item, entryStatus);
  }
}

// Save Overwrite: the drawing goes back into the entry it came from, after
// the user agreed; a retrieved backup ("^" name) is saved without the "^".
bool openOverwriteTarget() {
  std::string file = trimmed(Current_Drawing_Names.fileName.view());
  const std::string name = trimmed(Current_Drawing_Names.nameInStore.view());
  if (file.empty() || name.empty()) {
    Show_Message(kNoCurrentName);
    int code = kFitExtents, flag = 0;
    Zoom_Command(code, flag);
    return false;
  }
  if (file[0] == '^') {
    Show_Message(kRetrievedBackup);
    Show_Message_Text(kBackupFileLabel, file, static_cast<int>(file.size()));
    if (Ask_Yes_No(kSaveUnderName, 0) != 1) return false;
    file.erase(0, 1);
    const std::string target = file + "|" + name;
    Show_Message_Text(kSaveAsLabel, target, static_cast<int>(target.size()));
    if (Ask_Yes_No(kSureQuestion, 0) != 1) return false;
    Current_Drawing_Names.fileName.set(file);
  } else {
    Show_Message_Text(kFileLabel, file, static_cast<int>(file.size()));
    Show_Message_Text(kDrawingLabel, name, static_cast<int>(name.size()));
    if (Ask_Yes_No(kSaveUnderName, 0) != 1) return false;
  }
  int st = 0;
  Store_File_State.writeIntent = 1;
  Open_Store(yv::fixedField(file, yv::store::kPathChars), 1, st);
  if (st != 0) {
    Show_Message(kNotSaved);
    return false;
  }
  return true;
}

void saveSubDrawing(bool overwrite, int& status) {
  if (!yv::load::drawingHoldsEntities()) {
    Prompt_Message(kEmptyDrawing);
    return;
  }
  if (overwrite && !openOverwriteTarget()) return;
  int mode = 1, keep = overwrite ? yv::save::kSameEntry : yv::save::kAskStore, err = 0;
  Save_Drawing(mode, keep, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  status = err;
  if (err != 0) {
    if (overwrite) Show_Message(kNotSaved);
    return;
  }
  ++g_saves;
  Auto_Backup(0);
  Set_Journal_Switch(0);
}

void saveItem(int mode, int item, int entryStatus, int& status) {
  if (writingOff()) {
    Show_Message(kWritingOff);
    return;
  }
  if (entryStatus == 2) {
    saveSubDrawing(true, status);
    return;
  }
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  status = variant;
  switch (sub) {
    case kSubDrawing: saveSubDrawing(false, status); break;
    case kComposed: Save_Composed_Drawing(); break;
    default:
      if (sub < 0) break;
      yvPutMenuOption(sub, variant);
      keepAsked(mode, item, entryStatus);
  }
}

}  // namespace

namespace yv {
void offerCommandLineDrawing() { g_commandLineOffered = true; }
}  // namespace yv

bool File_Command_Group_Built(int item, int status) {
  if (item == kAlternateDirectoryItem) return status == kChooseFolder;
  if (item == kBackupItem || item == kRetrieveItem) return true;
  if (item == 2 && status == 2) return true;
  if (item == 1 || item == 2) {
    const int sub = presetSubOption();
    return sub == kSubDrawing || sub == kComposed || (item == 1 && sub == kCurrentStore);
  }
  return false;
}

void File_Command_Group(int& modeIn, int& itemIn, int& status) {
  const int mode = modeIn < 0 ? -modeIn : modeIn;
  int item = itemIn < 0 ? -itemIn : itemIn;
  if (mode > kOtherTypesFrom) {
    keepAsked(modeIn, itemIn, status);
    return;
  }
  if (g_commandLineOffered) {
    g_commandLineOffered = false;
    keepAsked(modeIn, itemIn, status);  // the linked open of the named drawing
    return;
  }
  if (item < 1 || item > kLastItem) item = 1;
  const int entryStatus = status;
  if (item == kAlternateDirectoryItem && entryStatus == kChooseFolder) {
    int st = 0;
    Set_Alternate_Directory_Item(st);
    return;
  }
  if (item == kBackupItem || item == kRetrieveItem) {
    int picture = 1;
    if (item == kBackupItem)
      Backup_Command(status, g_saves, picture);
    else
      Retrieve_Backup(itemIn, status);
    return;
  }
  int code = 0;
  Begin_Command(code);
  if (item == 1)
    openItem(modeIn, itemIn, entryStatus, status);
  else if (item == 2)
    saveItem(modeIn, itemIn, entryStatus, status);
  else
    keepAsked(modeIn, itemIn, entryStatus);
  End_Entity_Command();
  Store_Names.fileCommandDone = 1;
}

void File_Command_Group(int mode, int item, int& status) {
  void (*const byReference)(int&, int&, int&) = File_Command_Group;
  byReference(mode, item, status);
}
