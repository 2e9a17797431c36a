#include "graphics/device_output.h"

#include "console/dialog_forms.h"
#include "graphics/interrupt_polling.h"

// Pending clicks are dropped first, so that a press made before the prompt
// appeared does not answer it.
void Prompt_Keyboard_Value(int& done, int& code, std::string& text) {
  Flush_Input();
  int answered = 0;
  int result = 0;
  Message_Dialog(answered, result, text);
  done = answered;
  code = result;
}
