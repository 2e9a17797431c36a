#include "fuzz/start_file_reading.h"

#include <fstream>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "base/units.h"
#include "database/layers.h"
#include "fuzz/fuzz_support.h"
#include "gui/dialog_script.h"
#include "shell/config_paths.h"
#include "shell/program_frame.h"
#include "shell/start_file_units.h"

namespace {

// Thrown where the program's close-down would end the process.
struct ProgramStopped {};

}  // namespace

// The close-down of a stopped program ends the process; the targets that
// read start files take this in its place, so that a stop ends only the
// input being read. A shared engine calls the program's own definition
// first (the dynamic linker binds it before the library's); a static one is
// linked with this as the wrapper of its close-down (-Wl,--wrap).
#ifdef YV_ENGINE_SHARED
[[noreturn]] void mainCloseDown() { throw ProgramStopped{}; }
#else
extern "C" [[noreturn]] void __wrap__Z13mainCloseDownv() { throw ProgramStopped{}; }
#endif

namespace yv::fuzz {

std::string startWithStartFile(const std::string& name, const std::uint8_t* data,
                               std::size_t size) {
  static const std::string ini = scratchPath("FUZZ.INI");
  Close_Unit(yv::start::kStartUnit);
  yv::resetEngineState();
  yv::resetLayerTable();
  yv::test::clearDialogScript();
  clearTextWindowLines();
  std::ofstream(ini, std::ios::trunc);
  Config.Ini_File_Path = yv::fixedField(ini, kConfigPathWidth);
  Config.Settings_Ini_Path = ini;
  const std::string file = yv::hostFileName(yv::workDir()) + name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

bool runUntilStop(const std::function<void()>& reader) {
  try {
    reader();
    return true;
  } catch (const ProgramStopped&) {
    Close_Unit(yv::start::kStartUnit);
    return false;
  }
}

}  // namespace yv::fuzz
