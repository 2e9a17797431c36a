// The outside trace viewer: found by its window's title, started from the
// first of its candidate places that holds it. Its program and folder names
// and the versioned build folder are settings of the build.
#include <filesystem>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/tracing.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/window/window.h"

namespace {

constexpr const char* kViewerTitle = "Yorvane Trace Window";
constexpr std::size_t kPathChars = 259;
// How long a started viewer may take to show its window, and the pause
// after it.
constexpr int kReadyMillis = 5000, kReadyPoll = 50, kSettleMillis = 100;

std::string inViewerFolder(const std::filesystem::path& folder) {
  return (folder / YV_TRACE_VIEWER_FOLDER / YV_TRACE_VIEWER_PROGRAM).string();
}

// Beside the given program's folder, else under the versioned build folder
// (each only when it is there), else under the work folder.
std::string viewerProgram(const std::string& programPath) {
  if (!programPath.empty()) {
    const std::filesystem::path folder =
        std::filesystem::path(yv::hostFileName(programPath)).parent_path();
    const std::string beside = inViewerFolder(folder.parent_path());
    if (folder.has_parent_path() && pl::isFile(beside)) return beside;
  }
  const std::string built = inViewerFolder(YV_TRACE_VIEWER_BUILD_FOLDER);
  if (pl::isFile(built)) return built;
  return inViewerFolder(yv::hostFileName(yv::workDir()));
}

}  // namespace

void startTraceViewer(const char* programPath) {
  std::string path = programPath != nullptr ? programPath : "";
  if (path.size() > kPathChars) path.resize(kPathChars);
  while (!path.empty() && path.back() == ' ') path.pop_back();
  pl::Process viewer;
  if (!viewer.start({viewerProgram(path)})) return;
  // Ready once its window is there (or it has ended: it never will be).
  for (int waited = 0; waited < kReadyMillis && viewer.running() && !findViewerWindow();
       waited += kReadyPoll)
    pl::sleepMillis(kReadyPoll);
  pl::sleepMillis(kSettleMillis);
  viewer.detach();
}

bool findViewerWindow() { return pl::titledTopLevelWindowShown(kViewerTitle); }
