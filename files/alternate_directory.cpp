// File > Set Alternate Directory.
#include "files/alternate_directory.h"

#include <string>

#include "base/directories.h"
#include "bridge/bridge.h"
#include "console/pen_settings.h"

void Set_Alternate_Directory_Item(int& status) {
  int length = 0;
  std::string folder = yv::alternateFolder(length);
  Choose_Alternate_Directory(folder, 0, status);
  if (status != 0) return;
  // The engine's folder (upper case, a trailing backslash) and the folder the
  // file search looks in.
  Set_Alternate_Directory(folder);
  const std::string set = yv::alternateFolder(length);
  setAlternateDirectory(set.c_str(), length);
}
