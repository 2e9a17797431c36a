// The formatting pass over a whole MTEXT content: the underline and
// overline codes become the program's toggles, raw signs and Unicode
// escapes become the program's codes and characters.
#include "base/tracing.h"
#include "exchange/import_text_state.h"
#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"

namespace {

using yv::text_codes::Escape;

constexpr const char* kUnderline = "%%U";
constexpr const char* kOverline = "%%O";

// The toggles that take the output from one state to the other.
void writeToggles(const Rdwg_Format_Level& from, const Rdwg_Format_Level& to, std::string& out) {
  if (from.underline != to.underline) out += kUnderline;
  if (from.overline != to.overline) out += kOverline;
}

// "\L", "\l", "\O", "\o": switch the state, toggling when it changes.
bool lineCode(char code, std::string& out) {
  auto& level = Rdwg_Format_State.current;
  int* state = code == 'L' || code == 'l' ? &level.underline : nullptr;
  if (code == 'O' || code == 'o') state = &level.overline;
  if (state == nullptr) return false;
  const int on = code == 'L' || code == 'O' ? 1 : 0;
  if (*state != on) out += code == 'L' || code == 'l' ? kUnderline : kOverline;
  *state = on;
  return true;
}

// Braces and the line codes; everything else is copied.
std::string firstSweep(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      if (!lineCode(text[i + 1], out)) out.append(text, i, 2);  // "\{", "\\" and the rest
      ++i;
    } else if (c == '{') {
      const Rdwg_Format_Level off{};
      writeToggles(Rdwg_Format_State.current, off, out);
      out += c;
      writeToggles(off, Rdwg_Format_State.current, out);
      rdwg_format_push();
    } else if (c == '}') {
      const Rdwg_Format_Level before = Rdwg_Format_State.current;
      rdwg_format_pop();
      writeToggles(before, Rdwg_Format_State.current, out);
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// Line feeds, raw signs and Unicode escapes.
std::string secondSweep(const std::string& text, int raw) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      ++i;
      continue;
    }
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'f') {
      const std::size_t semi = text.find(';', i);
      const std::size_t end = semi == std::string::npos ? text.size() : semi + 1;
      out.append(text, i, end - i);  // a font family stays as written
      i = end;
      continue;
    }
    if (c == '\\' && i + 1 < text.size() && (raw != 0 || text[i + 1] == '\\')) {
      out.append(text, i, 2);
      i += 2;
      continue;
    }
    if (raw == 0) {
      const bool cyrillic = Rdwg_Text_State.cyrillic != 0;
      if (u == 176 && !cyrillic) {
        out += "%%d";
        ++i;
        continue;
      }
      if ((u == 177 && !cyrillic) || (u == 241 && yv::text_codes::dwgRelease5())) {
        out += "%%p";
        ++i;
        continue;
      }
      if (const int code = yv::text_codes::escapeAt(text, i); code != 0) {
        std::string written;
        if (yv::text_codes::escapeText(code, false, written) == Escape::Written) {
          out += written;
          i += yv::text_codes::kEscapeLength;
          continue;
        }
      }
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace

int rdwg_mtext_format_pass(std::string& text, int raw, int report) {
  if (report != 0 && Rdwg_Format_State.depth > 0)
    ctracePrintf("WHY? this should not happen:RSC0:\n");
  Rdwg_Format_State = Rdwg_Format_State_Record{};
  Rdwg_Text_Buffers.cut = 0;
  std::string swept = firstSweep(text);
  if (swept.find(kOverline) != std::string::npos) Rdwg_Text_State.fit = 1;
  text = secondSweep(swept, raw);
  yv::text_codes::keepWithinBuffer(text);
  return static_cast<int>(text.size());
}
