#include "bridge/message_texts.h"

#include "console/message_box_texts.h"

const char* messageCText(int n) { return Message_Text_String(n); }
