// The path of the menu command being run: its codes and the labels of its
// steps, which a macro recording keeps as one key record per code.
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

// Stores the path (a count above 4 keeps the first four codes, a negative
// count none).
void Set_Menu_Path(int count, int c1, int c2, int c3, int c4);
// Stores the step labels, each its first l characters in a 72-character
// field.
void Set_Menu_Labels(std::string_view t1, int l1, std::string_view t2, int l2, std::string_view t3,
                     int l3, std::string_view t4, int l4);
// The stored path: its count and four codes.
void Get_Menu_Path(int& count, int& c1, int& c2, int& c3, int& c4);
// While a macro is recorded: one key record per stored code (kind 1, the
// label as its tag); then the labels are blanked. Otherwise nothing.
void Record_Menu_Path();
