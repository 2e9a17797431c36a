#include "viewer/single_viewer.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/private_files.h"
#include "platform/reading_files.h"
#include "platform/replace_files.h"
#include "platform/system.h"
#include "viewer/glut_seam.h"

namespace vz {
namespace {

constexpr int kPollMillis = 20;

// A process that exists and has not ended (a zombie has ended).
bool processRuns(int processId) {
  std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
  if (!stat) return false;
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The state follows the command name in parentheses.
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

}  // namespace

std::string runningViewerRecord() {
  const std::string folder = pl::privateTempDirectory();
  if (folder.empty()) return folder;
  return folder + (folder.back() == '/' ? "" : "/") + "vuzo3d.lock";
}

bool findRunningViewer(RunningViewer& viewer) {
  const std::string record = runningViewerRecord();
  if (record.empty()) return false;
  pl::ReadStream in(record);
  RunningViewer found;
  if (!(in >> found.processId >> found.window)) return false;
  if (found.processId <= 0 || found.processId == pl::currentProcessId()) return false;
  if (!processRuns(found.processId)) return false;
  viewer = found;
  return true;
}

bool replaceRunningViewer(CGlutSeam& seam, int waitMillis) {
  RunningViewer older;
  if (!findRunningViewer(older)) return true;
  std::printf("prevHWND: %d\n", older.window);
  std::fflush(stdout);
  // A window that is gone: the record outlived its viewer (its process
  // number now belongs to another program), so there is nothing to wait for.
  if (!seam.requestClose(older.window)) return true;
  for (int waited = 0; waited < waitMillis; waited += kPollMillis) {
    if (!processRuns(older.processId)) return true;
    pl::sleepMillis(kPollMillis);
  }
  return !processRuns(older.processId);
}

void recordRunningViewer(int window) {
  const std::string record = runningViewerRecord();
  if (record.empty() || window == 0) return;
  pl::replaceFileContent(
      record, std::to_string(pl::currentProcessId()) + ' ' + std::to_string(window) + '\n');
}

void forgetRunningViewer() {
  const std::string record = runningViewerRecord();
  if (record.empty()) return;
  pl::ReadStream in(record);
  int processId = 0;
  if (!(in >> processId) || processId != pl::currentProcessId()) return;
  in.close();
  pl::removeFile(record);
}

}  // namespace vz
