// File-name prompts by file type: the proposed name completed with the
// type's extension, the folders shown above the file-name dialog, the list
// of the names of that type, the answer from a playing macro, and the
// answer recorded.
#include "console/file_prompts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "console/dialog_forms.h"
#include "console/file_lists.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "graphics/rubber_band.h"

YV_ENGINE_RECORD(DrawingChooserSwitches, Drawing_Chooser_Switches);

namespace {

constexpr int kNameChars = 256;
// One character more than a name may have: a longer name is seen (and
// refused) instead of being cut to another name.
constexpr int kSeenChars = kNameChars + 1;
constexpr int kPromptChars = 72;
constexpr int kEntryChars = 64;
constexpr int kListEntries = 480;
constexpr int kListTitle = 874;
constexpr int kCompletedMessage = 623;
constexpr int kFolderMessages[3] = {1388, 1389, 1390};
constexpr int kFolderShown = 48;
constexpr int kTextFileType = 33, kStoreType = 1, kReferenceType = 29;
constexpr const char* kAskForListName = "Z_Z_Z_ZZ";
constexpr int kOpenFailedMessage = 99;

// A folder shortened to its last characters when it is too long to show.
std::string shownFolder(const std::string& folder) {
  if (static_cast<int>(folder.size()) <= kFolderShown) return folder;
  return "..." + folder.substr(folder.size() - (kFolderShown - 3));
}

bool startsWith(const std::string& text, const std::string& head) {
  return !head.empty() && text.compare(0, head.size(), head) == 0;
}

// A doubled current or alternate folder at the front loses one copy.
std::string withoutDoubledFolder(std::string name) {
  for (const std::string& folder : {File_Name_Folders.currentStore, yv::names::alternateFolder()}) {
    if (!folder.empty() && startsWith(name, folder + folder)) name.erase(0, folder.size());
  }
  return name;
}

// The proposed name as the dialog shows it: a name without "." gets the
// type's extension; the drawing stores and the reference files show theirs.
std::string completedProposal(std::string name, int kind) {
  if (name.empty()) return name;
  const std::size_t dot = name.find_last_of('.');
  if (kind == kStoreType || kind == kReferenceType) {
    if (dot != std::string::npos) name.resize(dot);
    return name + (kind == kStoreType ? ".DTA" : ".DF3");
  }
  if (dot != std::string::npos) return name;
  std::string field = yv::fixedField(name, kNameChars);
  int length = 0;
  Full_File_Name(field, length, kind);
  return yv::usedText(field);
}

// The folders the file-name dialog shows above its prompt.
void showFolders() {
  Open_Message_Window();
  const std::string folders[3] = {yv::names::installFolder(), yv::names::alternateFolder(),
                                  yv::names::workFolder()};
  for (int i = 0; i < 3; ++i) {
    const std::string line = yv::messageUsed(kFolderMessages[i]) + " " + shownFolder(folders[i]);
    Put_Message_Line(line, static_cast<int>(line.size()));
  }
}

// The names of the type to choose from: the work and installation folders'
// and, for a positive type with an alternate folder, the alternate
// folder's with "_" in front; upper case, sorted, none twice, the notes
// apart for the drawing stores. An empty answer when nothing was chosen.
std::string chooseFromList(int type) {
  std::vector<std::string> names;
  int count = 0;
  List_Files_By_Type(names, count, std::abs(type), kListEntries);
  names.resize(static_cast<std::size_t>(count));
  const std::string alternate = yv::names::alternateFolder();
  if (type > 0 && !alternate.empty()) {
    std::vector<std::string> more;
    int extra = 0;
    List_Files_By_Type(more, extra, -type, kListEntries);
    for (int i = 0; i < extra && static_cast<int>(names.size()) < kListEntries; ++i)
      names.push_back(
          yv::fixedField("_" + yv::usedText(more[static_cast<std::size_t>(i)]), kEntryChars));
  }
  std::vector<std::string> kept;
  for (std::string n : names) {
    Upper_Case(n, static_cast<int>(n.size()));
    const std::string bare = yv::usedText(n).substr(n[0] == '_' || n[0] == '*' ? 1 : 0);
    if (bare.rfind("YV", 0) == 0) continue;
    if (std::find(kept.begin(), kept.end(), n) != kept.end()) continue;
    if (std::abs(type) == kStoreType && (bare.rfind("NOTE", 0) == 0) != (type == -1)) continue;
    kept.push_back(yv::fixedField(n, kEntryChars));
  }
  Sort_Strings(kept, static_cast<int>(kept.size()), kEntryChars, 0);
  kept.resize(kListEntries, std::string(kEntryChars, ' '));
  Suspend_Macro_Input(3);
  int choice = 0, result = 0;
  Select_From_List(choice, result, kept, kListTitle, -type, 1, kListEntries, kEntryChars);
  Close_Option_Panel();
  Suspend_Macro_Input(0);
  if (choice < 1 || choice > kListEntries) return std::string();
  return yv::usedText(kept[static_cast<std::size_t>(choice - 1)]);
}

// The answer recorded: "!" for a cancel, else the name upper-cased with a
// leading work folder written "*".
void recordAnswer(const std::string& answer, int cancel) {
  if (cancel != 0) {
    Record_Mex_Line("!");
    return;
  }
  std::string recorded = answer;
  Upper_Case(recorded, static_cast<int>(recorded.size()));
  std::string work = yv::names::workFolder();
  Upper_Case(work, static_cast<int>(work.size()));
  if (!work.empty() && startsWith(recorded, work)) recorded = "*" + recorded.substr(work.size());
  Record_Mex_Line(recorded);
}

// A name longer than a file name may be is refused, never cut: the message
// window says so with the name as given.
bool tooLong(const std::string& name) {
  if (name.size() <= static_cast<std::size_t>(kNameChars)) return false;
  yv::store::showFileFailure(kOpenFailedMessage, name, std::strerror(ENAMETOOLONG));
  return true;
}

}  // namespace

void Prompt_File_Name(int saveFlag, int n, std::string_view name, std::string& answer, int type,
                      int& length, int& cancel) {
  const int kind = std::abs(type);
  const std::string prompt = yv::fixedField(yv::messageText(n).substr(0, kPromptChars), kNameChars);
  yv::macroWord(yv::kMacroAskFileNames) = 1;
  Push_Macro_State();
  std::string proposed = withoutDoubledFolder(yv::usedText(name));
  if (kind == kTextFileType && proposed.find('.') == std::string::npos) proposed += ".TXT";
  YV_PENDING();  // the name groups of the list files come with the start-up's list loading
  const bool recordingMacroFile = yv::macroWord(yv::kMacroFileFlag) != 0;
  if (!recordingMacroFile) yv::macroWord(yv::kMacroRecording) = 0;
  if (answer.size() < kNameChars) answer.resize(kNameChars, ' ');
  std::string chosen;
  cancel = 0;
  bool listUsed = false;
  bool settled = false;
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    std::string line(kNameChars, ' ');
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);
    const std::string l = yv::usedText(line);
    if (end == 0 && error == 0 && !l.empty() && l[0] == '!') {
      cancel = 1;
      chosen = proposed;
      settled = true;
    } else if (end == 0 && error == 0 && !l.empty() && l[0] == '?') {
      proposed = l.substr(1);
    } else if (end == 0 && error == 0) {
      chosen = l;
      yv::macroWord(yv::kMacroAskFileNames) = 0;
      settled = true;
    }
  }
  while (!settled) {
    std::string typed;
    const bool askList =
        proposed.compare(0, 8, kAskForListName) == 0 && yv::macroWord(yv::kMacroPlaying) == 0;
    if (askList) {
      if (cancel != 0) break;
      typed = "@";
    } else {
      showFolders();
      std::string field(kSeenChars, ' ');
      File_Name_Dialog(saveFlag, prompt, completedProposal(proposed, kind), field, cancel);
      Close_Message_Window();
      if (cancel != 0) {
        chosen = proposed;
        break;
      }
      typed = yv::usedText(field);
    }
    Rubber_Band_Off();
    if (typed == "@") {
      listUsed = true;
      chosen = chooseFromList(type);
      if (chosen.empty()) {
        cancel = 1;
        if (askList) break;
        cancel = 0;
        continue;
      }
      break;
    }
    if (typed.empty()) continue;
    if (tooLong(typed)) continue;  // asked again
    chosen = typed;
    break;
  }
  if (cancel == 0 && type >= -1 && !chosen.empty()) {
    std::string field = yv::fixedField(chosen, kSeenChars);
    int completedLength = 0;
    Full_File_Name(field, completedLength, kind);
    const std::string completed = yv::usedText(field);
    if (tooLong(completed)) {
      // The completed name (folder and extension added) does not fit: the
      // question ends as cancelled, so nothing is written under a cut name.
      cancel = 1;
      chosen = proposed;
    } else {
      if (completed != chosen)
        Show_Message_Text(kCompletedMessage, completed, static_cast<int>(completed.size()));
      chosen = completed;
    }
  }
  const std::string alternate = yv::names::alternateFolder();
  if (!alternate.empty() && !chosen.empty() && chosen[0] == '_')
    chosen = alternate + chosen.substr(1);
  yv::assignPadded(answer, chosen);
  Pop_Macro_State();
  if (yv::macroWord(yv::kMacroRecording) != 0 && (!recordingMacroFile || listUsed))
    recordAnswer(chosen, cancel);
  Select_Output_Area(1);
  First_Nonblank(answer, static_cast<int>(answer.size()), length);
}
