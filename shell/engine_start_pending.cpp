#include "base/pending.h"
#include "shell/engine_start.h"

int Core_Start() {
  YV_PENDING();
  return 0;
}
