// The recorder's path buffer: the codes of the menu command that starts a
// command and the names of its steps, written into a macro recording as one
// key record per code.
#pragma once

#include <string>
#include <string_view>

struct MacroPathBuffer {
  int count = 0;
  int code[4] = {};
  std::string name[4] = {std::string(72, ' '), std::string(72, ' '), std::string(72, ' '),
                         std::string(72, ' ')};  // 72-character blank-padded fields
};
extern MacroPathBuffer Macro_Path_Buffer;

// Stores the path to be recorded (count at most 4).
void Mex_Set_Path_Codes(int count, int c1, int c2, int c3, int c4);
// Stores the step names, each its first l characters in a 72-character field.
void Mex_Set_Path_Texts(std::string_view t1, int l1, std::string_view t2, int l2,
                        std::string_view t3, int l3, std::string_view t4, int l4);
// While a macro is recorded: one key record per stored code (kind 1, the
// name as its tag); then the names are blanked. Otherwise nothing.
void Mex_Write_Path();
