// The control codes of single-line texts (TEXT, attributes, dimension
// texts) into the program's symbol string.
#include <algorithm>
#include <cctype>

#include "exchange/import_header_state.h"
#include "exchange/import_text_state.h"
#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"

namespace {

using yv::text_codes::Escape;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A "%%" code at text[i] (the two percent signs seen): what it writes and
// how many characters it reads; 0 read when the "%%" is ordinary text.
std::size_t percentCode(const std::string& text, std::size_t i, std::string& out) {
  const std::size_t next = i + 2;
  if (next >= text.size()) return 2;  // "%%" at the end writes nothing
  const char c = text[next];
  if (c == 'O' || c == 'o') return 3;  // overline is dropped
  if (c == '%') {
    out += '%';
    return 3;
  }
  if (!isDigit(c)) return 0;
  int code = 0;
  std::size_t end = next;
  while (end < text.size() && end < next + 3 && isDigit(text[end]))
    code = code * 10 + (text[end++] - '0');
  out += code >= 32 && code <= 255 ? static_cast<char>(code) : '?';
  return end - i;
}

// A Unicode escape at text[i]: the characters read (0 when the escape is
// ordinary text); position is set for the position code.
std::size_t escapeCode(const std::string& text, std::size_t i, std::string& out, int& position) {
  if (Dwg_Header_State.releaseCode < 1) return 0;
  const int code = yv::text_codes::escapeAt(text, i);
  if (code == 0) return 0;
  if (rdwg_is_position_code(code) != 0) {
    out.append(text, i, yv::text_codes::kEscapeLength);
    position = 1;
    return yv::text_codes::kEscapeLength;
  }
  std::string written;
  switch (yv::text_codes::escapeText(code, Rdwg_Text_State.rightToLeft != 0, written)) {
    case Escape::Written: out += written; return yv::text_codes::kEscapeLength;
    case Escape::Dropped: return yv::text_codes::kEscapeLength;
    case Escape::Kept: break;
  }
  return 0;
}

// The special-font pairs and single characters at text[i]: the characters
// read, after writing their mapping or the character itself.
std::size_t fontChar(const std::string& text, std::size_t i, std::string& out) {
  const char c = text[i];
  const bool hasNext = i + 1 < text.size();
  const char next = hasNext ? text[i + 1] : '\0';
  if (Rdwg_Text_State.asSym != 0 && c == '~' && hasNext) {
    out += static_cast<char>(rdwg_as_sym_char(c, next));
    return 2;
  }
  std::string spec;
  if (Rdwg_Text_State.spec != 0 && c == '`' && hasNext && rdwg_spec_chars(c, next, spec) > 0) {
    out += spec;
    return 2;
  }
  const auto u = static_cast<unsigned char>(c);
  int mapped = Rdwg_Text_State.greek != 0 ? rdwg_greek_latin1(u) : 0;
  if (mapped == 0 && Rdwg_Text_State.rightToLeft != 0) mapped = rdwg_rtl_char(u);
  if (mapped != 0) {
    out += static_cast<char>(mapped);
    return 1;
  }
  if (c == '^' && next == ' ') {
    out += '^';
    return 2;
  }
  out += c;
  return 1;
}

}  // namespace

int rdwg_degree_codes(std::string& text) {
  const bool cyrillic = Rdwg_Text_State.cyrillic != 0;
  const bool rightToLeft = Rdwg_Text_State.rightToLeft != 0;
  const bool spec = Rdwg_Text_State.spec != 0;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (spec && c == '`' && i + 1 < text.size()) {
      out.append(text, i++, 2);  // the pair keeps its spec meaning
    } else if ((c == 176 && !cyrillic) || (c == 128 && !rightToLeft)) {
      out += "%%d";
    } else if ((c == 177 && !cyrillic) || (c == 129 && !rightToLeft) ||
               (c == 241 && yv::text_codes::dwgRelease5())) {
      out += "%%p";
    } else {
      out += static_cast<char>(c);
    }
  }
  text = std::move(out);
  return static_cast<int>(text.size());
}

int rdwg_text_codes(std::string& in, std::string& out, const std::string& style, int length) {
  if (length >= 0 && static_cast<std::size_t>(length) < in.size())
    in.resize(static_cast<std::size_t>(length));
  if (length < 0) in.clear();
  rdwg_fold_fullwidth(in, style);
  rdwg_degree_codes(in);
  out.clear();
  int position = 0;
  std::size_t i = 0;
  while (i < in.size()) {
    const char c = in[i];
    if (c == 27 || (c == '^' && i + 1 < in.size() && in[i + 1] == '[')) {
      out += '?';
      i += c == 27 ? 1 : 2;
      continue;
    }
    if (c == '%' && i + 1 < in.size() && in[i + 1] == '%') {
      if (const std::size_t read = percentCode(in, i, out); read > 0) {
        i += read;
      } else {
        out += "%%";
        i += 2;
      }
      continue;
    }
    if (const std::size_t read = escapeCode(in, i, out, position); read > 0) {
      i += read;
      continue;
    }
    i += fontChar(in, i, out);
  }
  return position;
}

void rdwg_reverse_text(std::string& text) {
  if (rdwg_right_to_left(Rdwg_Text_State.font) == 2) return;
  std::reverse(text.begin(), text.end());
}
