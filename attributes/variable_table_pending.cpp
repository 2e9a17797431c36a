#include <string>
#include <vector>

#include "attributes/start_switches.h"
#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "base/pending.h"

namespace {
struct Variable {
  std::string name;
  double value = 0.0;
};
std::vector<Variable>& table() {
  static std::vector<Variable> t;
  return t;
}
YV_ENGINE_RESET_HOOK([] { table().clear(); });

std::string padded(const std::string& name) {
  std::string n = name.substr(0, 8);
  n.resize(8, ' ');
  return n;
}
}  // namespace

// Pending: the variable table keeps names and values for the program run;
// the macro language's own use of it is not built yet.
void Find_Variable(const std::string& name, int& slot, int& status) {
  YV_PENDING();
  const std::string n = padded(name);
  status = 0;
  for (std::size_t i = 0; i < table().size(); ++i) {
    if (table()[i].name == n) {
      slot = static_cast<int>(i) + 1;
      return;
    }
  }
  slot = static_cast<int>(table().size()) + 1;
  if (slot > yv::variables::kTableSize) status = 1;
}

void Add_Variable_Name(int slot, const std::string& name) {
  YV_PENDING();
  if (slot < 1 || slot > yv::variables::kTableSize) return;
  if (static_cast<std::size_t>(slot) > table().size())
    table().resize(static_cast<std::size_t>(slot));
  table()[static_cast<std::size_t>(slot) - 1].name = padded(name);
}

void Set_Variable_Value(int slot, double value) {
  YV_PENDING();
  if (slot < 1 || static_cast<std::size_t>(slot) > table().size()) return;
  table()[static_cast<std::size_t>(slot) - 1].value = value;
}

bool yv::variableValue(const std::string& name, double& value) {
  const std::string n = padded(name);
  for (const Variable& v : table()) {
    if (v.name == n) {
      value = v.value;
      return true;
    }
  }
  return false;
}
