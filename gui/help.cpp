// Help through the desktop's viewer, and text files in the user's editor.
//
// Both are started from a fixed argument vector, never through a shell: the
// file name is one argument of its own whatever characters it holds.
#include "gui/help.h"

#include <cstdlib>
#include <iterator>
#include <sstream>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "gui/event_reader.h"
#include "gui/main_layout.h"
#include "platform/files.h"
#include "platform/system.h"
#include "shell/program_frame.h"

namespace {

constexpr int kLifeLayout = 4;  // layout modes from here on use the short help files
constexpr const char* kLifeHelp = "yvlife.hlp";
constexpr const char* kLinkHelp = "yvlink.hlp";
constexpr const char* kViewer = "xdg-open";
constexpr const char* kEditorFailed = "NOTEPAD.EXE could not be loaded.";

// The help command of each kind a KIRN program passes (kinds 1 to 10).
constexpr int kCommandOfKind[] = {yv::kHelpContext, yv::kHelpQuitCommand,  yv::kHelpIndex,
                                  yv::kHelpOnHelp,  yv::kHelpSetIndex,     yv::kHelpPartialKey,
                                  yv::kHelpKey,     yv::kHelpContextPopup, yv::kHelpForceFile,
                                  yv::kHelpMultiKey};

struct Program_Help {
  int active = 0;
  std::string file;
  int command = yv::kHelpIndex;
  int number = 0;
  std::string key;
};
Program_Help g_help;
std::vector<yv::Help_Request> g_requests;

bool startDetached(const std::vector<std::string>& argv) {
  pl::Process child;
  if (!child.start(argv)) return false;
  child.detach();
  return true;
}
yv::test::Program_Starter g_starter = startDetached;

int commandOfKind(int kind) {
  const int kinds = static_cast<int>(std::size(kCommandOfKind));
  return kind >= 1 && kind <= kinds ? kCommandOfKind[kind - 1] : kind;
}

bool isKeyCommand(int command) {
  return command == yv::kHelpKey || command == yv::kHelpMultiKey || command == yv::kHelpPartialKey;
}

bool takesNumber(int command) {
  return command == yv::kHelpContext || command == yv::kHelpSetIndex ||
         command == yv::kHelpContextPopup;
}

// One request to the viewer. The viewer shows the file; the command and its
// topic are kept with the request (a desktop viewer takes no topic). A quit
// starts nothing. A help file that is missing or a viewer that cannot start
// is told to the user.
void showHelp(const std::string& file, int command, int number, const std::string& key) {
  g_requests.push_back({file, command, number, key});
  if (command == yv::kHelpQuitCommand) return;
  // The user is told the file as it was looked for on this system, not the
  // engine's drive-letter form of it.
  const std::string path = pl::nativePath(file);
  if (file.empty() || !fileExists(file.c_str())) {
    gxNoticeBox("The help file \"" + path + "\" was not found.");
    return;
  }
  if (!g_starter({kViewer, path}))
    gxNoticeBox("The help file \"" + path + "\" could not be opened.");
}

// The user's editor as its words: $VISUAL, else $EDITOR (split at blanks,
// no shell), else the desktop's opener.
std::vector<std::string> editorWords() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(name);
    if (!value) continue;
    std::vector<std::string> words;
    std::istringstream in(value);
    for (std::string word; in >> word;) words.push_back(word);
    if (!words.empty()) return words;
  }
  return {kViewer};
}

}  // namespace

void hlpCommand(int kind, int number, const char* text, int show) {
  g_help.command = commandOfKind(kind);
  if (g_help.command == yv::kHelpQuitCommand) {
    if (g_help.active == 0) return;
    showHelp(g_help.file, yv::kHelpQuitCommand, 0, std::string());
    g_help.active = 0;
    return;
  }
  if (isKeyCommand(g_help.command)) {
    g_help.key = text ? text : "";
    if (show != 0) showHelp(g_help.file, g_help.command, 0, g_help.key);
    return;
  }
  g_help.number = takesNumber(g_help.command) ? number : 0;
  if (show != 0) showHelp(g_help.file, g_help.command, g_help.number, std::string());
}

void hlpSetFile(const char* fileName, int& found) {
  found = 0;
  if (!fileName || !*fileName || !fileExists(fileName)) return;
  g_help.file = fileName;
  g_help.active = 1;
  g_help.number = 0;
  g_help.command = yv::kHelpIndex;
  found = 1;
}

void gxShowHelp() {
  if (g_help.active != 0) {
    const bool key = isKeyCommand(g_help.command);
    showHelp(g_help.file, g_help.command, key ? 0 : g_help.number,
             key ? g_help.key : std::string());
    return;
  }
  showHelp(yv::defaultHelpFile(), yv::kHelpIndex, 0, std::string());
}

void yvEditInNotepad(const char* path) {
  std::vector<std::string> argv = editorWords();
  argv.push_back(pl::nativePath(path ? path : ""));
  if (!g_starter(argv)) gxNoticeBox(kEditorFailed);
}

std::string yv::defaultHelpFile() {
  char folder[512] = {};
  getProgramDir(folder, sizeof folder, 0);
  std::string name;
  if (Main_Layout.Toolbar_Mode < kLifeLayout)
    name = Program_Frame.Help_Program_Name;
  else
    name = Main_Layout.zuvaRidiv != 0 ? kLifeHelp : kLinkHelp;
  return folder + name;
}

const std::vector<yv::Help_Request>& yv::helpRequests() { return g_requests; }

std::string yv::programHelpFile() { return g_help.active != 0 ? g_help.file : std::string(); }

void yv::resetHelp() {
  g_help = Program_Help{};
  g_requests.clear();
}
YV_ENGINE_RESET_HOOK(yv::resetHelp);

void yv::test::setProgramStarter(Program_Starter starter) {
  g_starter = starter ? starter : startDetached;
}
