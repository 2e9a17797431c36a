#pragma once
// Texts that the dialog opcodes hand to the toolkit: the program's string as
// the fixed-argument bridges give it, without its trailing blanks.
#include <string>

#include "kirn/cells.h"
#include "kirn/pool_texts.h"

namespace yv::kirn {

inline std::string dialogText(int stringNumber) {
  std::string text = poolText(stringNumber);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The controls made of a dialog, a text and six integers (edit boxes, push
// and radio buttons, labels): the arguments off the stack, last first.
template <void (*Add)(int, const char*, int, int, int, int, int, int)>
void textControl() {
  int v[6];
  for (int k = 5; k >= 0; --k) v[k] = popInt();
  const std::string text = dialogText(popInt());
  Add(popInt(), text.c_str(), v[0], v[1], v[2], v[3], v[4], v[5]);
}

}  // namespace yv::kirn
