#include "base/pending.h"
#include "console/prompt_line.h"
#include "database/store_maintenance.h"

// Compacting a symbol file is not built yet: the user is told so and no
// file is written.
void Clean_Symbol_File(const std::string&, const std::string&) {
  YV_PENDING();
  constexpr int kNotBuilt = 4068;
  Prompt_Message(kNotBuilt);
}
