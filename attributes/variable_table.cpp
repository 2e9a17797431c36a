#include "attributes/variable_table.h"

#include <algorithm>
#include <string>

#include "attributes/expression_state.h"
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "database/extents.h"
#include "geometry/drawing_scale.h"

YV_ENGINE_RECORD(Variable_Table_Record, Variable_Table);

namespace {

using yv::variables::kNameChars;
using Name = std::array<char, kNameChars>;

constexpr int kTableFull = 1182;

Name padded(std::string_view name) {
  Name n;
  n.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), n.size()), n.begin());
  return n;
}

// The read-only names: "LIM_" and a suffix, slot -1 for the first suffix,
// -2 for the second and so on.
constexpr std::string_view kLimitPrefix = "LIM_";
constexpr std::array<std::string_view, yv::variables::kLimitSlots> kLimitSuffixes = {
    "MAXX", "MINX", "MAXY", "MINY", "MAXZ", "MINZ", "SCAL", "SCUR", "TOLE", "RESO", "UCON"};

int limitSlot(const Name& name) {
  if (std::string_view(name.data(), kLimitPrefix.size()) != kLimitPrefix) return 0;
  const std::string_view suffix(name.data() + kLimitPrefix.size(),
                                kNameChars - kLimitPrefix.size());
  const auto* it = std::find(kLimitSuffixes.begin(), kLimitSuffixes.end(), suffix);
  return it == kLimitSuffixes.end() ? 0 : -static_cast<int>(it - kLimitSuffixes.begin()) - 1;
}

// Slots -1 to -6 read the drawing limits block (x max, x min, y max, y min,
// z max, z min), -7 to -11 the scale values.
double limitValue(int slot) {
  if (slot >= -6) {
    double block[6];
    yv::getModelExtents(block);
    return block[-slot - 1];
  }
  const Drawing_Scale_Common_Record& s = Drawing_Scale_Common;
  switch (slot) {
    case -7: return s.baseScale;
    case -8: return s.drawingScale;
    case -9: return s.displaySize;
    case -10: return s.sizeFactor;
    default: {
      const int unit = std::clamp(s.unitIndex, 1, yv::kDrawingUnitCount);
      return s.unitFactors[unit - 1];
    }
  }
}

std::size_t index(int slot) { return static_cast<std::size_t>(slot) - 1; }

int entrySlot(const Name& name) {
  for (int slot = 1; slot <= Variable_Table.count; ++slot) {
    if (Variable_Table.names[index(slot)] == name) return slot;
  }
  return 0;
}

}  // namespace

void Find_Variable(std::string_view name, int& slot, int& status) {
  status = 0;
  const Name n = padded(name);
  if (const int limit = limitSlot(n); limit != 0) {
    slot = limit;
    return;
  }
  if (const int found = entrySlot(n); found != 0) {
    slot = found;
    return;
  }
  if (Variable_Table.count < yv::variables::kTableSize) {
    slot = Variable_Table.count + 1;
    return;
  }
  Prompt_Message(kTableFull);
  status = 1;
}

void Add_Variable_Name(std::string_view name, int& slot) {
  if (slot < 1 || slot > yv::variables::kTableSize) return;
  if (slot > Variable_Table.count) slot = ++Variable_Table.count;
  Variable_Table.names[index(slot)] = padded(name);
}

void Set_Variable_Value(double value, int slot) {
  if (slot < 1 || slot > yv::variables::kTableSize) return;
  Variable_Table.values[index(slot)] = value;
}

void Variable_Slot_Value(double& value, int slot) {
  if (slot >= 1 && slot <= yv::variables::kTableSize)
    value = Variable_Table.values[index(slot)];
  else if (slot <= -1 && slot >= -yv::variables::kLimitSlots)
    value = limitValue(slot);
  else
    value = 0.0;
}

void Init_Variables() {
  Variable_Table.count = 0;
  for (auto& n : Variable_Table.names) n.fill(' ');
  Variable_Table.values.fill(0.0);
  Expression_State.Input_Default = 1.0;
  Expression_State.Input_Lower_Limit = yv::variables::kLowestInput;
  Expression_State.Input_Upper_Limit = yv::variables::kHighestInput;
  Expression_State.Temporaries.fill(0.0);
}

bool yv::variableValue(const std::string& name, double& value) {
  const int slot = entrySlot(padded(name));
  if (slot == 0 || Variable_Table.values[index(slot)] <= yv::variables::kUndefined) return false;
  value = Variable_Table.values[index(slot)];
  return true;
}

std::string yv::variableName(int slot) {
  if (slot < 0 && slot >= -yv::variables::kLimitSlots)
    return std::string(kLimitPrefix) +
           std::string(kLimitSuffixes[static_cast<std::size_t>(-slot - 1)]);
  if (slot < 1 || slot > Variable_Table.count) return std::string(kNameChars, ' ');
  const auto& n = Variable_Table.names[index(slot)];
  return std::string(n.begin(), n.end());
}

bool yv::defineVariable(std::string_view name, double value) {
  int slot = 0, status = 0;
  Find_Variable(name, slot, status);
  if (status != 0) return false;
  Add_Variable_Name(name, slot);
  Set_Variable_Value(value, slot);
  return true;
}
