// Cursors: handles of the standard shapes, program shapes and the one shown.
#include <map>

#include "platform/window/backend.h"
#include "platform/window/cursor.h"

namespace pl {

using namespace detail;

namespace {

// Lies above the standard handles, which run from 1 (arrow) to 7 (blank), so the two ranges cannot
// meet.
constexpr std::uint32_t kFirstProgramCursor = 100;

struct CursorState {
  std::map<std::uint32_t, CursorImage> images;
  std::map<std::string, CursorImage> resources;
  // Handles already made by loadCursor, by lower-case resource name.
  std::map<std::string, Cursor> loaded;
  std::uint32_t next = kFirstProgramCursor;
  Cursor shown = kNoCursor;
  int showCount = 0;
};

CursorState& state() {
  static CursorState s;
  return s;
}

}  // namespace

namespace detail {
void resetCursors() {
  std::lock_guard lock(registry().mutex);
  state() = CursorState{};
}
}  // namespace detail

Cursor standardCursor(CursorKind kind) { return Cursor{static_cast<std::uint32_t>(kind) + 1}; }

Cursor createCursor(const CursorImage& image) {
  // The signs are tested first, since a negative width would turn huge in the cast. A 32 by 32
  // image needs exactly 1024 bytes of shape.
  if (image.width <= 0 || image.height <= 0 ||
      image.shape.size() != static_cast<std::size_t>(image.width) * image.height)
    return kNoCursor;
  std::lock_guard lock(registry().mutex);
  auto& s = state();
  const std::uint32_t id = s.next++;
  s.images.emplace(id, image);
  return Cursor{id};
}

bool destroyCursor(Cursor c) {
  std::lock_guard lock(registry().mutex);
  auto& s = state();
  if (s.images.erase(static_cast<std::uint32_t>(c)) == 0) return false;
  // Names that led to this handle are forgotten as well, so the next loadCursor makes a new cursor
  // instead of returning a dead handle.
  for (auto it = s.loaded.begin(); it != s.loaded.end();)
    it = it->second == c ? s.loaded.erase(it) : std::next(it);
  if (s.shown == c) s.shown = standardCursor(CursorKind::arrow);
  return true;
}

CursorKind cursorKind(Cursor c) {
  const auto id = static_cast<std::uint32_t>(c);
  // Undoes the + 1 of standardCursor: handle 1 is arrow, 7 is blank. Any other value counts as
  // program, even if no such cursor exists.
  if (id >= 1 && id <= static_cast<std::uint32_t>(CursorKind::blank) + 1)
    return static_cast<CursorKind>(id - 1);
  return CursorKind::program;
}

const CursorImage* cursorImage(Cursor c) {
  std::lock_guard lock(registry().mutex);
  auto& s = state();
  auto it = s.images.find(static_cast<std::uint32_t>(c));
  // Points into the map: valid until the cursor is destroyed or the cursors are reset. Adding
  // other cursors does not move it.
  return it == s.images.end() ? nullptr : &it->second;
}

Cursor setCursor(Cursor c) {
  Cursor previous;
  {
    std::lock_guard lock(registry().mutex);
    previous = state().shown;
    // Setting the cursor already shown does not reach the backend.
    if (previous == c) return previous;
    state().shown = c;
  }
  backend().showCursor(c);
  return previous;
}

Cursor currentCursor() {
  std::lock_guard lock(registry().mutex);
  return state().shown;
}

int showCursor(bool show) {
  int count;
  {
    std::lock_guard lock(registry().mutex);
    count = state().showCount += show ? 1 : -1;
  }
  // The shown cursor is kept while the pointer is hidden, so it can come back. From 0, one hide
  // gives -1 and the blank shape; one show gives 0 and the cursor again.
  backend().showCursor(count >= 0 ? currentCursor() : standardCursor(CursorKind::blank));
  return count;
}

void registerCursorResource(std::string_view name, const CursorImage& image) {
  std::lock_guard lock(registry().mutex);
  // Replaces an earlier image of that name, but a cursor already loaded from it keeps its own
  // copy.
  state().resources[lowerCase(name)] = image;
}

Cursor loadCursor(std::string_view name) {
  CursorImage image;
  {
    std::lock_guard lock(registry().mutex);
    auto& s = state();
    const auto key = lowerCase(name);
    if (auto it = s.loaded.find(key); it != s.loaded.end()) return it->second;
    auto it = s.resources.find(key);
    if (it == s.resources.end()) return kNoCursor;
    // Copied out so that createCursor, which takes the lock itself, can run after this block has
    // released it.
    image = it->second;
  }
  Cursor c = createCursor(image);
  std::lock_guard lock(registry().mutex);
  state().loaded[lowerCase(name)] = c;
  return c;
}

}  // namespace pl
