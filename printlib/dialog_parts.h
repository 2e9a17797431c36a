#pragma once
// Small helpers the library's dialogs share: template items in dialog units,
// the owner handle the program passes, error boxes.
#include <cstdint>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog.h"

namespace yvdll {

inline pl::DialogItem dialogItem(const char* className, const std::string& text, int id,
                                 std::uint32_t style, int x, int y, int w, int h) {
  return {className, text, id, style, 0, x, y, w, h};
}
inline pl::DialogItem labelItem(const std::string& text, int id, int x, int y, int w, int h = 8) {
  return dialogItem(pl::controlClass::label, text, id, 0, x, y, w, h);
}
inline pl::DialogItem entryItem(int id, int x, int y, int w, std::uint32_t style = 0) {
  return dialogItem(pl::controlClass::edit, "", id,
                    pl::ws::tabStop | pl::ws::border | pl::es::autoHScroll | style, x, y, w, 14);
}
inline pl::DialogItem buttonItem(const std::string& text, int id, int x, int y, int w,
                                 bool isDefault = false) {
  return dialogItem(pl::controlClass::button, text, id,
                    pl::ws::tabStop | (isDefault ? pl::bs::defPushButton : pl::bs::pushButton), x,
                    y, w, 14);
}

// The window the program passes as the dialogs' owner: its handle number.
inline pl::Window ownerWindow(void* owner) {
  return pl::Window{static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(owner))};
}

inline void errorBox(pl::Window dialog, const char* text) {
  pl::messageBox(dialog, text, "Error", pl::mb::ok);
}

// An entry's text cut to at most so many characters.
inline std::string entryText(pl::Window dialog, int id, std::size_t most) {
  return pl::dialogItemText(dialog, id).substr(0, most);
}

}  // namespace yvdll
