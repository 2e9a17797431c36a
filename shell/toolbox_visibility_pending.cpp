#include "base/pending.h"
#include "shell/toolbox_visibility.h"

// Pending: the toolbox layer keeps only the word until it shows toolboxes.
namespace {
int g_toolboxesAllowed = 1;
}

int tbToolboxesAllowed() {
  YV_PENDING();
  return g_toolboxesAllowed;
}

void tbSetToolboxesVisible(int flag) {
  YV_PENDING();
  g_toolboxesAllowed = flag != 0 ? 1 : 0;
}
