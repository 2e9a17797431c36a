#pragma once
// The texts assigned to the function keys, by key name.
#include <array>
#include <string>

namespace yv::function_keys {
inline constexpr int kKeys = 40;
inline constexpr int kNameChars = 8;
inline constexpr int kTextChars = 56;
inline constexpr int kAltF4 = 33;
// The name of key n (1 to 40): "F2   :- " ... "A_F12:- "; the place of the
// alt form of F4 is blank.
std::string keyName(int n);
// The key number (1 to 40) of a function key's code in the key ring: F2 to
// F5 come as 2 to 5 and F7 to F12 as 6 to 11, which are keys 1 to 10. Codes
// with a modifier added are given back as they are.
int keyOfRingCode(int code);
}  // namespace yv::function_keys

struct Function_Key_Table_Record {
  // Entry n-1 is key n's text, 56 characters, blank when unassigned.
  std::array<std::string, yv::function_keys::kKeys> texts;
  Function_Key_Table_Record() { texts.fill(std::string(yv::function_keys::kTextChars, ' ')); }
};
extern Function_Key_Table_Record Function_Key_Table;

// Stores the first 56 characters of the text as the macro text of the key
// of that name (its first 8 characters compared); a name of no key, or
// blank, is ignored, and the blank place of Alt+F4 (key 33) never changes.
void Set_Function_Key_Text(const std::string& key, const std::string& text);
