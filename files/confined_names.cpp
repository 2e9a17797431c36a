#include "files/confined_names.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_open.h"
#include "graphics/data_file_lookup.h"

namespace yv::confine {
namespace {

namespace fs = std::filesystem;

constexpr int kFileMessage = 623;  // "File:"
constexpr int kNoByDefault = 0;
constexpr const char* kQuestion = "Open this file from outside the drawing's folder";
constexpr const char* kRefused = "Not opened, outside the drawing's folder:";

// The answers given, by drawing: true agreed, false refused; and the files
// refused.
std::map<std::string, bool> g_answers;
std::set<std::string> g_refused;
YV_ENGINE_RESET_HOOK([] {
  g_answers.clear();
  g_refused.clear();
});

std::string keyOf(std::string_view drawing) { return std::string(usedFileName(drawing)); }

// The path with its links followed as far as it exists, and "." and ".."
// taken out.
fs::path settled(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(path), ec);
  if (ec) p = fs::path(path).lexically_normal();
  return p;
}

bool within(const fs::path& file, const std::string& folderHost) {
  if (folderHost.empty()) return false;
  const fs::path folder = settled(folderHost);
  if (folder.empty() || folder == folder.root_path()) return false;
  const fs::path rest = file.lexically_relative(folder);
  return !rest.empty() && *rest.begin() != ".." && rest != ".";
}

void showRefusal(const std::string& hostPath) {
  Open_Message_Window();
  Put_Message_Line(kRefused, static_cast<int>(std::char_traits<char>::length(kRefused)));
  Put_Message_Line(hostPath, static_cast<int>(hostPath.size()));
  Show_Message_Window();
}

// The user's answer to the question naming the file: 1 yes, else no. A
// playing macro does not answer it.
bool userAgrees(const std::string& hostPath) {
  if (macroWord(kMacroPlaying) != 0 || Is_Slideshow_Running() != 0) return false;
  Open_Message_Window();
  Show_Message_Text(kFileMessage, hostPath, static_cast<int>(hostPath.size()));
  return Ask_Yes_No_Text(kQuestion, kNoByDefault) == 1;
}

}  // namespace

std::string resolvedPath(std::string_view name, std::string_view drawingFolder) {
  std::string n(usedFileName(name));
  n.erase(0, std::min(n.size(), n.find_first_not_of(' ')));
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n.empty()) return {};
  const bool drive = n.size() > 1 && n[1] == ':';
  if (drive || n.front() == '/') return hostFileName(n);
  if (n.front() == '*') return hostFileName(workDir() + n.substr(1));
  std::string folder(usedFileName(drawingFolder));
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return hostFileName(folder + n);
}

bool insideKnownFolders(const std::string& hostPath, std::string_view drawingFolder) {
  if (hostPath.empty()) return false;
  // A name given in another case (a slide-show script's lines are read in
  // capitals) is the file that exists under it.
  const fs::path file = settled(hostFileName(hostPath));
  const std::string own(usedFileName(drawingFolder));
  return (!own.empty() && within(file, hostFileName(own))) ||
         within(file, hostFileName(workDir())) || within(file, hostFileName(alternateDir())) ||
         within(file, hostFileName(installDir()));
}

bool mayOpen(const std::string& hostPath, std::string_view drawingFolder,
             std::string_view drawing) {
  if (insideKnownFolders(hostPath, drawingFolder)) return true;
  const std::string key = keyOf(drawing);
  auto given = g_answers.find(key);
  // The user is shown where the file really is: "..", "." and links taken
  // out.
  const std::string real = settled(hostPath).string();
  if (given == g_answers.end()) given = g_answers.emplace(key, userAgrees(real)).first;
  if (!given->second) {
    g_refused.insert(real);
    showRefusal(real);
  }
  return given->second;
}

bool mayOpenFromDrawing(const std::string& hostPath) {
  const std::string folder = drawingOwnFolder();
  const std::string drawing = store::storeOpen() ? store::currentStorePath() : folder;
  return mayOpen(hostPath, folder, drawing);
}

bool wasRefused(const std::string& hostPath) {
  return !hostPath.empty() && g_refused.count(settled(hostPath).string()) != 0;
}

void forgetAnswers(std::string_view drawing) {
  g_answers.erase(keyOf(drawing));
  g_refused.clear();
}

}  // namespace yv::confine
