#include "exchange/text_code_context.h"

#include "exchange/dxf_messages.h"
#include "exchange/import_header_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/text_codes.h"

namespace yv::text_codes {

int escapeAt(const std::string& text, std::size_t at) {
  if (at >= text.size() || text[at] != '\\') return 0;
  return rdwg_unicode_escape(text.c_str() + at);
}

void keepWithinBuffer(std::string& text) {
  constexpr auto kLimit = static_cast<std::size_t>(yv::mtext::kBufferBytes - 1);
  if (text.size() <= kLimit) return;
  if (Rdwg_Text_Buffers.cut == 0) Rdwg_Text_Buffers.cut = static_cast<int>(text.size());
  text.resize(yv::textCutPoint(text, kLimit));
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
