// The clipboard: text and bitmaps. On X11 it is the CLIPBOARD selection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/window/types.h"

namespace pl {

namespace cf {
inline constexpr int text = 1;
inline constexpr int bitmap = 2;
}  // namespace cf

// False when another window has it open.
bool openClipboard(Window owner);
bool closeClipboard();
// These need the clipboard open by the caller; emptying makes the opener
// the owner.
bool emptyClipboard();
bool setClipboardText(std::string_view text);
bool setClipboardBitmap(const Surface& bitmap);
std::optional<std::string> clipboardText();
std::optional<Surface> clipboardBitmap();
// Needs no opening.
bool clipboardHas(int format);
Window clipboardOwner();

}  // namespace pl
