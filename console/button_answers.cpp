// Button and yes/no answers of the window layer's own dialogs in macro
// recordings.
#include "console/macro_state.h"
#include "console/window_macro_services.h"

namespace {
constexpr int kNothingChosen = 4;
}  // namespace

void Record_Button_Answer(int code, int kind) {
  if (!yv::macroRecordingOn()) return;
  Write_Mex_Button(code, 0, kind, 0);
}

void Read_Button_Answer(int& code, int& kind) {
  int value = 0, flag = 0, end = 0, read = 0, readKind = 0;
  Read_Mex_Key(read, value, readKind, flag, end);
  if (end != 0) {
    kind = kNothingChosen;
    return;
  }
  code = read;
  kind = readKind;
}

void Record_Yes_No(int answer) {
  if (!yv::macroRecordingOn()) return;
  Record_Mex_Line(answer == 1 ? "Y" : "N");
}
