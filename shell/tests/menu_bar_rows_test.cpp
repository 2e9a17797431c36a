// The whole menu bar against its written list (tests/data/menu_bar_rows.txt):
// every entry's kind, place, identifier, code, label with its accelerator
// and calls; every item's path walked through the menu tree to the calls the
// list names, echoed as the trace shows it; the status texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/tracing.h"
#include "gui/command_path.h"
#include "gui/menu_catalogue_resources.h"
#include "gui/window_table.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_routing.h"
#include "shell/menu_tree_dispatch.h"

namespace {

namespace fs = std::filesystem;

// Checks the menu bar in two ways from one parsed list: row by row against the catalogue, and by
// replaying the path of each listed item. The path tests walk the list with a stack of codes cut
// back to each row's depth, so the list must stay in menu order with every menu or popup ahead of
// its entries. One replay feeds the codes to mnDispatch through g_codes and g_next and collects
// the resulting calls in g_calls; the other gives the identifier to mnSetCommandPath and reads the
// stored record. The fixtures restore the global state these replays change.
struct Listed {
  std::string kind;
  int depth = 0, id = 0, code = 0;
  std::string label, calls;
  int line = 0;
};

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, by)) out.push_back(field);
  // getline yields no last field when the text ends in the separator, so "a|b|" would give two
  // fields; the empty third is added here. A row with blank calls thus still has its six fields.
  if (!text.empty() && text.back() == by) out.emplace_back();
  return out;
}

std::vector<Listed> listedRows() {
  std::ifstream in(std::string(YV_TEST_DATA) + "/menu_bar_rows.txt");
  std::vector<Listed> rows;
  std::string line;
  // Skipped lines are counted too, so that n stays the line number in the list file that failures
  // quote.
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = split(line, '|');
    // A malformed line fails the test but reading goes on, so that one run shows all such lines.
    if (f.size() != 6) {
      ADD_FAILURE() << "line " << n << ": " << line;
      continue;
    }
    Listed r{f[0], std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3]), f[4], f[5], n};
    // The list writes a tab as a backslash and a "t"; the catalogue's labels hold the real
    // character. The replacement contains no backslash, so the loop ends.
    for (std::size_t tab; (tab = r.label.find("\\t")) != std::string::npos;)
      r.label.replace(tab, 2, "\t");
    rows.push_back(r);
  }
  return rows;
}

const char* kindName(yv::Menu_Row_Kind k) {
  switch (k) {
    case yv::Menu_Row_Kind::menu: return "menu";
    case yv::Menu_Row_Kind::popup: return "popup";
    case yv::Menu_Row_Kind::item: return "item";
    case yv::Menu_Row_Kind::separator: return "separator";
  }
  return "?";
}

// Gives the list's notation, for example "File_Command_Group(1,1,1)", with no blanks after the
// commas.
std::string callText(const yv::Menu_Call& call) {
  std::string s = call.routine + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i)
    s += (i ? "," : "") + std::to_string(call.args[i]);
  return s + ")";
}

TEST(MenuBarRows, EveryEntryIsAsListed) {
  const auto listed = listedRows();
  const auto rows = yv::menuCatalogueRows();
  // Fatal, because the loop indexes both lists with the same i.
  ASSERT_EQ(listed.size(), rows.size());
  int items = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& want = listed[i];
    const auto& got = rows[i];
    SCOPED_TRACE("list line " + std::to_string(want.line) + " " + want.label);
    EXPECT_EQ(kindName(got.kind), want.kind);
    EXPECT_EQ(got.depth, want.depth);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(std::string(got.label), want.label);
    EXPECT_EQ(std::string(got.calls), want.calls);
    items += want.kind == "item";
  }
  // Commands 100 to 707 make 707 - 100 + 1 = 608 items.
  EXPECT_EQ(items, 608);
}

std::vector<int> g_codes;
std::size_t g_next = 0;
// Once the codes are used up each further read gives 0, so a dispatcher that asks too often does
// not run past the vector.
int readCode() { return g_next < g_codes.size() ? g_codes[g_next++] : 0; }

std::vector<std::string> g_calls;
void noteCall(const yv::Menu_Node&, const yv::Menu_Call& call) {
  g_calls.push_back(callText(call));
}

// Runs the walk in a temporary directory of its own, since the trace is written to the current
// directory under the fixed name "trace".
class MenuBarWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "menuwalkXXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's own writable buffer.
    dir_ = ::mkdtemp(pattern.data());
    previous_ = fs::current_path();
    fs::current_path(dir_);
    yv::test::observeMenuCalls(noteCall);
  }
  void TearDown() override {
    yv::test::observeMenuCalls(nullptr);
    yv::dropUntakenPresets();
    trcClose();
    ::unsetenv("YV_MENU_WALK_TRACE");
    // The process leaves the directory before it is removed; the error_code form keeps a failed
    // removal from throwing.
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_, previous_;
};

// The echo of an item: its label up to the tab, blanks as "_".
std::string echoOf(const std::string& label) {
  // Without a tab, find gives npos and the whole label is kept. The "&" stays as well: "Save
  // Over&write" is echoed as "Save_Over&write".
  std::string s = label.substr(0, label.find('\t'));
  for (char& c : s)
    if (c == ' ') c = '_';
  return "\n" + s + "\n";
}

TEST_F(MenuBarWalk, EveryItemsPathReachesTheCallsListedForIt) {
  ::setenv("YV_MENU_WALK_TRACE", "1", 1);
  trcInit("YV_MENU_WALK_TRACE");
  std::string echoes;
  std::vector<int> codes;  // the step codes of the enclosing entries
  int walked = 0;
  for (const auto& row : listedRows()) {
    if (row.kind == "separator") continue;
    // Keeps only the enclosing entries. After an item with the codes 10, 70, 65, 10, a row of
    // depth 1 cuts the stack to 10 before adding its own code.
    codes.resize(static_cast<std::size_t>(row.depth));
    codes.push_back(row.code);
    if (row.kind != "item") continue;
    g_codes = codes;
    g_next = 0;
    g_calls.clear();
    // The dispatcher pulls the codes one at a time from readCode, while noteCall records the calls
    // it reaches.
    EXPECT_EQ(mnDispatch(readCode), 0);
    std::string calls;
    for (const auto& c : g_calls) calls += (calls.empty() ? "" : " ") + c;
    EXPECT_EQ(calls, row.calls) << row.id << " " << row.label;
    EXPECT_EQ(yv::menuPathOfCommand(row.id).codes, codes) << row.id;
    // Joined without anything between them, so the single search at the end also proves the order
    // and that no other output came between two echoes.
    echoes += echoOf(row.label);
    ++walked;
  }
  EXPECT_EQ(walked, 608);
  // Closed before reading, so that the whole trace is in the file.
  trcClose();
  std::ifstream trace(dir_ / "trace");
  std::stringstream all;
  all << trace.rdbuf();
  EXPECT_NE(all.str().find(echoes), std::string::npos) << "every item echoed, in menu order";
}

TEST(MenuBarStatus, StatusTextsOfTheItems) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {100, "New SubDrawing. Will destroy current SubDrawing and reset defaults."},
      {112, "Save (over-write) the current subdrawing."},
      {283, "Add lines."},
      {561, "Start recording a macro command sequence to a file"},
      {663, "Redraw all entities."},
      {707, "On-line Help"},
  };
  for (const auto& c : cases) {
    bool found = false;
    for (const auto& row : yv::menuCatalogueRows())
      if (row.kind == yv::Menu_Row_Kind::item && row.id == c.id) {
        EXPECT_STREQ(row.status, c.text) << c.id;
        found = true;
      }
    EXPECT_TRUE(found) << c.id;
  }
  // Every item has a status text of its own, nothing else has one.
  for (const auto& row : yv::menuCatalogueRows()) {
    // Building the string needs a non-null pointer, so rows without a status text must hold an
    // empty string.
    const std::string status = row.status;
    if (row.kind == yv::Menu_Row_Kind::item)
      EXPECT_FALSE(status.empty()) << row.id;
    else
      EXPECT_TRUE(status.empty()) << row.label;
  }
}

// A step's name: the label without its "&" marks and its accelerator; a top
// menu's or popup's blanks become "_".
std::string stepName(const Listed& row) {
  std::string s;
  const std::string label = row.label.substr(0, row.label.find('\t'));
  for (std::size_t i = 0; i < label.size(); ++i) {
    // A single "&" is dropped, while of a doubled one the second is kept: "A && B" becomes "A & B"
    // in an item and "A_&_B" in a popup.
    if (label[i] == '&' && i + 1 < label.size() && label[i + 1] != '&') continue;
    if (label[i] == '&') ++i;
    s += row.kind != "item" && label[i] == ' ' ? '_' : label[i];
  }
  return s;
}

class MenuCommandTable : public ::testing::Test {
 protected:
  // The step names come from the string table the catalogue registers.
  void SetUp() override { gxRegisterMenuCatalogue(); }
  // mnSetCommandPath writes to both globals; clearing them keeps one test's command out of the
  // next.
  void TearDown() override {
    Menu_Command_Path = Menu_Command_Path_Record{};
    gxEventState = Gx_Event_State{};
  }
};

TEST_F(MenuCommandTable, EveryListedCommandStoresItsPathAndStepNames) {
  std::vector<int> codes;
  std::vector<std::string> names;
  int stored = 0;
  for (const auto& row : listedRows()) {
    if (row.kind == "separator") continue;
    codes.resize(static_cast<std::size_t>(row.depth));
    names.resize(static_cast<std::size_t>(row.depth));
    codes.push_back(row.code);
    names.push_back(stepName(row));
    if (row.kind != "item") continue;
    // Cleared for each row, so that the code found afterwards must come from this call and not
    // from the row before.
    gxEventState.code = G_NONE;
    // The notification code in the high word does not matter.
    mnSetCommandPath(static_cast<unsigned long>(row.id) | (1ul << 16));
    SCOPED_TRACE(std::to_string(row.id) + " " + row.label);
    EXPECT_EQ(gxEventState.code, row.id);
    EXPECT_EQ(Menu_Command_Path.word[0], row.id);
    // Word 0 holds the identifier and words 1 to 4 the codes from the top menu down, with 0 for
    // unused levels: command 283 gives 283, 40, 10, 0, 0. Texts are compared only for the levels
    // the path has.
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(Menu_Command_Path.word[k + 1], k < codes.size() ? codes[k] : 0) << k;
      if (k < names.size()) { EXPECT_EQ(Menu_Command_Path.text[k + 1], names[k]) << k; }
    }
    ++stored;
  }
  EXPECT_EQ(stored, 608);
}

TEST_F(MenuCommandTable, AnIdentifierWithoutARowStartsNoCommand) {
  // Stores a valid path first, so that an unknown identifier overwriting or clearing it would
  // show.
  mnSetCommandPath(283);
  for (unsigned long id : {99ul, 708ul, 709ul, 10000ul, 0ul}) {
    gxEventState.code = G_NONE;
    mnSetCommandPath(id);
    EXPECT_EQ(gxEventState.code, G_NONE) << id;
    EXPECT_EQ(Menu_Command_Path.word[0], 283) << id;  // the last path stays
  }
}

}  // namespace
