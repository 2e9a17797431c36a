#pragma once
// The input line and the typed answers: every typed answer passes through
// Read_Input_Line, which takes the next line from the playing macro or the
// keyboard dialog and records it while recording. Status words of the typed
// prompts: 0 answered (possibly the default), 1 cancelled ("!" or the end of
// a playing macro), -1 back one step ("^"); a status of -77 passed in keeps
// a blank answer as typed instead of the default.
#include <string>
#include <string_view>

#include "base/fixed_text.h"

struct InputLineState {
  int reading = 0;  // 1 while Read_Input_Line runs
  int extra1 = 0;
  int extra2 = 0;
  std::string work = std::string(512, ' ');
  std::string answer = std::string(512, ' ');
  std::string askDefault = std::string(256, ' ');  // the "??" default
  int echo = 0;                                    // a "??" default is in force
  int askAnswer = 0;                               // the typed line began with "??"
  std::string typedCopy = std::string(512, ' ');
  int measuring = 0;  // a measurement in the drawing runs ("?" answers)
};
extern InputLineState Input_Line_State;

// The next typed answer (512 characters). rc 0, or 1 when the playing macro
// ended or failed. mode 0 as typed; positive: leading blanks removed and the
// file-name part upper-cased; -1 never from nor to macros; -2 as -1, hidden.
void Read_Input_Line(std::string& answer, int& rc, int mode, std::string_view defaultText,
                     int defaultLength, char key);

// Prompt line "prompt [default]", the answer read and classified.
void Prompt_Read_Answer(std::string_view prompt, std::string_view defaultText, char key,
                        std::string& field, int fieldLength, int mode, int& status);

// Typed prompts with message n (its magnitude when the sign carries a flag).
void Ask_Text(int n, std::string_view defaultText, std::string& answer, int fieldLength,
              int& status);
void Ask_Text_2(int n, std::string_view defaultText, std::string& answer, int fieldLength,
                int& status);
void Ask_Text_Raw(int n, std::string_view defaultText, std::string& answer, int fieldLength,
                  int& status);
void Ask_Int(int n, int defaultValue, int& answer, int minimum, int maximum, int& status);
void Ask_Real(int n, double defaultValue, double& answer, double minimum, double maximum,
              int& status);
void Ask_Int_Text(std::string_view prompt, int defaultValue, int& answer, int minimum, int maximum,
                  int& status);
void Ask_Real_Text(std::string_view prompt, double defaultValue, double& answer, double minimum,
                   double maximum, int& status);
void Ask_Real_Blank_Default(std::string_view prompt, double defaultValue, double& answer,
                            double minimum, double maximum, int& status);
// 1 yes, 0 no, -1 cancel; default 1 preselects yes.
int Ask_Yes_No(int n, int defaultAnswer);
int Ask_Yes_No_Text(std::string_view text, int defaultAnswer);
// The three-button form: 1, 0 or -1.
int Ask_Choice_Dialog(std::string_view title, std::string_view prompt, int buttons);
// A four-character answer (access codes, lock answers): a negative message
// number asks on the prompt line with hidden typing.
void Prompt_Text_Answer(int n, std::string_view defaultText, std::string& answer, int& status);

// 1 while a macro plays from the slide-show unit (7).
int Is_Slideshow_Running();
// 1 while the macro recorder's file is open.
int Is_Recorder_Open();
// Closes the message window at the end of a command.
void End_Command_Messages();
void Check_Thru_Setting();

// Field checks of the data-driven dialogs: one pass, error 1 on a bad value.
void Check_Dialog_Int(std::string_view field, int defaultValue, int& value, int minimum,
                      int maximum, int& error);
void Check_Dialog_Real(std::string_view field, double defaultValue, double& value, double minimum,
                       double maximum, int& error);

namespace yv {
// The coordinate limit that bounds real answers (the drawing scale x 9.9e9).
double coordinateLimit();
void resetTypedInput();
}  // namespace yv
