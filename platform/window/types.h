// Handles and the message record of the window system.
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace pl {

// Windows, menus, cursors and accelerator tables are named by handles; a
// handle of a destroyed object is never reused while the process runs.
enum class Window : std::uint32_t {};
enum class Menu : std::uint32_t {};
enum class Cursor : std::uint32_t {};
enum class Accelerators : std::uint32_t {};

inline constexpr Window kNoWindow{0};
// postMessage to this handle goes to every top-level window.
inline constexpr Window kBroadcast{0xFFFFFFFFu};
inline constexpr Menu kNoMenu{0};
inline constexpr Cursor kNoCursor{0};

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

using WindowProc = LResult (*)(Window, std::uint32_t message, WParam, LParam);
// A timer callback: window, the timer message, the timer id, the time in ms.
using TimerProc = void (*)(Window, std::uint32_t message, std::uintptr_t id, std::uint32_t time);

struct Message {
  Window window = kNoWindow;
  std::uint32_t id = 0;
  WParam wparam = 0;
  LParam lparam = 0;
  std::uint32_t time = 0;       // ms of the window system's clock
  Point point;                  // pointer position on the screen when it was queued
  std::uint32_t character = 0;  // key down: the character the key types (0 none)
};

constexpr std::uint16_t loWord(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t hiWord(std::uintptr_t v) {
  return static_cast<std::uint16_t>((v >> 16) & 0xFFFF);
}
// Two 16-bit halves in one parameter word (low first), as mouse positions,
// sizes and command words travel.
constexpr std::uint32_t makeLong(int lo, int hi) {
  return static_cast<std::uint32_t>((static_cast<std::uint32_t>(lo) & 0xFFFFu) |
                                    ((static_cast<std::uint32_t>(hi) & 0xFFFFu) << 16));
}
constexpr LParam makeLParam(int lo, int hi) { return static_cast<LParam>(makeLong(lo, hi)); }
constexpr WParam makeWParam(int lo, int hi) { return static_cast<WParam>(makeLong(lo, hi)); }
// Signed halves of a position word (positions left of or above a window).
constexpr int signedLo(std::uintptr_t v) { return static_cast<std::int16_t>(loWord(v)); }
constexpr int signedHi(std::uintptr_t v) { return static_cast<std::int16_t>(hiWord(v)); }

}  // namespace pl
