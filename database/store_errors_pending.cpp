#include <cstdio>
#include <cstdlib>

#include "base/pending.h"
#include "database/store_errors.h"

// Messages 201 and 877 and the key wait come with the store files; until
// then the condition is written to standard error and the program stops
// as the stop routine does (exit code 0).
void Fatal_Store_Error(int& code) {
  YV_PENDING();
  std::fprintf(stderr, "Fatal_Store_Error %d\n", code);
  std::exit(0);
}
