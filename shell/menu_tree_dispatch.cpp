// Walking the menu tree built from the catalogue.
#include "shell/menu_tree_dispatch.h"

#include "base/tracing.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_path_recording.h"

namespace {

// Reserved as a step code: an entry numbered 1 could never be reached, because the readers' loops
// skip it first.
inline constexpr int kReadAgain = 1;

// The entry of node with that step code (separators have none).
const yv::Menu_Node* entryWithCode(const yv::Menu_Node& node, int code) {
  const auto& tree = yv::menuTree();
  for (int c : node.children) {
    const auto& child = tree[static_cast<std::size_t>(c)];
    if (child.kind != yv::Menu_Row_Kind::separator && child.code == code) return &child;
  }
  return nullptr;
}

void walk(const yv::Menu_Node& popup, Menu_Code_Reader reader) {
  for (;;) {
    const int code = reader();
    if (code == kReadAgain) continue;
    const yv::Menu_Node* entry = entryWithCode(popup, code);
    if (!entry) return;
    if (entry->kind != yv::Menu_Row_Kind::item) {
      // The nested walk reads the remaining codes, so this level is finished when it returns.
      walk(*entry, reader);
      return;
    }
    trcEcho("\n%s\n", yv::menuEchoText(*entry).c_str());
    yv::runMenuItemCalls(*entry);
    // Must follow the calls, since the command takes its presets while it runs.
    yv::dropUntakenPresets();
    return;
  }
}

}  // namespace

int mnDispatch(Menu_Code_Reader reader) {
  for (;;) {
    // Inside the loop, so a code 1 at the top level passes through recording again before the next
    // code is read.
    yvWriteCommandMEXCodes();
    const int code = reader();
    if (code == kReadAgain) continue;
    if (const yv::Menu_Node* top = entryWithCode(yv::menuTree()[0], code)) walk(*top, reader);
    return 0;
  }
}
