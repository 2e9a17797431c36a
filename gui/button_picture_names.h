#pragma once
// The file a built-in toolbox command's picture is kept in, in the folder
// "BUTTONS" of the installation: the command's name with every character
// other than a letter or a digit turned into '_', and ".BMP".
#include <string>

namespace yv {

inline constexpr const char* kButtonPictureFolder = "BUTTONS";

inline std::string buttonPictureFileName(const std::string& command) {
  std::string name;
  for (char c : command) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    name += kept ? c : '_';
  }
  return name + ".BMP";
}

}  // namespace yv
