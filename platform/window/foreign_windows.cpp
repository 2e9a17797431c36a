// Windows standing for windows of other programs on the display: hidden
// top-level windows whose rectangle is the foreign window's, so that our
// dialogs can be owned by a window we did not make.
#include "platform/window/backend.h"
#include "platform/window/metrics.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

// No background and the default procedure: the foreign program draws and
// answers for its window.
constexpr const char* kForeignClass = "PlForeignWindow";

}  // namespace

Window foreignWindow(std::uintptr_t displayId) {
  if (displayId == 0) return kNoWindow;
  if (!classInfo(kForeignClass)) {
    WindowClass wc;
    wc.name = kForeignClass;
    wc.proc = defaultWindowProc;
    registerClass(wc);
  }
  Rect area{0, 0, systemMetric(Metric::screenWidth), systemMetric(Metric::screenHeight)};
  if (auto shown = backend().foreignWindowRect(displayId)) area = *shown;
  CreateParams p;
  p.className = kForeignClass;
  p.style = ws::popup;
  p.x = area.left;
  p.y = area.top;
  p.width = area.width();
  p.height = area.height();
  return createWindowStandingFor(p, displayId);
}

bool activateProgramWindow(int pid) { return pid > 0 && backend().activateProgram(pid); }

bool titledTopLevelWindowShown(std::string_view title) {
  for (const Window w : topLevelWindows())
    if (windowText(w) == title) return true;
  return backend().titledWindowShown(title);
}

std::uintptr_t foreignDisplayId(Window w) {
  const WindowData* d = find(w);
  return d ? d->foreign : 0;
}

}  // namespace pl
