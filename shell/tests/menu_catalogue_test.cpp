// The menu catalogue: identifiers, codes, step texts and paths as the menu
// command table, the menu tree and the macro recording rely on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "shell/menu_accelerators.h"
#include "shell/menu_catalogue.h"

namespace {

using yv::Menu_Row_Kind;

// Pins the catalogue's views against each other and against values written out by hand: the flat
// rows, the tree whose nodes name their children by index, the lookups from a command to its item
// and path, the numbered step texts, and the accelerator table. Small tables cover chosen entries
// exactly, while loops over the whole command range check the rules that hold for every command.
// The tests only read the catalogue and share no state, so they can run in any order.
TEST(MenuCatalogue, CommandsRunFrom100To707InMenuOrderWithoutGaps) {
  int next = yv::kFirstMenuCommand, popups = 0, menus = 0;
  for (const auto& row : yv::menuCatalogueRows()) {
    // next advances on items only, so a gap, a duplicate or a swapped pair fails at the row where
    // it occurs, while menus, popups and separators may stand anywhere between.
    if (row.kind == Menu_Row_Kind::item) { EXPECT_EQ(row.id, next++) << row.label; }
    popups += row.kind == Menu_Row_Kind::popup;
    menus += row.kind == Menu_Row_Kind::menu;
  }
  EXPECT_EQ(next, yv::kLastMenuCommand + 1);
  EXPECT_EQ(menus, 15);
  EXPECT_EQ(popups, 59);
  // One step text for each entry that can be chosen: 15 menus + 59 popups + 608 items = 682.
  EXPECT_EQ(yv::menuStepTextCount(), 682);
  EXPECT_EQ(yv::menuItemOfCommand(708), nullptr);
  EXPECT_EQ(yv::menuItemOfCommand(99), nullptr);
}

TEST(MenuCatalogue, TopMenusTheirCommandsAndFirstStepTexts) {
  struct Top {
    int code;
    const char* label;
    int first, last, stepText;
  } tops[] = {
      {10, "&File", 100, 185, 2000},      {20, "&Edit", 186, 251, 2095},
      {30, "&Point", 252, 282, 2169},     {40, "&Line", 283, 324, 2204},
      {50, "C&urve", 325, 351, 2252},     {60, "&Circle", 352, 393, 2281},
      {70, "Surf&ace", 394, 439, 2327},   {80, "&Symbol", 440, 504, 2377},
      {90, "&Dimension", 505, 524, 2452}, {100, "&View", 525, 545, 2474},
      {110, "&Options", 546, 583, 2497},  {120, "Se&t", 584, 662, 2543},
      {130, "Dra&w", 663, 683, 2632},     {140, "In&quire", 684, 706, 2655},
      {150, "&Help", 707, 707, 2680},
  };
  const auto& tree = yv::menuTree();
  // Node 0 is the root and its children are the top menus. The check is fatal because the loop
  // uses i for both tables.
  ASSERT_EQ(tree[0].children.size(), std::size(tops));
  for (std::size_t i = 0; i < std::size(tops); ++i) {
    const auto& top = tree[static_cast<std::size_t>(tree[0].children[i])];
    EXPECT_EQ(top.code, tops[i].code);
    EXPECT_EQ(top.label, tops[i].label);
    EXPECT_EQ(top.stepText, tops[i].stepText);
    // The first and last command pin the menu's bounds: 185 must still lead through File, and 186
    // already through Edit.
    for (int id : {tops[i].first, tops[i].last})
      EXPECT_EQ(yv::menuPathOfCommand(id).codes.front(), tops[i].code) << id;
  }
}

TEST(MenuCatalogue, StepTexts) {
  // Numbers start at 2000, so 682 texts end at 2681; 1999 and 2682 lie just outside and give an
  // empty text. Popups join their words with "_" (2009), while items keep the blanks (2015).
  const std::map<int, std::string> texts = {
      {2000, "File"},
      {2009, "Save_As"},
      {2015, "Save Overwrite"},
      {2087, "Multi_Page_Print/Plotter_Setup"},
      {2681, "Contents"},
      {2204, "Line"},
      {2205, "Add"},
      {2031, "Hot_Link_Options"},
      {2032, "Hot Link Set"},
      {1999, ""},
      {2682, ""},
  };
  for (const auto& [n, text] : texts) EXPECT_EQ(yv::menuStepText(n), text) << n;
}

TEST(MenuCatalogue, PathsOfCommands) {
  struct Case {
    int id;
    std::vector<int> codes, texts;
  } cases[] = {
      {100, {10, 10}, {2000, 2001}}, {707, {150, 10}, {2680, 2681}},
      {112, {10, 35}, {2000, 2015}}, {125, {10, 70, 65, 10}, {2000, 2020, 2031, 2032}},
      {283, {40, 10}, {2204, 2205}}, {104, {10, 20, 35}, {2000, 2002, 2006}},
  };
  // Codes and texts run side by side from the top menu down to the item: command 125 passes File
  // (10, text 2000) and two popups (70 and 65) before its own code 10.
  for (const auto& c : cases) {
    const auto p = yv::menuPathOfCommand(c.id);
    EXPECT_EQ(p.codes, c.codes) << c.id;
    EXPECT_EQ(p.texts, c.texts) << c.id;
  }
  // No path is longer than four codes, and codes are distinct among the
  // entries of one popup, so every walk is unambiguous.
  const auto& tree = yv::menuTree();
  for (const auto& n : tree) {
    std::set<int> codes;
    for (int c : n.children) {
      const auto& child = tree[static_cast<std::size_t>(c)];
      if (child.kind == Menu_Row_Kind::separator) continue;
      // insert reports false for a code already taken by a sibling. The set is new for each node,
      // so the same code may recur under different parents.
      EXPECT_TRUE(codes.insert(child.code).second) << n.label << " " << child.label;
      EXPECT_GE(child.code, 4);
    }
  }
  for (int id = yv::kFirstMenuCommand; id <= yv::kLastMenuCommand; ++id)
    EXPECT_LE(yv::menuPathOfCommand(id).codes.size(), 4u) << id;
}

TEST(MenuCatalogue, CallsOfItems) {
  struct Case {
    int id;
    std::vector<std::string> routines;
    std::vector<int> lastArgs;
  } cases[] = {
      {100, {"View_Command"}, {13, 1}},        {101, {"preset", "File_Command_Group"}, {1, 1, 1}},
      {283, {"Line_Command_Group"}, {2, 1}},   {185, {"tcQuit"}, {0}},
      {173, {"Open_Recent_Subdrawing"}, {30}},
  };
  for (const auto& c : cases) {
    const auto* item = yv::menuItemOfCommand(c.id);
    // Fatal, since the item is dereferenced below.
    ASSERT_NE(item, nullptr);
    std::vector<std::string> names;
    for (const auto& call : item->calls) names.push_back(call.routine);
    EXPECT_EQ(names, c.routines) << c.id;
    // Only the last call's arguments are compared; for command 101 those of the preset before it
    // are left open.
    EXPECT_EQ(item->calls.back().args, c.lastArgs) << c.id;
  }
  EXPECT_EQ(yv::menuEchoText(*yv::menuItemOfCommand(112)), "Save_Over&write");
  for (int id = yv::kFirstMenuCommand; id <= yv::kLastMenuCommand; ++id) {
    const auto* item = yv::menuItemOfCommand(id);
    EXPECT_FALSE(item->calls.empty()) << id;
  }
}

// The accelerator shown behind a label's tab, in the table's terms.
std::string shownKey(const yv::Menu_Accelerator& a) {
  // A character accelerator is shown as that character alone, without its modifiers. For the
  // others the prefixes must come in the order Ctrl, Alt, Shift, because the result is compared
  // with the label as text.
  if (a.character) return std::string(1, a.character);
  std::string s;
  if (a.modifiers & yv::Menu_Accelerator::ctrl) s += "Ctrl+";
  if (a.modifiers & yv::Menu_Accelerator::alt) s += "Alt+";
  if (a.modifiers & yv::Menu_Accelerator::shift) s += "Shift+";
  return s + a.key;
}

TEST(MenuCatalogue, EveryAcceleratorShownInAMenuIsInTheTable) {
  // Key and command are stored as a pair, so a label showing a key that belongs to another command
  // fails too.
  std::set<std::pair<std::string, int>> table;
  for (const auto& a : yv::menuAccelerators()) table.insert({shownKey(a), a.command});
  int shown = 0;
  for (int id = yv::kFirstMenuCommand; id <= yv::kLastMenuCommand; ++id) {
    const std::string& label = yv::menuItemOfCommand(id)->label;
    const auto tab = label.find('\t');
    if (tab == std::string::npos) continue;
    ++shown;
    EXPECT_TRUE(table.count({label.substr(tab + 1), id})) << id << " " << label;
  }
  // Three accelerators in the table are shown in no item's label. Adding one without a label, or
  // removing such a one, changes the 3.
  EXPECT_EQ(shown + 3, static_cast<int>(yv::menuAccelerators().size()));
}

}  // namespace
