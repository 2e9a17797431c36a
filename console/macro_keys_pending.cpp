/*
 * Clears the second argument and leaves the first as it came.
 */
#include "base/pending.h"
#include "console/macro_keys.h"

void Run_Macro_Key(int&, int& status) {
  YV_PENDING();
  status = 0;
}
