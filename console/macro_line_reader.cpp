// Reading recorded input back: the answer lines of the transcript and of
// macro files, with the comments and presentation directives of macro files,
// and the key and button answers with the command keys a recording carries.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/drawing_settings.h"
#include "console/macro_directives.h"
#include "console/macro_sources.h"
#include "console/macro_state.h"
#include "console/function_key_table.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/journal.h"
#include "display/entity_drawing.h"
#include "geometry/view_navigation.h"
#include "graphics/device_output.h"
#include "graphics/interrupt_polling.h"
#include "shell/function_keys.h"

namespace {

constexpr std::size_t kLineField = 512;
constexpr int kUnreadableMessage = 91;
constexpr int kQuestionKind = 5, kEndKind = 4;
constexpr int kCommandKeyFirst = 96, kCommandKeyLast = 99;
constexpr int kNegativeKeyCode = 40;
constexpr int kViewSetUpWord = 44, kLookAheadWord = yv::kMacroLookAhead;

// The next transcript line, read one line ahead so that the closing blank
// line of a transcript is never returned.
std::string& lookAhead() {
  static std::string line;
  return line;
}
void resetLookAhead() { lookAhead().clear(); }
YV_ENGINE_RESET_HOOK(resetLookAhead);

bool onMacroFile() { return yv::macroWord(yv::kMacroUnit) == yv::kMacroFileUnit; }

// The automatic demonstration replays its transcript again from the start:
// its end leaves the file whole.
bool automaticReplay() {
  return yv::macroWord(yv::kMacroPause) != 0 && yv::macroWord(yv::kMacroFast) != 0;
}

// One line of the source: true when read; a failure sets error, the end
// end.
bool readOne(int unit, std::string& field, int& end, int& error) {
  const int rc = yv::mex::readSourceLine(unit, field);
  if (rc == yv::mex::kLineFailed) error = 1;
  if (rc == yv::mex::kLineEnd) end = 1;
  return rc == yv::mex::kLineRead;
}

void readTranscriptLine(int unit, std::string& line, int& end, int& error) {
  std::string field(kLineField, ' ');
  if (yv::macroWord(kLookAheadWord) != 0) {
    yv::assignPadded(field, lookAhead());
  } else {
    yv::macroWord(kLookAheadWord) = 1;
    if (!readOne(unit, field, end, error)) return;
  }
  std::string next(kLineField, ' ');
  if (!readOne(unit, next, end, error)) {
    if (end == 0) return;
    // The line in hand is the source's closing line: the end. A recording
    // that goes on writes from the start of the last line returned.
    yv::macroWord(kLookAheadWord) = 0;
    if (!automaticReplay()) {
      yv::mex::stepSourceBack(unit);
      yv::mex::stepSourceBack(unit);
    }
    return;
  }
  lookAhead() = yv::usedText(next);
  yv::assignPadded(line, yv::usedText(field));
}

void readMacroFileLine(std::string& line, int& end, int& error) {
  yv::macroWord(yv::kMacroAnswerFromUser) = 0;
  for (;;) {
    std::string field(kLineField, ' ');
    if (yv::mex::readSourceLine(yv::kMacroFileUnit, field) != yv::mex::kLineRead ||
        yv::takeInterrupt()) {
      end = 1;
      error = 1;
      return;
    }
    const std::string_view head = std::string_view(field).substr(0, 2);
    if (yv::mexSkipping()) {
      if (yv::trimmedRight(field) == "~~_NOSKIP") yv::clearMexSkip();
      continue;
    }
    if (head == "##") continue;
    if (head != "~~") {
      yv::assignPadded(line, yv::usedText(field));
      return;
    }
    flushg();
    Run_Mex_Directive(field, end, error);
    if (end != 0) return;
  }
}

// A key or button record: kind, flag, code (4 columns), value (4 columns)
// and the output area code (3 columns); a tag after them is not read.
bool parseKeyRecord(std::string_view line, int& kind, int& flag, int& code, int& value, int& area) {
  auto field = [&](std::size_t from, std::size_t width) {
    return from >= line.size() ? std::string_view() : line.substr(from, width);
  };
  return yv::readInteger(field(0, 1), kind) && yv::readInteger(field(1, 1), flag) &&
         yv::readInteger(field(2, 4), code) && yv::readInteger(field(6, 4), value) &&
         yv::readInteger(field(10, 3), area);
}

std::string functionKeyMacro(int n) {
  std::string name(256, ' ');
  Function_Key_Macro(yv::function_keys::keyOfRingCode(n), name);
  return yv::usedText(name);
}

// Carries out a recorded command key (codes 96 to 99); true when the macro
// ended with it.
bool commandKey(int code, int value, int kind) {
  switch (code) {
    case 96:
      if (value == 1) {
        const int area = Get_Output_Area();
        Set_Drawing_Scale(1, 0.0);
        Redraw_Picture();
        Select_Output_Area(area);
      }
      return false;
    case 97:
      if (value != 987) {
        yv::macroWord(kViewSetUpWord) = 1;
        View_Navigation_Key(value);
        yv::macroWord(kViewSetUpWord) = 0;
      }
      return false;
    case 98: Run_Macro_File(0, functionKeyMacro(value), -1); return false;
    default: break;
  }
  int steps = kind;
  switch (value) {
    case 1: Redo_Steps(steps); return false;
    case 2: Undo_Steps(steps); return false;
    case 0: Journal_Step(0); return false;
    case 4: Run_Macro_File(0, "", -1); return false;
    case 99: End_Macro_Run(); return true;
    default: return false;
  }
}

void reportUnreadable(const std::string& line) {
  Prompt_Message(kUnreadableMessage);
  Mex_Step_Back(1);
  Put_Message_Line(line, static_cast<int>(line.size()));
}

}  // namespace

bool yv::mex::readQuestionLine(std::string& question) {
  constexpr std::size_t kQuestionTextFrom = 6, kQuestionTextTo = 256;
  int end = 0, error = 0;
  Read_Mex_Line(question, end, error);
  if (end != 0 || error != 0) return false;
  yv::macroWord(yv::kMacroAnswerFromUser) = 1;
  const std::string_view text = std::string_view(question).substr(
      std::min(kQuestionTextFrom, question.size()), kQuestionTextTo - kQuestionTextFrom);
  if (!yv::trimmedRight(text).empty()) {
    Close_Message_Window();
    Put_Message_Line(question, Len_Trim(question));
  }
  return true;
}

void Read_Mex_Line(std::string& line, int& end, int& error) {
  end = 0;
  error = 0;
  yv::clearMexSkip();
  if (line.empty()) line.assign(kLineField, ' ');
  const int unit = yv::macroWord(yv::kMacroUnit);
  if (unit == yv::kMacroFileUnit) {
    readMacroFileLine(line, end, error);
  } else {
    readTranscriptLine(unit, line, end, error);
  }
  if (end == 0 && error == 0) yv::mex::noteAnswerGiven();
}

void Read_Mex_Key(int& code, int& value, int& kind, int& flag, int& end) {
  end = 0;
  for (;;) {
    std::string line(kLineField, ' ');
    int error = 0;
    std::string listed;
    if (yv::mex::nextListedKey(listed)) {
      yv::assignPadded(line, listed);
      yv::mex::noteAnswerGiven();
    } else {
      Read_Mex_Line(line, end, error);
    }
    const std::string used = yv::usedText(line);
    if (end == 0 && error == 0 && used == "?") {
      std::string question(kLineField, ' ');
      if (!yv::mex::readQuestionLine(question)) {
        end = 1;
      } else {
        kind = kQuestionKind;
        code = value = 0;
        return;
      }
    }
    int k = 0, f = 0, c = 0, v = 0, area = 0;
    if (end == 0 && error == 0 && !parseKeyRecord(used, k, f, c, v, area)) error = 1;
    if (end == 0 && error != 0) {
      reportUnreadable(used);
      end = 1;
    }
    if (end != 0) {
      if (onMacroFile()) {
        code = value = 99;
      } else {
        End_Mex_Playback();
      }
      return;
    }
    if (c >= kCommandKeyFirst && c <= kCommandKeyLast) {
      if (commandKey(c, v, k)) {
        code = c;
        value = v;
        kind = kEndKind;
        flag = 0;
        return;
      }
      continue;
    }
    if (area != Get_Output_Area()) Select_Output_Area(area);
    code = c < 0 ? kNegativeKeyCode : c;
    value = v;
    kind = k;
    flag = f != 0 ? 1 : 0;
    Put_Message_Line(used, static_cast<int>(used.size()));
    return;
  }
}

void Read_Mex_Answer(int& position, int& key, int& status) {
  status = 0;
  if (yv::macroWord(yv::kMacroPlaying) == 0) return;
  int kind = 0, flag = 0, end = 0;
  if (yv::mex::listedKeyQueued()) {
    // Picks given as key answers by a listed source.
    int value = 0;
    Read_Mex_Key(position, value, kind, flag, end);
  } else {
    // The recorded pick: a point record whose kind is the answer.
    double x = 0.0, y = 0.0;
    Read_Mex_Point(kind, flag, x, y, end);
    position = 0;
  }
  if (end != 0) return;
  key = kind;
  status = 1;
}
