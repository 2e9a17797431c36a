// The symbol-definition export: the selected entities of the drawing
// written as a definition text for the symbol editor (YVSYMDEF.TXT, mode
// -1), or as compound-symbol records (mode 2).
#include "symbols/symbol_export.h"

#include <string>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "base/units.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "symbols/compound_export.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame_picks.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kEditorMode = -1, kCompoundMode = 2;
constexpr int kTextUnit = 4, kTextKind = 5;
constexpr int kExportMessage = 561, kOriginMessage = 428;
constexpr int kSelectionOwner = 500, kCancelled = 2;

// The editor's box: origin and opposite corner as two points.
bool askEditorBox(Definition_Box& box) {
  Prompt_Message(kOriginMessage);
  double z1 = 0.0, z2 = 0.0;
  int picked = 0;
  Ask_Two_Points(box.x1, box.y1, z1, box.x2, box.y2, z2, picked, 1);
  return picked <= kCancelled;
}

// The entities, the box they are fitted into and the closing lines; false
// when the user cancelled on the way.
bool writeText(int mode, int& active) {
  int selected = 1;
  Begin_Selection(active, selected, 0, 0, kSelectionOwner);
  if (selected != 1) return false;
  Definition_Box box;
  if (!askEditorBox(box)) return false;
  Set_Definition_Scales(box);
  Definition_Export.originX = box.x1;
  Definition_Export.originY = box.y1;
  Write_Selected_Entities(mode);
  if (Definition_Export.writeFailed) return false;
  Write_Definition_Closing(box, Ask_Definition_Frame_Picks(box));
  return !Definition_Export.writeFailed;
}

void exportText(int mode, int& status) {
  status = 1;
  Show_Message(kExportMessage);
  std::string name = "YVSYMDEF.TXT";
  int opened = 1;
  Open_Unit_File(kTextUnit, name, -kTextKind, opened);
  if (opened != 0) return;
  Definition_Export = Definition_Export_Record{};
  Definition_Export.unit = kTextUnit;
  Definition_Export.mode = mode;
  Definition_Export.open = true;
  CKWRLS(mode, -999, 0, 0);
  int active = 0;
  if (writeText(mode, active)) {
    int result = 0;
    Close_Unit_File(kTextUnit, name, result);
    status = result == 0 ? 0 : 1;
  } else {
    // A cancelled or failed export leaves the file as it was before.
    Close_And_Delete_Unit(kTextUnit);
  }
  Definition_Export.open = false;
  End_Highlight(active);
}
}  // namespace

void YVUnpk(int& mode, int& status) {
  if (mode == kEditorMode) {
    exportText(mode, status);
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
