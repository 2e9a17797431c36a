#include "base/pending.h"
#include "shell/engine_start.h"

// The engine start and its start files are not built yet: the program comes
// up with the built-in defaults and no splash picture.
int Core_Start() {
  YV_PENDING();
  return 0;
}

void Show_Splash_Screen(int& shown) {
  YV_PENDING();
  shown = 0;
}
