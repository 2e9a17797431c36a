// Toolbars (class controlClass::toolbar): a row of buttons with images from
// an image list (and texts), separators, check buttons and check groups,
// enabled, checked, pressed, hidden and indeterminate states, placed at the
// top of the parent unless told otherwise, with tooltips (tbstyle::tooltips)
// whose texts the parent gives through ctl::notify ttn::getText (the id is
// the button's command). A click sends msg::command (command, 0) to the
// parent, as a menu item does.
#pragma once

#include <string>

#include "platform/controls/controls.h"
#include "platform/controls/image_list.h"

namespace pl {

// Common styles of bars.
namespace ccs {
inline constexpr std::uint32_t top = 0x0001;
inline constexpr std::uint32_t noResize = 0x0004;
inline constexpr std::uint32_t noParentAlign = 0x0008;  // stays where it was put
inline constexpr std::uint32_t noDivider = 0x0040;
}  // namespace ccs

namespace tbstyle {
inline constexpr std::uint32_t tooltips = 0x0100;
inline constexpr std::uint32_t wrapable = 0x0200;
inline constexpr std::uint32_t flat = 0x0800;  // buttons raised only under the pointer
inline constexpr std::uint32_t list = 0x1000;  // texts right of the images
}  // namespace tbstyle

namespace tbstate {
inline constexpr unsigned checked = 0x01, pressed = 0x02, enabled = 0x04, hidden = 0x08,
                          indeterminate = 0x10;
}
namespace btns {
inline constexpr unsigned button = 0x00, separator = 0x01, check = 0x02, group = 0x04,
                          checkGroup = check | group;
}

struct ToolbarButton {
  int image = -1;  // index in the image list; -1 none
  int command = 0;
  unsigned state = tbstate::enabled;
  unsigned style = btns::button;
  std::uintptr_t data = 0;
  std::string text;
};

namespace tbm2 {
inline constexpr std::uint32_t setImageList = 0x0360;  // lparam: ImageList; result: the old one
inline constexpr std::uint32_t getImageList = 0x0361;
inline constexpr std::uint32_t addButtons = 0x0362;  // wparam: count, lparam: const ToolbarButton*
inline constexpr std::uint32_t insertButton =
    0x0363;  // wparam: index, lparam: const ToolbarButton*
inline constexpr std::uint32_t deleteButton = 0x0364;  // wparam: index
inline constexpr std::uint32_t buttonCount = 0x0365;
inline constexpr std::uint32_t getButton = 0x0366;       // wparam: index, lparam: ToolbarButton*
inline constexpr std::uint32_t commandToIndex = 0x0367;  // wparam: command; result: index, -1 none
inline constexpr std::uint32_t checkButton = 0x0368;     // wparam: command, lparam: flag
inline constexpr std::uint32_t enableButton = 0x0369;
inline constexpr std::uint32_t pressButton = 0x036A;
inline constexpr std::uint32_t hideButton = 0x036B;
inline constexpr std::uint32_t setIndeterminate = 0x036C;
inline constexpr std::uint32_t getState = 0x036D;  // wparam: command; result: tbstate::, -1 none
inline constexpr std::uint32_t setState = 0x036E;  // wparam: command, lparam: tbstate::
inline constexpr std::uint32_t setButtonSize = 0x036F;  // lparam: (width, height)
inline constexpr std::uint32_t autoSize = 0x0370;       // the bar takes its place and height again
inline constexpr std::uint32_t getItemRect = 0x0371;    // wparam: index, lparam: Rect*
inline constexpr std::uint32_t getToolTips = 0x0372;    // result: the tooltip window
inline constexpr std::uint32_t hitTest =
    0x0373;  // lparam: const Point* (client); result: index, -1 none
inline constexpr std::uint32_t setButtonText = 0x0374;  // wparam: command, lparam: const char*
}  // namespace tbm2

}  // namespace pl
