/*
 * Runs the interactive picks between popping an address and leaving a flag. The address has to go
 * first, since the prompt may read the cell below it, and endPrompt has to come last, since it
 * overwrites that cell. The number is stored even when the key is 3 or more, so only the flag
 * tells the outcomes apart.
 */
#include "kirn/prompted_picks.h"

#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/prompt_ops.h"

namespace yv::kirn {

void pickEntityInto(Prompt_Text prompt, void (*pick)(std::string_view, int&, int&),
                    Pick_Start start) {
  const int address = popInt();
  if (start == Pick_Start::kZero) putInt(address, 0);
  int n = getInt(address), key = 0;
  pick(prompt(), n, key);
  putInt(address, n);
  endPrompt(key);
}

void pickPointInto(Prompt_Text prompt) {
  const int address = popInt();
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Cursor_Point(prompt(), n, x, y, key);
  putInt(address, n);
  endPrompt(key);
}

void pickCircleInto(Prompt_Text prompt) {
  const int address = popInt();
  // Unlike in pickPointInto, the variable already reads 0 while the pick runs.
  putInt(address, 0);
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Pick_Circle(prompt(), n, key, x, y);
  putInt(address, n);
  endPrompt(key);
}

void pickSymbolInto(Prompt_Text prompt, int category) {
  const int address = popInt();
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Pick_Symbol(prompt(), n, x, y, key, category);
  putInt(address, n);
  endPrompt(key);
}

}  // namespace yv::kirn
