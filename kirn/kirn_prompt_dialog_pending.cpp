#include "base/pending.h"
#include "kirn/kirn_prompt_dialog.h"

// No definition file is read yet: every dialog reports a file it cannot read.
void Kirn_Prompt_Dialog(std::string&, double*, std::string*, int& status) {
  YV_PENDING();
  status = -1000;
}
