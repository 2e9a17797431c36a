#include "base/small_system_services.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/units.h"

void Delete_File_Status(const std::string& name, int length, int& status) {
  const std::size_t n = std::min(name.size(), static_cast<std::size_t>(std::max(length, 0)));
  const std::string path = yv::hostFileName(yv::trimmedRight(std::string_view(name).substr(0, n)));
  if (path.empty()) {
    status = ENOENT;
    return;
  }
  // unlink, not remove: a name that is a folder leaves the folder alone.
  status = ::unlink(path.c_str()) == 0 ? 0 : errno;
}

void Time_Seconds(std::int64_t& seconds) {
  seconds = static_cast<std::int64_t>(std::time(nullptr));
}

void Unit_Backspace(int unit) { Backspace_Unit(unit); }

void Timer_Hook() {}

void Five_Word_Entry(int, int, int, int, int) {}
