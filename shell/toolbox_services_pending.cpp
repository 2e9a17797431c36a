#include "base/pending.h"
#include "shell/toolbox_services.h"

#include <set>

#include "graphics/startup_hooks.h"

// The toolboxes are not built yet: there are none to read, write or run.
void tbInit() { YV_PENDING(); }
void tbReadFile(int /*importFlag*/) { YV_PENDING(); }
void tbWriteFile() { YV_PENDING(); }
void tbDispatch(int (*/*reader*/)()) { YV_PENDING(); }
bool tbIsToolboxWindow(int /*index*/) {
  YV_PENDING();
  return false;
}
void tbDeactivate(int /*index*/) { YV_PENDING(); }

// Until the toolbox layer exists: the lock noted at start-up, the strip of
// 10 pixels of unlocked toolboxes, the floating toolboxes made known to it,
// no help texts.
// The macro-sequence slots 4484 .. 4546 are the commands Enter repeats.
int tbLocked() {
  YV_PENDING();
  return Display_Startup.toolboxesLocked != 0 ? 1 : 0;
}

int tbCaptionHeight() {
  YV_PENDING();
  return tbLocked() ? 0 : 10;
}

namespace {
std::set<int>& floatingToolboxes() {
  static std::set<int> indexes;
  return indexes;
}
}  // namespace

bool tbIsFloatingWindow(int index) {
  YV_PENDING();
  return floatingToolboxes().count(index) != 0;
}

void yv::noteFloatingToolbox(int index, bool floating) {
  if (floating)
    floatingToolboxes().insert(index);
  else
    floatingToolboxes().erase(index);
}

void tbPaintCaption(int /*index*/, int /*left*/, int /*right*/) { YV_PENDING(); }

void tbShowButtonHelp(unsigned /*buttonWindow*/) { YV_PENDING(); }

int tbCommandClass(int id) {
  YV_PENDING();
  return id >= 4484 && id <= 4546 ? 2 : 0;
}

void tbDropButton(unsigned picture, int left, int top, int right, int bottom) {
  YV_PENDING();
  yv::ToolboxDrop& d = yv::lastToolboxDrop();
  d = {picture, left, top, right, bottom, d.count + 1};
}

yv::ToolboxDrop& yv::lastToolboxDrop() {
  static ToolboxDrop drop;
  return drop;
}
