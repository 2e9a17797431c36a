#include "base/pending.h"
#include "gui/expose_flag.h"

namespace {
int g_flag = 1;
}

// Pending: no dialog holds the flag yet; it is kept as set.
void gxSetExposeFlag(int flag) {
  YV_PENDING();
  g_flag = flag;
}
int gxExposeFlag() { return g_flag; }
