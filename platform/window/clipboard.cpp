// The clipboard of the process, offered to the display as its selection.
#include "platform/window/clipboard.h"

#include "platform/window/backend.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

struct ClipState {
  // Has meaning only while open is true; closing leaves the old value here.
  Window openedBy = kNoWindow;
  bool open = false;
  Window owner = kNoWindow;
  // Text and bitmap are held side by side: setting one does not clear the other.
  std::optional<std::string> text;
  std::optional<Surface> bitmap;
};

ClipState& clip() {
  static ClipState s;
  return s;
}

}  // namespace

namespace detail {
void resetClipboard() {
  std::lock_guard lock(registry().mutex);
  clip() = ClipState{};
}
std::optional<std::string> clipboardTextForDisplay() {
  std::lock_guard lock(registry().mutex);
  return clip().text;
}
std::optional<Surface> clipboardBitmapForDisplay() {
  std::lock_guard lock(registry().mutex);
  return clip().bitmap;
}
// Drops the contents and the owner but leaves the open state alone, so a window that has the
// clipboard open can still go on and close it.
void clipboardLost() {
  std::lock_guard lock(registry().mutex);
  auto& c = clip();
  c.text.reset();
  c.bitmap.reset();
  c.owner = kNoWindow;
}
}  // namespace detail

bool openClipboard(Window owner) {
  std::lock_guard lock(registry().mutex);
  auto& c = clip();
  // The same window may open it again, but openings are not counted: one close ends them all.
  if (c.open && c.openedBy != owner) return false;
  c.open = true;
  c.openedBy = owner;
  return true;
}

bool closeClipboard() {
  bool changed;
  {
    std::lock_guard lock(registry().mutex);
    auto& c = clip();
    if (!c.open) return false;
    c.open = false;
    // Judged by what the clipboard holds at closing, not by what was done while it was open.
    changed = c.owner != kNoWindow || c.text || c.bitmap;
  }
  // Called after the lock is released, once the contents are complete, so the backend hears of
  // several changes in one opening just once.
  if (changed) backend().clipboardOwned();
  return true;
}

bool emptyClipboard() {
  std::lock_guard lock(registry().mutex);
  auto& c = clip();
  if (!c.open) return false;
  c.text.reset();
  c.bitmap.reset();
  // This is where ownership passes to the opener; setting text or a bitmap does not change the
  // owner.
  c.owner = c.openedBy;
  return true;
}

bool setClipboardText(std::string_view text) {
  std::lock_guard lock(registry().mutex);
  auto& c = clip();
  if (!c.open) return false;
  c.text = std::string(text);
  return true;
}

bool setClipboardBitmap(const Surface& bitmap) {
  std::lock_guard lock(registry().mutex);
  auto& c = clip();
  if (!c.open) return false;
  c.bitmap = bitmap;
  return true;
}

std::optional<std::string> clipboardText() {
  {
    std::lock_guard lock(registry().mutex);
    auto& c = clip();
    if (!c.open) return std::nullopt;
    // The process's own text comes first; the display is asked only when there is none, and
    // without the lock held.
    if (c.text) return c.text;
  }
  std::string foreign;
  if (backend().foreignClipboardText(foreign)) return foreign;
  return std::nullopt;
}

std::optional<Surface> clipboardBitmap() {
  {
    std::lock_guard lock(registry().mutex);
    auto& c = clip();
    if (!c.open) return std::nullopt;
    if (c.bitmap) return c.bitmap;
  }
  Surface foreign;
  if (backend().foreignClipboardBitmap(foreign)) return foreign;
  return std::nullopt;
}

bool clipboardHas(int format) {
  {
    std::lock_guard lock(registry().mutex);
    auto& c = clip();
    // Formats other than text and bitmap give false here and below, without asking the backend.
    if (format == cf::text     ? c.text.has_value()
        : format == cf::bitmap ? c.bitmap.has_value()
                               : false)
      return true;
  }
  // Another program may hold the display's clipboard.
  return (format == cf::text || format == cf::bitmap) && backend().foreignClipboardHas(format);
}

Window clipboardOwner() {
  std::lock_guard lock(registry().mutex);
  return clip().owner;
}

}  // namespace pl
