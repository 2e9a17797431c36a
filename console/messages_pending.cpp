#include "base/pending.h"
#include "console/messages.h"

// The catalogue is not built yet: every message reads as blanks.
void Message_Text(int /*n*/, std::string& text) {
  YV_PENDING();
  if (text.empty()) text.resize(72);
  text.assign(text.size(), ' ');
}
