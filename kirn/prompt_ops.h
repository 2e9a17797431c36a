#pragma once
// What the prompt opcodes share: the stack's top cell as the prompt's
// string, and the end of every prompt that leaves an OK flag.
#include <string>

#include "graphics/rubber_band.h"
#include "console/output_areas.h"
#include "kirn/cells.h"
#include "kirn/pool_texts.h"

namespace yv::kirn {

// The text of the string whose number is on top of the stack.
inline std::string topText() { return poolText(getInt(Kirn_Machine.sp)); }

// The OK flag (1 for an input key below 3) into the top cell; the rubber
// band off and the drawing cursor back to its normal mode.
inline void endPrompt(int key) {
  putInt(Kirn_Machine.sp, key < 3 ? 1 : 0);
  Rubber_Band_Off();
  int normal = 1;
  set_cursor_mode(normal);
}

}  // namespace yv::kirn
