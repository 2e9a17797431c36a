#include "base/pending.h"
#include "shell/command_loop.h"
#include "shell/menu_tree.h"

// The menu tree is not built yet; only File > Exit (codes 10, 170) runs.
namespace {
constexpr int kRepeatStep = 1;
constexpr int kFileMenu = 10;
constexpr int kExitItem = 170;

int readStep(int (*reader)()) {
  int code = reader();
  while (code == kRepeatStep) code = reader();
  return code;
}
}  // namespace

int mnDispatch(int (*reader)()) {
  YV_PENDING();
  if (reader == nullptr) return 0;
  if (readStep(reader) != kFileMenu) return 0;
  if (readStep(reader) == kExitItem) tcQuit(0);
  return 0;
}
