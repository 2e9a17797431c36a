#pragma once
// What a line of a macro symbol file is, in the order the interpreter tells
// the kinds apart: a later kind applies only when no earlier one did.
#include <string>
#include <string_view>

namespace yv::macro {

enum class Line_Kind {
  nothing,    // empty, or an end-of-file mark (character 26): not counted
  label,      // "%%" and the label's name
  skipped,    // any line while a jump looks for its label
  comment,    // a blank first column, or "!!"
  title,      // "!" on the first line of the file
  directive,  // "%NOPR_ANG", "%NOPR_LOC", "%NOPR_REP"
  // The kinds from here on need the location: the first of them in a pass
  // asks for it before it is handled.
  message,    // "!": a line for the message window
  mode,       // "%XYZ": 3D and the placement angle
  output,     // a text or value output keyword
  pick,       // "%GET" and a kind
  statement,  // anything else, for the statement evaluator
};

// Where the line stands: its number in the pass (from 1, empty lines not
// counted) and whether a jump is pending.
struct Line_Place {
  int number = 0;
  bool jumpPending = false;
};

// The kind of a line as read (trailing blanks cut).
Line_Kind classifyLine(std::string_view line, const Line_Place& place);

// True for the kinds that are handled only once the location is taken.
inline bool needsLocation(Line_Kind kind) { return kind >= Line_Kind::message; }

// The line with the letters of its first 8 characters upper-cased (only
// those after the last "/" or ":" among them): the form in which keywords
// are compared.
std::string keywordForm(std::string_view line);

// The directive flags a line sets.
enum class Directive { none, noAngle, noLocation, noRepeat };
Directive directiveOf(std::string_view line);

}  // namespace yv::macro
