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
// A folder looked in before the system's fonts ("" none): fonts shipped
// with the program, and tests.
inline void setExtraFontFolder(const std::string& folder) { pl::setExtraFontFolder(folder); }
}  // namespace yv
