#include "shell/command_line_files.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "bridge/message_box.h"
#include "console/file_prompts.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "database/store_file.h"
#include "files/file_commands.h"
#include "gui/command_path.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"
#include "shell/text_slots.h"

YV_ENGINE_RECORD(int, Command_Line_Kind, kCommandLineNone);
YV_ENGINE_RECORD(std::string, Command_Line_Import_Name);

namespace {
constexpr int kPresetVariant = 1;
constexpr int kDefaultSecondButton = 0x100;

// The preset and kind each openable type gives.
struct OpenRule {
  int type, kind, option;
};
constexpr OpenRule kOpenRules[] = {
    {kFileTypeDta, kCommandLineOneStore, 2},
    {kFileTypeDxf, kCommandLineDxf, 3},
    {kFileTypeDwg, kCommandLineDwg, 8},
    {kFileTypeDf3, kCommandLineOneStore, 2},
};

bool endsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         ::strncasecmp(text.data() + (text.size() - end.size()), end.data(), end.size()) == 0;
}

// A switch is "/" and its letters; a word that holds a second "/" (or names
// a file that is there) is an absolute path, which starts with "/" too.
bool isSwitch(const std::string& word) {
  return !word.empty() && word[0] == '/' && word.find('/', 1) == std::string::npos &&
         !fileExists(word.c_str());
}

void openWith(int group, int item, int subItem) {
  void (*group3)(int&, int&, int&) = File_Command_Group;
  group3(group, item, subItem);
}

bool isProgramFile(std::string_view name) {
  return endsWithNoCase(name, "VQU") || endsWithNoCase(name, "VOR");
}

// The name that starts at word i (a name in double quotes may span several
// words, which are joined); i is left on its last word.
std::string nameFrom(const std::vector<std::string>& words, int n, int& i) {
  std::string name = words[static_cast<std::size_t>(i)];
  if (!name.empty() && name[0] == '"') {
    name.erase(0, 1);
    while (!(name.size() >= 1 && name.back() == '"') && ++i < n)
      name += words[static_cast<std::size_t>(i)];
    if (!name.empty() && name.back() == '"') name.pop_back();
  }
  return name;
}

// The file a command-line name stands for: as given, else a bare name in
// the work folder; "" when neither exists.
std::string existingFileOf(const std::string& name) {
  if (fileExists(name.c_str())) return name;
  if (name.find_first_of("\\/:") == std::string::npos && fileExists((yv::workDir() + name).c_str()))
    return yv::workDir() + name;
  return "";
}

// Why a command-line file cannot be opened as what its name says; "" when
// it can. A drawing store is known by its header, as the store reader
// checks it.
std::string refusalOf(const std::string& name) {
  const std::string file = existingFileOf(name);
  if (file.empty()) return "not found";
  const int type = fileTypeOfName(name);
  if (type == kFileTypeDta && !yv::store::fileHasStoreHeader(file)) return "not a drawing";
  return "";
}

// Says, on the text window and the trace, which command-line files cannot
// be opened and why. Last_File_Type keeps the type of the first name.
void reportUnopenableFiles(const std::vector<std::string>& words, int n, int first) {
  const int keepType = Last_File_Type;
  for (int i = first, names = 0; i < n && names < kCommandLineNames; ++i, ++names) {
    if (isSwitch(words[static_cast<std::size_t>(i)])) continue;
    const std::string name = nameFrom(words, n, i);
    const std::string reason = refusalOf(name);
    if (reason.empty()) continue;
    const std::string text = "The file \"" + name + "\" cannot be opened: " + reason + ".";
    Write_Text_Window_Line(text, static_cast<int>(text.size()));
    trcPrintf("%s\n", text.c_str());
  }
  Last_File_Type = keepType;
}
}  // namespace

int Command_Line_File_Type(int count, const std::vector<std::string>& words) {
  const int n = std::min(count, static_cast<int>(words.size()));
  int i = 1;
  while (i < n && isSwitch(words[static_cast<std::size_t>(i)])) ++i;
  if (i >= n) return kFileTypeNone;
  return fileTypeOfName(nameFrom(words, n, i));
}

void Open_Command_Line_Files(int count, const std::vector<std::string>& words) {
  Command_Line_Kind = kCommandLineNone;
  const int n = std::min(count, static_cast<int>(words.size()));
  if (n <= 1) return;
  for (int i = 1; i < n; ++i) {
    if (::strcasecmp(words[static_cast<std::size_t>(i)].c_str(), "/r") == 0)
      trcPrintf("do_replay(); :\n");
  }
  int first = 1;
  while (first < n && isSwitch(words[static_cast<std::size_t>(first)])) ++first;
  if (first >= n) return;
  int names = 0;
  for (int i = first; i < n && names < kCommandLineNames; ++i) {
    ++names;
    const std::string& word = words[static_cast<std::size_t>(i)];
    Set_Text_Slot(names, std::string(kTextSlotWidth, ' '), kTextSlotWidth);
    Set_Text_Slot(names, word, static_cast<int>(word.size()));
  }
  reportUnopenableFiles(words, n, first);
  for (const auto& rule : kOpenRules) {
    if (rule.type != Last_File_Type) continue;
    Command_Line_Kind = (rule.type == kFileTypeDta && names > 1) ? kCommandLineStores : rule.kind;
    yvSetMenuOption(rule.option, kPresetVariant);
    if (Command_Line_Kind == kCommandLineOneStore || Command_Line_Kind == kCommandLineStores) {
      // A store that is not there or is no store was named above: nothing
      // more is said of it.
      int at = first;
      const std::string name = nameFrom(words, n, at);
      if (!refusalOf(name).empty()) return;
      // Slot 1 names the file as found (a bare name may be the work
      // folder's), whole when it was quoted over several words.
      const std::string found = existingFileOf(name);
      Set_Text_Slot(1, std::string(kTextSlotWidth, ' '), kTextSlotWidth);
      Set_Text_Slot(1, found, static_cast<int>(found.size()));
      std::string target;
      Start_File_Target(Command_Line_Kind, target);
      yv::offerCommandLineDrawing(std::string(yv::trimmedRight(target)));
    }
    if (Command_Line_Kind == kCommandLineDxf || Command_Line_Kind == kCommandLineDwg) {
      // The import takes the file from here, once; a DXF or DWG file that
      // is not there was named above and is not imported.
      int at = first;
      const std::string found = existingFileOf(nameFrom(words, n, at));
      if (found.empty()) return;
      Command_Line_Import_Name = found;
    }
    openWith(1, 1, 1);
    return;
  }
  // Other types go to the file commands with the name count; a program
  // file among them asks the user there before its program runs. Any other
  // file is said to stay closed rather than passed over without a word.
  int at = first;
  const std::string name = nameFrom(words, n, at);
  if (!isProgramFile(name) && refusalOf(name).empty()) {
    const std::string text =
        "The file \"" + name +
        "\" is not opened: files of its kind do not open from the command line.";
    Write_Text_Window_Line(text, static_cast<int>(text.size()));
    trcPrintf("%s\n", text.c_str());
  }
  openWith(98 + names, 98 + names, 98 + names);
}

int Take_Command_Line_Kind(int request) {
  const int kind = Command_Line_Kind;
  if ((kind >= 1 && kind <= 3) || request > 0) Command_Line_Kind = kCommandLineNone;
  return kind;
}

void Take_Command_Line_File(int& kind, std::string& name) {
  const int asked = kind;
  kind = 0;
  if (asked != 1) return;
  if (Command_Line_Kind != kCommandLineDxf && Command_Line_Kind != kCommandLineDwg) return;
  if (Command_Line_Import_Name.empty()) return;
  kind = Command_Line_Kind;
  name = Command_Line_Import_Name;
  // Handed out once: a later import asks for its file.
  Command_Line_Kind = kCommandLineNone;
  Command_Line_Import_Name.clear();
}

void Get_Last_File_Type(int& type) { type = Last_File_Type; }
int Get_Last_File_Type() { return Last_File_Type; }

namespace yv {
namespace {
// A program name that stays inside the folder it is put under.
bool isPlainRelativeName(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/' || name.find(':') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of("\\/", start);
    const std::string part =
        name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}
}  // namespace

bool confirmProgramFile(const std::string& fileName, std::string& program) {
  program.clear();
  std::string value(kTextSlotWidth, ' ');
  std::string file = fileName;
  if (file.find_first_of("\\/:") == std::string::npos) file = workDir() + file;
  Get_Ini_String("Program", "Program", "", value, kTextSlotWidth, file);
  const std::string name(trimmedRight(value));
  if (name.empty()) return false;
  if (!isPlainRelativeName(name)) {
    showBox("The program \"" + name + "\" named in " + fileName +
                " is not inside the program folders; it is not run.",
            "Program file", box::Ok | box::IconExclamation);
    return false;
  }
  std::string found;
  for (const std::string& folder : {workDir(), installDir()}) {
    if (fileExists((folder + name).c_str())) {
      found = folder + name;
      break;
    }
  }
  if (found.empty()) {
    showBox("The program \"" + name + "\" named in " + fileName + " is not in the program folders.",
            "Program file", box::Ok | box::IconExclamation);
    return false;
  }
  const int answer = showBox(fileName + " asks to run the program\n" + found + "\n\nRun it?",
                             "Program file", box::YesNo | box::IconQuestion | kDefaultSecondButton);
  if (answer != answer::Yes) return false;
  program = found;
  return true;
}
}  // namespace yv
