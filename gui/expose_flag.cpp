// The paint flag of the toolkit and the dialog layer's hold on it.
#include "gui/expose_flag.h"

namespace {
int g_flag = 1;
bool g_held = false;
}  // namespace

void gxSetExposeFlag(int flag) {
  if (!g_held) g_flag = flag;
}

int gxExposeFlag() { return g_flag; }

void yv::holdExposeFlag(bool hold, int flag) {
  if (hold) g_flag = flag;
  g_held = hold;
}

bool yv::exposeFlagHeld() { return g_held; }
