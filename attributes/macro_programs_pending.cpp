#include "attributes/macro_programs.h"
#include "base/pending.h"

// Reads neither name nor entry; the status comes back 0.
void Run_Macro_Symbol_File(const std::string&, int& status, int) {
  YV_PENDING();
  status = 0;
}
