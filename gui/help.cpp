// Help through the desktop's viewer, and text files in the user's editor.
//
// Both are started from a fixed argument vector, never through a shell: the
// file name is one argument of its own whatever characters it holds. The
// program is not waited for; the platform reaps it when it ends.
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
constexpr const char* kHelpOnHelpFile = "winhelp.hlp";
constexpr const char* kEditorFailed = "NOTEPAD.EXE could not be loaded.";

// The desktop's openers, in the order they are tried: each is a program name
// and the words that come before the file.
const std::vector<std::vector<std::string>> kViewers = {{"xdg-open"}, {"gio", "open"}};
// Text editors of the desktops, tried after the user's own.
constexpr const char* kDesktopEditors[] = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                           "mousepad",          "pluma", "xed",  "leafpad"};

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

int commandOfKind(int kind) {
  const int kinds = static_cast<int>(std::size(kCommandOfKind));
  return kind >= 1 && kind <= kinds ? kCommandOfKind[kind - 1] : kind;
}

// The three key commands carry the key text. (The multiple key takes its
// keys as text too: a context number in its place names no key.)
bool isKeyCommand(int command) {
  return command == yv::kHelpKey || command == yv::kHelpMultiKey || command == yv::kHelpPartialKey;
}

bool takesNumber(int command) {
  return command == yv::kHelpContext || command == yv::kHelpSetIndex ||
         command == yv::kHelpContextPopup;
}

// The program as found on PATH and its leading words, with the file
// appended; empty when the program is not found.
std::vector<std::string> commandFor(std::vector<std::string> words, const std::string& file) {
  if (words.empty()) return {};
  words.front() = pl::findProgram(words.front());
  if (words.front().empty()) return {};
  words.push_back(file);
  return words;
}

bool startDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  pl::Process child;
  if (!child.start(argv)) return false;
  child.detach();
  return true;
}

// The words of an editor variable: blanks separate, nothing else is read.
std::vector<std::string> wordsOf(const char* value) {
  std::vector<std::string> words;
  std::istringstream in(value ? value : "");
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One request to the viewer. The viewer shows the file; the command and its
// topic are kept with the request (a desktop viewer takes no topic). A quit
// starts nothing.
void showHelp(const std::string& file, int command, int number, const std::string& key) {
  g_requests.push_back({file, command, number, key});
  if (command == yv::kHelpQuitCommand) return;
  gxOpenHelpDocument(file);
}

void sendDefault(int command, int number, const std::string& key = std::string()) {
  showHelp(yv::defaultHelpFile(), command, number, key);
}

}  // namespace

void gxOpenHelpDocument(const std::string& file) {
  // The user is told the file as it was looked for on this system, not the
  // engine's drive-letter form of it.
  const std::string path = pl::nativePath(file);
  if (file.empty() || !fileExists(file.c_str())) {
    gxNoticeBox("The help file \"" + path + "\" was not found.");
    return;
  }
  if (!startDetached(yv::viewerCommand(path)))
    gxNoticeBox("The help file \"" + path + "\" could not be opened.");
}

void yvHelpCommand(int kind, int number, const char* text, int showNow) {
  g_help.command = commandOfKind(kind);
  if (g_help.command == yv::kHelpQuitCommand) {
    if (g_help.active == 0) return;
    showHelp(g_help.file, yv::kHelpQuitCommand, 0, std::string());
    g_help.active = 0;
    return;
  }
  if (isKeyCommand(g_help.command)) {
    g_help.key = text ? text : "";
    if (showNow != 0) showHelp(g_help.file, g_help.command, 0, g_help.key);
    return;
  }
  g_help.number = takesNumber(g_help.command) ? number : 0;
  if (showNow != 0) showHelp(g_help.file, g_help.command, g_help.number, std::string());
}

void yvHelpCommandRef(int& kind, int& number, const char* text, int& showNow) {
  yvHelpCommand(kind, number, text, showNow);
}

void yvSetHelpFile(const char* name, int& ok) {
  ok = 0;
  if (!name || !*name || !fileExists(name)) return;
  g_help.file = name;
  g_help.active = 1;
  g_help.number = 0;
  g_help.command = yv::kHelpIndex;
  ok = 1;
}

void yvSetHelpFileRef(const char* name, int& ok) { yvSetHelpFile(name, ok); }

void hlpCommand(int kind, int number, const char* text, int show) {
  yvHelpCommand(kind, number, text, show);
}

void hlpSetFile(const char* fileName, int& found) { yvSetHelpFile(fileName, found); }

void gxHelpF1() {
  if (g_help.active != 0) {
    const bool key = isKeyCommand(g_help.command);
    showHelp(g_help.file, g_help.command, key ? 0 : g_help.number,
             key ? g_help.key : std::string());
    return;
  }
  sendDefault(yv::kHelpIndex, 0);
}

int yvHelpF1() {
  gxHelpF1();
  return 0;
}

void gxHelpQuit() { sendDefault(yv::kHelpQuitCommand, 0); }

void gxHelpContext(int context) { sendDefault(yv::kHelpContext, context); }

void gxHelpOnHelp() { showHelp(kHelpOnHelpFile, yv::kHelpOnHelp, 0, std::string()); }

void gxHelpSearch() { sendDefault(yv::kHelpPartialKey, 0, std::string()); }

void gxProgramHelpIndex() {
  showHelp(yv::helpFolder() + g_help.file, yv::kHelpIndex, 0, std::string());
}

void gxProgramHelpSearch() { showHelp(g_help.file, yv::kHelpPartialKey, 0, std::string()); }

void yvEditInNotepad(const char* path) {
  if (!startDetached(yv::editorCommand(pl::nativePath(path ? path : ""))))
    gxNoticeBox(kEditorFailed);
}

std::vector<std::string> yv::viewerCommand(const std::string& file) {
  for (const auto& viewer : kViewers)
    if (auto argv = commandFor(viewer, file); !argv.empty()) return argv;
  return {};
}

std::vector<std::string> yv::editorCommand(const std::string& file) {
  for (const char* name : {"VISUAL", "EDITOR"})
    if (auto argv = commandFor(wordsOf(std::getenv(name)), file); !argv.empty()) return argv;
  for (const char* editor : kDesktopEditors)
    if (auto argv = commandFor({editor}, file); !argv.empty()) return argv;
  return commandFor({"xdg-open"}, file);
}

// The folder the help files are installed in: the installation folder,
// which holds the program's files beside it.
std::string yv::helpFolder() {
  char folder[512] = {};
  getInstallDir(folder, sizeof folder);
  return folder;
}

std::string yv::defaultHelpFile() {
  const std::string folder = helpFolder();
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
