#include "files/system_link.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "bridge/system_commands.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"
#include "display/regeneration.h"
#include "graphics/data_file_lookup.h"
#include "graphics/device_output.h"
#include "links/link_drawing_open.h"
#include "symbols/merge_link_drawing.h"

namespace {

using namespace yv::system_link;
constexpr int kMergeUnit = 3;
constexpr int kMergeKind = -5;
constexpr int kRegenerateAll = 0;

// The path of a link file: by its name under the work folder, in INIFILES
// or in the installation folder; empty when there is none.
std::string linkFilePath(const char* name) { return yv::dataFilePath(name); }

// Whether the whole file can be read (so that nothing is taken half).
bool readableWhole(const std::string& path) {
  std::ifstream in(yv::hostFileName(path), std::ios::binary);
  if (!in) return false;
  char buffer[8192];
  while (in.read(buffer, sizeof buffer)) {}
  return in.eof() && !in.bad();
}

void reportUnreadable(const std::string& path) {
  Show_Message_Text(kUnreadableMessage, path, static_cast<int>(path.size()));
}

void removeOldLinkFile() {
  const std::string path = linkFilePath(kLinkFile);
  if (!path.empty()) std::remove(yv::hostFileName(path).c_str());
}

std::string commandLine(int linkFlag, std::string_view command) {
  const std::string text(yv::trimmedRight(command));
  const std::string folder = yv::installDir();
  if (text.find_first_not_of(' ') == std::string::npos)
    return "\"" + folder + (linkFlag != 0 ? "yvterm" : "yvtermb") + "\"";
  if (linkFlag != 0) return "\"" + folder + "yvterme\" " + text;
  return text;
}

// The drawing name the program left: from the playing macro, else the first
// line of LINK.YVA. False when a playing macro ended (nothing more is done).
bool linkAnswer(std::string& answer) {
  answer.assign(kAnswerWidth, ' ');
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    std::string line;
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);
    if (end != 0 || error != 0) {
      Stop_Macro();
      return false;
    }
    yv::assignPadded(answer, line);
    return true;
  }
  const std::string path = linkFilePath(kLinkFile);
  if (path.empty()) return true;
  std::ifstream in(yv::hostFileName(path), std::ios::binary);
  std::string line;
  if (!in || !readableWhole(path)) {
    reportUnreadable(path);
    return true;
  }
  // The first line, at most the answer's width of it: the rest of a longer
  // line, and what follows, is not read.
  char c = 0;
  while (line.size() < static_cast<std::size_t>(kAnswerWidth) && in.get(c) && c != '\n') line += c;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  yv::assignPadded(answer, line);
  if (yv::macroWord(yv::kMacroRecording) != 0) Record_Mex_Line(yv::trimmedRight(answer));
  std::remove(yv::hostFileName(path).c_str());
  return true;
}

void mergeLinkDrawing() {
  const std::string path = linkFilePath(kMergeFile);
  if (path.empty()) return;
  if (!readableWhole(path)) return reportUnreadable(path);
  std::string name(path);
  int result = 1;
  Open_Named_File(kMergeUnit, name, kMergeKind, result);
  if (result != 0) return reportUnreadable(path);
  double sx = 1.0, sy = 1.0, sz = 1.0;
  Show_Message_Text(kMergingMessage, path, static_cast<int>(path.size()));
  Merge_Link_Drawing(sx, sy, sz);
  // Merged once: the file goes, so that a later link run does not merge it
  // again.
  Close_Unit(kMergeUnit);
  std::remove(yv::hostFileName(path).c_str());
  int mode = kRegenerateAll;
  Regenerate_Display(mode);
}

}  // namespace

void Run_System_Link(int /*word*/, int linkFlag, std::string_view command, int length,
                     int& status) {
  status = 0;
  if (linkFlag != 0) removeOldLinkFile();
  const std::size_t used = length < 0 ? 0 : std::min<std::size_t>(command.size(), length);
  std::string line = commandLine(linkFlag, command.substr(0, used));
  if (line.size() >= static_cast<std::size_t>(kLineWidth)) line.resize(kLineWidth - 1);
  if (linkFlag == 0) {
    Run_Command_Line(line, status);
    flushg();
    return;
  }
  // The program writes the link files: they are read once it has ended.
  Execute_system_command(line.c_str(), yv::system_command::kRunAndWait, status);
  std::string answer;
  if (status != 0 || !linkAnswer(answer)) return flushg();
  if (!yv::trimmedRight(answer).empty()) {
    int opened = 0;
    Open_Link_Drawing(std::string(yv::trimmedRight(answer)), opened, Link_Origin::user);
  }
  mergeLinkDrawing();
  flushg();
}
