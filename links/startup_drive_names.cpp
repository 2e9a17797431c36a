// Names of a link run from a stick (NOWRITEPROFILE): a name without a drive
// is taken on the drive the program started from.
#include <string>

#include "base/fixed_text.h"
#include "base/startup_drive.h"
#include "links/link_targets.h"
#include "shell/ini_access.h"

void Add_Startup_Drive(int mode, std::string& name) {
  if (Get_Ini_Write_Off() == 0) return;
  const std::string used = yv::usedText(name);
  if (used.empty() || used.front() == '"' || (used.size() >= 2 && used[1] == ':')) return;
  const std::string drive = Startup_Drive();
  if (used.front() == '\\') {
    yv::assignPadded(name, drive + used);
  } else if (mode != 1) {
    yv::assignPadded(name, drive + "\\" + used);
  }
}
