#include <string>

#include "base/pending.h"
#include "graphics/main_window.h"

namespace {
std::string g_title, g_messageLine;
}

void setTitleTexts(const char* first, const char* second, const char* third) {
  YV_PENDING();
  g_title = std::string(first ? first : "") + "|" + (second ? second : "") + "|" + (third ? third : "");
}

void showDeviceMessageLine(const char* text, int length) {
  YV_PENDING();
  g_messageLine.assign(text ? text : "", text && length > 0 ? static_cast<std::size_t>(length) : 0);
}

void readDeviceText(int, int, int, int, int& out, char* text, int length) {
  YV_PENDING();
  out = 0;  // nothing typed
  if (text && length > 0) text[0] = '\0';
}

namespace yv {
const std::string& lastTitleTexts() { return g_title; }
const std::string& lastDeviceMessageLine() { return g_messageLine; }
}  // namespace yv
