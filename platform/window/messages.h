// Message numbers, key codes and flags of the window system. Numbers are our
// own; programs name them through these constants.
#pragma once

#include <cstdint>

namespace pl::msg {

inline constexpr std::uint32_t none = 0x0000;
inline constexpr std::uint32_t create = 0x0001;  // lparam: const CreateParams*
inline constexpr std::uint32_t destroy = 0x0002;
inline constexpr std::uint32_t finalDestroy = 0x0003;  // last message a window gets
inline constexpr std::uint32_t move = 0x0004;          // lparam: client origin (x, y)
inline constexpr std::uint32_t size = 0x0005;          // wparam: sizeKind, lparam: (w, h)
inline constexpr std::uint32_t activate = 0x0006;      // wparam: activeState, lparam: other window
inline constexpr std::uint32_t setFocus = 0x0007;      // wparam: window losing focus
inline constexpr std::uint32_t killFocus = 0x0008;     // wparam: window getting focus
inline constexpr std::uint32_t enable = 0x0009;        // wparam: 1 enabled
inline constexpr std::uint32_t setText = 0x000A;       // lparam: const char*
inline constexpr std::uint32_t paint = 0x000B;
inline constexpr std::uint32_t eraseBackground = 0x000C;  // wparam: device context
inline constexpr std::uint32_t close = 0x000D;
inline constexpr std::uint32_t quit = 0x000E;              // wparam: exit code
inline constexpr std::uint32_t showWindow = 0x000F;        // wparam: 1 shown
inline constexpr std::uint32_t setCursor = 0x0010;         // wparam: window, lparam: (hit, message)
inline constexpr std::uint32_t mouseActivate = 0x0011;     // wparam: top window, lparam: (hit, msg)
inline constexpr std::uint32_t positionChanging = 0x0012;  // lparam: WindowPosition*
inline constexpr std::uint32_t positionChanged = 0x0013;   // lparam: const WindowPosition*
inline constexpr std::uint32_t hitTest = 0x0014;           // lparam: screen (x, y); result: hit::
inline constexpr std::uint32_t captureChanged = 0x0015;    // lparam: new capture window
// To every top-level window when another program takes the keyboard
// (wparam 0) and when this one has it again (wparam 1).
inline constexpr std::uint32_t activateApp = 0x0016;
inline constexpr std::uint32_t drawItem = 0x0017;
inline constexpr std::uint32_t measureItem = 0x0018;
inline constexpr std::uint32_t controlColour = 0x0019;  // wparam: dc, lparam: control

inline constexpr std::uint32_t keyDown = 0x0100;  // wparam: key code, lparam: key word
inline constexpr std::uint32_t keyUp = 0x0101;
inline constexpr std::uint32_t character = 0x0102;  // wparam: character, lparam: key word
inline constexpr std::uint32_t sysKeyDown = 0x0104;
inline constexpr std::uint32_t sysKeyUp = 0x0105;
inline constexpr std::uint32_t sysCharacter = 0x0106;
inline constexpr std::uint32_t firstKey = keyDown;
inline constexpr std::uint32_t lastKey = 0x0107;

inline constexpr std::uint32_t command = 0x0111;        // wparam: (id, source), lparam: control
inline constexpr std::uint32_t sysCommand = 0x0112;     // wparam: sc::
inline constexpr std::uint32_t timer = 0x0113;          // wparam: id, lparam: TimerProc
inline constexpr std::uint32_t initMenu = 0x0116;       // wparam: menu
inline constexpr std::uint32_t initMenuPopup = 0x0117;  // wparam: menu, lparam: (position, 0)
inline constexpr std::uint32_t menuSelect =
    0x011F;  // wparam: (id or position, flags), lparam: menu

inline constexpr std::uint32_t mouseMove = 0x0200;  // wparam: key flags, lparam: client (x, y)
inline constexpr std::uint32_t leftDown = 0x0201;
inline constexpr std::uint32_t leftUp = 0x0202;
inline constexpr std::uint32_t leftDouble = 0x0203;
inline constexpr std::uint32_t rightDown = 0x0204;
inline constexpr std::uint32_t rightUp = 0x0205;
inline constexpr std::uint32_t rightDouble = 0x0206;
inline constexpr std::uint32_t middleDown = 0x0207;
inline constexpr std::uint32_t middleUp = 0x0208;
inline constexpr std::uint32_t middleDouble = 0x0209;
inline constexpr std::uint32_t mouseWheel = 0x020A;  // wparam: (key flags, delta), lparam: screen
inline constexpr std::uint32_t firstMouse = mouseMove;
inline constexpr std::uint32_t lastMouse = mouseWheel;

// Mouse messages outside the client area (caption, frame); lparam: screen
// (x, y), wparam: the hit code.
inline constexpr std::uint32_t frameMouseMove = 0x00A0;
inline constexpr std::uint32_t frameLeftDown = 0x00A1;
inline constexpr std::uint32_t frameLeftUp = 0x00A2;
inline constexpr std::uint32_t frameLeftDouble = 0x00A3;
inline constexpr std::uint32_t frameRightDown = 0x00A4;
inline constexpr std::uint32_t frameRightUp = 0x00A5;

inline constexpr std::uint32_t dropFiles = 0x0233;  // wparam: drop handle

// Messages of the program's own: the program's private range and the range of
// registered names.
inline constexpr std::uint32_t user = 0x0400;
inline constexpr std::uint32_t app = 0x8000;
inline constexpr std::uint32_t firstRegistered = 0xC000;
inline constexpr std::uint32_t lastRegistered = 0xFFFF;
// Ids from here on are the ones the user's message bus shares between processes.
inline constexpr std::uint32_t firstShared = 0xF000;

}  // namespace pl::msg

namespace pl {

// Key codes (wparam of key messages). The navigation keys keep the numbers
// programs compute with (Page Up 0x21 .. Down 0x28); letters and digits are
// their upper-case characters.
namespace key {
inline constexpr int backspace = 0x08;
inline constexpr int tab = 0x09;
inline constexpr int enter = 0x0D;
inline constexpr int shift = 0x10;
inline constexpr int control = 0x11;
inline constexpr int alt = 0x12;
inline constexpr int pause = 0x13;
inline constexpr int capsLock = 0x14;
inline constexpr int escape = 0x1B;
inline constexpr int space = 0x20;
inline constexpr int pageUp = 0x21;
inline constexpr int pageDown = 0x22;
inline constexpr int end = 0x23;
inline constexpr int home = 0x24;
inline constexpr int left = 0x25;
inline constexpr int up = 0x26;
inline constexpr int right = 0x27;
inline constexpr int down = 0x28;
inline constexpr int insert = 0x2D;
inline constexpr int del = 0x2E;
inline constexpr int f1 = 0x70;  // f1 + n - 1 is Fn, up to F12
inline constexpr int f12 = 0x7B;
inline constexpr int leftButton = 0x01;
inline constexpr int rightButton = 0x02;
inline constexpr int middleButton = 0x04;
}  // namespace key

// Flags in the wparam of mouse messages (and the low word for the wheel).
namespace mk {
inline constexpr unsigned left = 0x0001;
inline constexpr unsigned right = 0x0002;
inline constexpr unsigned shift = 0x0004;
inline constexpr unsigned control = 0x0008;
inline constexpr unsigned middle = 0x0010;
}  // namespace mk

// One notch of the wheel.
inline constexpr int kWheelDelta = 120;

// Key word of key messages: repeat count in bits 0..15, bit 29 set when Alt is
// held, bit 30 set when the key was already down, bit 31 set on release.
namespace keyword {
inline constexpr std::uint32_t altDown = 1u << 29;
inline constexpr std::uint32_t wasDown = 1u << 30;
inline constexpr std::uint32_t released = 1u << 31;
}  // namespace keyword

// Results of hit testing a screen point against a window.
namespace hit {
inline constexpr int nowhere = 0;
inline constexpr int client = 1;
inline constexpr int caption = 2;
inline constexpr int systemMenu = 3;
inline constexpr int menuBar = 5;
inline constexpr int border = 6;  // a frame that does not size
inline constexpr int left = 10;
inline constexpr int right = 11;
inline constexpr int top = 12;
inline constexpr int topLeft = 13;
inline constexpr int topRight = 14;
inline constexpr int bottom = 15;
inline constexpr int bottomLeft = 16;
inline constexpr int bottomRight = 17;
inline constexpr int closeBox = 20;
inline constexpr int disabled = -2;  // over a window that takes no input
}  // namespace hit

// wparam of msg::activate.
namespace active {
inline constexpr int inactive = 0;
inline constexpr int byProgram = 1;
inline constexpr int byClick = 2;
}  // namespace active

// wparam of msg::size.
namespace sizekind {
inline constexpr int restored = 0;
inline constexpr int minimized = 1;
inline constexpr int maximized = 2;
}  // namespace sizekind

// System commands (wparam of msg::sysCommand).
namespace sc {
inline constexpr unsigned close = 0xF060;
inline constexpr unsigned minimize = 0xF020;
inline constexpr unsigned maximize = 0xF030;
inline constexpr unsigned restore = 0xF120;
inline constexpr unsigned size = 0xF000;  // plus the side: 1 left … 8 bottom right
inline constexpr unsigned move = 0xF010;
}  // namespace sc

// Results of msg::mouseActivate.
namespace ma {
inline constexpr int activate = 1;
inline constexpr int activateAndEat = 2;
inline constexpr int noActivate = 3;
inline constexpr int noActivateAndEat = 4;
}  // namespace ma

}  // namespace pl
