#include "desktop/tests/menu_walk.h"

#include <cctype>

#include "shell/menu_catalogue.h"

namespace desktop {

namespace {

const yv::Menu_Node& node(int index) { return yv::menuTree()[static_cast<std::size_t>(index)]; }

// The access key of a label: the letter after its "&".
char accessKey(const std::string& label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i)
    if (label[i] == '&' && label[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
  return 0;
}

// Downs from a menu's first entry (highlighted when it opens) to its entry
// at position `at`: one for each entry before it.
std::string downsTo(const yv::Menu_Node& menu, std::size_t at) {
  std::string keys;
  for (std::size_t i = 0; i < at; ++i)
    if (node(menu.children[i]).kind != yv::Menu_Row_Kind::separator) keys += " Down";
  return keys;
}

void walk(int index, const std::string& path, const std::string& keys, int depth,
          std::vector<Menu_Walk_Item>& out) {
  const yv::Menu_Node& menu = node(index);
  for (std::size_t i = 0; i < menu.children.size(); ++i) {
    const yv::Menu_Node& entry = node(menu.children[i]);
    if (entry.kind == yv::Menu_Row_Kind::separator) continue;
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
