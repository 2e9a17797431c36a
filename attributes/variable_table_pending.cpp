/*
 * Keeps named double values in a table searched from the start, with names stored at a fixed
 * width. Callers use slots counted from 1, one above the array index. A new variable needs its
 * calls in order: Find_Variable proposes a slot, Add_Variable_Name claims it, and
 * Set_Variable_Value then accepts it, since it ignores slots beyond the count.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "attributes/expression_state.h"
#include "attributes/variable_table.h"
#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(Variable_Table_Record, Variable_Table);

namespace {
// Longer names are cut to kNameChars, so two names that differ only after that are one variable;
// trailing spaces make no difference.
std::array<char, yv::variables::kNameChars> padded(std::string_view name) {
  std::array<char, yv::variables::kNameChars> n;
  n.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), n.size()), n.begin());
  return n;
}
}  // namespace

// Pending: names and values are kept for the run; the limit names, the
// asking of undefined values and the full table's message are not built.
void Find_Variable(std::string_view name, int& slot, int& status) {
  YV_PENDING();
  const auto n = padded(name);
  status = 0;
  for (int i = 0; i < Variable_Table.count; ++i) {
    if (Variable_Table.names[static_cast<std::size_t>(i)] == n) {
      slot = i + 1;
      return;
    }
  }
  // An unknown name gets the next free slot, still with status 0: with 3 entries, slot 4. Status 1
  // means unknown and no room left.
  slot = Variable_Table.count + 1;
  if (slot > yv::variables::kTableSize) status = 1;
}

void Add_Variable_Name(std::string_view name, int& slot) {
  YV_PENDING();
  if (slot < 1 || slot > yv::variables::kTableSize) return;
  // A slot past the end is pulled back so that no gap arises: with 3 entries, 7 becomes 4, and the
  // caller's slot changes too.
  if (slot > Variable_Table.count) slot = ++Variable_Table.count;
  Variable_Table.names[static_cast<std::size_t>(slot) - 1] = padded(name);
}

void Set_Variable_Value(double value, int slot) {
  YV_PENDING();
  if (slot < 1 || slot > Variable_Table.count) return;
  Variable_Table.values[static_cast<std::size_t>(slot) - 1] = value;
}

void Variable_Slot_Value(double& value, int slot) {
  YV_PENDING();
  value = slot >= 1 && slot <= Variable_Table.count
              ? Variable_Table.values[static_cast<std::size_t>(slot) - 1]
              : 0.0;
}

// An unknown name leaves value untouched, whereas Variable_Slot_Value gives 0.0 for a bad slot.
void Get_Variable_Value(std::string_view name, double& value, int& status) {
  YV_PENDING();
  status = yv::variableValue(std::string(name), value) ? 0 : 1;
}

void Init_Variables() {
  YV_PENDING();
  Variable_Table = Variable_Table_Record{};
  Expression_State.Input_Default = 1.0;
  Expression_State.Input_Lower_Limit = yv::variables::kLowestInput;
  Expression_State.Input_Upper_Limit = yv::variables::kHighestInput;
  Expression_State.Temporaries.fill(0.0);
}

bool yv::variableValue(const std::string& name, double& value) {
  const auto n = padded(name);
  for (int i = 0; i < Variable_Table.count; ++i) {
    if (Variable_Table.names[static_cast<std::size_t>(i)] == n) {
      value = Variable_Table.values[static_cast<std::size_t>(i)];
      return true;
    }
  }
  return false;
}

std::string yv::variableName(int slot) {
  if (slot < 1 || slot > Variable_Table.count) return std::string(yv::variables::kNameChars, ' ');
  const auto& n = Variable_Table.names[static_cast<std::size_t>(slot) - 1];
  return std::string(n.begin(), n.end());
}

// A known name keeps its slot and takes the new value, even when the table is full.
bool yv::defineVariable(std::string_view name, double value) {
  int slot = 0, status = 0;
  Find_Variable(name, slot, status);
  if (status != 0) return false;
  Add_Variable_Name(name, slot);
  Set_Variable_Value(value, slot);
  return true;
}
