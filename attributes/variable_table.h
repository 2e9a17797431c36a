#pragma once
// The drawing variables: named reals that macro symbol files, typed values,
// the point-variable command and Options > Define Variables share. Entry k of
// the table is slot k; slots -1 to -11 are the read-only limit names
// ("LIM_MAXX" ... "LIM_UCON"); slot 0 stands for nothing.
#include <array>
#include <string>
#include <string_view>

namespace yv::variables {
inline constexpr int kTableSize = 4099;
inline constexpr int kNameChars = 8;
inline constexpr int kLimitSlots = 11;
// A stored value at or below this counts as undefined: reading it asks.
inline constexpr double kUndefined = -1e18;
// The ranges of an asked value outside a macro's own %MINVAL / %MAXVAL.
inline constexpr double kLowestInput = -1e17, kHighestInput = 1e17;
}  // namespace yv::variables

// Names are 8 characters, blank-padded, compared exactly.
struct Variable_Table_Record {
  int count = 0;
  std::array<std::array<char, yv::variables::kNameChars>, yv::variables::kTableSize> names{};
  std::array<double, yv::variables::kTableSize> values{};
};
extern Variable_Table_Record Variable_Table;

// Status 0 and the slot: a limit slot, the entry of a known name, or
// count + 1 for a new name. Status 1 (message 1182) when a new name finds
// the table full.
void Find_Variable(std::string_view name, int& slot, int& status);
// Slot above 0 only: beyond the count appends the name (the slot becomes the
// new count), within it renames that entry.
void Add_Variable_Name(std::string_view name, int& slot);
// Slot above 0: stores the value; otherwise nothing.
void Set_Variable_Value(double value, int slot);
// Slot above 0: the entry's value; -1 to -11: the limit value; else 0.
void Variable_Slot_Value(double& value, int slot);
// The value of a variable by name, asked when it is new or undefined or the
// name begins with "?". Status 0 done, 1 failed or cancelled.
void Get_Variable_Value(std::string_view name, double& value, int& status);
// Empties the table, sets the asking default and range back and clears the
// evaluator's temporaries.
void Init_Variables();

namespace yv {
// The value of a defined table entry by name (one whose value is above
// kUndefined), without asking; false when there is none.
bool variableValue(const std::string& name, double& value);
// The entry's name as 8 characters; for slots -1 to -11 the limit's name.
std::string variableName(int slot);
// Find, name and set: the define-or-overwrite of every caller; false when
// the table is full.
bool defineVariable(std::string_view name, double value);
}  // namespace yv
