// What a display backend does for the window layer. The headless backend
// does nothing but keep the screen size: the window surfaces are the truth.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window/state.h"
#include "platform/window/test.h"

namespace pl::detail {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string_view name() const = 0;
  // False when nothing shows windows (present is then not called).
  virtual bool showsWindows() const { return false; }
  virtual Size screenSize() = 0;
  // A top-level window was made, moved, sized, shown, hidden or renamed.
  virtual void topLevelChanged(WindowData&) {}
  virtual void topLevelDestroyed(Window) {}
  // The window layer made the top-level window the active one: the
  // display's keyboard goes to it.
  virtual void topLevelActivated(Window) {}
  // Show these parts of a top-level window's shown image (its menu bar and
  // composed client area); the image holds the window's last picture whole.
  virtual void present(WindowData&, const Surface& /*image*/, const std::vector<Rect>& /*parts*/) {}
  // Move what the display has (input, exposes, closes) into the window
  // layer without blocking.
  virtual void fetchEvents() {}
  // Events already read from the display and not yet fetched (the
  // descriptor does not show them).
  virtual bool hasReadEvents() { return false; }
  // What was sent to the display so far.
  virtual test::DisplayTraffic traffic() { return {}; }
  // A descriptor that becomes readable when the display has events; -1 none.
  virtual int eventDescriptor() { return -1; }
  virtual void showCursor(Cursor) {}
  virtual void movePointer(Point) {}
  // The clipboard changed in this process: claim the display's selection.
  virtual void clipboardOwned() {}
  // Text of the display's selection when another program owns it.
  virtual bool foreignClipboardText(std::string&) { return false; }
  virtual bool foreignClipboardBitmap(Surface&) { return false; }
  // Whether another program's clipboard offers the format (cf::text, cf::bitmap).
  virtual bool foreignClipboardHas(int) { return false; }
  // Where the display shows a window of another program (its display id),
  // on the screen; none when the display knows no such window.
  virtual std::optional<Rect> foreignWindowRect(std::uintptr_t /*id*/) { return std::nullopt; }
  // Brings the main window of another program (its process id) on the
  // display to the front with the keyboard; false when the display shows no
  // window of it.
  virtual bool activateProgram(int /*pid*/) { return false; }
  // Whether the display shows a top-level window of any program titled
  // exactly so; false when it knows none, as headless.
  virtual bool titledWindowShown(std::string_view /*title*/) { return false; }
  // Waits until the display has done what it was told.
  virtual void sync() {}
};

std::unique_ptr<Backend> makeHeadlessBackend(Size screen = {1280, 1024});
// nullptr when the display cannot be opened.
std::unique_ptr<Backend> makeX11Backend(const std::string& displayName);
// Replaces the backend (windows are destroyed first by the caller).
void installBackend(std::unique_ptr<Backend> b);

}  // namespace pl::detail
