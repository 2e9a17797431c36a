// The settings readers and writers of the engine's start-up and of its
// settings items, on the main INI file.
#include "gui/settings_bridges.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/settings.h"

namespace {

namespace K = yv::settings_keys;

constexpr const char* kLogin = "login";
constexpr const char* kMouse = "mouse buttons";
constexpr const char* kColours = "system colours";
constexpr const char* kMisc = "miscellaneous";
constexpr int kTextRoom = 256;

// The keys of the three buttons, their default names and their digit's
// weight in the packed actions.
struct Button_Key {
  const char* key;
  int weight;
};
constexpr Button_Key kButtons[] = {{"left", 100}, {"middle", 10}, {"right", 1}};

// The action names by action number (index 0 unused; 3 is the empty name).
constexpr const char* kActionNames[] = {"", "left", "middle", "", "right"};

struct Colour_Key {
  const char* key;
  const char* defaultValue;
};
constexpr Colour_Key kColourKeys[K::kSystemColourCount] = {
    {"menu1", "1"}, {"menu2", "2"},          {"menu3", "3"},       {"background", "757575"},
    {"text", "0"},  {"highlight", "500000"}, {"drawingarea", "0"}, {"foreground", "999999"}};

std::string text(const char* section, const char* key, const char* defaultValue) {
  char buffer[kTextRoom + 1] = {};
  iniReadString(section, key, defaultValue, buffer, sizeof buffer, yv::mainIniFile());
  return buffer;
}

void write(const char* section, const char* key, const std::string& value) {
  iniWriteString(section, key, value.c_str(), yv::mainIniFile());
}

void writeNumber(const char* section, const char* key, int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  write(section, key, buffer);
}

// A decimal number at the start of the text; the default's when there is none.
int readNumber(const char* section, const char* key, const char* defaultValue) {
  const std::string t = text(section, key, defaultValue);
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (end == t.c_str()) return std::atoi(defaultValue);
  return static_cast<int>(v);
}

const char* yesNo(int flag) { return flag != 0 ? "yes" : "no"; }

}  // namespace

void yvReadLogin(int& prompt, std::string& name) {
  prompt = text(kLogin, "prompt", "yes") == "yes" ? 1 : 0;
  std::string n = text(kLogin, "name", "DEMO").substr(0, K::kLoginNameChars);
  // A shorter name is padded with blanks, as every engine field is.
  n.resize(K::kLoginNameChars, ' ');
  name = n;
}

void yvWriteLogin(int& prompt, const std::string& name, int& length) {
  write(kLogin, "prompt", yesNo(prompt));
  const std::size_t used = length < 0 ? 0 : static_cast<std::size_t>(length);
  write(kLogin, "name", name.substr(0, std::min(used, name.size())));
}

int yvMouseButtonCode(const std::string& name) {
  if (name == "left") return K::kLeftAction;
  if (name == "middle") return K::kMiddleAction;
  if (name.empty()) return K::kEmptyAction;
  if (name == "right") return K::kRightAction;
  return K::kLeftAction;
}

void yvReadMouseButtons(int& number, int& packed, int& message) {
  number = readNumber(kMouse, "number", "3");
  message = readNumber(kMouse, "message", "0");
  packed = 0;
  for (const Button_Key& b : kButtons)
    packed += b.weight * yvMouseButtonCode(text(kMouse, b.key, b.key));
}

void yvWriteMouseButton(const std::string& key, int& action) {
  const bool known = action >= K::kLeftAction && action <= K::kRightAction;
  // An empty value removes the key: action 3 is never stored.
  write(kMouse, key.c_str(), kActionNames[known ? action : K::kLeftAction]);
}

void yvWriteMouseButtons(int& number, int& packed, int& message) {
  writeNumber(kMouse, "number", number);
  writeNumber(kMouse, "message", message);
  for (const Button_Key& b : kButtons) {
    int action = packed / b.weight % 10;
    yvWriteMouseButton(b.key, action);
  }
}

void yvReadSystemColours(int* colours) {
  for (int k = 0; k < K::kSystemColourCount; ++k)
    colours[k] = readNumber(kColours, kColourKeys[k].key, kColourKeys[k].defaultValue);
}

void yvWriteSystemColours(const int* colours) {
  for (int k = 0; k < K::kSystemColourCount; ++k)
    writeNumber(kColours, kColourKeys[k].key, colours[k]);
}

void yvReadStartupMsg(int& flag) { flag = text(kMisc, "startupmsg", "yes") == "yes" ? 1 : 0; }

void yvWriteStartupMsg(int& flag) { write(kMisc, "startupmsg", yesNo(flag)); }
