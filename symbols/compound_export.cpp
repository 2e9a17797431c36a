// The compound-symbol export: the selection, or the whole drawing in its
// fixed window, written as word records to SUPERSYM.SUP.
#include "symbols/compound_export.h"

#include <cstring>
#include <string>

#include "base/units.h"
#include "commands/point_commands.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/unit_reads.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "display/zoom_pan.h"
#include "symbols/compound_export_parts.h"
#include "symbols/compound_records.h"
#include "symbols/definition_entities.h"
#include "symbols/definition_export_state.h"
#include "symbols/symbol_capture.h"

namespace {
constexpr int kCompoundMode = 2, kUnit = yv::kCompoundUnit, kFileKind = 5;
constexpr int kExportMessage = 1072, kWholeDrawingQuestion = 792;
constexpr int kAttributesQuestion = 1285, kAttributesPick = 1284;
constexpr int kSelectionOwner = 500, kCancelled = 3, kAnyEntity = 99;
constexpr int kHeaderMark = 99, kEndMark = -999;
// The "%" asks for the sequential form: a word-record file on unit 12.
constexpr char kFileName[] = "%SUPERSYM.SUP";

// What the symbol is made of: the whole drawing or the selection, its
// extents and the origin the offsets are measured from.
struct Compound_Area {
  bool wholeDrawing = false;
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  double originX = 0.0, originY = 0.0;
};

// The drawing's fixed window (its stored window): while it is on, the
// drawing's extents are it.
bool takeFixedWindow(Compound_Area& area) {
  return yv::storedWindow(area.xMin, area.yMin, area.xMax, area.yMax);
}

// The extents of the selection; nothing that has extents gives the origin
// alone, set once it is known.
bool takeSelectionExtents(Compound_Area& area) {
  double e[6];
  int none = 1;
  Selection_Extents(e, none);
  if (none != 0) return false;
  area.xMax = e[0];
  area.xMin = e[1];
  area.yMax = e[2];
  area.yMin = e[3];
  return true;
}

// The whole drawing (when the user takes its fixed window) or a selection,
// then the origin. False when the user cancelled.
bool chooseArea(Compound_Area& area, int& active) {
  Compound_Area fixed;
  if (takeFixedWindow(fixed)) {
    const int answer = Ask_Yes_No(kWholeDrawingQuestion, 1);
    if (answer < 0) return false;
    area.wholeDrawing = answer == 1;
  }
  bool extents = true;
  if (area.wholeDrawing) {
    // Every entity passes the selection filter, none is marked.
    Set_Highlight_Suppressed(1);
    takeFixedWindow(area);
  } else {
    int selected = 0;
    Begin_Selection(active, selected, 0, 0, kSelectionOwner);
    if (selected != 1) return false;
    extents = takeSelectionExtents(area);
  }
  int point = 0, status = 0;
  double z = 0.0;
  Ask_Point(point, area.originX, area.originY, z, status);
  if (status >= kCancelled) return false;
  if (!extents) {
    area.xMin = area.xMax = area.originX;
    area.yMin = area.yMax = area.originY;
  }
  return true;
}

// {0, 0, dx, dy}: a corner as two-word reals from the origin.
void writeCorner(const Compound_Area& area, double x, double y) {
  int words[6] = {0, 0, 0, 0, 0, 0};
  const double dx = x - area.originX, dy = y - area.originY;
  std::memcpy(&words[2], &dx, sizeof dx);
  std::memcpy(&words[4], &dy, sizeof dy);
  Write_Compound_Record(6, words);
}

// Offered after the drawn parts: the attribute texts of one picked entity.
void writeAttributesOfPick() {
  if (Ask_Yes_No(kAttributesQuestion, 0) != 1) return;
  Prompt_Message(kAttributesPick);
  int status = 0, kind = 0, number = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  Pick_Entity_Of_Kind(status, kAnyEntity, kind, number, x, y, z);
  if (status == yv::pick_loop::kLeftButton && number > 0) Write_Compound_Attributes(kind, number);
}

void writeRecords(const Compound_Area& area) {
  auto& e = Definition_Export;
  e.originX = area.originX;
  e.originY = area.originY;
  const int header[3] = {kHeaderMark, Drawing_Counts.w[yv::counts::kVersion],
                         area.wholeDrawing ? 1 : 0};
  Write_Compound_Record(3, header);
  writeCorner(area, area.xMin, area.yMin);
  writeCorner(area, area.xMax, area.yMin);
  writeCorner(area, area.xMax, area.yMax);
  writeCorner(area, area.xMin, area.yMax);
  Write_Selected_Entities(kCompoundMode);
  Write_Compound_Symbol_Groups();
  if (!e.writeFailed) writeAttributesOfPick();
  const int end[3] = {kEndMark, kEndMark, kEndMark};
  Write_Compound_Record(3, end);
}

// Opens SUPERSYM.SUP on unit 12 (a replace question for an older file).
bool openFile(std::string& name) {
  int result = 1;
  Open_Unit_File(kUnit, name, -kFileKind, result);
  return result == 0;
}

// Closes unit 12. A word-record file takes its name only now; after a
// failed write it is dropped and an older file stays as it was.
bool closeFile(const std::string& name) {
  if (Unit_Word_Record_Handle(kUnit) == 0) {
    int result = 0;
    Close_Unit_File(kUnit, name, result);
    return result == 0;
  }
  Unit_Io_Status = 0;
  Close_Any_Unit(kUnit, 0);
  if (Unit_Io_Status == 0) return true;
  // A failed write has been shown already.
  if (!Definition_Export.writeFailed)
    yv::store::showFileFailure(yv::store::kIoErrorMessage, kFileName + 1,
                               yv::store::failureReason(Unit_Io_Status));
  return false;
}
}  // namespace

// The file is opened once the user has chosen what to write and from
// where: a cancel leaves an older SUPERSYM.SUP as it was.
void Export_Compound_Symbols(int& status) {
  status = 1;
  Show_Message(kExportMessage);
  Definition_Export = Definition_Export_Record{};
  Definition_Export.unit = kUnit;
  Definition_Export.mode = kCompoundMode;
  CKWRLS(kCompoundMode, -999, 0, 0);
  int active = 0;
  Compound_Area area;
  std::string name = kFileName;
  if (chooseArea(area, active) && openFile(name)) {
    Definition_Export.open = true;
    writeRecords(area);
    const bool written = !Definition_Export.writeFailed;
    if (closeFile(name) && written) status = 0;
    Definition_Export.open = false;
  }
  if (area.wholeDrawing) Set_Highlight_Suppressed(0);
  End_Highlight(active);
}
