/*
 * Shifts the main window's tool windows by the distance its top left corner has gone since the
 * corner was last stored; each call stores the new corner as the next starting point.
 */
#include "gui/toolbox_following.h"

#include <optional>

#include "base/engine_reset.h"

namespace {

// Where the main window's outer rectangle was last seen.
std::optional<pl::Point> g_mainAt;
YV_ENGINE_RESET_HOOK([] { g_mainAt.reset(); });

bool followsMain(pl::Window w, pl::Window main) {
  const std::uint32_t ex = pl::exStyleOf(w);
  return pl::ownerOf(w) == main && (ex & pl::wsx::toolWindow) != 0 && (ex & pl::wsx::topMost) == 0;
}

}  // namespace

void yv::rememberMainWindowPlace(pl::Window main) {
  const pl::Rect r = pl::windowRect(main);
  g_mainAt = pl::Point{r.left, r.top};
}

void yv::toolWindowsFollow(pl::Window main) {
  const std::optional<pl::Point> was = g_mainAt;
  rememberMainWindowPlace(main);
  const pl::Point at = *g_mainAt;
  // The first call after a reset has nothing to compare with, and a resize by the right or bottom
  // edge leaves the corner in place.
  if (!was || (was->x == at.x && was->y == at.y)) return;
  const int dx = at.x - was->x, dy = at.y - was->y;
  for (pl::Window w : pl::topLevelWindows()) {
    if (!followsMain(w, main)) continue;
    const pl::Rect t = pl::windowRect(w);
    // A main window going from (100, 50) to (130, 40) gives dx 30 and dy -10, so a toolbox at
    // (400, 200) lands at (430, 190).
    pl::setWindowPosition(w, pl::kNoWindow, t.left + dx, t.top + dy, 0, 0,
                          pl::swp::noSize | pl::swp::noZOrder | pl::swp::noActivate);
  }
}
