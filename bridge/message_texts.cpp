#include "bridge/message_texts.h"

#include <algorithm>
#include <string>

#include "base/text_functions.h"
#include "console/messages.h"
#include "console/text_utils.h"

namespace {
constexpr int kMessageWidth = 72;
}  // namespace

const char* messageCText(int n) {
  static char buffer[kMessageWidth + 1];
  std::string field(kMessageWidth, ' ');
  Message_Text(n, field);
  const int used = Len_Trim_Caret(field, static_cast<int>(field.size()));
  scStrCpy(buffer, field.substr(0, static_cast<std::size_t>(std::max(used, 0))).c_str());
  return buffer;
}
