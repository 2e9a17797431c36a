/*
 * Decides whether a file a link names may run, and turns names and argument text into what a
 * program start needs. userAllowsRun first tries inTrustedFolder, which compares canonical paths,
 * and reaches the question only for a file outside those folders. programForExeName looks for the
 * program but does not ask, so its callers join the two steps themselves.
 */
#include "links/link_programs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "base/outside_program.h"
#include "base/program_start.h"

namespace yv::link_targets {

namespace {

namespace fs = std::filesystem;
constexpr int kFileMessage = 623, kRunQuestion = 4283, kQuoteMessage = 4284;
constexpr int kNoByDefault = 0;
constexpr std::string_view kExe = ".EXE";

// Resolves links and ".." even when the last parts of the path do not exist. An error gives an
// empty string, which the callers take as "not inside".
std::string canonical(const std::string& path) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::path(path), ec);
  return ec ? std::string() : p.string();
}

// The path must already be canonical, as only the folder is resolved here.
bool within(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  std::string base = canonical(yv::hostFileName(folder));
  if (base.empty()) return false;
  // Without the closing slash the folder "/opt/yv" would also match "/opt/yvold/x".
  if (base.back() != '/') base += '/';
  return path.compare(0, base.size(), base) == 0;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool namesFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || (name.size() >= 2 && name[1] == ':');
}

}  // namespace

bool inTrustedFolder(const std::string& hostPath) {
  const std::string path = canonical(hostPath);
  if (path.empty()) return false;
  const std::string kirn = yv::usedTextBeforeNul(yv::secondDir());
  return within(path, yv::installDir()) || within(path, yv::workDir()) ||
         (!kirn.empty() && within(path, kirn));
}

bool userAllowsRun(const std::string& hostPath) {
  if (inTrustedFolder(hostPath)) return true;
  // Comes after the folder test, so a macro or slide show can still run files from those folders.
  if (yv::macroWord(yv::kMacroPlaying) != 0 || Is_Slideshow_Running() != 0) return false;
  Open_Message_Window();
  Show_Message_Text(kFileMessage, hostPath, static_cast<int>(hostPath.size()));
  return Ask_Yes_No(kRunQuestion, kNoByDefault) == 1;
}

std::string programForExeName(const std::string& name) {
  std::string bare(yv::trimmedRight(name));
  // The ending is matched in any case and only at the very end: "Tool.Exe" is found at 4, 4 + 4 is
  // its size 8, and "Tool" is left. "a.exe.bak" stays whole.
  const std::size_t at = lower(bare).rfind(lower(std::string(kExe)));
  if (at != std::string::npos && at + kExe.size() == bare.size()) bare.resize(at);
  if (bare.empty()) return std::string();
  if (namesFolder(bare)) return yv::programFile(bare);
  // The installation folder is tried first, so a program of the same name in the work folder or on
  // PATH does not take its place.
  for (const std::string& folder : {yv::installDir(), yv::workDir()}) {
    if (folder.empty()) continue;
    const std::string found = yv::programFile(folder + bare);
    if (!found.empty()) return found;
  }
  std::string found = yv::programFile(bare);
  if (found.empty()) found = yv::programFile(lower(bare));
  return found;
}

std::vector<std::string> argumentWords(const std::string& text) {
  return yv::commandWords(std::string(yv::trimmedRight(text)));
}

bool refusedForQuote(const std::string& target) {
  const std::string used = yv::usedText(target);
  if (used.find('"') == std::string::npos) return false;
  Show_Message_Block(-1, -9999, 1, used, kQuoteMessage);
  return true;
}

}  // namespace yv::link_targets
