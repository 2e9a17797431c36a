// Builds the window system's menu, accelerator and string resources from
// the shell's menu catalogue.
#include "gui/menu_catalogue_resources.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/resources.h"
#include "shell/menu_accelerators.h"
#include "shell/menu_catalogue.h"

namespace {

// Builds the node's menu by recursion. Children are indexes into the whole menu tree, not nodes.
// Only the root is built as a bar, and each level below it is a popup.
pl::Menu buildMenu(const yv::Menu_Node& node, bool bar) {
  const auto& tree = yv::menuTree();
  const pl::Menu m = bar ? pl::createMenu() : pl::createPopupMenu();
  for (int c : node.children) {
    const auto& child = tree[static_cast<std::size_t>(c)];
    switch (child.kind) {
      case yv::Menu_Row_Kind::separator: pl::appendMenu(m, pl::mf::separator, 0, ""); break;
      case yv::Menu_Row_Kind::item:
        pl::appendMenu(m, pl::mf::string, static_cast<std::uintptr_t>(child.id), child.label);
        break;
      default:
        // For a popup entry the id argument carries the submenu's handle, so the submenu is built
        // completely before it is appended.
        pl::appendMenu(m, pl::mf::popup, static_cast<std::uintptr_t>(buildMenu(child, false)),
                       child.label);
        break;
    }
  }
  return m;
}

// The window system's key code of an accelerator's key name.
int keyCodeOf(const char* name) {
  struct Named {
    const char* name;
    int key;
  };
  // Keys with longer names must be listed here. A name not found gives the code of its first
  // character, so "A" gives 65, but an unlisted "F5" would give 70, the F key.
  static const Named kNamed[] = {
      {"Del", pl::key::del},
      {"Backspace", pl::key::backspace},
      {"Insert", pl::key::insert},
      {"F4", pl::key::f1 + 3},
  };
  for (const auto& n : kNamed)
    if (std::strcmp(n.name, name) == 0) return n.key;
  return static_cast<unsigned char>(name[0]);  // a letter or a digit is its own code
}

std::vector<pl::Accelerator> acceleratorEntries() {
  std::vector<pl::Accelerator> out;
  for (const auto& a : yv::menuAccelerators()) {
    pl::Accelerator e;
    // An entry with a character matches the typed character and has no modifier flags. The others
    // match a key code together with the modifiers collected below.
    if (a.character) {
      e.flags = 0;
      e.key = static_cast<unsigned char>(a.character);
    } else {
      e.flags = pl::fv::virtualKey;
      if (a.modifiers & yv::Menu_Accelerator::ctrl) e.flags |= pl::fv::control;
      if (a.modifiers & yv::Menu_Accelerator::alt) e.flags |= pl::fv::alt;
      if (a.modifiers & yv::Menu_Accelerator::shift) e.flags |= pl::fv::shift;
      e.key = keyCodeOf(a.key);
    }
    e.command = a.command;
    out.push_back(e);
  }
  return out;
}

}  // namespace

void gxRegisterMenuCatalogue() {
  // The menu is registered as a function that builds it from the tree's root when called, while
  // the accelerator entries are built right here.
  pl::registerMenuResource("yorvane", [] { return buildMenu(yv::menuTree()[0], true); });
  pl::registerAcceleratorResource(std::to_string(yv::kMainAcceleratorTable), acceleratorEntries());
  // Only items have a status text to register. It is stored under the item's command id, which is
  // how menuItemHelpText finds it.
  for (const auto& row : yv::menuCatalogueRows())
    if (row.kind == yv::Menu_Row_Kind::item) pl::registerStringResource(row.id, row.status);
  // Step texts are numbered without gaps from kFirstStepText, and each keeps that number as its
  // string id.
  for (int n = 0; n < yv::menuStepTextCount(); ++n)
    pl::registerStringResource(yv::kFirstStepText + n, yv::menuStepText(yv::kFirstStepText + n));
}
