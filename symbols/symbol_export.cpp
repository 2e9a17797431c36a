// The symbol-definition export: the selected lines and circles of the
// drawing written as a definition text for the symbol editor.
#include "symbols/symbol_export.h"

#include <string>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "symbols/definition_circles.h"
#include "symbols/definition_export_state.h"
#include "symbols/definition_frame.h"
#include "symbols/definition_point_codes.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kEditorMode = -1, kTextUnit = 4, kTextKind = 5;
constexpr int kExportMessage = 561, kOriginMessage = 428;
constexpr int kSelectionOwner = 500, kCancelled = 2;
constexpr int kMoveCode = 5, kDrawCode = 4;

void writeLines(int mode) {
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  for (int n = 1; n <= highest && !Definition_Export.writeFailed; ++n) {
    if (Entity_Passes_Filter(yv::kLineClass, n) != 0) continue;
    int p1 = 0, p2 = 0, style = 0, layer = 0;
    double x1, y1, z1 = 0.0, x2, y2, z2 = 0.0;
    Get_Line_Ends(n, p1, p2, x1, y1, z1, x2, y2, z2);
    if (p1 <= 0) continue;
    yv::readLineAttrs(n, style, layer);
    CKWRLS(mode, style, 0, 0);
    int cx = 0, cy = 0;
    Convr8(mode, kMoveCode, x1, y1, cx, cy);
    Convr8(mode, kDrawCode, x2, y2, cx, cy);
  }
}

void writeCircles(int mode) {
  const int highest = Drawing_Counts.highest(yv::kCircleClass);
  for (int n = 1; n <= highest && !Definition_Export.writeFailed; ++n) {
    if (Entity_Passes_Filter(yv::kCircleClass, n) != 0) continue;
    Load_Circle(n);
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    CKWRLS(mode, Current.circle.rec.w[yv::circle::kStyle], 0, 0);
    int pen = 0, colour = 0, failed = 0;
    Upkcir(mode, n, 0, pen, colour, failed);
  }
}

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
    writeLines(kEditorMode);
    writeCircles(kEditorMode);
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
  // The user's SYMDEF.TXT with its options and the compound-symbol records
  // are not built yet.
  YV_PENDING();
  yv::notePendingCommand("YVUnpk", {mode});
  status = 1;
}
