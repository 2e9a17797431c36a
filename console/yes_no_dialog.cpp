// The yes/no question: the lines the message window collected and the
// question under them, with Yes, No and Cancel.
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
#include "gui/dlg_table.h"

namespace {

namespace F = yv::prompt_form;

constexpr int kTitle = 2592;

// 1 yes, 0 no, -1 cancel (or not shown).
int askYesNo(std::string_view question, int defaultAnswer) {
  std::vector<std::string> lines;
  for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
  // The question line ends in a question mark (one: a text that has its
  // own gets no second one).
  std::string line = " " + std::string(yv::trimmedRight(question));
  if (line.back() != '?') line += "?";
  lines.push_back(line);
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, F::textWidth(l));
  widest += 5;
  const bool yesFirst = defaultAnswer == 1;
  std::vector<F::Button> buttons = {{F::kYesMessage, F::kOk, yesFirst},
                                    {F::kNoMessage, F::kThird, !yesFirst}};
  const bool cancelShown = Message_Dialog_State.noCancel == 0;
  if (cancelShown) buttons.push_back({F::kCancelMessage, F::kCancel, false});
  const int id = F::askQuestion(dlgMsgText(kTitle), lines, widest >= 85 ? widest + 85 : 180,
                                buttons, cancelShown ? 0 : F::kNoCancelShift);
  return id == F::kOk ? 1 : id == F::kThird ? 0 : -1;
}

}  // namespace

double Yes_No_Dialog(std::string_view question, int defaultAnswer) {
  Push_Macro_State();
  int answer = -1;
  int code = 0, value = 0, kind = 0;
  if (yv::keyAnswerFromMacro(code, value, kind)) {
    answer = value;
  } else {
    yv::macroWord(yv::kMacroPlaying) = 0;
    yv::macroWord(yv::kMacroRecording) = 0;
    answer = askYesNo(question, defaultAnswer);
    Close_Message_Window();
  }
  Pop_Macro_State();
  Write_Mex_Button(0, answer, 0, 0);
  Select_Output_Area(1);
  return answer;
}
