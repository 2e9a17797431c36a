#include "attributes/symbol_text.h"
#include "base/pending.h"

// Pending: the normalised symbol texts.
void Symbol_Text(int, std::string& text, int) {
  YV_PENDING();
  text.assign(256, ' ');
}
