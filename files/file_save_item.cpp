// File > Save As, Save Overwrite and the part-file saves: the drawing
// written into a store entry (whole, or the selection for the modified
// form), back into the entry it came from, or into a part file.
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "database/store_file.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "exchange/dxf_export.h"
#include "display/menu_view_commands.h"
#include "files/backup_commands.h"
#include "files/composed_drawing.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/file_commands.h"
#include "files/file_group.h"
#include "files/model_file.h"
#include "gui/command_path.h"
#include "shell/engine_start.h"

namespace yv::file_group {
namespace {

constexpr int kFitExtents = -3;
constexpr int kWholeSave = 1, kSelectionSave = 2;
constexpr int kCompactSaveBase = 20;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The DXF export of File > Save As (format 0 DXF, 1 DWG, written as DXF):
// the whole drawing, not its texts only; a DWG request also makes no
// automatic DXF.
void exportDrawing(int format) {
  const int textOnly = Misc_Options.DXFTextOnly, generate = Misc_Options.GenerateDXF;
  Misc_Options.DXFTextOnly = 0;
  if (format != 0) Misc_Options.GenerateDXF = 0;
  int mode = 0;
  Write_Dxf_Dwg(format, mode);
  Misc_Options.DXFTextOnly = textOnly;
  Misc_Options.GenerateDXF = generate;
}

// The automatic DXF after a save: silent (1) or with the file prompt (2 on).
void generateDxfAfterSave() {
  const int generate = Misc_Options.GenerateDXF;
  if (generate == 0) return;
  int format = 0, mode = generate == 1 ? -1 : 0;
  Write_Dxf_Dwg(format, mode);
}

// Save Overwrite: the drawing goes back into the entry it came from, after
// the user agreed (unasked while a store cleaning saves its entries back);
// a retrieved backup ("^" name) is saved without the "^".
bool openOverwriteTarget() {
  std::string file = trimmed(Current_Drawing_Names.fileName.view());
  const std::string name = trimmed(Current_Drawing_Names.nameInStore.view());
  if (file.empty() || name.empty()) {
    Show_Message(kNoCurrentName);
    int code = kFitExtents, flag = 0;
    Zoom_Command(code, flag);
    return false;
  }
  if (Store_Cleaning_State.reloading != 0) {
    // A store cleaning saves each reopened sub-drawing back unasked.
  } else if (file[0] == '^') {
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

// Save As > Sub-Drawing (save mode 1), ... (Modified) (mode 2: what the
// user selects), and Save Overwrite.
void saveSubDrawing(int saveMode, bool overwrite, int& status, int& saves) {
  if (!yv::load::drawingHoldsEntities()) {
    Prompt_Message(kEmptyDrawing);
    return;
  }
  if (overwrite && !openOverwriteTarget()) return;
  int mode = saveMode, keep = overwrite ? yv::save::kSameEntry : yv::save::kAskStore, err = 0;
  Save_Drawing(mode, keep, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  status = err;
  if (err != 0) {
    if (overwrite) Show_Message(kNotSaved);
    return;
  }
  ++saves;
  Auto_Backup(0);
  Set_Journal_Switch(0);
  generateDxfAfterSave();
}

}  // namespace

void saveItem(int entryStatus, int& status, int& saves) {
  if (writingOff()) {
    Show_Message(kWritingOff);
    return;
  }
  if (entryStatus == 2) {
    saveSubDrawing(kWholeSave, true, status, saves);
    return;
  }
  // A part file whose name was refused offers the choice again; without
  // the list there is no other choice to make, so the save ends.
  int preset = 0, variant = 0;
  yvTakeMenuOption(preset, variant);
  status = variant;
  const bool listed = offersChoiceList(preset);
  for (bool again = true; again;) {
    again = false;
    int s = preset;
    if (listed && !chooseFromList(kSaveListTitle, s, status)) return;
    // The saves of other parts of the program that are not built yet.
    auto notBuilt = [&](int choice) {
      if (listed)
        sayNotAvailable(choice, true);
      else
        keepAsked(preset, variant);
    };
    if (s < 1) return;  // no preset: nothing
    switch (s - 1) {
      case kModified: saveSubDrawing(kSelectionSave, false, status, saves); break;
      case kSubDrawingChoice: saveSubDrawing(kWholeSave, false, status, saves); break;
      case kDxf: exportDrawing(0); break;
      case kDwg: exportDrawing(1); break;
      case kXyz: notBuilt(s - 1); break;
      case kComposedChoice: Save_Composed_Drawing(); break;
      case kPartDf2:
      case kPartDf3: {
        const int kind = s - 1 == kPartDf2 ? kDf2Kind : kDf3Kind;
        again = !savePartFile(kind, entryStatus + kCompactSaveBase, status) && listed;
        break;
      }
      case kModelOutput:
        // A new file with ZK4F on; otherwise the base file brought up to date.
        if (choiceListOn())
          Write_Model_File();
        else
          Update_Model_File();
        break;
      default: break;
    }
  }
}

}  // namespace yv::file_group
