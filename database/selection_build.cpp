// Building and ending a selection: the area or pick list the user gives
// becomes the sorted list of selected entities and the points they use;
// the marks set in the entity records while it is built are removed again.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/marked_lines.h"
#include "database/pick_kinds.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_layer_state.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "database/work_arrays.h"
#include "display/window_select.h"
#include "graphics/device_output.h"
#include "graphics/entity_pens.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_moves.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::selection;

namespace {

// Handed to Collect_Selection_Points in place of a count, this asks it to store each point's chain
// visibility in its work word, which has to happen before selected users are counted on top of it.
constexpr int kRecordVisibility = -999;
constexpr int kCollectMode = 99;  // takes the entity out of its chains: counted while marking
constexpr int kSymbolCode = 75;
constexpr int kCancelledAbove = 2;
constexpr double kBreakBelow = static_cast<double>(-1e18f);

struct Kind {
  int cls;
  int code;  // the filter code the scan tests with
};
// The order every scan of the drawing takes.
constexpr Kind kKinds[] = {{kLineClass, 2},   {kCurveClass, 3},
                           {kCircleClass, 4}, {kSymbolClass, kSymbolCode},
                           {kPlaneClass, 6},  {kDimensionClass, 7}};

int storeSize() { return static_cast<int>(Selection_State.store.size()); }

// Reads the filter's answer: 0 takes the entity, 1 and -1 leave it, and 2 takes it while a
// crossing selection is on. For a partly inside symbol the kind comes from the current symbol
// record, so call this straight after the filter, before another symbol is loaded.
bool accepted(int cls, int result) {
  if (result == 0) return true;
  if (result != 2 || Selection_State.crossing == 0) return false;
  if (cls != kSymbolClass) return true;
  // Partly inside: only ordinary symbols (Is_Entity_Hidden has loaded it).
  return Symbol_Code_Kind(std::abs(Current.symbol.rec.w[symbol::kCode])) == symbol_kind::kString;
}

// The key word of the record marks it while a selection is built.
bool isMarked(int cls, int n) {
  switch (cls) {
    case kLineClass: {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      return p1 < 0;
    }
    case kCurveClass:
      Load_Curve(n);
      // A negative style alone is no proof of a mark: kFree is ruled out too, or unmark would
      // overwrite it with its absolute value.
      return Current.curve.rec.w[curve::kStyle] < 0 &&
             Current.curve.rec.w[curve::kStyle] != curve::kFree;
    case kCircleClass: Load_Circle(n); return Current.circle.rec.w[circle::kCentre] < 0;
    case kSymbolClass: Load_Symbol(n); return Current.symbol.rec.w[symbol::kCode] < 0;
    case kPlaneClass:
      Load_Plane(n);
      return Current.plane.rec.w[plane::kStyle] < 0 &&
             Current.plane.rec.w[plane::kStyle] != plane::kFree;
    case kDimensionClass:
      Load_Dimension(n);
      return Current.dimension.rec.w[dimension::kFirstPoint] < 0;
    default: return false;
  }
}

// Zero cannot carry a minus sign, so a marked zero is held as kCurveMarkedZero and comes back as
// 0; other words just lose their sign, -12 becoming 12.
std::int32_t unmarked(std::int32_t w) {
  return w == entity_mode::kCurveMarkedZero ? 0 : std::abs(w);
}

// Takes the mark off (the record isMarked loaded) and writes it back.
void unmark(int cls, int n) {
  switch (cls) {
    case kLineClass: {
      // The points are fetched again because End_Highlight reaches lines without calling isMarked.
      // The mark sits on the first point alone, so p2 goes back as it was read.
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      Put_Line_Points(n, std::abs(p1), p2);
      break;
    }
    case kCurveClass:
      Current.curve.rec.w[curve::kStyle] = unmarked(Current.curve.rec.w[curve::kStyle]);
      Put_Curve(n);
      break;
    case kCircleClass:
      Current.circle.rec.w[circle::kCentre] = unmarked(Current.circle.rec.w[circle::kCentre]);
      Put_Circle(n);
      break;
    case kSymbolClass:
      Current.symbol.rec.w[symbol::kCode] = unmarked(Current.symbol.rec.w[symbol::kCode]);
      Put_Symbol(n);
      break;
    case kPlaneClass:
      Current.plane.rec.w[plane::kStyle] = unmarked(Current.plane.rec.w[plane::kStyle]);
      Put_Plane(n);
      break;
    case kDimensionClass:
      Current.dimension.rec.w[dimension::kFirstPoint] =
          unmarked(Current.dimension.rec.w[dimension::kFirstPoint]);
      Put_Dimension(n);
      break;
    default: break;
  }
}

// Entity words of the selected entities, sorted, for the point test.
std::vector<int> selectedEntityWords() {
  // Works on a sorted copy, as Collect_Selection_Points looks words up by binary search while the
  // store keeps its own order. The first negative entry is a point and ends the run of entities.
  std::vector<int> words;
  for (int e : Selection_State.store) {
    if (e < 0) break;
    words.push_back(e);
  }
  std::sort(words.begin(), words.end());
  return words;
}

// Appends every point of the drawing that passes the area test (the
// points taken with the area and their chains).
void appendAreaPoints() {
  const std::vector<int> chosen = selectedEntityWords();
  // Points are taken in rising order, which the filter's point search relies on when it stops at
  // the first larger number.
  for (int p = 1; p <= Drawing_Counts.highest(kPointClass); ++p) {
    if (Entity_Passes_Filter(kPointClass, p) != 0) continue;
    int v = 0;
    Chain_Visibility(p, v);
    // The remainder is the visibility recorded earlier; any whole steps of kMarkStep above it are
    // dropped. A point that now answers 1 and was recorded as 1 or 3 is passed over, and one that
    // answers 3 is entered as shared.
    const int mark = Get_Work_Int_1(p) % kMarkStep;
    if (v == 1 && (mark == 1 || mark == 3)) continue;
    Selection_State.store.push_back(selectionPointEntry(p, v == 3));
  }
}

}  // namespace

// Three ways lead to a selection: a list made in Window_Select, an area already chosen, or an area
// refined through the options. Layers and pens are restored last, because the scan has to see them
// as the user switched them.
void Begin_Selection(int& active, int& status, int windowMode, int code, int owner) {
  Selection_State_Record& s = Selection_State;
  s.running = 1;
  s.fenceShown = s.fenceRedrawn = 0;
  if (owner != s.owner) {
    // A selection is reused only by the same command family.
    s.owner = owner;
    s.count = -1;
    s.pointChain = 0;
  }
  active = 0;
  int listMade = 0;
  Window_Select(status, windowMode, listMade, std::abs(code));
  if (listMade != 0) {
    int first = 0;
    Operate_On_Selection(entity_mode::kFlashNoMark, first);
    // first is the place of the first point entry, or one past the end, so first - 1 entities head
    // the list. Point entries behind them are cut off and collected anew.
    if (s.count < 1 && first > 1) {
      Entity_Operations.drawOff = 1;
      Select_Passing_Entities(first - 1, code);
      Entity_Operations.drawOff = 0;
    } else if (s.count < 1) {
      // A list without entities selects nothing (not the whole area).
      s.store.clear();
      s.count = s.nonPoint = 0;
      Prompt_Message(kNothingSelected);
    }
    status = 1;
  } else if (s.areaChosen != 0) {
    status = 1;
    if (s.count < 1) Select_Passing_Entities(-1, code);
  } else if (status <= 1 && windowMode != kOnlyExisting) {
    // Selection_Options does nothing on 0, so active goes in as 1; it comes back 0 after a cancel
    // or the third option. A status of -1 makes it return before asking anything.
    active = 1;
    status = windowMode == kCrossingAtOnce ? -1 : 1;
    Selection_Options(active, status, code);
    Draw_Selection_Fence();
    if (status < 3) {
      if (s.count < 1) Select_Passing_Entities(-1, code);
      status = 1;
    }
  }
  s.areaChosen = 0;
  // A selection by layers or pens switched them for itself only.
  Selection_Layer_State(yv::layer_state::kRestoreAndRedraw);
  yv::restoreSelectionPens();
  s.running = 0;
  // Cleared only after the scan: while either flag is set, Select_Passing_Entities and
  // Selection_Options do their full work even if wholeDrawing is on.
  s.pensChanged = 0;
  s.layersChanged = 0;
}

// Walks the drawing class by class, takes the mark off each marked record and shows the entity
// again. active drops to 0, so a second call returns at once.
void End_Highlight(int& active) {
  if (active == 0) return;
  Set_Colour_Code(0);
  Set_Pen_Colour(colour::kOwn);
  // Read into a local and cleared before the walk: the value on entry decides whether accepted
  // entities are redrawn, and the flag stays 0 afterwards.
  const int drawOff = Entity_Operations.drawOff;
  Entity_Operations.drawOff = 0;
  active = 0;
  for (const Kind& kind : kKinds) {
    const auto show = [&kind, drawOff](int n) {
      unmark(kind.cls, n);
      // The mark is gone by now in either case. With drawing off, an entity that still belongs to
      // the selection skips the redraw, which is how Select_Passing_Entities leaves its result
      // highlighted.
      if (drawOff != 0 && accepted(kind.cls, Entity_Passes_Filter(kind.code, n))) return;
      entityOperation(kind.cls, n, entity_mode::kShow);
    };
    if (kind.cls == kLineClass) {
      eachMarkedLine(1, Drawing_Counts.highest(kLineClass), show);
      continue;
    }
    for (int n = 1; n <= Drawing_Counts.highest(kind.cls); ++n)
      if (isMarked(kind.cls, n)) show(n);
  }
  flushg();
}

// A count below 1 scans the drawing with the filter; otherwise the first count entries are kept
// and the rest dropped. Points are then added behind the entities and the marks come off. The
// whole drawing needs no list unless pens or layers were switched.
void Select_Passing_Entities(int count, int code) {
  Selection_State_Record& s = Selection_State;
  if (s.wholeDrawing != 0 && s.pensChanged == 0 && s.layersChanged == 0) return;
  int record = kRecordVisibility;
  Collect_Selection_Points(record);
  if (count < 1) {
    // A count of -1 keeps the filter off the store being filled here; it asks the group list if
    // there is one, else the area.
    s.count = -1;
    s.store.clear();
    s.cacheClass = 0;
    // With pointChain set the flash leaves no marks, and the branch below that removes marks is
    // skipped as well.
    const int flash = s.pointChain != 0 ? entity_mode::kFlashNoMark : entity_mode::kFlash;
    Set_Pen_Colour(colour::kOwn);
    const int k = std::abs(code);
    for (const Kind& kind : kKinds) {
      if (!pick_kinds::admits(k, kind.cls)) continue;
      for (int n = Drawing_Counts.first(kind.cls); n <= Drawing_Counts.highest(kind.cls); ++n) {
        if (n < 1) continue;
        const int result = Entity_Passes_Filter(kind.code, n);
        if (accepted(kind.cls, result)) {
          s.store.push_back(entityWord(kind.cls, n));
          entityOperation(kind.cls, n, flash);
        } else if (s.pointChain == 0 && isMarked(kind.cls, n)) {
          // Marked during the options but not accepted: the mark comes off here, so that it does
          // not outlast the selection.
          unmark(kind.cls, n);
          entityOperation(kind.cls, n, entity_mode::kShow);
        }
      }
    }
  } else if (count < storeSize()) {
    s.store.resize(static_cast<std::size_t>(count));
  }
  // Fixed before points are appended: the filter searches entities up to here and points from the
  // next entry on.
  s.nonPoint = storeSize();
  if (s.pointChain != 0) {
    appendAreaPoints();
  } else {
    int n = s.nonPoint;
    Collect_Selection_Points(n);
  }
  Entity_Operations.drawOff = 1;
  int active = 1;
  End_Highlight(active);
  Entity_Operations.drawOff = 0;
  if (s.store.empty()) Prompt_Message(kNothingSelected);
  // Set only after End_Highlight: in a scan the count is -1 until now, so the filter calls made
  // there do not search the new list.
  s.count = storeSize();
  s.cacheClass = 0;
}

// Does two jobs, chosen by n. For kRecordVisibility it fills the work words; for a count it lets
// the first n entities raise the words of their points, appends the points so found and returns
// the new store size in n.
void Collect_Selection_Points(int& n) {
  const int highest = Drawing_Counts.highest(kPointClass);
  if (n == kRecordVisibility) {
    for (int p = 1; p <= highest; ++p) {
      int v = 0;
      // A point for which Point_Exists does not answer 0 is recorded with visibility 0.
      if (Point_Exists(p) == 0) Chain_Visibility(p, v);
      Set_Work_Int_1(p, v);
    }
    return;
  }
  // The entity operations' removal from the point chains counts the
  // selected users of every point instead while the marking mode is on.
  Chains.pointMarking = 1;
  for (int i = 1; i <= n && i <= storeSize(); ++i) {
    const int e = selectionEntry(i);
    if (e < 0) break;
    Entity_Operation_By_Word(e, kCollectMode);
  }
  Chains.pointMarking = 0;
  const std::vector<int> chosen = selectedEntityWords();
  auto isChosen = [&](int w) { return std::binary_search(chosen.begin(), chosen.end(), w); };
  for (int p = 1; p <= highest; ++p) {
    if (Get_Work_Int_1(p) <= kMarkStep) continue;
    const std::vector<int> users = chainWords(p);
    if (users.empty()) continue;
    // Shared: some entity that uses the point is not selected (hidden or
    // not); the point of an unselected user must not move with it.
    const bool shared =
        std::any_of(users.begin(), users.end(), [&](int w) { return w > 0 && !isChosen(w); });
    Selection_State.store.push_back(selectionPointEntry(p, shared));
  }
  n = storeSize();
}

// Takes the steps of a full selection for one known entity, replacing the earlier store: record
// visibility, flash, collect its points, unmark. The entity is entry 1, so its points start at
// entry 2.
void Select_Single_Entity(int word) {
  Selection_State_Record& s = Selection_State;
  s.count = 0;
  s.wholeDrawing = 0;
  int record = kRecordVisibility;
  Collect_Selection_Points(record);
  s.store.assign(1, word);
  s.nonPoint = 1;
  Entity_Operation_By_Word(word, entity_mode::kFlash);
  int one = 1;
  Collect_Selection_Points(one);
  s.count = storeSize();
  s.cacheClass = 0;
  int active = 1;
  End_Highlight(active);
}

void Operate_On_Selection(int mode, int& index) {
  // One past the end unless a point entry is met, so index - 1 is the number of entities walked:
  // three entities give 4, with or without points behind them.
  index = storeSize() + 1;
  for (int i = 1; i <= storeSize(); ++i) {
    const int e = selectionEntry(i);
    if (e < 0) {
      index = i;
      break;
    }
    Entity_Operation_By_Word(e, mode);
  }
  Selection_State.operated = 1;
}

void Entity_Operation_By_Word(int word, int mode) {
  // A point entry or an empty word does nothing, so callers may pass store entries unchecked.
  if (word <= 0) return;
  int cls = 0, n = 0;
  decodeEntityWord(word, cls, n);
  entityOperation(cls, n, mode);
}

void Sort_Selection_Store(int n) {
  auto& st = Selection_State.store;
  // n is limited to the store's size; entries past the first n, such as the points, keep their
  // order.
  const auto end = st.begin() + std::clamp(n, 0, storeSize());
  std::sort(st.begin(), end);
}

void yv::addToSelectionStore(int word) {
  Selection_State_Record& s = Selection_State;
  if (s.count <= 0 || isSelectionPointEntry(word)) return;
  auto& st = s.store;
  const int entities = std::clamp(s.nonPoint, 0, storeSize());
  const auto end = st.begin() + entities;
  // Adding 30 to the entities 20 and 40 puts it between them and moves the points back by one, so
  // nonPoint becomes 3. Positions have shifted, hence the reset of the filter's search. A word
  // already present is not entered twice.
  const auto at = std::lower_bound(st.begin(), end, word);
  if (at != end && *at == word) return;
  st.insert(at, word);
  s.nonPoint = entities + 1;
  s.count = storeSize();
  s.cacheClass = 0;
}

void Replace_Selection_Point(int oldPoint, int newPoint, int index) {
  if (Selection_State.count <= 0 || oldPoint == newPoint) return;
  auto& st = Selection_State.store;
  // An index above 0 names one entry, counted from 1, and replaces it without comparing it with
  // oldPoint; past the end it does nothing. Otherwise each entry of oldPoint changes. The new
  // entry is stored unshared.
  if (index > 0) {
    if (index <= storeSize())
      st[static_cast<std::size_t>(index - 1)] = selectionPointEntry(newPoint, false);
    return;
  }
  for (int& e : st)
    if (isSelectionPointEntry(e) && selectionEntryPoint(e) == oldPoint)
      e = selectionPointEntry(newPoint, false);
}

void Mark_Crossing_Entities() {
  // The fence is drawn in XOR, so this call and the last one flip it twice and leave it as it was
  // found.
  Draw_Selection_Fence();
  for (int cls :
       {kSymbolClass, kLineClass, kCurveClass, kCircleClass, kPlaneClass, kDimensionClass}) {
    const int code = cls == kSymbolClass ? kSymbolCode : cls;
    for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
      int result = Entity_Passes_Filter(code, n);
      // A circle that answers outside still counts as crossing when its centre passes. The centre
      // is negative while the circle is marked, hence the absolute value.
      if (cls == kCircleClass && result == 1 &&
          Entity_Passes_Filter(kPointClass, std::abs(Current.circle.rec.w[circle::kCentre])) == 0)
        result = 2;
      if (result == 2) entityOperation(cls, n, entity_mode::kMark);
    }
  }
  Draw_Selection_Fence();
}

namespace {

// Whether the selection has a fence of its own to show.
bool fenceDrawable() {
  const Selection_State_Record& s = Selection_State;
  return s.wholeDrawing == 0 && Selection_List.count == 0 && s.count < 1 && s.fenceCount != kNoArea;
}

void drawFence() {
  const Selection_State_Record& s = Selection_State;
  // A count of 0 is the plain box, whose closed outline takes 5 vertices. The limit keeps the
  // drawing within the stored coordinate triples.
  const int vertices = s.fenceCount == 0 ? 5 : s.fenceCount;
  yv::drawFenceOutline(s.fence.data(), std::min(vertices, static_cast<int>(s.fence.size() / 3)));
}

}  // namespace

void Draw_Selection_Fence() {
  if (!fenceDrawable()) return;
  drawFence();
  // A second XOR drawing erases the first, so each call flips the flag.
  Selection_State.fenceShown = 1 - Selection_State.fenceShown;
  Selection_State.fenceRedrawn = 0;
}

void yv::redrawShownSelectionFence() {
  const Selection_State_Record& s = Selection_State;
  if (s.running == 0 || s.fenceShown == 0 || !fenceDrawable()) return;
  Select_Output_Area(yv::area::kDrawingArea);
  drawFence();
  // Tells showSelectionFenceAfterRedraw to hold back once, since a second XOR drawing would erase
  // this one. fenceShown is left alone because the fence counts as shown throughout.
  Selection_State.fenceRedrawn = 1;
}

void yv::showSelectionFenceAfterRedraw() {
  Selection_State_Record& s = Selection_State;
  if (s.fenceRedrawn != 0) {
    s.fenceRedrawn = 0;
    return;
  }
  if (!fenceDrawable()) return;
  drawFence();
  s.fenceShown = 1;
}

void yv::drawFenceOutline(const double* xyz, int vertices) {
  const int mode = Get_Drawing_Mode();
  Set_Drawing_Mode(draw_mode::kXor);
  bool start = true;
  // With vertices A, B, gap, C, D this draws A-B and C-D: after a gap the next vertex is moved to,
  // not drawn to.
  for (int i = 0; i < vertices; ++i) {
    const double x = xyz[3 * i], y = xyz[3 * i + 1];
    if (x <= kBreakBelow) {
      start = true;
      continue;
    }
    if (start)
      Move_To(x, y);
    else
      Draw_Line_Segment(x, y);
    start = false;
  }
  Set_Drawing_Mode(mode);
}

void Selection_Options(int& active, int& status, int code) {
  Selection_State_Record& s = Selection_State;
  if (active == 0) return;
  // A selection that is already settled needs no options; active stays as it came in.
  if ((s.wholeDrawing != 0 && s.pensChanged == 0 && s.layersChanged == 0) ||
      Selection_List.count != 0 || s.count > 0)
    return;
  active = 0;
  if (status == -1) {
    status = 1;
    active = 1;
    return;
  }
  // Begin_Selection clears this only when the owner changes, so the choice made for an earlier
  // selection would otherwise carry over.
  s.pointChain = 0;
  int choice = 0, kind = 0;
  auto pick = [&](bool keepMarks) {
    int st = 0, k = 0, number = 0, last = 0;
    double x = 0, y = 0, z = 0;
    int count = 0;
    Pick_Entity_List(st, std::abs(code), k, number, x, y, z, keepMarks ? 0 : 1, count, last,
                     s.pickList);
    // The picked entities are left out of the area selection.
    for (int i = 0; i < count && i < static_cast<int>(s.pickList.size()); ++i) {
      if (s.pickList[static_cast<std::size_t>(i)] < 0) break;
      Entity_Operation_By_Word(s.pickList[static_cast<std::size_t>(i)], entity_mode::kMark);
    }
  };
  if (s.crossing != 0) {
    Choose_Option(choice, kCrossingFirst, kCrossingCount, kind, kOptionTitle);
    active = 1;
    if (kind > kCancelledAbove) {
      status = 1;
      active = 0;
      return;
    }
    if (choice == 2) pick(true);
    return;
  }
  Window_Message(kOptionWindowMessage);
  Show_Message(kOptionMessage);
  Choose_Option(choice, kOptionFirst, kOptionCount, kind, kOptionTitle);
  if (kind > kCancelledAbove) {
    status = 1;
    return;
  }
  int record = kRecordVisibility;
  switch (choice) {
    case 1: Mark_Crossing_Entities(); break;
    case 2:
      pick(false);
      // From here on the points come from the area test in appendAreaPoints, not from the chains
      // of the selected entities.
      s.pointChain = 1;
      Collect_Selection_Points(record);
      break;
    case 3:
      s.pointChain = 1;
      Collect_Selection_Points(record);
      return;  // active stays 0
    case 4:
      Mark_Crossing_Entities();
      pick(true);
      break;
    default: break;
  }
  active = 1;
}
