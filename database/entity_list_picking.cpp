// The pick list: the user picks entities one after another into a store; a
// second pick of a listed entity takes it out again. At the end the points
// the picked entities use follow them in the store.
#include <algorithm>
#include <vector>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/pick_kinds.h"
#include "database/pick_list_state.h"
#include "database/selection.h"
#include "database/selection_entries.h"
#include "database/selection_state.h"
#include "database/visibility.h"
#include "database/work_arrays.h"
#include "graphics/pen_attributes.h"
#include "graphics/point_wrappers.h"

YV_ENGINE_RECORD(Pick_List_State_Record, Pick_List_State);

using namespace yv;
using namespace yv::pick_kinds;

namespace {

constexpr int kClassesInListOrder[] = {kLineClass,   kCurveClass, kCircleClass,
                                       kSymbolClass, kPlaneClass, kDimensionClass};
constexpr int kRecordVisibility = -999;
constexpr int kCountAsAdmitted = 2;
constexpr int kTakeOut = 0;
// Chain visibility: every user hidden or marked, every user shown.
constexpr int kAllHidden = 1, kAllShown = 2;

// What one search round at a position gave.
enum class Round { kFound, kNothing, kSilentRetry, kCancelled };

// The admitted kinds at the position in list order, stopping after class k
// (2 to 7) when it finds nothing there.
Round searchAdmitted(int code, double& x, double& y, double& z, int& kind, int& number) {
  const int k = codeKinds(code);
  int count = 0;
  Count_Pick_Candidates(kCountAsAdmitted, code, x, y, z, count);
  const int mode = searchModeFor(count);
  for (int cls : kClassesInListOrder) {
    if (!admits(k, cls)) continue;
    const Kind_Search found = searchKind(cls, mode, kEverySymbol, x, y, z);
    if (found.cancelled && cls == kLineClass) return Round::kCancelled;
    if (found.number > 0) {
      kind = cls;
      number = found.number;
      return Round::kFound;
    }
    if (cls == k) return Round::kSilentRetry;
  }
  return Round::kNothing;
}

// Appends the points the listed entities use: a point whose users are now
// all hidden or marked and were all shown before is the list's own, any
// other point still in use is shared with entities outside the list.
void appendListPoints(std::vector<int>& store, const std::vector<int>& before) {
  const std::vector<int> words(store.begin(), store.end());
  for (int p = 1; p < static_cast<int>(before.size()); ++p) {
    if (before[static_cast<std::size_t>(p)] <= 0) continue;
    const std::vector<int> users = chainWords(p);
    const bool listed = std::any_of(users.begin(), users.end(), [&](int w) {
      return w > 0 && std::binary_search(words.begin(), words.end(), w);
    });
    if (!listed) continue;
    int now = 0;
    Chain_Visibility(p, now);
    if (now == 0) continue;
    const bool own = now == kAllHidden && before[static_cast<std::size_t>(p)] == kAllShown;
    store.push_back(selectionPointEntry(p, !own));
  }
}

// The visibility of every point's chain as the pick begins (index = point).
std::vector<int> recordPointVisibility() {
  int record = kRecordVisibility;
  Collect_Selection_Points(record);
  const int highest = Drawing_Counts.highest(kPointClass);
  std::vector<int> v(static_cast<std::size_t>(std::max(highest, 0) + 1), 0);
  for (int p = 1; p <= highest; ++p) v[static_cast<std::size_t>(p)] = Get_Work_Int_1(p);
  return v;
}

// Ends the pick: the list goes back to the caller and is no longer active.
void handBack(std::vector<int>& store, int& count, int& lastCount, int picked) {
  count = static_cast<int>(store.size());
  lastCount = picked;
  Pick_List_State = Pick_List_State_Record{};
}

}  // namespace

void Pick_Entity_List(int& status, int code, int& kind, int& number, double& x, double& y,
                      double& z, int clearAtEnd, int& count, int& lastCount,
                      std::vector<int>& store) {
  store.clear();
  Pick_List_State = Pick_List_State_Record{1, 0, &store};
  const std::vector<int> before = recordPointVisibility();
  count = kind = number = 0;
  const int flashMode = code < 0 ? entity_mode::kFlash : entity_mode::kFlashNoMark;
  for (;;) {
    if (code < 0) {
      status = pick_loop::kLeftButton;
    } else {
      Window_Message(kListPrompt);
      Get_Point_And_Key(x, y, z, status);
    }
    if (status > pick_loop::kMiddleButton) break;
    const Round round = searchAdmitted(code, x, y, z, kind, number);
    if (round == Round::kCancelled) {
      status = pick_loop::kCancelled;
      handBack(store, count, lastCount, Pick_List_State.count);
      return;
    }
    if (round != Round::kFound) {
      if (code < 0) {
        status = pick_loop::kCancelled;
        handBack(store, count, lastCount, Pick_List_State.count);
        return;
      }
      if (round == Round::kNothing) Prompt_Message(kNothingHereMessage);
      continue;
    }
    const bool named =
        code >= 0 || (kind != kLineClass && kind != kCurveClass && kind != kCircleClass);
    if (named) Window_Message(foundMessage(kind));
    if (code > kAllKindsAbove) {
      status = pick_loop::kLeftButton;
      handBack(store, count, lastCount, Pick_List_State.count);
      return;
    }
    entityOperation(kind, number, flashMode);
    if (code < 0) {
      status = pick_loop::kLeftButton;
      handBack(store, count, lastCount, Pick_List_State.count);
      return;
    }
    const int word = entityWord(kind, number);
    int listed = 0;
    Find_In_Pick_List(kTakeOut, word, listed);
    if (listed == 0) {
      store.push_back(word);
      ++Pick_List_State.count;
    }
  }
  const int picked = Pick_List_State.count;
  if (picked == 0) {
    status = pick_loop::kCancelled;
    handBack(store, count, lastCount, 0);
    return;
  }
  std::sort(store.begin(), store.end());
  appendListPoints(store, before);
  if (clearAtEnd != 0) {
    int active = 1;
    End_Highlight(active);
  }
  status = pick_loop::kLeftButton;
  handBack(store, count, lastCount, picked);
}

void Find_In_Pick_List(int mode, int word, int& found) {
  found = 0;
  Pick_List_State_Record& s = Pick_List_State;
  if (s.active == 0 || s.store == nullptr) return;
  std::vector<int>& store = *s.store;
  const int listed = std::min(s.count, static_cast<int>(store.size()));
  const auto end = store.begin() + listed;
  const auto it = std::find(store.begin(), end, word);
  if (it == end) return;
  if (mode == kTakeOut) {
    store.erase(it);
    --s.count;
  }
  found = 1;
  // The pen last applied may be the highlight's.
  Reset_Pen_Cache();
  Entity_Operation_By_Word(word, mode);
}
