#include "tools/kirnasm/listing_lexer.h"

namespace yv::kirnasm {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the text that starts after the opening quote at `at`; on return `at`
// is past the closing quote. False with the error when the text is bad.
bool readText(std::string_view line, std::size_t& at, std::string& text, std::string& error) {
  for (; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      return true;
    }
    if (c == '\r' || c == '\n') {
      error = "a string may not hold a line end";
      return false;
    }
    if (c == '\0') {
      error = "a string may not hold a NUL character";
      return false;
    }
    const bool escape =
        c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\');
    if (escape) ++at;
    text += line[at];
  }
  error = "unclosed quote";
  return false;
}

}  // namespace

Lexed_Line lexLine(std::string_view line) {
  Lexed_Line out;
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    if (isBlank(c)) {
      ++at;
    } else if (c == ';') {
      break;
    } else if (c == '"') {
      Token token{Token::Kind::Text, {}};
      ++at;
      if (!readText(line, at, token.text, out.error)) return out;
      out.tokens.push_back(std::move(token));
    } else {
      const std::size_t start = at;
      while (at < line.size() && !isBlank(line[at]) && line[at] != ';' && line[at] != '"') ++at;
      out.tokens.push_back({Token::Kind::Word, std::string(line.substr(start, at - start))});
    }
  }
  return out;
}

}  // namespace yv::kirnasm
