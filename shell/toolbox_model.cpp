// The toolbox model's tables and its lookups by name and title.
#include "shell/toolbox_model.h"

#include "base/engine_reset.h"

#include <algorithm>
#include <cctype>

YV_ENGINE_RECORD(Toolbox_Model_Record, Toolbox_Model);

int tbFindCommand(const std::string& name) {
  // Made on demand, so the search has its rows even when nothing has built the table yet.
  tbMakeCommandTable();
  const auto& commands = Toolbox_Model.commands;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (name == commands[i].name) return static_cast<int>(i);
  }
  // Stops at userCount because the vector also holds spare entries, among them one prepared but
  // not yet counted. Kind 0 marks a cleared entry; a match at i = 2 returns 399 + 2 = 401.
  for (int i = 0; i < Toolbox_Model.userCount; ++i) {
    const UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(i)];
    if (u.kind != 0 && u.file == name) return kToolCommandCount + i;
  }
  return kUnknownCommand;
}

int tbFindByTitle(const std::string& title) {
  const auto same = [&](const std::string& t) {
    // Comparing sizes first keeps std::equal from reading past the end of title; the casts keep
    // toupper off negative char values.
    return t.size() == title.size() &&
           std::equal(t.begin(), t.end(), title.begin(), [](char a, char b) {
             return std::toupper(static_cast<unsigned char>(a)) ==
                    std::toupper(static_cast<unsigned char>(b));
           });
  };
  const auto& boxes = Toolbox_Model.toolboxes;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Toolbox& t = boxes[i];
    if (t.in_use && t.floating && t.title && same(*t.title)) return static_cast<int>(i);
  }
  return -1;
}

Toolbox* yv::toolboxInUse(int toolbox) {
  auto& boxes = Toolbox_Model.toolboxes;
  if (toolbox < 0 || toolbox >= static_cast<int>(boxes.size())) return nullptr;
  Toolbox& t = boxes[static_cast<std::size_t>(toolbox)];
  // The pointer leads into the vector, so it must not be kept while toolboxes are added.
  return t.in_use ? &t : nullptr;
}

int tbListActive() { return Toolbox_Model.listactive; }
void tbSetListActive(int flag) { Toolbox_Model.listactive = flag; }
