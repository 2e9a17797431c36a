/*
 * Asks for texts, numbers and choices, and takes the answers from a playing macro or from the
 * user. The text and number prompts go through Prompt_Read_Answer, which shows the prompt with its
 * default and calls Read_Input_Line, which tries the macro first and then the keyboard. The answer
 * comes back as a status: 0 for a value, 1 for "!" or a macro that failed or ended, -1 for "^".
 * The number prompts repeat this until the value parses and lies in range. Input_Line_State and
 * the macro words carry the state between these steps.
 */
#include "console/typed_input.h"

#include <algorithm>
#include <cmath>

#include "base/engine_reset.h"
#include "console/conversions.h"
#include "console/dialog_forms.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/value_entry.h"
#include "database/text_shortening.h"
#include "graphics/device_output.h"
#include "console/prompt_form.h"
#include "symbols/file_name_case.h"
#include "symbols/keyboard_answer.h"

YV_ENGINE_RECORD(InputLineState, Input_Line_State);

namespace {

constexpr int kLineField = 512;
constexpr int kPromptField = 80;
constexpr int kDefaultShown = 64;
// Passed in as the status, this makes an empty answer count as typed: the field comes back blank
// with status 0 instead of holding the default.
constexpr int kKeepTyped = -77;
constexpr int kMacroReadError = 97;
constexpr int kBadCharacters = 234;
constexpr int kMacroStopped = 1332;
constexpr int kValueMustNotBeZero = 57;
constexpr int kRangeValue = 223;
// Limits at or beyond minus and plus this value select the unbounded form of the real prompts,
// which also refuses values smaller in size than kTiny.
constexpr double kUnbounded = 1e19;
constexpr double kTiny = 1e-20;
constexpr char kEscape = 27;

InputLineState& line() { return Input_Line_State; }

// A negative length counts as 0. The result can be empty, whereas Len_Trim reports at least 1 for
// a blank text.
std::string usedOf(std::string_view text, int length) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  return std::string(yv::trimmedRight(text.substr(0, n)));
}

std::string firstNonblankOn(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// Every character of the typed line must be ESC or printable.
bool printableLine(std::string_view s) {
  // An empty line passes; a tab or a byte above 126 does not. The unsigned cast keeps high bytes
  // from comparing as negative numbers.
  return std::all_of(s.begin(), s.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u == kEscape || (u >= 32 && u <= 126);
  });
}

// Returns at most limit characters. The fallback at the end needs a limit of at least 3; the
// callers here pass 64 and 255.
std::string shortened(std::string_view text, int limit) {
  const std::string t(yv::trimmedRight(text));
  if (static_cast<int>(t.size()) <= limit) return t;
  std::string result(256, ' ');
  Shorten_Text(limit, t, result);
  const std::string r(yv::trimmedRight(result));
  if (static_cast<int>(r.size()) <= limit) return r;
  // Limits below the shortening service's smallest keep the head and tail.
  const int keep = limit - 3;
  // With limit 64, keep is 61: 30 characters of the head, three dots and 31 of the tail make 64
  // again.
  return t.substr(0, static_cast<std::size_t>(keep / 2)) + "..." +
         t.substr(t.size() - static_cast<std::size_t>(keep - keep / 2));
}

// The end or a read error of the playing macro: rc 1 (a read error is
// reported and stepped back). False when a line was read.
bool macroLineFailed(int end, int error, int& rc) {
  // The end is tested before the error. It stops the playback here, and Read_Input_Line then
  // returns without putting the saved macro words back.
  if (end != 0) {
    End_Mex_Playback();
    rc = 1;
    return true;
  }
  if (error != 0) {
    Prompt_Message(kMacroReadError);
    Mex_Step_Back(1);
    rc = 1;
    return true;
  }
  return false;
}

// Reads macro lines while a macro plays; true when the answer is settled
// (rc and answer set), false to go on at the keyboard.
bool answerFromMacro(std::string& answer, int& rc, std::string_view defaultText,
                     int defaultLength) {
  while (yv::macroWord(yv::kMacroPlaying) != 0) {
    std::string mex(kLineField, ' ');
    int end = 0, error = 0;
    Read_Mex_Line(mex, end, error);
    if (macroLineFailed(end, error, rc)) return true;
    const std::string used(yv::trimmedRight(mex));
    if (used.rfind("??", 0) != 0) {
      const std::string shown = "<" + shortened(used, kDefaultShown) + ">";
      Put_Message_Line(shown, static_cast<int>(shown.size()));
      Playback_Step_Control();
      // The playing word is read again because the step control just called may have ended the
      // playback; the answer is then empty.
      answer = yv::macroWord(yv::kMacroPlaying) != 0 ? used : std::string();
      return true;
    }
    // "??": ask the user with the rest of the line (or the caller's default).
    line().echo = 1;
    const std::string rest =
        used.size() > 2 ? std::string(yv::trimmedRight(used.substr(2))) : std::string();
    const std::string def = rest.find_first_not_of(' ') != std::string::npos
                                ? firstNonblankOn(rest)
                                : usedOf(defaultText, defaultLength);
    // Read_Input_Line picks the default up from this field after this function returns false, so
    // it must be stored before that return.
    yv::assignPadded(line().askDefault, def);
    std::string question(kLineField, ' ');
    Read_Mex_Line(question, end, error);
    if (macroLineFailed(end, error, rc)) return true;
    const std::string q(yv::trimmedRight(question));
    const std::string shownDefault = shortened(def, kDefaultShown);
    if (q.size() > 6) {
      const std::string qLine = shortened(q, 255);
      // The 3 counts the blank and the two brackets. A question of 50 characters with a default of
      // 10 makes 63 and fits on one line; with a default of 30 it makes 83 and is split over two.
      if (qLine.size() + shownDefault.size() + 3 <= 72) {
        const std::string l = qLine + " [" + shownDefault + "]";
        Put_Message_Line(l, static_cast<int>(l.size()));
      } else {
        Put_Message_Line(qLine, static_cast<int>(qLine.size()));
        const std::string l = "MEX>> [" + shownDefault + "]";
        Put_Message_Line(l, static_cast<int>(l.size()));
      }
    } else {
      const std::string l = "MEX>> [" + shownDefault + "]";
      Put_Message_Line(l, static_cast<int>(l.size()));
    }
    Clear_Prompt_Line();
    if (yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit &&
        yv::macroWord(yv::kMacroPlaying) != 0 &&
        yv::macroWord(yv::kMacroLineUnit) == yv::kMacroFileUnit) {
      // A slide show hands over to the user: the normal macro unit goes on.
      yv::macroWord(yv::kMacroUnit) = yv::kTranscriptUnit;
    }
    return false;
  }
  return false;
}

}  // namespace

// The sign of mode decides about macros: from 0 up, a playing macro may answer and the line typed
// is recorded, while negative modes bypass both. A mode other than 0 also sends a keyboard answer
// through Upcase_File_Name. On rc 1 the answer is not filled in; otherwise it is padded to at
// least 512 characters.
void Read_Input_Line(std::string& answer, int& rc, int mode, std::string_view defaultText,
                     int defaultLength, char key) {
  flushg();
  Clear_Prompt_Line();
  InputLineState& s = line();
  s.reading = 1;
  s.extra1 = s.extra2 = 0;
  s.echo = 0;
  s.askAnswer = 0;
  rc = 0;
  std::string work;
  // The macro words are saved before anything can change them, and copied to the line words, which
  // answerFromMacro compares when a slide show hands over.
  const int savedUnit = yv::macroWord(yv::kMacroUnit);
  const int savedRecording = yv::macroWord(yv::kMacroRecording);
  const int savedPlaying = yv::macroWord(yv::kMacroPlaying);
  yv::macroWord(yv::kMacroLinePlaying) = savedPlaying;
  yv::macroWord(yv::kMacroLineRecording) = savedRecording;
  yv::macroWord(yv::kMacroLineUnit) = savedUnit;
  if (answer.size() < kLineField) answer.resize(kLineField, ' ');

  bool fromMacro = false;
  bool macroEnded = false;
  std::string result;
  if (mode >= 0 && yv::macroWord(yv::kMacroPlaying) != 0) {
    if (answerFromMacro(result, rc, defaultText, defaultLength)) {
      s.reading = 0;
      Close_Message_Window();
      if (rc == 1) return;  // the macro ended: its flags stay ended
      fromMacro = true;
    }
  }

  if (!fromMacro) {
    const std::string callerDefault = usedOf(defaultText, defaultLength);
    // This is used only while echo is set, so a default left over from an earlier read is ignored.
    const std::string askDefault(yv::trimmedRight(s.askDefault));
    for (;;) {
      int done = 0;
      int code = mode == -2 ? -99 : 0;
      std::string typed(kLineField, ' ');
      if (yv::macroWord(yv::kMacroScreenInputReady) != 0) {
        Reset_Message_Dialog_Modes();
        Set_Message_Dialog_Input(1);
        Prompt_Keyboard_Value(done, code, typed);
      } else {
        // Before the drawing window takes input the question is asked
        // until a line is typed; only when nobody can answer it does the
        // default stand.
        done = Read_Keyboard_Answer(typed, kLineField) ? 1 : 0;
      }
      if (done != 0) {
        work = std::string(yv::trimmedRight(typed));
      } else {
        if (s.echo != 0 && code <= 2) {
          work = askDefault;
          if (code == 2 && key != ' ' && key != '?' && work.size() == 1 && work == callerDefault) {
            work = std::string(1, key);
            code = 1;
          }
        } else {
          // With done 0 nothing was typed, and the caller's default stands unless the code below
          // replaces it.
          work = callerDefault;
        }
        // Code 2 answers with the caller's key. That is how a prompt with key '^' reports status
        // -1, and how a real prompt with key '?' goes on to take its value from the drawing. A
        // code above 2 becomes "!", the cancel answer.
        if (code == 2 && key != ' ')
          work = std::string(1, key);
        else if (code > 2)
          work = "!";
        // The word was set to 1 on entry, so 0 means it was cleared while the prompt was up.
        if (s.reading == 0) Put_Message_Line(work, static_cast<int>(work.size()));
      }
      // The "!" stops the macro and also remains the answer, so the prompt that asked ends with
      // status 1. The macroEnded flag keeps the saved playing word from being put back below.
      if (work == "!" && yv::macroWord(yv::kMacroPlaying) != 0) {
        Open_Message_Window();
        Prompt_Message(kMacroStopped);
        End_Macro_Run();
        macroEnded = true;
      }
      // A blank line without a macro default returns an empty result, and Prompt_Read_Answer then
      // keeps its own default. The work text takes the default's value, so a recorded macro line
      // holds 12 when Enter accepted 12.
      if (work.find_first_not_of(' ') == std::string::npos) {
        result = s.echo != 0 ? askDefault : std::string();
        work = s.echo != 0 ? askDefault : callerDefault;
        break;
      }
      std::string text = work;
      if (text.rfind("??", 0) == 0) {
        s.askAnswer = 1;
        text = text.substr(2);
      }
      if (!printableLine(text)) {
        Open_Message_Window();
        // The loop asks again after the message, and nothing of the refused line is recorded.
        Show_Message(kBadCharacters);
        continue;
      }
      if (mode != 0) {
        text = firstNonblankOn(text);
        Upcase_File_Name(text, static_cast<int>(text.size()));
      }
      result = firstNonblankOn(text);
      break;
    }
    // A line typed at the keyboard is recorded, also when a playing macro's
    // "??" line asked for it.
    if (mode >= 0 && yv::macroWord(yv::kMacroRecording) != 0) {
      Record_Mex_Line(s.askAnswer != 0 && work.rfind("??", 0) != 0 ? "??" + work : work);
    }
  }

  yv::assignPadded(s.answer, result);
  yv::assignPadded(answer, result);
  Close_Message_Window();
  s.reading = 0;
  yv::macroWord(yv::kMacroUnit) = savedUnit;
  yv::macroWord(yv::kMacroRecording) = savedRecording;
  // The playing word is restored only while playback is still on, so a macro that ended during the
  // read stays ended.
  if (!macroEnded && yv::macroWord(yv::kMacroPlaying) != 0)
    yv::macroWord(yv::kMacroPlaying) = savedPlaying;
}

// On entry status may be kKeepTyped; with any other value an empty answer leaves status unchanged
// and the default in the field, so callers must set it beforehand. The busy word is 1 from the
// first statement to the last, and a return added in between would leave it set.
void Prompt_Read_Answer(std::string_view prompt, std::string_view defaultText, char key,
                        std::string& field, int fieldLength, int mode, int& status) {
  yv::macroWord(yv::kMacroPromptBusy) = 1;
  Rubber_Band_Off();
  flushg();
  if (field.size() < static_cast<std::size_t>(fieldLength))
    field.resize(static_cast<std::size_t>(fieldLength), ' ');
  const std::string p = usedOf(prompt, kPromptField);
  // Len_Trim gives 1 for a blank default, but usedOf trims again, so the default then becomes an
  // empty string.
  const int d = fieldLength == 1 ? 1 : Len_Trim(defaultText, fieldLength);
  const std::string def = usedOf(defaultText, d);
  std::string shownLine = p;
  if (Is_Slideshow_Running() == 0) {
    shownLine += " [" + shortened(def, kDefaultShown);
    // The line must fit 80 characters. A prompt of 30 with a default of 64 reaches 96 and is cut
    // to 80 without its closing bracket, while one of 79 still gets it.
    if (shownLine.size() < kPromptField) shownLine += "]";
    if (shownLine.size() > kPromptField) shownLine.resize(kPromptField);
  }
  yv::assignPadded(field, def);
  Open_Message_Window();
  Put_Prompt_Line(shownLine, static_cast<int>(shownLine.size()));
  Add_Answer_Text(def, static_cast<int>(def.size()), key);

  std::string answer(kLineField, ' ');
  int rc = 0;
  Read_Input_Line(answer, rc, mode, def, d, key);
  const std::string a(yv::trimmedRight(answer));
  // The field already holds the default at this point, so a failed macro line still leaves it
  // filled.
  if (rc == 1) {
    status = 1;
  } else {
    if (status != kKeepTyped) yv::assignPadded(field, def);
    if (a == "!") {
      status = 1;
    } else if (a == "^") {
      status = -1;
    } else if (!a.empty() || status == kKeepTyped) {
      status = 0;
      // Enter alone keeps the default, so "//" is the way to answer with a blank text.
      yv::assignPadded(field, a == "//" ? std::string() : a);
    }
  }
  yv::macroWord(yv::kMacroPromptBusy) = 0;
}

// Mode 1 lets macros answer and record, and passes keyboard answers through Upcase_File_Name.
void Ask_Text(int n, std::string_view defaultText, std::string& answer, int fieldLength,
              int& status) {
  Prompt_Read_Answer(yv::messageText(std::abs(n)), defaultText, ' ', answer, fieldLength, 1,
                     status);
}

// Mode 0 differs from Ask_Text in leaving the typed letters as they are.
void Ask_Text_2(int n, std::string_view defaultText, std::string& answer, int fieldLength,
                int& status) {
  Prompt_Read_Answer(yv::messageText(std::abs(n)), defaultText, ' ', answer, fieldLength, 0,
                     status);
}

// Negative modes take no macro line and record none. The sign of n picks between -2 and -1, and
// its size is the message number.
void Ask_Text_Raw(int n, std::string_view defaultText, std::string& answer, int fieldLength,
                  int& status) {
  Prompt_Read_Answer(yv::messageText(std::abs(n)), defaultText, ' ', answer, fieldLength,
                     n < 0 ? -2 : -1, status);
}

namespace {

// One typed number: the default text, a plain number, or an expression.
enum class Typed { kValue, kAgain, kStatus };

void rangeLine(const std::string& line) { Put_Message_Line(line, static_cast<int>(line.size())); }

// Called before each repeat of a number prompt, so that the macro is stepped back by the line that
// was refused.
void askAgain() { Mex_Step_Back(1); }

}  // namespace

namespace {

// The integer prompts: the prompt text given, or message |n| (whose value
// is echoed when it came from an expression).
void askIntCommon(std::string_view prompt, bool messagePrompt, int n, int defaultValue, int& answer,
                  int minimum, int maximum, int& status) {
  const int message = std::abs(n);
  // A message prompt with n below 1 offers '^' for status -1; the others offer '!' for status 1.
  const char key = messagePrompt && n < 1 ? '^' : '!';
  // Limits of 0 and 0 mean no range at all.
  const bool ranged = minimum != 0 || maximum != 0;
  int def = defaultValue;
  // The default is pulled into the range so that Enter is accepted: 0 with a range of 1 to 9 is
  // offered as 1.
  if (ranged) def = std::clamp(def, std::min(minimum, maximum), std::max(minimum, maximum));
  for (;;) {
    std::string defText(20, ' ');
    int defLength = 0;
    Int_To_Text(def, defText, defLength);
    std::string field(kPromptField, ' ');
    int st = 0;
    Prompt_Read_Answer(prompt, defText.substr(0, static_cast<std::size_t>(defLength)), key, field,
                       kPromptField, 1, st);
    // On cancel or back the answer still receives the default, already clamped.
    if (st != 0) {
      answer = def;
      status = st;
      return;
    }
    const std::string a(yv::trimmedRight(field));
    int value = def;
    bool echo = false;
    // An answer equal to the default shown is taken as def without parsing it again.
    if (a != defText.substr(0, static_cast<std::size_t>(defLength))) {
      const std::string digits = a.substr(0, std::min<std::size_t>(a.size(), 20));
      int ds = 0;
      Digits_To_Int(digits, static_cast<int>(digits.size()), value, ds);
      if (ds != 0) {
        Open_Message_Window();
        double v = 0.0;
        int es = 0;
        Evaluate_Value_Text(a, static_cast<int>(a.size()), v, es);
        // The size is tested before the conversion because a larger value would not fit an int.
        // Rounding is to the nearest whole number, halves away from zero: 2.5 becomes 3.
        if (es != 0 || std::fabs(v) > 2147483647.0) {
          askAgain();
          continue;
        }
        Close_Message_Window();
        value = static_cast<int>(std::lround(v));
        echo = true;
      }
    }
    if (ranged && (value < minimum || value > maximum)) {
      Open_Message_Window();
      Prompt_Message_Int(kRangeValue, value);
      rangeLine("RANGE ALLOWED IS " + yv::formatI(minimum, 8) + " TO " + yv::formatI(maximum, 8));
      askAgain();
      continue;
    }
    // The value is echoed when it came from an expression, since the user has not seen the result
    // yet.
    if (echo && messagePrompt) Show_Message_Int(message, value);
    answer = value;
    status = 0;
    return;
  }
}

}  // namespace

void Ask_Int(int n, int defaultValue, int& answer, int minimum, int maximum, int& status) {
  askIntCommon(yv::messageText(std::abs(n)), true, n, defaultValue, answer, minimum, maximum,
               status);
}

// The fixed 1 for n only selects the key '!'; a prompt given as text has no message to echo the
// value with.
void Ask_Int_Text(std::string_view prompt, int defaultValue, int& answer, int minimum, int maximum,
                  int& status) {
  askIntCommon(prompt, false, 1, defaultValue, answer, minimum, maximum, status);
}

namespace {

void askRealCommon(std::string_view prompt, bool messagePrompt, int n, double defaultValue,
                   double& answer, double minimum, double maximum, int& status, bool blankDefault) {
  const char key = (messagePrompt && n < 1) ? '^' : '?';
  const double limit = yv::coordinateLimit();
  const bool unboundedGiven = minimum <= -kUnbounded && maximum >= kUnbounded;
  double lo = -limit;
  double hi = limit;
  // Limits of 0 and 0, and the unbounded form, both use the full coordinate limit. Other limits
  // are narrowed to it when they reach beyond.
  if (!(minimum == 0.0 && maximum == 0.0) && !unboundedGiven) {
    lo = std::max(minimum, -limit);
    hi = std::min(maximum, limit);
  }
  double def = defaultValue;
  if (minimum != 0.0 || maximum != 0.0)
    def = std::clamp(def, std::min(minimum, maximum), std::max(minimum, maximum));
  for (;;) {
    std::string defText(20, ' ');
    int defLength = 0;
    Real_To_Text(def, defText, defLength);
    std::string shownDefault = defText.substr(0, static_cast<std::size_t>(defLength));
    // A zero default is shown as blank, and Enter still returns 0 because the empty answer equals
    // the empty default.
    if (blankDefault && def == 0.0) shownDefault.clear();
    std::string field(blankDefault ? 20 : kPromptField, ' ');
    int st = 0;
    Prompt_Read_Answer(prompt, shownDefault, key, field, static_cast<int>(field.size()), 1, st);
    if (st != 0) {
      answer = def;
      status = st;
      return;
    }
    const std::string a(yv::trimmedRight(field));
    double value = def;
    bool echo = false;
    if (a == "?") {
      // While measuring is set, "?" is refused, so Value_From_Drawing is not called from here.
      if (Input_Line_State.measuring != 0) {
        askAgain();
        continue;
      }
      int rc = 0;
      Value_From_Drawing(value, rc);
      if (rc > 2) {
        askAgain();
        continue;
      }
      echo = true;
    } else if (a != shownDefault) {
      int rs = 0;
      // In these two cases a plain number is required. Expressions are tried only in the branch
      // below, after the plain reading has failed.
      if (Input_Line_State.measuring != 0 || blankDefault) {
        rs = -1;
        Text_To_Real(a, value, rs);
        if (rs != 0) {
          askAgain();
          continue;
        }
      } else {
        Parse_Real_Checked(a, value, rs);
        if (rs != 0) {
          Open_Message_Window();
          int es = 0;
          Evaluate_Value_Text(a, static_cast<int>(a.size()), value, es);
          if (es != 0) {
            askAgain();
            continue;
          }
          Close_Message_Window();
          echo = true;
        }
      }
    }
    // This applies to the default as well: in the unbounded form, Enter on a default of 0 is
    // refused and the question is repeated.
    if (unboundedGiven && std::fabs(value) < kTiny) {
      Open_Message_Window();
      Prompt_Message(kValueMustNotBeZero);
      askAgain();
      continue;
    }
    // The limits tested are lo and hi, which may be narrower than those the caller gave.
    if (value < lo || value > hi) {
      Open_Message_Window();
      Prompt_Message_Real(kRangeValue, value);
      if (blankDefault) {
        rangeLine("RANGE ALLOWED IS " + yv::formatF(lo, 16, 4) + " TO " + yv::formatF(hi, 16, 4));
      } else {
        rangeLine("RANGE ALLOWED IS " + yv::formatG(lo, 20, 8) + " TO " + yv::formatG(hi, 20, 8));
      }
      askAgain();
      continue;
    }
    if (echo && messagePrompt) Show_Message_Real(std::abs(n), value);
    answer = value;
    status = 0;
    return;
  }
}

}  // namespace

void Ask_Real(int n, double defaultValue, double& answer, double minimum, double maximum,
              int& status) {
  askRealCommon(yv::messageText(std::abs(n)), true, n, defaultValue, answer, minimum, maximum,
                status, false);
}

void Ask_Real_Text(std::string_view prompt, double defaultValue, double& answer, double minimum,
                   double maximum, int& status) {
  askRealCommon(prompt, false, 1, defaultValue, answer, minimum, maximum, status, false);
}

// Uses a 20-character field instead of 80, and accepts plain numbers or "?" but no expressions.
void Ask_Real_Blank_Default(std::string_view prompt, double defaultValue, double& answer,
                            double minimum, double maximum, int& status) {
  askRealCommon(prompt, false, 1, defaultValue, answer, minimum, maximum, status, true);
}

int Ask_Yes_No(int n, int defaultAnswer) {
  return Ask_Yes_No_Text(yv::messageUsed(n), defaultAnswer);
}

int Ask_Yes_No_Text(std::string_view text, int defaultAnswer) {
  // The toolbox mode and the busy word are switched for the duration of the dialog; the busy word
  // ends at 0 whatever it was before.
  toolbox_hiding_mode(1);
  yv::macroWord(yv::kMacroPromptBusy) = 1;
  const double answer = Yes_No_Dialog(text, defaultAnswer);
  yv::macroWord(yv::kMacroPromptBusy) = 0;
  toolbox_hiding_mode(0);
  return static_cast<int>(answer);
}

// Returns 1 for the first button, 0 for the second and -1 for anything else, Cancel included.
int Ask_Choice_Dialog(std::string_view title, std::string_view prompt, int buttons) {
  namespace F = yv::prompt_form;
  int code = 0, value = 0, kind = 0;
  // A macro answer returns before anything is shown, suspended or recorded.
  if (yv::keyAnswerFromMacro(code, value, kind)) return value;
  Suspend_Macro_Input(1);
  std::vector<std::string> lines;
  // The lines waiting in the message window are shown above the prompt, and the window is closed
  // once the question is answered.
  for (int i = 1; i <= Message_Window_State.count; ++i) lines.push_back(yv::messageWindowLine(i));
  lines.emplace_back(yv::trimmedRight(prompt));
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, F::textWidth(l));
  // The widest line sets the width: 200 gives 255. With no measurable text it is 150.
  const int width = widest > 0 ? widest + 55 : 150;
  // 0: one button; 2: two; 1 and -1: two with the first or the second
  // preselected, and Cancel third unless the message window's kind is set.
  std::vector<F::Button> shown;
  int shift = 0;
  if (buttons == 0) {
    shown = {{F::kOkMessage, F::kOk, true}};
  } else {
    shown = {{F::kYesMessage, F::kOk, buttons != -1}, {F::kNoMessage, F::kThird, buttons == -1}};
    if (buttons == 1 || buttons == -1) {
      if (Message_Window_State.kind == 0)
        shown.push_back({F::kCancelMessage, F::kCancel, false});
      else
        shift = F::kNoCancelShift;
    }
  }
  const int id = F::askQuestion(std::string(yv::trimmedRight(title)), lines, width, shown, shift);
  const int answer = id == F::kOk ? 1 : id == F::kThird ? 0 : -1;
  // Macro input is resumed before the button is recorded, and it pairs with the suspension above,
  // so a new return in between must resume it too.
  Suspend_Macro_Input(0);
  Write_Mex_Button(0, answer, 0, 0);
  Close_Message_Window();
  Select_Output_Area(1);
  return answer;
}

// Works on four characters: the answer is widened to at least 4, the default is cut to 4, and the
// raw prompt keeps macros out.
void Prompt_Text_Answer(int n, std::string_view defaultText, std::string& answer, int& status) {
  if (answer.size() < 4) answer.resize(4, ' ');
  Ask_Text_Raw(n, defaultText.substr(0, std::min<std::size_t>(defaultText.size(), 4)), answer, 4,
               status);
}

int Is_Slideshow_Running() {
  return yv::macroWord(yv::kMacroPlaying) != 0 &&
                 yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit
             ? 1
             : 0;
}

int Is_Recorder_Open() { return yv::macroWord(yv::kMacroRecorderOpen) != 0 ? 1 : 0; }

void End_Command_Messages() { Close_Message_Window(); }

// With THRU unset or blank, the pause word is switched on and the fast word off; with any other
// text both words keep their values.
void Check_Thru_Setting() {
  const char* thru = std::getenv("THRU");
  if (thru == nullptr || std::string_view(thru).find_first_not_of(' ') == std::string_view::npos) {
    yv::macroWord(yv::kMacroPause) = 1;
    yv::macroWord(yv::kMacroFast) = 0;
  }
}

// Checks once and leaves asking again to the caller. On error 1 the value is not touched; an empty
// field gives the default, clamped into the range.
void Check_Dialog_Int(std::string_view field, int defaultValue, int& value, int minimum,
                      int maximum, int& error) {
  error = 0;
  int def = defaultValue;
  if (minimum != 0 || maximum != 0)
    def = std::clamp(def, std::min(minimum, maximum), std::max(minimum, maximum));
  const std::string a(yv::trimmedRight(field));
  int v = def;
  if (!a.empty()) {
    int ds = 0;
    Digits_To_Int(a, static_cast<int>(a.size()), v, ds);
    if (ds != 0) {
      double e = 0.0;
      int es = 0;
      Evaluate_Value_Text(a, static_cast<int>(a.size()), e, es);
      if (es != 0) {
        error = 1;
        return;
      }
      v = static_cast<int>(std::lround(e));
    }
  }
  if ((minimum != 0 || maximum != 0) && (v < minimum || v > maximum)) {
    Open_Message_Window();
    Prompt_Message_Int(kRangeValue, v);
    rangeLine(yv::messageUsed(2601) + yv::formatI(minimum, 8) + yv::messageUsed(2602) +
              yv::formatI(maximum, 8));
    Show_Messages_And_Wait();
    error = 1;
    return;
  }
  value = v;
}

// Works like Check_Dialog_Int, but the default is not clamped here, so an empty field with a
// default outside the range ends in the range message and error 1.
void Check_Dialog_Real(std::string_view field, double defaultValue, double& value, double minimum,
                       double maximum, int& error) {
  error = 0;
  const std::string a(yv::trimmedRight(field));
  double v = defaultValue;
  if (a == "?") {
    int rc = 0;
    Value_From_Drawing(v, rc);
    if (rc > 2) {
      error = 1;
      return;
    }
  } else if (!a.empty()) {
    int rs = 0;
    Parse_Real_Checked(a, v, rs);
    if (rs != 0) {
      int es = 0;
      Evaluate_Value_Text(a, static_cast<int>(a.size()), v, es);
      if (es != 0) {
        error = 1;
        return;
      }
    }
  }
  if ((minimum != 0.0 || maximum != 0.0) && (v < minimum || v > maximum)) {
    Open_Message_Window();
    Prompt_Message_Real(kRangeValue, v);
    rangeLine(yv::messageUsed(2601) + yv::formatG(minimum, 16, 4) + yv::messageUsed(2602) +
              yv::formatG(maximum, 16, 4));
    Show_Messages_And_Wait();
    error = 1;
    return;
  }
  value = v;
}

namespace yv {
// The limit grows with the drawing scale: scale 1 gives 9.9e9 and scale 2 gives 1.98e10. The real
// prompts read it anew on each call.
double coordinateLimit() { return drawingScale() * 9.9e9; }
void resetTypedInput() { Input_Line_State = InputLineState{}; }
}  // namespace yv
