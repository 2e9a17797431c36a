// Files dropped on a window.
#include <map>

#include "platform/window/state.h"
#include "platform/window/test.h"

namespace pl {

using namespace detail;

namespace {

struct Drop {
  std::vector<std::string> names;
  // In client pixels of the window that got the drop.
  Point point;
};

struct DropState {
  std::map<WParam, Drop> drops;
  // Ids count up from 1, so the first drop does not get 0.
  WParam next = 1;
};

DropState& drops() {
  static DropState s;
  return s;
}

}  // namespace

namespace detail {
void resetDrops() {
  std::lock_guard lock(registry().mutex);
  drops() = DropState{};
}
}  // namespace detail

void acceptFiles(Window w, bool accept) {
  if (WindowData* d = find(w)) {
    // The flag is what dropTargetAt reads; the style bit is kept in step with it.
    d->acceptFiles = accept;
    if (accept)
      d->exStyle |= wsx::acceptFiles;
    else
      d->exStyle &= ~wsx::acceptFiles;
  }
}

int dropFileCount(WParam drop) {
  std::lock_guard lock(registry().mutex);
  auto it = drops().drops.find(drop);
  // An unknown or finished drop counts as one without files; dropFileName and dropPoint likewise
  // give empty values.
  return it == drops().drops.end() ? 0 : static_cast<int>(it->second.names.size());
}

std::string dropFileName(WParam drop, int index) {
  std::lock_guard lock(registry().mutex);
  auto it = drops().drops.find(drop);
  if (it == drops().drops.end() || index < 0 || index >= static_cast<int>(it->second.names.size()))
    return {};
  return it->second.names[static_cast<std::size_t>(index)];
}

Point dropPoint(WParam drop) {
  std::lock_guard lock(registry().mutex);
  auto it = drops().drops.find(drop);
  return it == drops().drops.end() ? Point{} : it->second.point;
}

// Frees the names; until this call the drop stays stored, however often it is read. A second call
// for the same id does nothing.
void finishDrop(WParam drop) {
  std::lock_guard lock(registry().mutex);
  drops().drops.erase(drop);
}

namespace detail {

Window dropTargetAt(Point screen) {
  // The window under the point that accepts files, or its nearest parent that does.
  Window target = windowFromPoint(screen);
  while (target != kNoWindow) {
    WindowData* d = find(target);
    if (d && d->acceptFiles) break;
    // Ends with kNoWindow when neither the window nor a parent takes files, and postDrop then
    // returns false.
    target = d ? d->parent : kNoWindow;
  }
  return target;
}

bool postDrop(Point screen, const std::vector<std::string>& paths) {
  const Window target = dropTargetAt(screen);
  if (target == kNoWindow || paths.empty()) return false;
  WParam id;
  {
    std::lock_guard lock(registry().mutex);
    id = drops().next++;
    // Stored before the message is posted, so the receiver finds the drop under the id in its
    // WParam.
    drops().drops[id] = Drop{paths, screenToClient(target, screen)};
  }
  postMessage(target, msg::dropFiles, id, 0);
  return true;
}

}  // namespace detail

namespace test {

void dropFiles(Window w, const std::vector<std::string>& paths, Point client) {
  // The target is looked up again from the screen point, so a window lying over w there, or an
  // accepting parent, may get the files instead.
  postDrop(clientToScreen(w, client), paths);
}

}  // namespace test

}  // namespace pl
