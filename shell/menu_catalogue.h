// The catalogue of the main window's menu bar and the tree built from it:
// what the menu shows (labels, access keys, accelerators, status texts), the
// command identifiers 100 to 707 in menu order, the step code of every popup
// and item, the step texts 2000 up (one per popup and item, depth first) and
// the calls an item's choice makes.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace yv {

enum class Menu_Row_Kind { menu, popup, item, separator };

struct Menu_Catalogue_Row {
  Menu_Row_Kind kind;
  int depth;           // 0 a top menu, 1 its entries, 2 a popup's entries ...
  int id;              // command identifier of an item, else 0
  int code;            // step code of a top menu, popup or item, else 0
  const char* label;   // as the menu shows it
  const char* calls;   // an item's calls, in order: "preset(o,v) Routine(a,b)"
  const char* status;  // an item's status-line text
};

std::span<const Menu_Catalogue_Row> menuCatalogueRows();

inline constexpr int kFirstMenuCommand = 100;
inline constexpr int kLastMenuCommand = 707;
inline constexpr int kFirstStepText = 2000;
inline constexpr int kMaxPathCodes = 4;

// One call of an item: a preset of the first or second option pair, or a
// routine with its whole-number arguments.
struct Menu_Call {
  std::string routine;  // "preset", "preset2" or the routine's name
  std::vector<int> args;
};

struct Menu_Node {
  Menu_Row_Kind kind = Menu_Row_Kind::menu;
  int id = 0;
  int code = 0;
  std::string label;
  int stepText = 0;  // 0 for separators
  std::vector<Menu_Call> calls;
  int parent = -1;            // index of the enclosing node, -1 for the bar
  std::vector<int> children;  // indexes, in menu order, separators included
};

// The tree: node 0 is the menu bar itself (its children are the top menus).
const std::vector<Menu_Node>& menuTree();
// The item of a command identifier; nullptr when none has it.
const Menu_Node* menuItemOfCommand(int id);
// The codes and the step-text numbers from the top menu down to the item.
struct Menu_Path {
  std::vector<int> codes;
  std::vector<int> texts;
};
Menu_Path menuPathOfCommand(int id);
// The step text n (2000 up): the node's label without "&" marks and without
// the accelerator; a top menu's or popup's blanks become "_". Empty when no
// node has it.
std::string menuStepText(int n);
int menuStepTextCount();
// The label as shown: up to its tab, without its "&" marks ("&&" is "&").
std::string menuPlainLabel(const std::string& label);
// The label up to its tab, as the menu walk echoes it (blanks as "_").
std::string menuEchoText(const Menu_Node& item);

}  // namespace yv
