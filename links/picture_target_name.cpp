/*
 * Splits a picture target's name into the file to show and the options coded just before its
 * extension.
 */
#include "links/picture_target_name.h"

#include <cctype>

namespace yv::link_targets {

bool pictureName(const std::string& used, Picture_Name& out) {
  std::size_t extension = 0;
  if (used.size() >= 4 && used[used.size() - 4] == '.') {
    extension = used.size() - 4;
  } else if (used.size() >= 5 && used[used.size() - 5] == '.') {
    extension = used.size() - 5;
  } else {
    return false;
  }
  // An uncoded name leaves frame, sound and text as the caller passed them.
  out.picture = used;
  out.base = used.substr(0, extension);
  if (extension < 3) return true;
  const std::string suffix = used.substr(extension - 3, 3);
  const bool coded = (suffix.rfind("??", 0) == 0 || suffix.rfind("?#", 0) == 0) &&
                     std::isdigit(static_cast<unsigned char>(suffix[2]));
  if (!coded) return true;
  // "NAME?#6.JPG" gives frame 2, sound 1, text true and picture "NAME.JPG"; digits 8 and 9 give
  // sound 2.
  const int d = suffix[2] - '0';
  out.frame = d % 4;
  out.sound = d / 4;
  out.text = suffix[1] == '#';
  out.base = used.substr(0, extension - 3);
  out.picture = out.base + used.substr(extension);
  return true;
}

}  // namespace yv::link_targets
