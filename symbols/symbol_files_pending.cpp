#include "base/fixed_text.h"
#include "base/pending.h"
#include "symbols/symbol_files.h"

// Pending: the symbol-file table is not built yet; no file has a name.
void Symbol_File_Name(int /*n*/, std::string& name) {
  YV_PENDING();
  name = yv::fixedField("", 256);
}
