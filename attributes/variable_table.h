#pragma once
// The variable table of the macro language: names of 8 characters and their
// real values, by slot (1 up).
#include <string>

namespace yv::variables {
inline constexpr int kTableSize = 4098;
}  // namespace yv::variables

// The slot of the variable (its name blank-padded to 8 characters), or the
// next free slot for a new name; status 1 when the table is full.
void Find_Variable(const std::string& name, int& slot, int& status);
// Enters the name in the slot, appending it when the slot lies beyond the
// count.
void Add_Variable_Name(int slot, const std::string& name);
// Stores a real value in the slot (above 0).
void Set_Variable_Value(int slot, double value);

namespace yv {
// The value of a variable by name; false when there is none.
bool variableValue(const std::string& name, double& value);
}  // namespace yv
