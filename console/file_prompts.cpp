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
#include "console/dialog_forms.h"
#include "console/file_prompt_list.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/file_name_forms.h"
#include "database/store_open.h"
#include "graphics/rubber_band.h"

YV_ENGINE_RECORD(DrawingChooserSwitches, Drawing_Chooser_Switches);
YV_ENGINE_RECORD(File_Prompt_State_Record, File_Prompt_State);

namespace {

constexpr int kNameChars = 256;
// One character more than a name may have: a longer name is seen (and
// refused) instead of being cut to another name.
constexpr int kSeenChars = kNameChars + 1;
constexpr int kPromptChars = 72;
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

// The proposed name of a text-file prompt: its extension (".TXT" when it
// has none, which is then added) upper-cased becomes the type's extension.
std::string withTextFileExtension(std::string name) {
  const std::size_t slash = name.find_last_of("\\/:");
  const std::size_t dot = name.find_last_of('.');
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (!hasDot || dot + 1 == name.size()) {
    if (hasDot) name.pop_back();
    name += ".TXT";
    File_Name_Folders.textFileExtension = ".TXT";
    return name;
  }
  std::string extension = name.substr(dot, 4);
  Upper_Case(extension, static_cast<int>(extension.size()));
  File_Name_Folders.textFileExtension = yv::fixedField(extension, 4);
  return name;
}

// A recorded answer as the prompt takes it back: "*" stands for the work
// folder, as the recording wrote it.
std::string fromRecordedForm(const std::string& line) {
  if (line.empty() || line[0] != '*') return line;
  return yv::names::workFolder() + line.substr(1);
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
  using yv::file_prompt::ListEnd;
  const int kind = std::abs(type);
  const std::string prompt = yv::fixedField(yv::messageText(n).substr(0, kPromptChars), kNameChars);
  Note_File_Prompt_In_Macro();
  Push_Macro_State();
  std::string field = yv::usedText(name);
  Strip_Known_Folder(field);
  std::string proposed = yv::usedText(field);
  if (kind == kTextFileType) proposed = withTextFileExtension(proposed);
  const bool recordingMacroFile = yv::macroWord(yv::kMacroFileFlag) != 0;
  if (!recordingMacroFile) yv::macroWord(yv::kMacroRecording) = 0;
  yv::assignPadded(File_Prompt_State.proposed, proposed);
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
      chosen = fromRecordedForm(l);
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
      std::string typedField(kSeenChars, ' ');
      File_Name_Dialog(saveFlag, prompt, completedProposal(proposed, kind), typedField, cancel);
      Close_Message_Window();
      if (cancel != 0) {
        chosen = proposed;
        break;
      }
      typed = yv::usedText(typedField);
    }
    Rubber_Band_Off();
    if (typed == "@") {
      listUsed = true;
      const ListEnd ending = yv::file_prompt::chooseFromList(type, chosen);
      if (ending == ListEnd::Blank) continue;  // the dialog again
      if (ending == ListEnd::NothingChosen) {
        cancel = 1;
        chosen = proposed;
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
    std::string completedField = yv::fixedField(chosen, kSeenChars);
    int completedLength = 0;
    Full_File_Name(completedField, completedLength, kind);
    const std::string completed = yv::usedText(completedField);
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
