#include "desktop/tests/menu_walk.h"

#include <cctype>

#include "shell/menu_catalogue.h"

namespace desktop {

namespace {

// The File menu's recent-drawing entries: commands 143 (the home page
// sub-drawing) to 173.
constexpr int kFirstRecentCommand = 143, kRecentEntries = 31;

const yv::Menu_Node& node(int index) { return yv::menuTree()[static_cast<std::size_t>(index)]; }

// The access key of a label: the letter after its "&".
char accessKey(const std::string& label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i)
    if (label[i] == '&' && label[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
  return 0;
}

// Whether the running program's menu has the entry in a fresh work folder:
// the File menu's recent drawings are items only once drawings were opened
// or saved, and a pop-up holding nothing else is left out with them.
bool shownAtStart(const yv::Menu_Node& entry) {
  if (entry.kind == yv::Menu_Row_Kind::separator) return false;
  if (entry.kind == yv::Menu_Row_Kind::item)
    return entry.id < kFirstRecentCommand || entry.id >= kFirstRecentCommand + kRecentEntries;
  for (int child : entry.children)
    if (shownAtStart(node(child))) return true;
  return false;
}

// Downs from a menu's first entry (highlighted when it opens) to its entry
// at position `at`: one for each entry shown before it.
std::string downsTo(const yv::Menu_Node& menu, std::size_t at) {
  std::string keys;
  for (std::size_t i = 0; i < at; ++i)
    if (shownAtStart(node(menu.children[i]))) keys += " Down";
  return keys;
}

void walk(int index, const std::string& path, const std::string& keys, int depth,
          std::vector<Menu_Walk_Item>& out) {
  const yv::Menu_Node& menu = node(index);
  for (std::size_t i = 0; i < menu.children.size(); ++i) {
    const yv::Menu_Node& entry = node(menu.children[i]);
    if (!shownAtStart(entry)) continue;
    const std::string here = path + " > " + yv::menuPlainLabel(entry.label);
    const std::string to = keys + downsTo(menu, i);
    if (entry.kind == yv::Menu_Row_Kind::item)
      out.push_back({here, to + " Return", depth, entry.id});
    else
      walk(menu.children[i], here, to + " Right", depth + 1, out);
  }
}

}  // namespace

std::vector<Menu_Walk_Item> menuWalkItems() {
  std::vector<Menu_Walk_Item> out;
  for (int bar : node(0).children) {
    const yv::Menu_Node& menu = node(bar);
    walk(bar, yv::menuPlainLabel(menu.label), std::string("alt+") + accessKey(menu.label), 1, out);
  }
  return out;
}

}  // namespace desktop
