// The folders the bridge and other layers ask for, and the paths of the
// editor program and of the files the two programs exchange.
#include <algorithm>
#include <cstring>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "symbols/editor_bridge.h"

namespace {

yv::Editor_Paths g_paths;
YV_ENGINE_RESET_HOOK([] { g_paths = yv::Editor_Paths{}; });

// A folder text without its closing separator, terminated and cut to the
// buffer.
int copyFolder(const std::string& folder, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::string text = folder;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty() && (text.back() == '\\' || text.back() == '/')) text.pop_back();
  const std::size_t used = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), used);
  buffer[used] = '\0';
  return 0;
}

// The Linux path of a file in a folder: one separator between them.
std::string inFolder(const std::string& folder, const char* file) {
  std::string text = folder;
  while (!text.empty() && (text.back() == '\\' || text.back() == '/' || text.back() == ' '))
    text.pop_back();
  return yv::hostFileName(text + "\\" + file);
}

}  // namespace

int Get_Install_Folder(char* buffer, int size) {
  return copyFolder(yv::installDir(), buffer, size);
}
int Get_Exchange_Folder(char* buffer, int size) { return copyFolder(yv::workDir(), buffer, size); }
int Get_Work_Folder(char* buffer, int size) { return copyFolder(yv::writableDir(), buffer, size); }

void Editor_Set_Paths() {
  g_paths.program = inFolder(yv::installDir(), "YVE\\yve");
  g_paths.mappings = inFolder(yv::installDir(), "TTF.ini");
  g_paths.startFile = inFolder(yv::workDir(), "yvein.yei");
  g_paths.exchangeFile = inFolder(yv::workDir(), "yveout.yve");
  g_paths.backupFile = inFolder(yv::workDir(), "yvebak.yve");
}

namespace yv {
const Editor_Paths& editorPaths() { return g_paths; }
std::vector<std::string> editorCommand() { return {g_paths.program, g_paths.startFile}; }
}  // namespace yv
