#include "database/drawing_parts.h"
#include "files/drawing_save.h"

#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "commands/line_commands_handlers.h"
#include "console/prompt_line.h"
#include "database/auto_save.h"
#include "symbols/held_drawing_table.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/thumbnails.h"
#include "files/drawing_chain.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "graphics/device_output.h"

namespace {

using namespace yv::save;

constexpr int kChooseForWriting = 1;
constexpr int kWriteSubDrawing = 1;  // the sub-drawings directory, written
constexpr int kAllLines = 0;
constexpr int kHideToolboxes = 11, kShowToolboxes = -11;
constexpr int kNameChars = 32;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The entry to write: in the store chosen now or kept open; false when
// none was given. The drawing's names are the caller's to change.
bool chooseEntry(int overwrite, yv::drawing::Drawing_Place& target) {
  if (overwrite == kAskStore) {
    int st = 0;
    Choose_Store_File(kChooseForWriting, st);
    if (st != 0) return false;
  }
  if (!yv::store::storeOpen()) return false;
  int first = 0;
  std::string name =
      overwrite >= kSameEntry
          ? yv::fixedField(trimmed(Current_Drawing_Names.nameInStore.view()), kNameChars)
          : std::string(kNameChars, ' ');
  Store_Directory(first, kWriteSubDrawing, name, overwrite >= kSameEntry ? 0 : 1);
  if (first <= 0) {
    Close_Store(-1);
    return false;
  }
  target = {yv::store::currentStorePath(), trimmed(name), true};
  return true;
}

// The file open on the store unit (a part file).
yv::drawing::Drawing_Place openFile() {
  std::string name(256, ' ');
  int error = 0;
  Unit_File_Name(yv::store::kUnit, name, error);
  return {trimmed(name), "", true};
}

}  // namespace

namespace yv::save {
bool heldAsReference(const std::string& key) {
  if (key.empty()) return false;
  int index = 0;
  Find_Held_Drawing(key, index, 0);
  return index != 0;
}
}  // namespace yv::save

void Save_Drawing(int& mode, int& overwrite, int& err) {
  err = 1;
  const yv::drawing::Write_Options options = yv::drawing::writeOptionsForMode(mode);
  const yv::drawing::Drawing_Place own{trimmed(Current_Drawing_Names.fileName.view()),
                                       trimmed(Current_Drawing_Names.nameInStore.view())};
  toolbox_hiding_mode(kHideToolboxes);
  // The store modes choose the store and entry here; the others write the
  // file the caller opened on the store unit.
  const bool chosenHere = options.closeStore;
  Remove_Duplicate_Lines(kAllLines);
  yv::drawing::Drawing_Place target;
  if (!chosenHere) {
    target = openFile();
  } else if (!chooseEntry(overwrite, target)) {
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  const yv::drawing::Drawing_Place& saved = chosenHere ? target : own;
  if (heldAsReference(saved.store + "|" + saved.entry)) {
    Prompt_Message(kHeldAsReference);
    if (yv::store::storeOpen()) Close_Store(-1);
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  int status = 0;
  Set_Store_Word_Pos(0);
  if (options.full) Apply_Drawing_View(2, 1);
  yv::drawing::writeDrawing(status, target, options, own);
  if (status == 0 && chosenHere && options.full) {
    // The writer has closed the store, which forgets its name; the parts go
    // to the library beside the store the drawing was written into.
    Store_Names.current = yv::fixedField(target.store, yv::store::kPathChars);
    yv::drawing::saveDrawingParts(mode);
  }
  if (options.full) Check_Auto_Save(0);
  if (chosenHere && yv::store::storeOpen()) Close_Store(status == 0 ? 1 : -1);
  if (status != 0) {
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  err = 0;
  if (chosenHere) {
    // The entry written is the drawing's from now on.
    Current_Drawing_Names.nameInStore.set(target.entry);
    Current_Drawing_Names.fileName.set(target.store);
    Current_Drawing_Names.storePath.set(target.store);
    if (options.full) Save_Thumbnail(mode);
  }
  if (options.full) {
    Record_Visited_Drawing(std::string(Current_Drawing_Names.fileName.view()));
    Store_History_Layer_View();
    Update_Status_Line();
  }
  toolbox_hiding_mode(kShowToolboxes);
}
