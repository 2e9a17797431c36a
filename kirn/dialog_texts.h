#pragma once
// Texts that the dialog opcodes hand to the toolkit: the program's string as
// the fixed-argument bridges give it, without its trailing blanks.
#include <string>

#include "kirn/pool_texts.h"

namespace yv::kirn {

inline std::string dialogText(int stringNumber) {
  std::string text = poolText(stringNumber);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace yv::kirn
