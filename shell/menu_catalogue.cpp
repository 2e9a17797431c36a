// The menu tree built once from the catalogue rows.
#include "shell/menu_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace yv {

namespace {

std::vector<Menu_Call> parseCalls(const std::string& text) {
  std::vector<Menu_Call> calls;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    Menu_Call c;
    const auto open = token.find('(');
    c.routine = token.substr(0, open);
    if (open != std::string::npos) {
      std::string args = token.substr(open + 1, token.size() - open - 2);
      std::istringstream a(args);
      std::string n;
      while (std::getline(a, n, ','))
        if (!n.empty()) c.args.push_back(std::atoi(n.c_str()));
    }
    calls.push_back(std::move(c));
  }
  return calls;
}

struct Built {
  std::vector<Menu_Node> nodes;
  std::vector<int> nodeOfCommand;  // by id - 100
  std::vector<std::string> stepTexts;
};

const Built& built() {
  static const Built b = [] {
    Built out;
    out.nodes.push_back(Menu_Node{});  // the bar
    out.nodeOfCommand.assign(kLastMenuCommand - kFirstMenuCommand + 1, -1);
    std::vector<int> open{0};  // enclosing nodes by depth
    for (const auto& row : menuCatalogueRows()) {
      open.resize(static_cast<std::size_t>(row.depth) + 1);
      Menu_Node n;
      n.kind = row.kind;
      n.id = row.id;
      n.code = row.code;
      n.label = row.label;
      n.parent = open.back();
      n.calls = parseCalls(row.calls);
      const int index = static_cast<int>(out.nodes.size());
      if (row.kind != Menu_Row_Kind::separator) {
        std::string text = menuPlainLabel(n.label);
        if (row.kind != Menu_Row_Kind::item) std::replace(text.begin(), text.end(), ' ', '_');
        n.stepText = kFirstStepText + static_cast<int>(out.stepTexts.size());
        out.stepTexts.push_back(text);
      }
      if (row.kind == Menu_Row_Kind::item && row.id >= kFirstMenuCommand &&
          row.id <= kLastMenuCommand)
        out.nodeOfCommand[static_cast<std::size_t>(row.id - kFirstMenuCommand)] = index;
      out.nodes[static_cast<std::size_t>(n.parent)].children.push_back(index);
      out.nodes.push_back(std::move(n));
      if (row.kind == Menu_Row_Kind::menu || row.kind == Menu_Row_Kind::popup)
        open.push_back(index);
    }
    return out;
  }();
  return b;
}

}  // namespace

const std::vector<Menu_Node>& menuTree() { return built().nodes; }

const Menu_Node* menuItemOfCommand(int id) {
  if (id < kFirstMenuCommand || id > kLastMenuCommand) return nullptr;
  const int n = built().nodeOfCommand[static_cast<std::size_t>(id - kFirstMenuCommand)];
  return n < 0 ? nullptr : &built().nodes[static_cast<std::size_t>(n)];
}

Menu_Path menuPathOfCommand(int id) {
  Menu_Path p;
  const Menu_Node* n = menuItemOfCommand(id);
  const auto& nodes = built().nodes;
  while (n && n->parent >= 0) {
    p.codes.insert(p.codes.begin(), n->code);
    p.texts.insert(p.texts.begin(), n->stepText);
    n = &nodes[static_cast<std::size_t>(n->parent)];
  }
  return p;
}

std::string menuStepText(int n) {
  const auto& t = built().stepTexts;
  const int k = n - kFirstStepText;
  return k >= 0 && k < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(k)] : std::string();
}

int menuStepTextCount() { return static_cast<int>(built().stepTexts.size()); }

std::string menuPlainLabel(const std::string& label) {
  std::string out;
  const std::string shown = label.substr(0, label.find('\t'));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&' && i + 1 < shown.size() && shown[i + 1] != '&') continue;
    if (shown[i] == '&' && i + 1 < shown.size()) ++i;
    out += shown[i];
  }
  return out;
}

std::string menuEchoText(const Menu_Node& item) {
  std::string shown = item.label.substr(0, item.label.find('\t'));
  std::replace(shown.begin(), shown.end(), ' ', '_');
  return shown;
}

}  // namespace yv
