#pragma once
// The keywords of a macro symbol file that write texts, values and reference
// symbols, set how texts look, set the pen, style, thickness and line ends
// of the following lines and circles, the default and range of asked
// values, and print values.
#include <string>

namespace yv::macro {

// What the run does after a keyword line.
enum class Keyword_Outcome {
  done,      // the line is handled
  failed,    // its statement failed: the pass ends
  cancelled  // a typed text or expression was cancelled: the command ends
};

// True when the line (its first 8 characters upper-cased after the last
// "/" or ":") is one of the output keywords: %PRINT, %WRITEVA, %WRITE_V,
// %WRITEIN, %WRITE_I, %WRITEPE, %WRITE_P, %SYMFILE, %RSYMFIL, %WRITERS,
// %WRITESY, %WRITES%.
bool isOutputKeyword(const std::string& line);
// Runs an output keyword line.
Keyword_Outcome runOutputKeyword(const std::string& line);
// A statement whose head begins "%", after it was evaluated into
// Macro_Run_State's value list with `count` values (none: nothing to do).
// Heads of no keyword are ignored. A value written as a text can fail (its
// position not given) or be cancelled like an output keyword line.
Keyword_Outcome applyValueKeyword(const std::string& head, int count);
// At the start of a command: the text style for new texts made current,
// and the run's text settings taken from it (the run's font kept), the
// width to fit and the minimum characters 0.
void startTextSettings();

}  // namespace yv::macro
