#include "graphics/device_output.h"

#include "base/pending.h"

void toolbox_hiding_mode(int /*mode*/) { YV_PENDING(); }

#include "console/dialog_forms.h"

void Prompt_Keyboard_Value(int& done, int& code, std::string& text) {
  YV_PENDING();
  int answered = 0;
  int result = 0;
  Message_Dialog(answered, result, text);
  done = answered;
  code = result;
}
