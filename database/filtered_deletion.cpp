// The filtered delete of the Edit menu and the delete of hidden entities.
#include "database/filtered_deletion.h"

#include <algorithm>
#include <string>

#include "console/drawing_counts.h"
#include "database/command_hooks.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/dimension_record.h"
#include "database/plane_record.h"
#include "database/symbol_record.h"
#include "database/symbol_schematics.h"
#include "database/visibility.h"
#include "database/work_arrays.h"
#include "database/file_name_forms.h"
#include "display/entity_drawing.h"
#include "display/viewports.h"
#include "graphics/device_output.h"
#include "graphics/entity_pens.h"
#include "graphics/kernel_aliases.h"
#include "graphics/progress_switch.h"
#include "gui/command_path.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::filtered_delete;

namespace {

constexpr int kInside = 0, kOutside = 1, kPartly = 2;
constexpr int kCheckBox = 1, kChoicePair = 4;
constexpr int kHalf = 65536;
constexpr int kDrawingArea = 1;

using Run = Kind_Run;

// Whether entity n of a class holds an entity (free records are marked in
// place and read as hidden).
bool entityInUse(int cls, int n) {
  constexpr int kFree = -9999;
  switch (cls) {
    case kLineClass: {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      return p1 != 0;
    }
    case kCurveClass: Load_Curve(n); return Current.curve.rec.w[curve::kStyle] != kFree;
    case kCircleClass: Load_Circle(n); return Current.circle.rec.w[circle::kCentre] != 0;
    case kSymbolClass: Load_Symbol(n); return Current.symbol.rec.w[symbol::kCode] != 0;
    case kPlaneClass: Load_Plane(n); return Current.plane.rec.w[plane::kStyle] != kFree;
    default: Load_Dimension(n); return Current.dimension.rec.w[dimension::kFirstPoint] != 0;
  }
}

bool wanted(int result, bool outside) {
  return outside ? (result == kOutside || result == kPartly) : result == kInside;
}

// The kind dialog: eight items for the whole drawing, nine with an area.
// False when cancelled.
bool kindDialog(Run& r, bool withArea) {
  const int count = withArea ? kItems : kItems - 1;
  int kinds[kItems];
  int labels[kItems];
  double values[kItems];
  double ranges[2 * kItems] = {};
  std::string texts[kItems];
  for (int i = 0; i < kItems; ++i) {
    kinds[i] = i == kArea ? kChoicePair : kCheckBox;
    labels[i] = kItemLabels[i];
    values[i] = 1.0;
    texts[i] = std::string(kChoiceLetters + 2 * i, 2);
  }
  int result = 0;
  Option_Dialog(kTitle, count, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  for (int i = 0; i < kArea; ++i) r.on[i] = values[i] >= 0.5;
  // The choice pair holds 1 for its first letter ("I"), 0 for "O".
  r.on[kArea] = withArea && values[kArea] < 0.5;
  return true;
}

bool everyKindOn(const Run& r) {
  return std::all_of(r.on.begin(), r.on.begin() + kArea, [](bool b) { return b; });
}

// An entity taken off the screen (drawn in colour 1, the background) and
// deleted. The erase also wipes the pixels it shared with the entities that
// stay, so the run ends with the picture drawn again.
void eraseAndDelete(Run& r, int cls, int n, int markMode) {
  entityOperation(cls, n, markMode);
  entityOperation(cls, n, entity_mode::kDeleteJournalled);
  r.fullRedraw = true;
}

// One kind's range, each wanted entity erased and deleted. False when the
// range question was cancelled.
bool deleteKind(Run& r, int cls, int markMode) {
  int first = 0, last = 0, from = 0, to = 0, status = 0;
  Kind_Number_Range(cls, first, last);
  Ask_Number_Range(r.mode, first, last, from, to, status);
  if (status != 0) return false;
  for (int n = from; n <= to; ++n) {
    if (cls == kDimensionClass && Is_Entity_Hidden(cls, n) != 0) continue;
    if (!wanted(Entity_Passes_Filter(cls, n), r.on[kArea])) continue;
    eraseAndDelete(r, cls, n, markMode);
  }
  return true;
}

int symbolFilterCode(const Run& r) {
  if (r.on[kSymbols] && r.on[kTexts]) return kSymbolsAndTexts;
  return r.on[kSymbols] ? kSymbolsOnly : kTextsOnly;
}

// Symbols and texts, the strings of one symbol file at a time so that each
// file is loaded once. A string whose file is not in the table is taken in
// the first pass.
bool deleteSymbols(Run& r) {
  int first = 0, last = 0, from = 0, to = 0, status = 0;
  Kind_Number_Range(kSymbolClass, first, last);
  Ask_Number_Range(r.mode, first, last, from, to, status);
  if (status != 0) return false;
  const int code = symbolFilterCode(r);
  const int files = std::max(Symbol_File_Table.count, 1);
  for (int f = 1; f <= files; ++f) {
    for (int n = from; n <= to; ++n) {
      Load_Symbol(n);
      const int word = Current.symbol.rec.w[symbol::kCode];
      if (word <= 0) continue;
      if (!wanted(Entity_Passes_Filter(code, n), r.on[kArea])) continue;
      const int kind = Symbol_Code_Kind(word % kHalf);
      if (kind == symbol_kind::kString) {
        const int file = word / kHalf;
        const bool known = file >= 1 && file <= files;
        if (known ? file != f : f != 1) continue;
      }
      Settle_Symbol_Schematics(n);
      eraseAndDelete(r, kSymbolClass, n, entity_mode::kMark);
    }
  }
  return true;
}

// Points no shown entity keeps any more, with what still uses them.
bool deletePoints(Run& r) {
  int first = 0, last = 0, from = 0, to = 0, status = 0;
  Kind_Number_Range(kPointClass, first, last);
  Ask_Number_Range(r.mode, first, last, from, to, status);
  if (status != 0) return false;
  for (int p = from; p <= to; ++p) {
    if (Point_Exists(p) != 0) continue;
    if (!wanted(Entity_Passes_Filter(kPointClass, p), r.on[kArea])) continue;
    if (Selection_State.pointChain == 0) {
      int v = 0;
      Chain_Visibility(p, v);
      if (v != 0) continue;
    } else {
      const int v = Get_Work_Int_1(p) % selection::kMarkStep;
      if (v != 0 && v != 2) continue;
    }
    Point_Entities_Operation(p, entity_mode::kDeleteJournalled);
  }
  r.fullRedraw = true;
  return true;
}

}  // namespace

void yv::filtered_delete::deleteByKinds(Kind_Run& r) {
  struct Kind {
    int item, cls, markMode;
  };
  static constexpr Kind kOrder[] = {
      {kDimensions, kDimensionClass, entity_mode::kMark},
      {kPlanes, kPlaneClass, entity_mode::kErase},
      {kLines, kLineClass, entity_mode::kMark},
      {kCurves, kCurveClass, entity_mode::kMark},
      {kCircles, kCircleClass, entity_mode::kMark},
  };
  for (const Kind& k : kOrder)
    if (r.on[k.item] && !deleteKind(r, k.cls, k.markMode)) return;
  if ((r.on[kSymbols] || r.on[kTexts]) && !deleteSymbols(r)) return;
  if (r.on[kPoints] && everyKindOn(r)) deletePoints(r);
}

namespace {

// Building the selection drew the selected entities in the highlight and
// took their marks away, so ending the highlight leaves them so: those the
// delete left (a kind not ticked, the outside taken) are drawn in their own
// colours again. A count below 1 is no selection of this command.
void redrawKeptSelection() {
  const int count = std::min(Selection_State.count, static_cast<int>(Selection_State.store.size()));
  if (count < 1) return;
  Set_Colour_Code(0);
  Set_Pen_Colour(colour::kOwn);
  for (int i = 1; i <= count; ++i) {
    const int word = selectionEntry(i);
    if (word < 0) break;
    int cls = 0, n = 0;
    decodeEntityWord(word, cls, n);
    if (n >= 1 && entityInUse(cls, n)) entityOperation(cls, n, entity_mode::kShow);
  }
  flushg();
}

void finish(const Run& r, int& active) {
  for (int cls = 1; cls <= kClassCount; ++cls) Show_Class_Usage(cls, Drawing_Counts.inUse(cls));
  Progress_Counts_On();
  Show_All_Class_Usage();
  End_Highlight(active);
  if (!r.fullRedraw) {
    redrawKeptSelection();
    return;
  }
  if (Count_Active_Viewports() > 1) Enable_All_Viewports();
  Select_Output_Area(kDrawingArea);
  Set_Colour_Code(0);
  Redraw_Picture();
}

// The entities picked one at a time become the selection.
bool pickedSelection(int variant) {
  int status = 0, kind = 0, number = 0, count = 0, lastCount = 0;
  double x = 0, y = 0, z = 0;
  std::vector<int> store;
  Pick_Entity_List(status, variant, kind, number, x, y, z, 1, count, lastCount, store);
  if (status != 1 || count < 1) return false;
  Selection_State_Record& s = Selection_State;
  s.store = store;
  s.count = count;
  s.nonPoint = lastCount;
  s.cacheClass = 0;
  return true;
}

}  // namespace

void Ask_Number_Range(int mode, int first, int last, int& from, int& to, int& status) {
  status = 0;
  if (mode == 1) {
    from = first, to = last;
  } else {
    const int low = std::min(first, last);
    Ask_Int(kFromMessage, low, from, low, last, status);
    if (status == 0) Ask_Int(kToMessage, std::max(from, low), to, low, last, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  from = std::max(from, 1);
}

void Delete_Filtered_Entities(int mode) {
  Journal_Step(0);
  Set_Highlight_Suppressed(0);
  Selection_State.count = -1;
  Selection_State.pointChain = 0;
  Run r;
  r.mode = mode;
  int sub = 0, variant = 0, active = 0;
  yvTakeMenuOption(sub, variant);
  bool dialog = false, withArea = false;
  if (sub == kPickSub) {
    if (!pickedSelection(variant)) return;
  } else {
    if (mode == 1) {
      Show_Message(kWholeRangeMessage);
    } else {
      const int answer = sub == kAnswerYesSub ? 1 : Ask_Yes_No(kNotShownQuestion, 1);
      if (answer < 0) return;
      if (answer == 1) {
        Delete_Entities_By_Visibility(1, 0);
        finish(r, active);
        return;
      }
      Show_Message(kHiddenKeptMessage);
    }
    int status = 0;
    Begin_Selection(active, status, 0, -1, kSelectPrompt);
    if (status != 1) {
      End_Highlight(active);
      return;
    }
    Progress_Counts_Off();
    const bool listed = Selection_List.count > 0 || Selection_State.wholeDrawing != 0;
    dialog = !listed || Selection_State.wholeDrawing != 0;
    withArea = !listed;
  }
  // Without an area every kind but points is taken and nothing lies partly
  // inside; the whole drawing still offers the kinds.
  std::fill(r.on.begin(), r.on.begin() + kPoints, true);
  if (dialog && !kindDialog(r, withArea)) {
    finish(r, active);
    return;
  }
  deleteByKinds(r);
  finish(r, active);
}

void Delete_Entities_By_Visibility(int h, int q) {
  static constexpr int kOrder[] = {kLineClass,  kCurveClass,     kCircleClass,
                                   kPlaneClass, kDimensionClass, 75};
  for (int code : kOrder) {
    const int cls = code % 10;
    int first = 0, last = 0;
    Kind_Number_Range(cls, first, last);
    for (int n = std::max(first, 1); n <= last; ++n) {
      // A free record reads as hidden; it has nothing to delete.
      if (!entityInUse(cls, n)) continue;
      const int hidden = Is_Entity_Hidden(code, n) != 0 ? 1 : 0;
      if (hidden != h) continue;
      entityOperation(cls, n, entity_mode::kDeleteJournalled);
    }
  }
  const bool quiet = q == 1 || Prompt_Line_State.importRunning == 1;
  yv::commands_above::deleteUnusedPoints(quiet ? -1 : -2);
}

void Delete_Hidden_Entities(int h, int q) {
  Journal_Step(0);
  Set_Highlight_Suppressed(0);
  Selection_State.count = -1;
  Selection_State.pointChain = 0;
  if (h != 0) Set_Pick_Prompt(1);
  Delete_Entities_By_Visibility(h, q);
  Set_Pick_Prompt(0);
  for (int cls = 1; cls <= kClassCount; ++cls) Show_Class_Usage(cls, Drawing_Counts.inUse(cls));
  Show_All_Class_Usage();
  Progress_Counts_On();
  int active = 1;
  End_Highlight(active);
  Redraw_Picture();
}

// The Edit menu's entries.
void Delete_Undisplayed_Entities(int flag, int zero) { Delete_Hidden_Entities(flag, zero); }

void Edit_Delete_Command(int& item) { Delete_Filtered_Entities(item); }
