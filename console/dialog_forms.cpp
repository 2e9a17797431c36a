/*
 * Replies taken from takeUserAnswer are turned into the choice, result and text codes that the
 * callers expect. The yes/no and list forms first look for a key answer in the macro, and only
 * without one do they clear the playing and recording flags and ask. They then pop the macro state
 * and write the outcome as a button record. The file-name form suspends macro input instead and
 * records a text line. Modes set beforehand in Message_Dialog_State steer the message form, which
 * changes some of them when it finishes.
 */
#include "console/dialog_forms.h"

#include <algorithm>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "console/user_answers.h"
#include "links/slideshow_state.h"
#include "symbols/file_name_case.h"

YV_ENGINE_RECORD(MessageDialogState, Message_Dialog_State);

namespace {

MessageDialogState& dialog() { return Message_Dialog_State; }

// Kept between calls, so lastDialogLines still returns the earlier lines when Message_Dialog
// returns before collecting new ones.
std::vector<std::string>& shownLines() {
  static std::vector<std::string> lines;
  return lines;
}

constexpr int kBlankChosen = 130;
constexpr int kOutsideList = 198;
constexpr int kMacroStopped = 1332;

}  // namespace

void Set_Message_Dialog_Input(int mode) { dialog().inputMode = mode; }

void Reset_Message_Dialog_Modes() {
  dialog().inputMode = 0;
  dialog().buttonMode = 0;
}

// Only the first 80 characters of the title are blanked, so title has to stay at least that long.
void Reset_Message_Dialog() {
  Reset_Message_Dialog_Modes();
  std::fill(dialog().answer.begin(), dialog().answer.end(), ' ');
  std::fill_n(dialog().title.begin(), 80, ' ');
}

void Set_Message_Dialog_Buttons(int mode) { dialog().buttonMode = mode; }

// Replaces the stored answer rather than adding to it: "ABC" with length 2 leaves "AB" and blanks,
// and a negative length leaves blanks only. The key '^' raises the button mode by one, for example
// from 10 to 11, which Message_Dialog takes back to 10 after use.
void Add_Answer_Text(std::string_view text, int length, char key) {
  std::fill(dialog().answer.begin(), dialog().answer.end(), ' ');
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::copy_n(text.begin(), std::min(n, dialog().answer.size()), dialog().answer.begin());
  if (key == '^') ++dialog().buttonMode;
}

void Set_Bold_Dialog_Font(int flag) { dialog().bold = flag; }

// The answer is widened to at least 512 characters even when no reply is taken. With no message
// lines outside edit mode, or with the slideshow player active, the call returns unanswered with
// result 1 and leaves the modes alone.
void Message_Dialog(int& answered, int& result, std::string& answer) {
  answered = 0;
  result = 1;
  if (answer.size() < 512) answer.resize(512, ' ');
  if (Message_Window_State.count == 0 && dialog().inputMode != 1) return;
  if (Slideshow_Player_Active() != 0) return;
  shownLines().clear();
  for (int i = 1; i <= Message_Window_State.count; ++i)
    shownLines().push_back(yv::messageWindowLine(i));
  yv::UserAnswer user;
  if (!yv::takeUserAnswer(user)) {
    // Nobody answers: the dialog is cancelled.
    result = 4;
  } else {
    switch (user.control) {
      case yv::kControlOk:
        result = 1;
        // An OK without typed text, or outside edit mode, leaves answered at 0 and the caller's
        // text unchanged.
        if (user.typed && dialog().inputMode == 1) {
          yv::assignPadded(answer, user.text);
          answered = 1;
        }
        break;
      case yv::kControlCancel: result = 4; break;
      case yv::kControlSecond:
        result = 2;
        // The second button stands for "^" in button mode 1 and for "?" in the other modes; both
        // count as an answer.
        yv::assignPadded(answer, dialog().buttonMode == 1 ? "^" : "?");
        answered = 1;
        break;
      case yv::kControlNo:
        result = 2;
        yv::assignPadded(answer, "^");
        answered = 1;
        break;
      case 1005: result = 18; break;
      case 1006: result = 19; break;
      case 1007: result = 20; break;
      case 1008: result = 21; break;
      default: result = 1; break;
    }
  }
  // A zero character within the first 80 ends the text, and everything from it on becomes blank,
  // so "AB", a zero and "CD" leave "AB".
  if (answered == 1) {
    const std::size_t nul = answer.find('\0');
    if (nul != std::string::npos && nul < 80)
      std::fill(answer.begin() + static_cast<std::ptrdiff_t>(nul), answer.end(), ' ');
  }
  // Mode 11 and the bold flag last for one completed dialog.
  if (dialog().buttonMode == 11) dialog().buttonMode = 10;
  dialog().bold = 0;
}

// A default other than 1 counts as no, and a reply with a control not handled below returns that
// default. A value taken from the macro is returned as it was recorded.
double Yes_No_Dialog(std::string_view /*question*/, int defaultAnswer) {
  Push_Macro_State();
  int answer = defaultAnswer == 1 ? 1 : 0;
  int code = 0, value = 0, kind = 0;
  const bool fromMacro = yv::keyAnswerFromMacro(code, value, kind);
  if (fromMacro) answer = value;
  if (!fromMacro) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    yv::UserAnswer user;
    if (!yv::takeUserAnswer(user)) {
      answer = -1;
    } else if (user.control == yv::kControlOk) {
      answer = 1;
    } else if (user.control == yv::kControlNo) {
      answer = 0;
    } else if (user.control == yv::kControlCancel) {
      // Where cancelling is not offered, a cancel falls back to the default answer instead of -1.
      answer = dialog().noCancel != 0 ? (defaultAnswer == 1 ? 1 : 0) : -1;
    }
    Close_Message_Window();
  }
  // The state is popped before the record is written, so the button is not written under the flags
  // cleared above.
  Pop_Macro_State();
  Write_Mex_Button(0, answer, 0, 0);
  Select_Output_Area(1);
  return answer;
}

// On entry choice holds the offered item; on return from a user reply, choice and result are both
// the chosen number, or 0 for a cancel or no reply.
void List_Dialog(int& choice, int& result, std::span<std::string> names, int title, int preview,
                 int count, int /*nameLength*/) {
  dialog().previewOption1 = 1;
  dialog().previewOption2 = 0;
  dialog().askAtPlayback = 0;
  Push_Macro_State();
  // The item offered as the default: an OK without a choice takes it.
  const int offered = choice;
  int kind = 1;
  const bool settled = yv::keyAnswerFromMacro(choice, result, kind);
  if (!settled) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    const int shown = std::min(count, static_cast<int>(names.size()));
    int widest = 8;
    int lastNonBlank = 0;
    for (int i = 1; i <= shown; ++i) {
      const std::string_view name = yv::trimmedRight(names[static_cast<std::size_t>(i - 1)]);
      widest = std::max(widest, static_cast<int>(name.size()));
      if (!name.empty()) lastNonBlank = i;
    }
    kind = 1;
    for (;;) {
      yv::UserAnswer user;
      int chosen = 0;
      if (yv::takeUserAnswer(user) && user.control == yv::kControlOk)
        chosen = user.item > 0 ? user.item : (offered >= 1 && offered <= shown ? offered : 1);
      // The later screen list covers the entries shown here.
      const int columns = widest < 19 ? 4 : 2;
      // With preview 0, count 20, short names and the last name at 6, n is 11. Four columns round
      // that up to 12 entries, which gives 3 rows. Titles 871 to 873 round up to blocks of 20
      // instead, so 23 becomes 40 before the cut to count.
      int n = lastNonBlank + (preview == 0 ? 5 : 0);
      n = std::min(n, count);
      int covered;
      if (title == 870)
        covered = count;
      else if (title >= 871 && title <= 873)
        covered = (n + 19) / 20 * 20;
      else
        covered = (n + columns - 1) / columns * columns;
      covered = std::min(covered, count);
      Option_Panel_State.columns = columns;
      Option_Panel_State.rows = (covered + columns - 1) / columns;
      Option_Panel_State.lastPickX = Option_Panel_State.lastPickY = -1;
      choice = result = chosen;
      // With a preview, a blank entry cannot be chosen: the message appears and the next reply is
      // tried, or the choice becomes 0 when none is waiting. Without a preview a blank entry is
      // accepted.
      if (preview != 0 && chosen >= 1 && chosen <= shown &&
          yv::trimmedRight(names[static_cast<std::size_t>(chosen - 1)]).empty()) {
        Prompt_Message(kOutsideList);
        if (yv::userAnswersLeft() == 0) {
          choice = result = 0;
          break;
        }
        continue;
      }
      break;
    }
  }
  Pop_Macro_State();
  Write_Mex_Button(choice, result, kind, 0);
  Select_Output_Area(1);
}

// The sign of title selects how replies are coded. With 10 items and a negative title, OK without
// an item gives 11 and cancel gives 12. Otherwise they give 1, and 0 with kind 4.
void Name_List_Dialog(int& choice, int title, std::span<const std::string> items, int count,
                      int words, int /*mode*/, int& kind) {
  Push_Macro_State();
  int value = 0;
  const bool settled = yv::keyAnswerFromMacro(choice, value, kind);
  if (!settled) {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    // Items word by word: word w of item i at (w - 1) x count + i.
    auto itemText = [&](int i) {
      // With 3 items of 2 words, item 2 is built from indexes 1 and 4. Padding each word to 8
      // characters keeps the second word in its column.
      std::string text;
      for (int w = 1; w <= words; ++w) {
        const std::size_t index = static_cast<std::size_t>((w - 1) * count + i - 1);
        if (index < items.size()) text += yv::fixedField(items[index], 8);
      }
      // An item that is only "*" counts as blank, so it is refused below like an empty one.
      return std::string(
          yv::trimmedRight(text == "*" || yv::trimmedRight(text) == "*" ? "" : text));
    };
    for (;;) {
      choice = 1;
      kind = 1;
      yv::UserAnswer user;
      // A missing reply is treated as a cancel, which also ends the repeated asking once the
      // replies run out.
      if (!yv::takeUserAnswer(user) || user.control == yv::kControlCancel) {
        if (title < 0) {
          choice = count + 2;
        } else {
          choice = 0;
          kind = 4;
        }
      } else if (user.control == yv::kControlOk && user.item == 0) {
        choice = title < 0 ? count + 1 : choice;
      } else if (user.item >= 1 && user.item <= count) {
        choice = user.item;
      }
      // The check also covers the default choice 1, so OK on a blank first item asks again.
      // Negative titles skip it.
      if (title >= 0 && kind != 4 && choice >= 1 && choice <= count && itemText(choice).empty()) {
        Prompt_Message(kBlankChosen);
        continue;
      }
      break;
    }
  }
  Pop_Macro_State();
  Select_Output_Area(3);
  // The kind is recorded with the choice, so a replay can tell a cancel, kind 4, from a chosen
  // item.
  Write_Mex_Button(choice, 0, kind, 0);
  Select_Output_Area(1);
}

// Reorders items whose words stand together into the word-by-word order Name_List_Dialog reads.
// With 3 items of 2 words, the second word of item 2 moves from index 3 to index 4. Words beyond
// the end of items stay as 8 blanks.
void Name_List_From_Columns(int& choice, int title, std::span<const std::string> items, int count,
                            int words, int mode, int& kind) {
  std::vector<std::string> columns(static_cast<std::size_t>(count * words), std::string(8, ' '));
  for (int i = 1; i <= count; ++i) {
    for (int w = 1; w <= words; ++w) {
      const std::size_t from = static_cast<std::size_t>((i - 1) * words + w - 1);
      if (from < items.size())
        columns[static_cast<std::size_t>((w - 1) * count + i - 1)] = items[from];
    }
  }
  Name_List_Dialog(choice, title, columns, count, words, mode, kind);
}

namespace yv {
const std::vector<std::string>& lastDialogLines() { return shownLines(); }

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
  // At most three characters after the last dot are used: "plan.txt" gives "txt Files|*.txt|All
  // Files|*.*|", and "a.html" gives the extension "htm".
  extension = name.substr(dot + 1, 3);
  filter = extension + " Files|*." + extension + "|" + "All Files|*.*|";
}
}  // namespace yv

// Failure is assumed until an OK with text arrives, and name is left untouched in that case. The
// reply is taken separately from the one that opened the browser, so browsing uses two replies.
void Browse_For_File(std::string_view /*filter*/, std::string_view /*extension*/, std::string& name,
                     int /*saveFlag*/, int& failed) {
  failed = 1;
  yv::UserAnswer user;
  if (yv::takeUserAnswer(user) && user.control == yv::kControlOk && !user.text.empty()) {
    if (name.size() < 256) name.resize(256, ' ');
    yv::assignPadded(name, user.text);
    failed = 0;
  }
}

void File_Name_Dialog(int saveFlag, std::string_view /*prompt*/, std::string_view proposed,
                      std::string& answer, int& cancel) {
  Suspend_Macro_Input(1);
  dialog().askAtPlayback = 0;
  std::string filter, extension;
  yv::fileDialogFilter(proposed, filter, extension);
  if (answer.size() < 256) answer.resize(256, ' ');
  // The proposed name is the starting answer, so an OK with nothing typed returns it.
  yv::assignPadded(answer, yv::trimmedRight(proposed));
  cancel = 0;
  bool listAnswer = false;
  for (;;) {
    yv::UserAnswer user;
    if (!yv::takeUserAnswer(user) || user.control == yv::kControlCancel) {
      cancel = 1;
      break;
    }
    if (user.control == yv::kControlNo) {
      // The reply "@" asks for the list and is kept out of the recording here through listAnswer.
      yv::assignPadded(answer, "@");
      listAnswer = true;
      break;
    }
    if (user.control == yv::kControlBrowse) {
      std::string chosen(256, ' ');
      int failed = 0;
      Browse_For_File(filter, extension, chosen, saveFlag, failed);
      if (failed == 0) {
        yv::assignPadded(answer, yv::trimmedRight(chosen));
        break;
      }
      // A failed browse puts the proposed name back and waits for another reply.
      yv::assignPadded(answer, yv::trimmedRight(proposed));
      continue;
    }
    if (user.typed) {
      // Typed text ends at a zero character and loses its leading blanks before the file-name case
      // rule is applied.
      std::string typed = user.text;
      const std::size_t nul = typed.find('\0');
      if (nul != std::string::npos) typed.resize(nul);
      const std::size_t first = typed.find_first_not_of(' ');
      typed = first == std::string::npos ? std::string() : typed.substr(first);
      Upcase_File_Name(typed, static_cast<int>(typed.size()));
      yv::assignPadded(answer, typed);
    }
    break;
  }
  Suspend_Macro_Input(0);
  if (!listAnswer) {
    // A cancel is recorded as "!", although answer itself still holds the proposed name.
    if (cancel != 0) {
      Record_Mex_Line("!");
    } else {
      // The upper-casing works on a copy, so the caller's answer keeps its case.
      std::string recorded(yv::trimmedRight(answer));
      Upper_Case(recorded, static_cast<int>(recorded.size()));
      Record_Mex_Line(dialog().askAtPlayback != 0 && Is_Recorder_Open() != 0 ? "?" + recorded
                                                                             : recorded);
    }
  }
  // The leading "?" is removed only after recording, so "?PLAN" is recorded in full while the
  // caller receives "PLAN".
  if (answer[0] == '?') {
    const std::string rest = answer.substr(1);
    yv::assignPadded(answer, rest);
  }
  Select_Output_Area(1);
  // A cancel during a running slideshow also ends the macro run, not just this dialog.
  if (cancel != 0 && Is_Slideshow_Running() != 0) {
    Prompt_Message(kMacroStopped);
    End_Macro_Run();
  }
}
