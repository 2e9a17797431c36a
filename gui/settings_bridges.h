#pragma once
// The engine's settings of the main INI file that the window layer reads
// and writes for it: [login], [mouse buttons], [system colours] and
// [miscellaneous] startupmsg. Values are compared with case ("Yes" is not
// "yes"); writes are dropped while INI writing is off.
#include <string>

namespace yv::settings_keys {
inline constexpr int kLoginNameChars = 4;
inline constexpr int kSystemColourCount = 8;
// Button actions: "left" 1, "middle" 2, an empty value 3, "right" 4.
inline constexpr int kLeftAction = 1, kMiddleAction = 2, kEmptyAction = 3, kRightAction = 4;
inline constexpr int kDefaultButtons = 124;  // left 1, middle 2, right 4
}  // namespace yv::settings_keys

// [login] prompt ("yes" gives 1) and the first 4 characters of name
// (default "DEMO"), blank-padded.
void yvReadLogin(int& prompt, std::string& name);
// prompt written "yes" or "no"; name: its first `length` characters.
void yvWriteLogin(int& prompt, const std::string& name, int& length);

// [mouse buttons] number (default 3), the actions packed as left x 100 +
// middle x 10 + right (default 124) and message (default 0).
void yvReadMouseButtons(int& number, int& packed, int& message);
void yvWriteMouseButtons(int& number, int& packed, int& message);
// The action of a button name: "left" 1, "middle" 2, "" 3, "right" 4, any
// other name 1.
int yvMouseButtonCode(const std::string& name);
// Writes the name of one action under key: outside 1 to 4 "left"; action 3
// an empty value, which removes the key.
void yvWriteMouseButton(const std::string& key, int& action);

// [system colours] menu1, menu2, menu3, background, text, highlight,
// drawingarea, foreground, in this order (defaults 1, 2, 3, 757575, 0,
// 500000, 0, 999999).
void yvReadSystemColours(int* colours);
void yvWriteSystemColours(const int* colours);

// [miscellaneous] startupmsg: "yes" (the default) gives 1, anything else 0.
void yvReadStartupMsg(int& flag);
void yvWriteStartupMsg(int& flag);
