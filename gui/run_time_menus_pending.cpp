#include "base/pending.h"
#include "gui/run_time_menus.h"

int guiKirnMenuExists() {
  YV_PENDING();
  return 0;
}
int guiKirnMenuGreyed() {
  YV_PENDING();
  return 0;
}
void guiRunKirnMenuItem(int) { YV_PENDING(); }
unsigned guiKirnMenuHandle() {
  YV_PENDING();
  return 0;
}
