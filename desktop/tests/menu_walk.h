// Every item of the main window's menu bar with the keys a user presses to
// choose it: Alt and the bar menu's access key open the menu with its first
// entry highlighted, Down moves to the next entry (separators are passed
// over), Right opens a sub-menu at its first entry, Enter chooses.
#pragma once

#include <string>
#include <vector>

namespace desktop {

struct Menu_Walk_Item {
  std::string path;  // "File > Open > DXF"
  std::string keys;  // xdotool key names: "alt+f Down Right Down Down Return"
  int depth = 0;     // 1 an entry of a bar menu, 2 of its sub-menu ...
  int command = 0;   // the item's command identifier
};

std::vector<Menu_Walk_Item> menuWalkItems();

}  // namespace desktop
