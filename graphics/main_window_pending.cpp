/*
 * Keeps the title texts for lastTitleTexts and answers a request for typed text at once, as if
 * nothing had been typed.
 */
#include <string>

#include "base/engine_reset.h"
#include "base/pending.h"
#include "graphics/main_window.h"

namespace {
std::string g_title;
YV_ENGINE_RESET_HOOK([] { g_title.clear(); });
}  // namespace

void setTitleTexts(const char* first, const char* second, const char* third) {
  YV_PENDING();
  // A null text counts as empty but keeps its bar: "A", null and "C" give "A||C".
  g_title =
      std::string(first ? first : "") + "|" + (second ? second : "") + "|" + (third ? third : "");
}

void readDeviceText(int, int, int, int, int& out, char* text, int length) {
  YV_PENDING();
  out = 0;  // nothing typed
  if (text && length > 0) text[0] = '\0';
}

namespace yv {
const std::string& lastTitleTexts() { return g_title; }
}  // namespace yv
