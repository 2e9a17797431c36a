// The symbol-definition export: the selected lines and circles of the
// drawing written as a definition text for the symbol editor.
#include "symbols/symbol_export.h"

#include <string>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "symbols/compound_export.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kEditorMode = -1, kCompoundMode = 2, kTextUnit = 4, kTextKind = 5;
constexpr int kExportMessage = 561, kOriginMessage = 428;
constexpr int kSelectionOwner = 500, kCancelled = 2;

// Mode -1: YVSYMDEF.TXT without a question; the selection, then the origin
// and the opposite corner of the box that becomes the grid.
void exportForEditor(int& status) {
  status = 1;
  Show_Message(kExportMessage);
  std::string name = "YVSYMDEF.TXT";
  int result = 1;
  Open_Unit_File(kTextUnit, name, -kTextKind, result);
  if (result != 0) return;
  Definition_Export = Definition_Export_Record{};
  Definition_Export.unit = kTextUnit;
  Definition_Export.mode = kEditorMode;
  Definition_Export.open = true;
  CKWRLS(kEditorMode, -999, 0, 0);
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, 0, kSelectionOwner);
  Definition_Box box;
  double z1 = 0.0, z2 = 0.0;
  int picked = 0;
  if (selected == 1) {
    Prompt_Message(kOriginMessage);
    Ask_Two_Points(box.x1, box.y1, z1, box.x2, box.y2, z2, picked, 1);
  }
  if (selected == 1 && picked <= kCancelled) {
    Set_Definition_Scales(box);
    Definition_Export.originX = box.x1;
    Definition_Export.originY = box.y1;
    Write_Selected_Entities(kEditorMode);
    Write_Definition_Frame(box, box.x1, box.y1, false, 0.0, 0.0, box.x2, box.y2);
    status = Definition_Export.writeFailed ? 1 : 0;
  }
  Close_Unit_File(kTextUnit, name, result);
  if (result != 0) status = 1;
  Definition_Export.open = false;
  End_Highlight(active);
}
}  // namespace

void YVUnpk(int& mode, int& status) {
  if (mode == kEditorMode) {
    exportForEditor(status);
    return;
  }
  if (mode == kCompoundMode) {
    Export_Compound_Symbols(status);
    return;
  }
  // The user's SYMDEF.TXT with its options is not built yet.
  YV_PENDING();
  yv::notePendingCommand("YVUnpk", {mode});
  status = 1;
}
