#pragma once
// Splits one line of a KIRN listing into its words and quoted texts.
#include <string>
#include <string_view>
#include <vector>

namespace yv::kirnasm {

struct Token {
  enum class Kind { Word, Text };
  Kind kind = Kind::Word;
  std::string text;  // a text's characters with its escapes resolved
};

struct Lexed_Line {
  std::vector<Token> tokens;
  std::string error;  // empty when the line is well formed
};

// Words are separated by blanks and tabs; ';' outside a text starts a comment
// that runs to the end of the line. A text is in double quotes: \" stands for
// a quote and \\ for a backslash; a backslash before any other character
// stands for itself (so paths such as "C:\DATA" read as written). A text may
// hold no NUL and no line end: the program file keeps one text a line.
Lexed_Line lexLine(std::string_view line);

}  // namespace yv::kirnasm
