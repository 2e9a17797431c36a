#include "display/group_pick.h"

#include <algorithm>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/groups.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/group_pick_state.h"
#include "display/selection_set.h"

using namespace yv::selection_set;

namespace {

constexpr int kFound = 1, kNotFound = 4;
constexpr int kListMode = 7, kMoveMode = -8;
constexpr int kListTitle = 1330, kListEntryChars = 12, kListStep = 30, kListMost = 480;
constexpr int kPickMessage = 1343, kNoGroupMessage = 1344, kGroupMessage = 1345;
constexpr int kNameMessage = 1325, kMakeGroupOwner = 0;
// The move dialog: six choices and the value item 7 that ends it.
constexpr int kMoveTitle = 2138, kMoveItems = 7, kMoveFirstLabel = 1794, kMoveValueItem = 7;
constexpr int kButtonKind = -6, kRealKind = 3;
constexpr int kSymbolHiddenClass = 15;
// Point-pick statuses above this end the pick.
constexpr int kLastPickStatus = 2;

// Every word of a reference chain from its start node, however long; a
// chain that runs into itself ends after as many nodes as there are.
std::vector<int> chainWords(int node) {
  std::vector<int> words;
  int word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  const int most = std::max(Chains.nextNode, 1);
  for (int steps = 0; word > 0 && steps <= most; ++steps) {
    words.push_back(word);
    if (next == 0) break;
    Get_Chain_Node(next, word, next);
  }
  return words;
}

// The class and number of a chain word.
void classify(int w, int& cls, int& n) {
  if (w <= kCurveBase) {
    cls = yv::kLineClass, n = w;
  } else if (w <= kCircleBase) {
    cls = yv::kCurveClass, n = w - kCurveBase;
  } else if (w <= kSymbolBase) {
    cls = yv::kCircleClass, n = w - kCircleBase;
  } else if (w <= kPlaneBase) {
    cls = yv::kSymbolClass, n = w - kSymbolBase;
  } else if (w <= kDimensionBase) {
    cls = yv::kPlaneClass, n = w - kPlaneBase;
  } else {
    cls = yv::kDimensionClass, n = w - kDimensionBase;
  }
}

void redrawMember(int cls, int n) {
  if (cls == yv::kLineClass) Redraw_Line(n);
  if (cls == yv::kCurveClass) Redraw_Curve(n, 0);
  if (cls == yv::kCircleClass) Redraw_Circle(n, 0);
}

// The move mode: remembered, or chosen in the move dialog; 0 ends the pick.
int moveMode() {
  Group_Pick_State_Record& g = Group_Pick_State;
  if (g.rememberedMoveMode != 0) return g.rememberedMoveMode;
  int kinds[kMoveItems], labels[kMoveItems];
  double values[kMoveItems] = {};
  std::string texts[kMoveItems];
  const double ranges[2 * kMoveItems] = {};
  for (int i = 0; i < kMoveItems; ++i) {
    kinds[i] = i + 1 == kMoveValueItem ? kRealKind : kButtonKind;
    labels[i] = kMoveFirstLabel + i;
    texts[i] = "+-";
  }
  int answer = 0;
  Option_Dialog(kMoveTitle, kMoveItems, kinds, labels, values, texts, 2, ranges, answer);
  if (answer < 1 || answer == kMoveValueItem) return 0;
  g.moveMode = g.rememberedMoveMode = answer;
  return answer;
}

void pickFromList(int& result) {
  const int count = std::min(Selection_List.groupNames, kListMost);
  std::vector<std::string> names(static_cast<std::size_t>(yv::groupListSize(count)),
                                 std::string(kListEntryChars, ' '));
  std::string name;
  for (int n = 1; n <= count; ++n) {
    Group_Name_Or_Blank(n, name);
    names[static_cast<std::size_t>(n - 1)].replace(0, name.size(), name);
  }
  for (;;) {
    int choice = 0, chosen = 0;
    Choose_From_List(choice, chosen, names, kListTitle, 0, static_cast<int>(names.size()),
                     kListEntryChars);
    if (chosen <= 0 || chosen > count) return;
    result = kFound;
    Select_Group_Members(chosen, 0);
  }
}

// Points at group members until the user ends; in the move mode the first
// group found ends it. True when the pick ended on a group in the move mode.
bool pickByPointing(int& result, int mode, int memberMode) {
  Group_Pick_State_Record& g = Group_Pick_State;
  for (;;) {
    Window_Message(kPickMessage);
    int found = 0, status = 0;
    double x = 0, y = 0, z = 0;
    Pick_Point(found, x, y, z, status);
    if (status > kLastPickStatus) return false;
    const int group = found > 0 ? Group_Of_Entity(yv::kPointClass, found) : 0;
    if (group <= 0) {
      Prompt_Message(kNoGroupMessage);
      continue;
    }
    result = kFound;
    Select_Group_Members(group, memberMode);
    std::string name;
    Group_Name_Or_Blank(group, name);
    Show_Message_Text(kGroupMessage, name, static_cast<int>(name.size()));
    g.currentGroup = group;
    if (mode == kMoveMode) {
      g.picked[0] = x;
      g.picked[1] = y;
      return true;
    }
  }
}

}  // namespace

int yv::groupListSize(int names) {
  const int step = (std::max(names, 1) + kListStep - 1) / kListStep * kListStep;
  return std::min(step, kListMost);
}

void Select_Group_Members(int group, int how) {
  Load_Group(group);
  const std::int32_t* w = Current.group.rec.w;
  const bool tested = how >= 0;
  const int firstPoint = tested ? 1 : w[yv::group::kLowPoint];
  const int lastPoint = tested ? Drawing_Counts.highest(yv::kPointClass) : w[yv::group::kHighPoint];
  const auto member = [&](int cls, int n) { return !tested || Group_Of_Entity(cls, n) == group; };
  for (int p = std::max(firstPoint, 1); p <= lastPoint; ++p) {
    if (Is_Entity_Hidden(yv::kPointClass, p) != 0 || !member(yv::kPointClass, p)) continue;
    Add_To_Selection_List(-p);
    for (int word : chainWords(p)) {
      int cls = 0, n = 0;
      classify(word, cls, n);
      if (cls == yv::kSymbolClass) continue;
      if (Is_Entity_Hidden(cls, n) != 0 || !member(cls, n)) continue;
      if (how <= 0)
        Add_To_Selection_List(word);
      else
        redrawMember(cls, n);
    }
  }
  if (how > 0) return;
  const int firstSymbol = tested ? 1 : w[yv::group::kLowSymbol];
  const int lastSymbol =
      tested ? Drawing_Counts.highest(yv::kSymbolClass) : w[yv::group::kHighSymbol];
  for (int s = std::max(firstSymbol, 1); s <= lastSymbol; ++s) {
    if (Is_Entity_Hidden(kSymbolHiddenClass, s) != 0) continue;
    if (Group_Of_Entity(yv::kSymbolClass, s) == group) Add_To_Selection_List(kSymbolBase + s);
  }
}

void Group_Pick(int& result, int mode) {
  Selection_List.count = 0;
  result = kNotFound;
  if (mode == kListMode) {
    pickFromList(result);
    return;
  }
  Group_Pick_State_Record& g = Group_Pick_State;
  for (;;) {
    int memberMode = 0;
    if (mode == kMoveMode) {
      if (moveMode() == 0) return;
      memberMode = -1;
    }
    for (double& v : g.box) v = 0.0;
    g.box[0] = g.box[2] = -yv::group_pick::kEmptyBox;
    g.box[1] = g.box[3] = yv::group_pick::kEmptyBox;
    if (pickByPointing(result, mode, memberMode)) return;
    if (mode != kMoveMode || g.rememberedMoveMode == 0) return;
    g.rememberedMoveMode = 0;
  }
}

void Make_Group_From_Selection() {
  std::string name;
  int status = 0;
  Ask_Text(kNameMessage, std::to_string(Selection_List.groupNames + 1), name, kGroupNameChars,
           status);
  if (status != 0) return;
  const std::string given = name.substr(0, name.find_last_not_of(' ') + 1);
  if (given.empty()) return;
  int active = 0, selected = 0;
  Begin_Selection(active, selected, 0, 0, kMakeGroupOwner);
  if (selected != 1) {
    End_Highlight(active);
    return;
  }
  int group = 0;
  Find_Or_Add_Group(given, group, 0, 0);
  int lowPoint = 0, highPoint = 0, lowSymbol = 0, highSymbol = 0;
  for (int cls = yv::kPointClass; cls <= yv::kDimensionClass; ++cls) {
    const int code = cls == yv::kSymbolClass ? kSymbolHiddenClass : cls;
    int first = 0, last = 0;
    Kind_Number_Range(cls, first, last);
    for (int n = std::max(first, 1); n <= last; ++n) {
      if (Entity_Passes_Filter(code, n) != 0) continue;
      int& low = cls == yv::kSymbolClass ? lowSymbol : lowPoint;
      int& high = cls == yv::kSymbolClass ? highSymbol : highPoint;
      if (cls == yv::kPointClass || cls == yv::kSymbolClass) {
        low = low == 0 ? n : std::min(low, n);
        high = std::max(high, n);
      }
      Put_NGA(cls, n, kGroupAttribute, given, static_cast<int>(given.size()));
    }
  }
  for (int p : {lowPoint, highPoint}) Find_Or_Add_Group(given, group, yv::kPointClass, p);
  for (int s : {lowSymbol, highSymbol}) Find_Or_Add_Group(given, group, yv::kSymbolClass, s);
  End_Highlight(active);
}
