#include <algorithm>
#include <cstring>

#include "exchange/dwg_release.h"
#include "exchange/exchange_names.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"

// The text styles of an import as the engine asks for them, and their
// release when the program closes down.
void dwg_free_style_buffers() {
  rdwg_reset_text_styles();
  Rdwg_Text_Styles.styles.shrink_to_fit();
}

// The name of the text style of the text in hand; values 1 when the style
// is in the drawing's table, else 0.
void dxfStyleName(char* buffer, int& count, int& values) {
  constexpr std::size_t kField = 32;
  const std::string& name = Rdwg_Text_State.style;
  const std::size_t n = std::min(name.size(), kField);
  if (buffer) {
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
  }
  count = static_cast<int>(n);
  values = rdwg_find_text_style(name) >= 0 ? 1 : 0;
}
