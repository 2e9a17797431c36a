// Edit boxes (class controlClass::edit): one line with automatic horizontal
// scrolling, or several lines; password, read-only, digits-only and case
// styles; selection by keyboard and mouse; cut, copy, paste and undo with
// the clipboard keys (Ctrl+X, C, V, Z, A, Shift+Delete, Ctrl+Insert,
// Shift+Insert). Lines of a multi-line text are separated by "\r\n".
#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace pl {

namespace es {
inline constexpr std::uint32_t left = 0x0000;
inline constexpr std::uint32_t centre = 0x0001;
inline constexpr std::uint32_t right = 0x0002;
inline constexpr std::uint32_t multiLine = 0x0004;
inline constexpr std::uint32_t upperCase = 0x0008;
inline constexpr std::uint32_t lowerCase = 0x0010;
inline constexpr std::uint32_t password = 0x0020;
inline constexpr std::uint32_t autoVScroll = 0x0040;
inline constexpr std::uint32_t autoHScroll = 0x0080;
inline constexpr std::uint32_t noHideSel = 0x0100;
inline constexpr std::uint32_t readOnly = 0x0800;
inline constexpr std::uint32_t wantReturn =
    0x1000;                                      // multi-line: Enter makes a new line in a dialog
inline constexpr std::uint32_t number = 0x2000;  // digits only
}  // namespace es

namespace em {
inline constexpr std::uint32_t getSel =
    0x00B0;  // wparam, lparam: int* start, end (or 0); result: (start, end)
inline constexpr std::uint32_t setSel =
    0x00B1;  // wparam start, lparam end; start -1: none; end -1: to the end
inline constexpr std::uint32_t scroll = 0x00B5;      // wparam: sb:: lineUp .. pageDown
inline constexpr std::uint32_t lineScroll = 0x00B6;  // wparam: characters, lparam: lines
inline constexpr std::uint32_t scrollCaret = 0x00B7;
inline constexpr std::uint32_t getModify = 0x00B8;
inline constexpr std::uint32_t setModify = 0x00B9;  // wparam: flag
inline constexpr std::uint32_t getLineCount = 0x00BA;
inline constexpr std::uint32_t lineIndex =
    0x00BB;  // wparam: line (-1 the caret's); result: its first character
inline constexpr std::uint32_t lineLength =
    0x00C1;  // wparam: a character index; result: length of its line
inline constexpr std::uint32_t replaceSel = 0x00C2;  // wparam: 1 undoable, lparam: const char*
inline constexpr std::uint32_t getLine =
    0x00C4;  // wparam: line, lparam: std::string*; result: its length
inline constexpr std::uint32_t limitText = 0x00C5;  // wparam: most characters (0: the largest)
inline constexpr std::uint32_t canUndo = 0x00C6;
inline constexpr std::uint32_t undo = 0x00C7;
inline constexpr std::uint32_t lineFromChar = 0x00C9;  // wparam: character index (-1 the caret)
inline constexpr std::uint32_t getFirstVisibleLine = 0x00CE;
inline constexpr std::uint32_t setReadOnly = 0x00CF;      // wparam: flag
inline constexpr std::uint32_t setPasswordChar = 0x00CC;  // wparam: character (0: show the text)
inline constexpr std::uint32_t emptyUndoBuffer = 0x00CD;
inline constexpr std::uint32_t getLimitText = 0x00D5;
inline constexpr std::uint32_t charFromPos =
    0x00D7;  // lparam: client (x, y); result: character index
}  // namespace em

// Clipboard messages of edit boxes and combo boxes.
namespace clip {
inline constexpr std::uint32_t cut = 0x0300;
inline constexpr std::uint32_t copy = 0x0301;
inline constexpr std::uint32_t paste = 0x0302;
inline constexpr std::uint32_t clear = 0x0303;
inline constexpr std::uint32_t undo = 0x0304;
}  // namespace clip

// Notification codes in msg::command.
namespace en {
inline constexpr int setFocus = 0x0100;
inline constexpr int killFocus = 0x0200;
inline constexpr int change = 0x0300;  // after the text changed and was shown
inline constexpr int update = 0x0400;  // the text changed, before it is shown
inline constexpr int errSpace = 0x0500;
inline constexpr int maxText = 0x0501;  // typing stopped at the limit
inline constexpr int hScroll = 0x0601;
inline constexpr int vScroll = 0x0602;
}  // namespace en

}  // namespace pl
