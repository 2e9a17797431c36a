#include "gui/expose_flag.h"

namespace {
int g_flag = 1;  // repaints may draw until an expose clears it
}

// No dialog of the dialog layer takes the flag over, so the device layer's
// expose is the only one that switches it.
void gxSetExposeFlag(int flag) { g_flag = flag; }
int gxExposeFlag() { return g_flag; }
