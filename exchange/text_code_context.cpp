#include "exchange/text_code_context.h"

#include "base/text_window.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"

#include "exchange/dxf_messages.h"
#include "exchange/import_header_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/text_codes.h"

namespace yv::text_codes {

namespace {
constexpr int kTextCut = 4011;  // a text cut at its buffer, with both lengths
}  // namespace

int escapeAt(const std::string& text, std::size_t at) {
  if (at >= text.size() || text[at] != '\\') return 0;
  // The escape's own seven characters only: the reader measures what it is
  // given, and the rest of a long text would be measured at every backslash.
  const std::string escape = text.substr(at, kEscapeLength);
  return rdwg_unicode_escape(escape.c_str());
}

void keepWithinBuffer(std::string& text) {
  constexpr auto kLimit = static_cast<std::size_t>(yv::mtext::kBufferBytes - 1);
  if (text.size() <= kLimit) return;
  const int before = static_cast<int>(text.size());
  if (Rdwg_Text_Buffers.cut == 0) Rdwg_Text_Buffers.cut = before;
  text.resize(yv::textCutPoint(text, kLimit));
  // The first cut of a text is named, as the layout names a cut source.
  if (Rdwg_Text_Buffers.cutReported != 0) return;
  Rdwg_Text_Buffers.cutReported = 1;
  const std::string line =
      yv::formatCatalogue(dwg_msg_text(kTextCut), {before, static_cast<int>(text.size())});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
}

bool dwgRelease5() { return Dwg_Input == 1 && Dwg_Header_State.releaseCode == 5; }

bool readingDxf() { return Dwg_Input == 0; }

Escape escapeText(int code, bool rightToLeft, std::string& out) {
  out.clear();
  if (rdwg_special_code(code, out) != 0) return Escape::Written;
  if (rightToLeft && code >= 8192 && code <= 8704) return Escape::Dropped;
  if (const int c = rdwg_unicode_char(code, 0); c != 0) {
    out.assign(1, static_cast<char>(c));
    return Escape::Written;
  }
  return Escape::Kept;
}

}  // namespace yv::text_codes
