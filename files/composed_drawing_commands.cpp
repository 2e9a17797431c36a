// Saving and opening a composed drawing: an entry of the drawings directory.
#include <string>

#include "attributes/composition_check.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"
#include "files/confined_names.h"
#include "files/drawing_names.h"
#include "graphics/device_output.h"

using namespace yv::composition;

namespace {

constexpr int kChooseForWriting = 1, kChooseForReading = 0;
constexpr int kWriteDrawing = -1, kReadDrawing = -2;
constexpr int kHideToolboxes = 11, kShowToolboxes = -11;
constexpr int kReadStart = 999;

}  // namespace

void Save_Composed_Drawing() {
  if (!holdsComposition() || Sub_Drawing_Table.count == 0) {
    Prompt_Message(kNothingToSave);
    return;
  }
  toolbox_hiding_mode(kHideToolboxes);
  Current_Drawing_Names.storePath.clear();
  int st = 0;
  Choose_Store_File(kChooseForWriting, st);
  if (st == 0) {
    int first = 0;
    std::string name(kNameChars, ' ');
    Store_Directory(first, kWriteDrawing, name, 1);
    // Without a positive first record there is no entry to write to, and the store is closed with
    // -1 instead of 1.
    if (first > 0) {
      // Cleared before writing, so an older error cannot suppress the saved message; the test
      // waits until after the close so that an error from either step counts.
      Store_Io_Error = 0;
      Set_Store_Word_Pos(0);
      writeChain();
      Close_Store(1);
      if (Store_Io_Error == 0) Prompt_Message(kSavedMessage);
    } else {
      Close_Store(-1);
    }
  }
  toolbox_hiding_mode(kShowToolboxes);
}

// The drawing must be empty and the composition check without objection before a store is chosen
// or a record read.
void Open_Composed_Drawing(int mode) {
  if (Is_Drawing_Empty() == 0) {
    Prompt_Message(kNotEmptyMessage);
    return;
  }
  int objection = 0;
  Check_Composition_Open(objection);
  if (objection != 0) return;
  int st = 0;
  if (mode <= 0) {
    Choose_Store_File(kChooseForReading, st);
    if (st != 0) return;
  }
  int first = Store_File_State.currentRecord;
  // Mode 1 arrives with the open store but still asks for the entry; mode 2 keeps the current
  // record as the start of the chain.
  if (mode < 2) {
    std::string name(kNameChars, ' ');
    Store_Directory(first, kReadDrawing, name, 1);
  }
  if (first <= 0) {
    Close_Store(0);
    return;
  }
  // readChain takes its start from the store's current record and word position, so both are set
  // first.
  Set_Store_Record(first);
  Set_Store_Word_Pos(kReadStart);
  // readChain has already named the record in its own message; this one adds the store's path. The
  // table is unchanged, so the composition is not marked.
  if (readChain() != 0) {
    const std::string path = yv::store::currentStorePath();
    Show_Message_Text(kPathMessage, path, static_cast<int>(path.size()));
    Close_Store(0);
    return;
  }
  // The user is asked afresh about the stores outside its folder that this
  // drawing names.
  yv::confine::forgetAnswers(Sub_Drawing_Table.homeStore);
  Prompt_Message(kLoadedMessage);
  markComposition(true);
  int listed = 0;
  List_Drawing_Composition(listed);
  Close_Store(0);
}
