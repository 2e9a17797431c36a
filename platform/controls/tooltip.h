// Tooltips (class controlClass::tooltip): a small pop-up with a text shown
// near the pointer when it rests over a tool (a rectangle of a window). It
// never stays: it goes when the pointer moves off the tool (onto another
// window, or off the program's windows), a button is pressed, the keyboard
// goes to another window or program, or ten times the delay have passed
// (it shows again once the pointer comes back). A tool's text is given,
// or asked of the tool's window each time with ctl::notify ttn::getText
// (a ToolTipText the window fills).
#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace pl {

struct ToolInfo {
  Window window = kNoWindow;  // the window the tool lies in
  int id = 0;
  Rect rect;         // in the window's client area
  std::string text;  // empty: asked with ttn::getText
};

struct ToolTipText {
  NotifyHeader header;  // id: the tool's id
  std::string text;
};

namespace ttm {
inline constexpr std::uint32_t activate = 0x03C0;  // wparam: 1 on, 0 never shown
inline constexpr std::uint32_t addTool = 0x03C1;   // lparam: const ToolInfo*
inline constexpr std::uint32_t delTool = 0x03C2;   // lparam: const ToolInfo* (window and id)
inline constexpr std::uint32_t newToolRect =
    0x03C3;  // lparam: const ToolInfo* (window, id and rect)
inline constexpr std::uint32_t relayEvent =
    0x03C4;  // lparam: const Message* of a tool's window (mouse messages)
inline constexpr std::uint32_t updateTipText =
    0x03C5;                                       // lparam: const ToolInfo* (window, id and text)
inline constexpr std::uint32_t getText = 0x03C6;  // lparam: ToolInfo* (window and id in, text out)
inline constexpr std::uint32_t toolCount = 0x03C7;
inline constexpr std::uint32_t pop = 0x03C8;  // hides the tip
inline constexpr std::uint32_t setDelay =
    0x03C9;  // lparam: ms the pointer rests before the tip shows
inline constexpr std::uint32_t currentTool = 0x03CA;  // result: the id shown, -1 none
}  // namespace ttm

namespace ttn {
inline constexpr int getText = -530;
inline constexpr int show = -521;
inline constexpr int pop = -522;
}  // namespace ttn

}  // namespace pl
