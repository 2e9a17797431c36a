/*
 * Builds the argument vector for the external 3D viewer and starts it as a separate program. The
 * program comes from the main configuration file or, failing that, from the installation
 * directory; the viewer's configuration and the written model file follow as further words.
 * Model_Output_Mode both selects the model file and says whether there is anything to show, so the
 * model has to be written and the mode set before the start.
 */
#include "files/viewer_start.h"

#include <algorithm>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/program_start.h"
#include "base/settings.h"
#include "solids/model_output_3d.h"

namespace {

constexpr std::size_t kPathField = 256;
constexpr const char* kViewerIni = "VUZO3D.INI";
constexpr const char* kViewerProgram = "vuzo3d_c\\vuzo3d";
constexpr const char* kMiscSection = "Miscellaneous";

// The setting's program, or empty when none is set.
std::string configuredProgram() {
  const char* ini = yv::mainIniFile();
  if (ini == nullptr || *ini == '\0') return std::string();
  char buffer[1024] = {};
  iniReadString(kMiscSection, yv::kViewerProgramKey, "", buffer, static_cast<int>(sizeof buffer),
                ini);
  // A value of nothing but blanks ends up empty and so counts as not set.
  return std::string(yv::trimmedRight(buffer));
}

bool isAbsoluteName(const std::string& name) {
  // front() needs a name with at least one character; viewerProgramPath puts the default in place
  // of an empty one first.
  return name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':');
}

}  // namespace

void Work_Ini_Path(const std::string& name, int nameLength, std::string& path, int& pathLength) {
  // A negative length counts as 0, and one beyond the name as the whole name.
  const std::size_t used = std::min(name.size(), static_cast<std::size_t>(std::max(nameLength, 0)));
  path = yv::iniFilesDir() + std::string(yv::trimmedRight(name.substr(0, used)));
  // Taken before the padding, so callers can cut the blanks off again.
  pathLength = static_cast<int>(path.size());
  if (path.size() < kPathField) path.resize(kPathField, ' ');
}

std::string yv::viewerProgramPath() {
  std::string program = configuredProgram();
  if (program.empty()) program = kViewerProgram;
  if (!isAbsoluteName(program)) program = installDir() + program;
  return hostFileName(program);
}

void Viewer_Command_Prefix(std::vector<std::string>& prefix) {
  std::string ini;
  int length = 0;
  // 10 is the length of VUZO3D.INI and has to change with that name.
  Work_Ini_Path(kViewerIni, 10, ini, length);
  prefix = {yv::viewerProgramPath(), "-c=" + yv::hostFileName(ini.substr(0, length))};
}

std::vector<std::string> yv::viewerCommand(int modelMode) {
  std::vector<std::string> argv;
  Viewer_Command_Prefix(argv);
  argv.push_back(hostFileName(writableDir() + modelOutputFileName(modelMode)));
  return argv;
}

void Start_3D_Viewer() {
  if (Model_Output_Mode == 0) return;
  // Built before the mode is cleared, because the mode selects the model file.
  const std::vector<std::string> argv = yv::viewerCommand(Model_Output_Mode);
  Model_Output_Mode = 0;
  // A viewer that cannot be started is told by the start's own box; the
  // model file stays where it was written.
  int status = 0;
  Start_Program_Detached(argv, status);
}
