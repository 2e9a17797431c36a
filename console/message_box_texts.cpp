#include "console/message_box_texts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "console/messages.h"
#include "console/text_utils.h"

YV_ENGINE_RECORD(Message_Box_Strings_Record, Message_Box_Strings);

namespace {

constexpr int kBufferChars = sizeof Message_Box_Strings.text - 1;

const char* intoBuffer(int n, char* buffer) {
  const std::string field = yv::messageText(n);
  const int used = std::clamp(Len_Trim_Caret(field, static_cast<int>(field.size())), 0,
                              std::min(kBufferChars, static_cast<int>(field.size())));
  std::memcpy(buffer, field.data(), static_cast<std::size_t>(used));
  buffer[used] = '\0';
  return buffer;
}

void boxPair(int textMessage) {
  yv::above::showBox(Message_Text_String(textMessage), Message_Caption_String(textMessage + 1),
                     yv::box::Ok);
}

}  // namespace

const char* Message_Text_String(int n) { return intoBuffer(n, Message_Box_Strings.text); }
const char* Message_Caption_String(int n) { return intoBuffer(n, Message_Box_Strings.caption); }

void Box_Pair_3154() { boxPair(3154); }
void Box_Pair_3156() { boxPair(3156); }
void Box_Pair_3158() { boxPair(3158); }
