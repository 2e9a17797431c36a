#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace yv::fuzz {
namespace {

namespace fs = std::filesystem;

std::string makeFolder() {
  // Tests and targets find the installed data through YV_INSTALL_DIR; the
  // build names its own folder for runs outside CTest.
  ::setenv("YV_INSTALL_DIR", YV_FUZZ_INSTALL_DIR, 0);
  ::setenv("YV_HEADLESS", "1", 1);
  std::string pattern = (fs::temp_directory_path() / "yvfuzzXXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  // The per-user work folder goes into the private folder too, so that no
  // reader touches the user's own settings.
  ::setenv("XDG_DATA_HOME", (pattern + "/home").c_str(), 1);
  static const std::string removeAtExit = pattern;
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(removeAtExit, ec);
  });
  return pattern;
}

}  // namespace

const std::string& scratchFolder() {
  static const std::string folder = makeFolder();
  return folder;
}

std::string scratchPath(const std::string& name) { return scratchFolder() + "/" + name; }

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = scratchPath(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

std::string installFolder() {
  scratchFolder();
  const char* dir = std::getenv("YV_INSTALL_DIR");
  return dir && *dir ? dir : YV_FUZZ_INSTALL_DIR;
}

}  // namespace yv::fuzz
