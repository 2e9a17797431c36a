#include "files/drawing_save.h"

#include <string>

#include "base/fixed_text.h"
#include "commands/line_commands_handlers.h"
#include "console/prompt_line.h"
#include "database/auto_save.h"
#include "database/held_drawings.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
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

// The entry to write: in the store chosen now or kept open; its name
// becomes the drawing's name. False when none was given.
bool chooseEntry(int overwrite) {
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
  Current_Drawing_Names.nameInStore.set(trimmed(name));
  Current_Drawing_Names.fileName.set(yv::store::currentStorePath());
  Current_Drawing_Names.storePath.set(yv::store::currentStorePath());
  return true;
}

}  // namespace

namespace yv::save {
bool heldAsReference(const std::string& key) {
  return Held_Drawings.count > 0 && !key.empty() && trimmed(Held_Drawings.name.view()) == key;
}
}  // namespace yv::save

void Save_Drawing(int& mode, int& overwrite, int& err) {
  err = 1;
  const Current_Drawing_Names_Record names = Current_Drawing_Names;
  toolbox_hiding_mode(kHideToolboxes);
  Remove_Duplicate_Lines(kAllLines);
  const bool chosenHere = mode <= kLastChosenMode;
  if (chosenHere && !chooseEntry(overwrite)) {
    Current_Drawing_Names = names;
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  const std::string key = trimmed(Current_Drawing_Names.fileName.view()) + "|" +
                          trimmed(Current_Drawing_Names.nameInStore.view());
  if (heldAsReference(key)) {
    Prompt_Message(kHeldAsReference);
    if (yv::store::storeOpen()) Close_Store(-1);
    Current_Drawing_Names = names;
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  int status = 0;
  const bool compact = mode >= kFirstCompactMode && mode <= kLastCompactMode;
  Set_Store_Word_Pos(0);
  if (compact) {
    Write_Drawing_V(status, mode);
  } else {
    Apply_Drawing_View(2, 1);
    Write_Drawing_U(status, mode);
    Check_Auto_Save(0);
  }
  if (chosenHere && yv::store::storeOpen()) Close_Store(status == 0 ? 1 : -1);
  if (status != 0) {
    Current_Drawing_Names = names;
    toolbox_hiding_mode(kShowToolboxes);
    return;
  }
  err = 0;
  if (!compact) {
    Record_Visited_Drawing(std::string(Current_Drawing_Names.fileName.view()));
    Store_History_Layer_View();
    Update_Status_Line();
  }
  toolbox_hiding_mode(kShowToolboxes);
}
