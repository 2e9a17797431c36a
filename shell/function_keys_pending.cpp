#include "base/pending.h"
#include "base/fixed_text.h"
#include "shell/function_keys.h"

// Pending: FKEY_ASS.YVA is not read yet, so no key has a macro.
void Function_Key_Macro(int, std::string& name) {
  YV_PENDING();
  yv::assignPadded(name, "");
}
