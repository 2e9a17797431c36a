// String-table and bitmap resources registered by the program.
#include "platform/window/resources.h"

#include <map>

#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

// Holds the program's string and bitmap resources in one process-wide table, guarded by the
// registry's mutex. Bitmaps registered by number share the map with named ones: number 5 is stored
// under "#5", so the name "#5" reaches the same entry. Registering a key again replaces what it
// held, and loading hands out a copy, so drawing on a loaded bitmap leaves the stored one as it
// was.
struct ResourceState {
  std::map<int, std::string> strings;
  std::map<std::string, Surface> bitmaps;  // by lower-case name; numbers as "#n"
};

// Takes no lock itself: callers hold the registry's mutex for as long as they use the reference.
ResourceState& res() {
  static ResourceState s;
  return s;
}

std::string numberName(int id) { return "#" + std::to_string(id); }

}  // namespace

namespace detail {
void resetResources() {
  std::lock_guard lock(registry().mutex);
  res() = ResourceState{};
}
}  // namespace detail

void registerStringResource(int id, std::string_view text) {
  std::lock_guard lock(registry().mutex);
  res().strings[id] = std::string(text);
}

std::optional<std::string> loadString(int id) {
  std::lock_guard lock(registry().mutex);
  auto it = res().strings.find(id);
  if (it == res().strings.end()) return std::nullopt;
  return it->second;
}

void registerBitmapResource(std::string_view name, const Surface& bitmap) {
  std::lock_guard lock(registry().mutex);
  // Lookup folds the name the same way, so "Logo" and "LOGO" are one entry.
  res().bitmaps[lowerCase(name)] = bitmap;
}

void registerBitmapResource(int id, const Surface& bitmap) {
  registerBitmapResource(numberName(id), bitmap);
}

SurfacePtr loadBitmap(std::string_view name) {
  std::lock_guard lock(registry().mutex);
  auto it = res().bitmaps.find(lowerCase(name));
  if (it == res().bitmaps.end()) return nullptr;
  return std::make_shared<Surface>(it->second);
}

SurfacePtr loadBitmap(int id) { return loadBitmap(numberName(id)); }

}  // namespace pl
