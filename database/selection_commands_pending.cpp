#include <algorithm>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/entities.h"
#include "database/selection_commands.h"
#include "database/style_words.h"

// The selection is not built yet: nothing is selected (a command that needs
// a selection ends as if the user had cancelled) unless the offered
// entities were set beforehand; the commands say that they are not
// available and change nothing.
namespace {
constexpr int kSymbolFilter = 75, kClassDigits = 10, kCancelled = 3;
bool g_active = false;
}  // namespace

std::vector<std::pair<int, int>>& yv::pendingSelection() {
  static std::vector<std::pair<int, int>> chosen;
  return chosen;
}

void Begin_Selection(int& state, int& result, int flag, int mode, int filter) {
  YV_PENDING();
  yv::notePendingCall("Begin_Selection", {flag, mode, filter});
  g_active = !yv::pendingSelection().empty();
  state = g_active ? 1 : 0;
  // Without the selection no choice can be made: as if the user cancelled.
  result = g_active ? 1 : kCancelled;
}

void End_Highlight(int& state) {
  YV_PENDING();
  yv::notePendingCall("End_Highlight");
  state = 0;
  g_active = false;
}

int Entity_Passes_Filter(int filterCode, int n) {
  YV_PENDING();
  const int cls = filterCode == kSymbolFilter ? 5 : filterCode % kClassDigits;
  const auto& chosen = yv::pendingSelection();
  if (!g_active || std::find(chosen.begin(), chosen.end(), std::pair{cls, n}) == chosen.end()) return 1;
  switch (cls) {
    case 2: Get_Line_Attr(n); break;
    case 3: Load_Curve(n); break;
    case 4: Load_Circle(n); break;
    case 5: Load_Symbol(n); break;
    case 6: Load_Plane(n); break;
    case 7: Load_Dimension(n); break;
    default: break;
  }
  return 0;
}

void Set_Highlight_Suppressed(int flag) {
  YV_PENDING();
  yv::notePendingCall("Set_Highlight_Suppressed", {flag});
  if (flag == 1) g_active = !yv::pendingSelection().empty();
}

void Delete_Undisplayed_Entities(int flag, int zero) {
  YV_PENDING();
  yv::notePendingCommand("Delete_Undisplayed_Entities", {flag, zero});
}

void Edit_Delete_Command(int& item) {
  YV_PENDING();
  yv::notePendingCommand("Edit_Delete_Command", {item});
}

void Compose_Drawing_Command() {
  YV_PENDING();
  yv::notePendingCommand("Compose_Drawing_Command");
}
