// The symbol-definition export: the selected lines, curves, circles and
// planes of the drawing written as a definition text, for the symbol
// editor (YVSYMDEF.TXT, mode -1) or for the user (SYMDEF.TXT, mode 1), or
// as compound-symbol records (mode 2).
#include "symbols/symbol_export.h"

#include <string>

#include "base/units.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "symbols/compound_export.h"
#include "symbols/definition_box.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame_picks.h"
#include "symbols/definition_options.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kEditorMode = -1, kUserMode = 1, kCompoundMode = 2;
constexpr int kTextUnit = 4, kTextKind = 5;
constexpr int kExportMessage = 561, kOriginMessage = 428;
constexpr int kSelectionOwner = 500, kCancelled = 2;

// The output file: YVSYMDEF.TXT without a question, SYMDEF.TXT after the
// user agreed and confirmed its name.
bool openText(int mode, std::string& name) {
  int result = 1;
  if (mode == kEditorMode) {
    name = "YVSYMDEF.TXT";
    Open_Unit_File(kTextUnit, name, -kTextKind, result);
    return result == 0;
  }
  name = "SYMDEF.TXT";
  int opened = 0;
  Ask_Open_File(opened, name, result);
  return result == 0 && opened == 1;
}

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
  const bool pickEach = mode == kUserMode && Definition_Options.pickEach;
  int selected = 1;
  if (!pickEach) Begin_Selection(active, selected, 0, 0, kSelectionOwner);
  if (selected != 1) return false;
  Definition_Box box;
  if (!(mode == kUserMode ? Ask_Definition_Box(box) : askEditorBox(box))) return false;
  Set_Definition_Scales(box);
  Definition_Export.originX = box.x1;
  Definition_Export.originY = box.y1;
  if (pickEach)
    Write_Picked_Entities(mode);
  else
    Write_Selected_Entities(mode);
  if (Definition_Export.writeFailed) return false;
  Write_Definition_Closing(box, Ask_Definition_Frame_Picks(box));
  return !Definition_Export.writeFailed;
}

void exportText(int mode, int& status) {
  status = 1;
  Show_Message(kExportMessage);
  std::string name;
  if (!openText(mode, name)) return;
  Definition_Export = Definition_Export_Record{};
  Definition_Export.unit = kTextUnit;
  Definition_Export.mode = mode;
  Definition_Export.open = true;
  CKWRLS(mode, -999, 0, 0);
  int active = 0;
  bool written = false;
  if (mode == kEditorMode || Ask_Definition_Options()) {
    Definition_Export.penChanges = mode == kUserMode && Definition_Options.penChanges;
    written = writeText(mode, active);
  }
  if (written) {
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
  if (mode == kEditorMode || mode == kUserMode) {
    exportText(mode, status);
    return;
  }
  if (mode == kCompoundMode) {
    Export_Compound_Symbols(status);
    return;
  }
  status = 1;  // no other export
}
