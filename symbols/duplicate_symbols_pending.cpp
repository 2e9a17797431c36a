#include "base/pending.h"
#include "symbols/duplicate_symbols.h"

// The symbol comparison is not built yet: no symbol counts as a duplicate.
int Find_Duplicate_Symbol(int /*n*/) {
  YV_PENDING();
  return 0;
}
