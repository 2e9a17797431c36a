#pragma once
// What a picture target's name says: "NAME??d.JPG" or "NAME?#d.JPG" picks
// picture frame d mod 4, a sound for d / 4 = 1 and, for "?#", a text beside
// the picture; the code is not part of the file shown.
#include <string>

namespace yv::link_targets {

struct Picture_Name {
  std::string picture;  // the file shown
  std::string base;     // the name the sound (.WAV) and the text (.TXT) are found by
  int frame = 0, sound = 0;
  bool text = false;
};

// False when the name has no extension of 3 or 4 characters.
bool pictureName(const std::string& used, Picture_Name& out);

}  // namespace yv::link_targets
