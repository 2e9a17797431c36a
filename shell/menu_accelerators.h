// The main window's accelerator table: keys that choose menu commands
// without opening the menu.
#pragma once

#include <span>

namespace yv {

// A key with its modifiers, or a typed character, and the command it gives.
struct Menu_Accelerator {
  enum Modifier { none = 0, ctrl = 1, alt = 2, shift = 4 };
  int modifiers;
  // A key name: "A" to "Z", "0" to "9", "Del", "Backspace", "Insert",
  // "F4"; or, with character set, the character typed.
  const char* key;
  char character;
  int command;
};

inline constexpr int kMainAcceleratorTable = 100;

std::span<const Menu_Accelerator> menuAccelerators();

}  // namespace yv
