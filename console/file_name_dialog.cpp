// The file-name dialog of the file prompts: the folders, the prompt and an
// edit field holding the proposed name, with the list button, the browse
// button that opens the system's file dialog, and the ask-at-playback box.
#include <algorithm>
#include <string>
#include <vector>

#include "console/dialog_forms.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "graphics/expose.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/file_dialogs.h"
#include "links/drawing_name_slots.h"
#include "symbols/file_name_case.h"

namespace {

namespace F = yv::prompt_form;

// Asks for one file name in a window and hands it back padded with blanks, with a cancel reported
// separately. File_Name_Dialog holds back macro input, lets runFileNameDialog build the window and
// wait for its events, then records the outcome as a macro line. The way the wait ended decides
// what is recorded. The list button only hands back "@", leaving the choice to the caller, while
// the browse button goes through Browse_For_File with the filter that fileDialogFilter derives
// from the proposed name.
constexpr int kTitle = 2596, kChooseLabel = 392, kMacroPlayingLabel = 2597;
constexpr int kListCaption = 2593, kBrowseCaption = 2595;
constexpr int kEditId = 1;
constexpr int kNameChars = 256;
constexpr int kMacroStopped = 1332;
constexpr int kFolderLines = 3;

MessageDialogState& dialog() { return Message_Dialog_State; }

// A dot anywhere counts, even one in a folder name.
bool hasExtension(std::string_view name) { return name.find('.') != std::string_view::npos; }

// The typed name: up to a NUL, the file-name part upper-cased, leading
// blanks removed.
std::string typedName(std::string text) {
  // Cutting at the NUL comes first, so nothing behind it is kept. Blanks alone give an empty name,
  // which Prompt_File_Name answers by asking again.
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first);
  Upcase_File_Name(text, static_cast<int>(text.size()));
  return text;
}

// Listed leaves only "@" in the answer, so no name is known yet and File_Name_Dialog records
// nothing; the other endings each write one macro line.
enum class Ending { Typed, Listed, Browsed, Cancelled };

// The dialog, until it ends; answer holds the chosen name.
Ending runFileNameDialog(int saveFlag, std::string_view prompt, std::string_view proposed,
                         bool macroPlayed, std::string& answer) {
  const std::string name(yv::trimmedRight(proposed));
  const std::string promptText(yv::trimmedRight(prompt));
  std::vector<std::string> folders;
  for (int i = 1; i <= std::min(kFolderLines, Message_Window_State.count); ++i)
    folders.push_back(yv::messageWindowLine(i));
  const std::string chooseText = yv::messageUsed(kChooseLabel);
  const int promptW = F::textWidth(promptText);
  // Only the first 64 characters are measured, so a long path cannot widen the window without
  // limit.
  const int fieldW = std::max(F::textWidth("WWWXXXYY.ZZZ"), F::textWidth(name.substr(0, 64))) + 10;
  int w = 190;
  for (const std::string& l : folders) w = std::max(w, F::textWidth(l) + 12);
  // With a prompt 60 wide and a field of 90, the row needs 60 + 10 + 90 + 4 + 12 = 176, so the
  // minimum of 190 stands.
  w = std::max({w, F::textWidth(chooseText) + 12, promptW + 10 + fieldW + 4 + 12});
  const int h = F::recorderOpen() ? 100 : 88;

  std::string filter, extension;
  yv::fileDialogFilter(proposed, filter, extension);
  const bool listOffered = hasExtension(name) || name == "PARTF";
  // Each pass builds a new window. Only a failed browse comes round again; the other endings
  // return.
  for (;;) {
    const int row = F::open(yv::messageUsed(kTitle), kDlgCentred, kDlgCentred, w, h);
    if (row < 0) return Ending::Cancelled;
    int y = 6;
    if (!macroPlayed) {
      for (const std::string& l : folders) {
        dlgLabel(row, l.c_str(), 1, 0, 6, y, w - 12, 8);
        y += F::kLineStep;
      }
      // Room for three folder lines is kept even when fewer exist, so the rows below do not move.
      y = 6 + kFolderLines * F::kLineStep;
      dlgLabel(row, chooseText.c_str(), 1, 0, 6, y + 4, w - 12, 8);
      y += 4 + 15;
    } else {
      dlgLabelMsg(row, kMacroPlayingLabel, 1, 0, 6, 14, w - 12, 8);
      y = 14 + 15;
    }
    dlgLabel(row, promptText.c_str(), 1, 0, 6, y + 2, promptW, 8);
    dlgEditBox(row, name.c_str(), 1, kEditId, 6 + promptW + 10, y, fieldW, 12);
    std::vector<F::Button> buttons = {{F::kOkMessage, F::kOk, true}};
    if (listOffered) buttons.push_back({kListCaption, F::kThird, false});
    buttons.push_back({kBrowseCaption, F::kBrowse, false});
    const bool cancelShown = dialog().noCancel == 0;
    if (cancelShown) buttons.push_back({F::kCancelMessage, F::kCancel, false});
    F::buttonRow(row, buttons, w, h - F::kButtonsFromBottom, cancelShown ? 0 : F::kNoCancelShift);
    if (F::recorderOpen())
      dlgCheckBoxMsg(row, F::kAskAtPlaybackMessage, F::kAskAtPlayback, 6, h - 32, 100, 10);
    dlgSetFocus(row, kDlgEdit, kEditId);
    dlgSelectText(row, kEditId, 0, -1);
    // An edit event left over from filling the field would set changed below, and an untouched
    // proposal would then pass through typedName.
    F::forgetSetUpEvents(row);
    dlgShow(row, 1);

    // The answer starts as the proposal, so OK without an edit returns it with its case unchanged.
    // Text typed before a failed browse is lost here.
    yv::assignPadded(answer, name);
    bool changed = false;
    for (;;) {
      const int id = F::wait(row);
      if (id == kEditId) {
        changed = true;
        continue;
      }
      if (id == F::kAskAtPlayback) {
        dialog().askAtPlayback = dialog().askAtPlayback != 0 ? 0 : 1;
        continue;
      }
      if (id == F::kThird && listOffered) {
        F::close(row);
        yv::assignPadded(answer, "@");
        return Ending::Listed;
      }
      if (id == F::kBrowse) {
        // The window is hidden, not closed, while the system's dialog is up. The second
        // Keep_Drawing_Name call runs whether or not a file was chosen.
        dlgShow(row, 0);
        set_screen_save(-9);
        Keep_Drawing_Name(1);
        std::string chosen(kNameChars, ' ');
        int failed = 0;
        Browse_For_File(filter, extension, chosen, saveFlag, failed);
        Keep_Drawing_Name(2);
        if (failed == 0) {
          F::close(row);
          yv::assignPadded(answer, yv::trimmedRight(chosen));
          return Ending::Browsed;
        }
        // A failed browse shows the dialog again with the proposed name.
        F::close(row);
        break;
      }
      // Whatever id reaches this point and is not the cancel counts as OK.
      const Ending ending = id == F::kCancel ? Ending::Cancelled : Ending::Typed;
      // As many characters as the answer holds, so that a caller whose field
      // is longer than a name may be sees a longer name and refuses it.
      if (ending == Ending::Typed && changed)
        yv::assignPadded(answer,
                         typedName(F::editText(row, kEditId, static_cast<int>(answer.size()))));
      F::close(row);
      return ending;
    }
  }
}

}  // namespace

namespace yv {
void fileDialogFilter(std::string_view proposed, std::string& filter, std::string& extension) {
  const std::string name(trimmedRight(proposed));
  if (name == "PARTF") {
    filter = "Ref. Symbols|*.DF3|";
    extension = "DF3";
    return;
  }
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) {
    filter = "All Files|*.*|";
    extension.clear();
    return;
  }
  // At most three characters follow the last dot: "PLAN.DTA" gives "DTA" and the filter "DTA
  // Files|*.DTA|All Files|*.*|".
  extension = name.substr(dot + 1, 3);
  filter = extension + " Files|*." + extension + "|" + "All Files|*.*|";
}
}  // namespace yv

void Browse_For_File(std::string_view filter, std::string_view extension, std::string& name,
                     int saveFlag, int& failed) {
  // Failure is assumed until a name is stored; a dismissed dialog or an empty choice leaves name
  // as it was.
  failed = 1;
  const std::string f(filter);
  std::string e(extension);
  std::string chosen;
  const bool ok = saveFlag != 0 ? gxChooseSaveFile(chosen, f.c_str(), e)
                                : gxChooseOpenFile(chosen, f.c_str(), e.c_str());
  if (!ok || chosen.empty()) return;
  if (name.size() < kNameChars) name.resize(kNameChars, ' ');
  yv::assignPadded(name, chosen.substr(0, kNameChars));
  failed = 0;
}

void File_Name_Dialog(int saveFlag, std::string_view prompt, std::string_view proposed,
                      std::string& answer, int& cancel) {
  Suspend_Macro_Input(1);
  // The playing flag is down while the window waits and is put back before anything is recorded.
  // Its old value still selects the macro label in place of the folders.
  const int playing = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroPlaying) = 0;
  dialog().askAtPlayback = 0;
  if (answer.size() < kNameChars) answer.resize(kNameChars, ' ');
  cancel = 0;
  const Ending ending = runFileNameDialog(saveFlag, prompt, proposed, playing != 0, answer);
  yv::macroWord(yv::kMacroPlaying) = playing;
  if (ending == Ending::Cancelled) {
    cancel = 1;
    // Needed also when the window could not be opened, since the answer was then never filled.
    yv::assignPadded(answer, yv::trimmedRight(proposed));
  }
  Suspend_Macro_Input(0);
  if (ending != Ending::Listed) {
    if (cancel != 0) {
      Record_Mex_Line("!");
    } else {
      std::string recorded;
      Relative_File_Name(recorded, std::string(yv::trimmedRight(answer)));
      // The "?" makes Prompt_File_Name ask at playback: it reads "?PLAN.DTA" as a proposal of
      // PLAN.DTA, not as the answer.
      Record_Mex_Line(dialog().askAtPlayback != 0 && Is_Recorder_Open() != 0 ? "?" + recorded
                                                                             : recorded);
    }
  }
  // This follows the recording, so the caller gets the name without a leading "?".
  if (answer[0] == '?') {
    const std::string rest = answer.substr(1);
    yv::assignPadded(answer, rest);
  }
  Select_Output_Area(1);
  // Cancelling during a slideshow ends the whole macro run, not just this question.
  if (cancel != 0 && Is_Slideshow_Running() != 0) {
    Prompt_Message(kMacroStopped);
    End_Macro_Run();
  }
}
