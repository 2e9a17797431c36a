#pragma once
// The font files of the system, found by their file names.
#include <string>

#include "platform/fonts/font.h"

namespace yv {
// The full path of the font file of that name (its folder dropped, any
// case), "" when the system has none.
inline std::string systemFontFile(const std::string& fileName) {
  return pl::fontFileNamed(fileName);
}
}  // namespace yv
