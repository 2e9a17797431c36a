// The function-key assignments read at start-up.
#include "console/function_key_table.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"

YV_ENGINE_RECORD(Function_Key_Table_Record, Function_Key_Table);

namespace yv::function_keys {

std::string keyName(int n) {
  static constexpr const char* kPlain[] = {"F2", "F3", "F4",  "F5",  "F7",
                                           "F8", "F9", "F10", "F11", "F12"};
  static constexpr const char* kShifts[] = {"", "S_", "C_", "A_"};
  constexpr int kPlainKeys = 10;
  if (n < 1 || n > kKeys || n == kAltF4) return std::string(kNameChars, ' ');
  const std::string key = std::string(kShifts[(n - 1) / kPlainKeys]) + kPlain[(n - 1) % kPlainKeys];
  return yv::fixedField(key, 5) + ":- ";
}

int keyOfRingCode(int code) {
  constexpr int kFirstPlainCode = 2, kLastPlainCode = 11;
  return code >= kFirstPlainCode && code <= kLastPlainCode ? code - 1 : code;
}

}  // namespace yv::function_keys

void Set_Function_Key_Text(const std::string& key, const std::string& text) {
  namespace F = yv::function_keys;
  const std::string name = yv::fixedField(key, F::kNameChars);
  if (yv::trimmedRight(name).empty()) return;
  for (int n = 1; n <= F::kKeys; ++n) {
    if (n == F::kAltF4 || F::keyName(n) != name) continue;
    Function_Key_Table.texts[static_cast<std::size_t>(n - 1)] = yv::fixedField(text, F::kTextChars);
  }
}
