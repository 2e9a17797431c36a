#include "gui/output_hooks.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"

namespace {

std::vector<std::unique_ptr<Output_Hook_Entry>>& hooks() {
  static std::vector<std::unique_ptr<Output_Hook_Entry>> list;
  return list;
}

// Set while the hooks run: their own drawing is not handed to them again.
bool calling = false;

}  // namespace

Output_Hook_Entry* yvAddOutputHook(Output_Hook_Routine routine, void* data) {
  if (routine == nullptr) return nullptr;
  std::unique_ptr<Output_Hook_Entry> entry(new (std::nothrow) Output_Hook_Entry{routine, data});
  if (!entry) return nullptr;
  Output_Hook_Entry* kept = entry.get();
  try {
    hooks().push_back(std::move(entry));
  } catch (const std::bad_alloc&) { return nullptr; }
  return kept;
}

void yvRemoveOutputHook(Output_Hook_Entry* entry) {
  auto& list = hooks();
  const auto it =
      std::find_if(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it != list.end()) list.erase(it);
}

void yvClearOutputHooks() { hooks().clear(); }

void yvCallOutputHooks(double x, double y, double z) {
  if (calling || Pen_State.highlightMode != yv::kHookHighlightCode) return;
  calling = true;
  // A hook may remove entries: each entry of the list as it was is called
  // only while it is still in the list.
  std::vector<const Output_Hook_Entry*> entries;
  for (const auto& e : hooks()) entries.push_back(e.get());
  for (const Output_Hook_Entry* e : entries) {
    const auto& list = hooks();
    const bool kept =
        std::any_of(list.begin(), list.end(), [e](const auto& k) { return k.get() == e; });
    if (kept) e->routine(x, y, z, e->data);
  }
  calling = false;
}

void yvHighlightOn() {
  int code = yv::kHookHighlightCode;
  Set_Highlight(code);
}

void yvHighlightOff() {
  int code = 0;
  Set_Highlight(code);
}

namespace yv {
int outputHookCount() { return static_cast<int>(hooks().size()); }
}  // namespace yv
