#include "attributes/macro_pass.h"

#include <cmath>
#include <string>
#include <string_view>

#include "attributes/expression_evaluator.h"
#include "attributes/macro_drawing.h"
#include "attributes/macro_keywords.h"
#include "attributes/macro_line_kinds.h"
#include "attributes/macro_picks.h"
#include "attributes/macro_run_state.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "geometry/plane_geometry.h"
#include "graphics/interrupt_polling.h"

namespace yv::macro {
namespace {

constexpr int kAngleMessage = 1043, kTooManyLabelsMessage = 1226;
constexpr std::size_t kLabelChars = 8;

enum class Line_End { next, pass, cancelledPick, command };

Line_End fromPick(Pick_Outcome o) {
  return o == Pick_Outcome::done        ? Line_End::next
         : o == Pick_Outcome::cancelled ? Line_End::cancelledPick
                                        : Line_End::pass;
}

std::string labelOf(std::string_view text) {
  return std::string(yv::trimmedRight(text.substr(0, kLabelChars)));
}

// Title and message lines go to the message window, shown at its next wait.
void collect(std::string_view line) {
  Open_Message_Window();
  Put_Message_Line(line, static_cast<int>(line.size()));
}

// A label line enters the labels of the pass, and ends a jump to it.
Line_End handleLabel(std::string_view line) {
  Macro_Run_State_Record& r = Macro_Run_State;
  std::string normalised;
  int length = 0, status = 0;
  Normalise_Line(line, static_cast<int>(line.size()), normalised, length, status);
  if (status != 0) return Line_End::pass;
  const std::string label = labelOf(std::string_view(normalised).substr(0, length));
  if (r.labelCount >= kLabels) {
    Show_Message_Text(kTooManyLabelsMessage, label, static_cast<int>(label.size()));
    return Line_End::pass;
  }
  r.Label_Table[static_cast<std::size_t>(r.labelCount++)] = label;
  if (r.jumpTarget == label) r.jumpTarget.clear();
  return Line_End::next;
}

void setDirective(std::string_view line) {
  Macro_Run_State_Record& r = Macro_Run_State;
  switch (directiveOf(line)) {
    case Directive::noAngle: r.noAngle = 1; break;
    case Directive::noLocation: r.noLocation = 1; break;
    case Directive::noRepeat: r.noRepeat = 1; break;
    case Directive::none: break;
  }
}

// "%XYZ": 3D, and the placement angle asked unless the file said
// "%NOPR_ANG".
Line_End enter3D() {
  Macro_Run_State_Record& r = Macro_Run_State;
  r.dimension = 3;
  if (r.noAngle == 0) {
    double angle = r.angle;
    int status = 0;
    Ask_Real(kAngleMessage, r.angle, angle, 0.0, 0.0, status);
    if (status != 0) return Line_End::command;
    r.angle = angle;
  }
  const double a = Degrees_To_Radians(r.angle);
  r.sine = std::sin(a);
  r.cosine = std::cos(a);
  return Line_End::next;
}

// A jump to a label: one already passed in this pass is reached by reading
// the file again from its first line.
void jumpTo(const std::string& label) {
  Macro_Run_State_Record& r = Macro_Run_State;
  r.jumpTarget = labelOf(label);
  for (int i = 0; i < r.labelCount; ++i) {
    if (r.Label_Table[static_cast<std::size_t>(i)] != r.jumpTarget) continue;
    Rewind_Unit(kFileUnit);
    r.lineCount = 0;
    r.labelCount = 0;
    return;
  }
}

Line_End fromKeyword(Keyword_Outcome o) {
  switch (o) {
    case Keyword_Outcome::done: return Line_End::next;
    case Keyword_Outcome::failed: return Line_End::pass;
    case Keyword_Outcome::cancelled: return Line_End::command;
  }
  return Line_End::next;
}

Line_End handleStatement(std::string_view line) {
  Macro_Run_State_Record& r = Macro_Run_State;
  Expression_State.statement = std::string(line);
  int n = r.valueCount, status = 0;
  std::string head, label;
  Evaluate_Line(n, r.Value_List, head, label, status);
  r.valueCount = n;
  r.head = head.substr(0, kLabelChars);
  if (status != 0) return Line_End::pass;
  if (!labelOf(label).empty()) {
    jumpTo(label);
    return Line_End::next;
  }
  const char first = head.empty() ? ' ' : head.front();
  if (first == '_' && n >= 2) return drawLines(n) ? Line_End::next : Line_End::pass;
  if (first == '@' && n >= 4) return drawCircle(n) ? Line_End::next : Line_End::pass;
  if (first == '%' && n >= 1) return fromKeyword(applyValueKeyword(head, n));
  return Line_End::next;
}

Line_End runOutput(std::string_view line) {
  return fromKeyword(runOutputKeyword(std::string(line)));
}

Line_End handleLine(std::string_view line) {
  Macro_Run_State_Record& r = Macro_Run_State;
  const Line_Kind kind = classifyLine(line, {r.lineCount + 1, !r.jumpTarget.empty()});
  if (kind == Line_Kind::nothing) return Line_End::next;
  ++r.lineCount;
  if (needsLocation(kind) && r.firstLine != 0) {
    const Line_End located = fromPick(takeLocation());
    if (located != Line_End::next) return located;
  }
  switch (kind) {
    case Line_Kind::label: return handleLabel(line);
    case Line_Kind::skipped:
      if (labelOf(line) == r.jumpTarget) r.jumpTarget.clear();
      return Line_End::next;
    case Line_Kind::title:
    case Line_Kind::message: collect(line); return Line_End::next;
    case Line_Kind::directive: setDirective(line); return Line_End::next;
    case Line_Kind::mode: return enter3D();
    case Line_Kind::output: return runOutput(line);
    case Line_Kind::pick: return fromPick(runGetLine(line));
    case Line_Kind::statement: return handleStatement(line);
    case Line_Kind::nothing:
    case Line_Kind::comment: break;
  }
  return Line_End::next;
}

// Step C: the file from its start and a new undo step.
void startPass() {
  Macro_Run_State_Record& r = Macro_Run_State;
  Rewind_Unit(kFileUnit);
  Journal_Step(0);
  r.Value_List.fill(0.0);
  r.valueCount = 0;
  r.head.clear();
  r.firstLine = 1;
  r.jumpTarget.clear();
  r.printFlag = 0;
  r.lineCount = 0;
  r.labelCount = 0;
}

// The line as read: trailing blanks cut, and the carriage return of a file
// written with the other systems' line ends taken as the line's end.
std::string_view usedLine(std::string_view field) {
  std::string_view line = yv::trimmedRight(field);
  if (!line.empty() && line.back() == '\r')
    line = yv::trimmedRight(line.substr(0, line.size() - 1));
  return line;
}

}  // namespace

Pass_End runPass() {
  const Macro_Run_State_Record& r = Macro_Run_State;
  startPass();
  std::string field(kLineChars, ' ');
  for (long long read = 0;; ++read) {
    // An interrupt of the user ends this pass only.
    if (yv::takeInterrupt() || (r.lineBudget > 0 && read >= r.lineBudget)) return Pass_End::placed;
    int status = 0;
    field.assign(kLineChars, ' ');
    Unit_Read_Line(kFileUnit, field, status);
    // The end of the file or a read error; a last line without its line
    // end comes with the end of the file and is handled first.
    if (status > 0 || (status < 0 && usedLine(field).empty())) return Pass_End::placed;
    switch (handleLine(usedLine(field))) {
      case Line_End::next: break;
      case Line_End::pass: return Pass_End::placed;
      case Line_End::cancelledPick: return Pass_End::cancelledPick;
      case Line_End::command: return Pass_End::finished;
    }
  }
}

}  // namespace yv::macro
