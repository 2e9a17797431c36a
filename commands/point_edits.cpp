// The point command group's own handlers: deleting picked points, typed
// new coordinates, Z Zero, extracting symbol points, storing coordinates as
// variables and inserting the extreme points of a selection.
#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "base/pending.h"
#include "commands/point_commands.h"
#include "commands/point_deletion.h"
#include "commands/point_display.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "display/entity_drawing.h"
#include "display/window_select.h"
#include "geometry/view_records.h"
#include "graphics/point_wrappers.h"
#include "gui/command_path.h"

namespace {

// Runs the commands that delete, retype, flatten and extract points, store their coordinates as
// variables and mark the corners of a selection. The pick loops go on until a status, key or typed
// answer reports the end, and a pick that hits nothing usually just asks again. Deleting,
// adjusting, flattening and extracting open a journal step before they change records. The passes
// over a whole class walk the numbers from 1 to the highest and take those for which
// Entity_Passes_Filter gives kSelected. Selection_Extents measures for Insert_Extent_Points, and
// g_pointVariable carries the next variable number from one use to another.
constexpr int kDeletePrompt = 349, kAdjustPrompt = 514, kPointIs = 612, kNewCoordinates = 475;
constexpr int kZZeroPrompt = 137, kExtractPrompt = 371, kExtractProgramPrompt = 1108;
constexpr int kPositionPrompt = 436, kNothingNear = 171, kNumberPrompt = 1326;
constexpr int kExtentsPromptBase = 1447;
constexpr int kCancelled = 2;  // statuses above this end a pick loop
constexpr int kPointFilter = 1, kCircleFilter = 4, kCurveFilter = 3, kSymbolFilter = 5;
constexpr int kFlattenSymbolFilter = 75;
constexpr int kSelected = 0;
constexpr int kWindowAtOnce = -777, kExtentsOwner = 100;
constexpr double kExact = -0.0001, kShown = -0.01;
constexpr double kExtentsSet = -1e13;

// The number Store_Point_Variables offers next; an engine reset puts it back to 1.
int g_pointVariable = 1;
YV_ENGINE_RESET_HOOK([] { g_pointVariable = 1; });

int highest(int cls) { return Drawing_Counts.highest(cls); }

// Grows the box e, laid out as max x, min x, max y, min y, max z, min z. Callers build corners
// from this order, so it must not change. A box from x 0 to 10 widened by x = 12 gets e[0] = 12
// and keeps e[1] = 0.
void widen(double* e, double x, double y, double z) {
  e[0] = std::max(e[0], x);
  e[1] = std::min(e[1], x);
  e[2] = std::max(e[2], y);
  e[3] = std::min(e[3], y);
  e[4] = std::max(e[4], z);
  e[5] = std::min(e[5], z);
}

// The stored extents block of the entity just loaded, when it is set.
template <class Area>
bool widenByStored(double* e, const Area& area, int word) {
  const yv::Extents_Block b = area.rec.extents(word);
  // A first value below -1e13 marks a block that is not set; widening by it would stretch the box
  // out to the marker.
  if (b.v[0] < kExtentsSet) return false;
  // The even entries give one corner and the odd ones the opposite corner; widening by both covers
  // the entity.
  widen(e, b.v[0], b.v[2], b.v[4]);
  widen(e, b.v[1], b.v[3], b.v[5]);
  return true;
}

void storePoint(double x, double y, double z) {
  int number = 0;
  Store_Point(x, y, z, number, kExact);
}

}  // namespace

int yv::pointVariableCounter() { return g_pointVariable; }

void yv::point_deletion::deleteByPicks() {
  Show_Points_Mode(1);
  Show_Message(kDeletePrompt);
  for (;;) {
    int point = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(point, x, y, z, status);
    Journal_Step(0);
    if (status > kCancelled) break;
    if (point <= 0) continue;
    Point_Entities_Operation(point, yv::entity_mode::kDeleteJournalled);
    Redraw_Picture();
  }
  Show_Points_Mode(0);
  Redraw_Picture();
}

// The parser starts from the present coordinates. The step is opened only after an accepted
// answer, so a cancelled pick or entry opens none. An answer beginning with R or r makes the next
// point parse with kind 0; any other answer puts the kind back to 99.
void Adjust_Point_Position() {
  Show_Points_Mode(1);
  bool relative = false;
  for (;;) {
    Show_Message(kAdjustPrompt);
    int point = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(point, x, y, z, status);
    if (status > kCancelled) break;
    if (point <= 0) continue;
    Get_Point_Xyz(point, x, y, z);
    yv::setCurrentPoint(x, y, z);
    int kind = relative ? 0 : 99;
    if (relative) yv::setCurrentPoint(x, y, z);
    Open_Message_Window();
    Show_Message_Point(kPointIs, x, y, z);
    Show_Message(kNewCoordinates);
    int typed = 1;
    double nx = x, ny = y, nz = z;
    Parse_Typed_Point(nx, ny, nz, kind, typed);
    if (typed != 0) break;
    const std::string answer = yv::lastTypedPoint();
    relative = !answer.empty() && (answer[0] == 'R' || answer[0] == 'r');
    Journal_Step(0);
    Set_Point_Position(nx, ny, nz, point, kExact);
  }
  Show_Points_Mode(0);
  Redraw_Picture();
}

// Sets the height of the selected points and symbols to zero and leaves x and y alone. With whole
// 0 a window is asked first, and a cancel there returns before the step is opened.
void Flatten_To_Z_Zero(int whole) {
  Show_Message(kZZeroPrompt);
  if (whole == 0) {
    int status = 0, listMade = 0;
    Window_Select(status, kWindowAtOnce, listMade, 0);
    if (status > kCancelled) return;
    Draw_Selection_Fence();
  } else {
    Set_Highlight_Suppressed(1);
  }
  // One undo step: every height given back by undo, the numbers kept.
  Journal_Step(0);
  for (int n = 1; n <= highest(yv::kPointClass); ++n) {
    if (Entity_Passes_Filter(kPointFilter, n) != kSelected) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    if (z != 0.0) Move_Point_Record(x, y, 0.0, n);
  }
  for (int n = 1; n <= highest(yv::kSymbolClass); ++n) {
    if (Entity_Passes_Filter(kFlattenSymbolFilter, n) != kSelected) continue;
    Load_Symbol(n);
    if (Current.symbol.rec.dbl(yv::symbol::kPosition + 4) == 0.0) continue;
    // The symbol is put with 2 while it still holds the old height and with 3 after the change.
    // Keep this order: setting the height first would hand both calls the new value.
    Put_Symbol_J(n, 2);
    Current.symbol.rec.setDbl(yv::symbol::kPosition + 4, 0.0);
    Put_Symbol_J(n, 3);
  }
  View3D_State.drawing3D = 0;
  Redraw_Picture();
}

// The outer loop picks a symbol and the inner one takes positions on it, all within the one step
// opened for that symbol. A key above 2 goes back to picking a symbol; a status above 1 or no
// symbol ends the command.
void Extract_Symbol_Points(int flag) {
  Show_Message(flag == 1 ? kExtractProgramPrompt : kExtractPrompt);
  for (;;) {
    int symbol = 0, status = flag == 1 ? -1 : 1, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(symbol, x, y, z, status, confirmed, 7);
    if (status > 1 || symbol <= 0) return;
    Journal_Step(0);
    for (;;) {
      Show_Message(kPositionPrompt);
      int key = 0;
      Get_Point_And_Key(x, y, z, key);
      if (key > kCancelled) break;
      // Cleared for each position, so that a 0 after the call tells about this position and not
      // the one before.
      int point = 0;
      Store_Symbol_Stroke_Point(symbol, x, y, z, point);
      if (point == 0) Prompt_Message(kNothingNear);
    }
  }
}

// Writes the x, y and z of a position to three variables: number 7 fills #7.1, #7.2 and #7.3, and
// 8 is offered next.
void Store_Point_Variables() {
  Show_Points_Mode(1);
  for (;;) {
    int number = 0, status = 0;
    Ask_Int(kNumberPrompt, g_pointVariable, number, 1, 99, status);
    if (status != 0) break;
    Show_Message(kPositionPrompt);
    int point = 0, key = 0;
    double p[3] = {};
    Get_Point(point, p[0], p[1], p[2], key);
    if (key > kCancelled) break;
    for (int k = 0; k < 3; ++k) {
      const std::string name = "#" + std::to_string(number) + "." + std::to_string(k + 1);
      int slot = 0, full = 0;
      Find_Variable(name, slot, full);
      if (full != 0) {
        // This return leaves from inside both loops, so it repeats the display cleanup done at the
        // end.
        Show_Points_Mode(0);
        Redraw_Picture();
        return;
      }
      Add_Variable_Name(name, slot);
      Set_Variable_Value(p[k], slot);
    }
    // A picked point is left as it is; a position without a point gets a new one.
    if (point <= 0) Store_Point(p[0], p[1], p[2], point, kShown);
    g_pointVariable = number + 1;
  }
  Show_Points_Mode(0);
  Redraw_Picture();
}

// The caller provides six doubles, filled in the layout of widen. noneFound stays 1 unless
// something selected had usable extents, so test it before using the box.
void Selection_Extents(double* extents, int& noneFound) {
  Reset_Extents_3D(extents);
  noneFound = 1;
  for (int n = 1; n <= highest(yv::kPointClass); ++n) {
    if (Entity_Passes_Filter(kPointFilter, n) != kSelected) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    widen(extents, x, y, z);
    noneFound = 0;
  }
  for (int n = 1; n <= highest(yv::kCircleClass); ++n) {
    if (Entity_Passes_Filter(kCircleFilter, n) != kSelected) continue;
    // widenByStored reads the record in Current, so the entity must be loaded first.
    Load_Circle(n);
    if (widenByStored(extents, Current.circle, yv::circle::kExtents)) noneFound = 0;
  }
  for (int n = 1; n <= highest(yv::kCurveClass); ++n) {
    if (Entity_Passes_Filter(kCurveFilter, n) != kSelected) continue;
    Load_Curve(n);
    if (widenByStored(extents, Current.curve, yv::curve::kExtents)) noneFound = 0;
  }
  for (int n = 1; n <= highest(yv::kSymbolClass); ++n) {
    if (Entity_Passes_Filter(kSymbolFilter, n) != kSelected) continue;
    Load_Symbol(n);
    if (widenByStored(extents, Current.symbol, yv::symbol::kExtents)) noneFound = 0;
  }
}

// Option 1 stores two opposite corners of the box, option 2 four. A selection from (0, 0, 0) to
// (10, 5, 0) gives (10, 5, 0) and (0, 0, 0), and with option 2 also (10, 0, 0) and (0, 5, 0); this
// second pair lies at the greatest height.
void Insert_Extent_Points() {
  int option = 0, flag = 0;
  yvTakeMenuOption(option, flag);
  if (flag >= 3 || (option != 1 && option != 2)) return;
  Show_Message(kExtentsPromptBase + option);
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, kPointFilter, kExtentsOwner);
  if (selected != 1) {
    End_Highlight(active);
    return;
  }
  double e[6];
  int none = 1;
  Selection_Extents(e, none);
  if (none == 0) {
    storePoint(e[0], e[2], e[4]);
    storePoint(e[1], e[3], e[5]);
    if (option == 2) {
      storePoint(e[0], e[3], e[4]);
      storePoint(e[1], e[2], e[4]);
    }
  }
  End_Highlight(active);
}
