#pragma once
// Options > Macro Command Sequences > Assign to Function Keys: the macro
// files the function keys run, kept in FKEY_ASS.YVA.

#include <string>

namespace yv::function_key_command {
inline constexpr int kTitle = 1409, kKeyMessage = 1410, kSaving = 1411, kNameTooLong = 4056;
inline constexpr int kMacroUnit = 7, kMacroKind = 19;
inline constexpr char kDefaultMacro[] = "Z_Z_Z_ZZ.MEX";
// The macro text a key keeps for a macro file found under that name: its
// short form (the work folder left out, the installation's as "*") without
// the ".MEX" ending.
std::string macroText(const std::string& foundName);
}  // namespace yv::function_key_command

// Key after key chosen from the list of the 40 keys and their macros, each
// given the macro file the user chooses, until the list is left;
// FKEY_ASS.YVA is written in the work directory when a key changed.
void Function_Keys_Command();
