#include "base/system_hooks.h"

#include <cstdio>

#include "platform/replace_files.h"

namespace yv {
namespace {
System_Hooks installed;
}  // namespace

int unattendedBoxAnswer(unsigned style) {
  switch (style & box::ButtonsMask) {
    case box::OkCancel:
    case box::YesNoCancel:
    case box::RetryCancel: return answer::Cancel;
    case box::YesNo: return answer::No;
    default: return answer::Ok;
  }
}

void setSystemHooks(const System_Hooks& hooks) { installed = hooks; }
void clearSystemHooks() { installed = System_Hooks{}; }

namespace above {

int showBox(const std::string& text, const std::string& caption, unsigned style) {
  if (installed.showBox != nullptr) return installed.showBox(text, caption, style);
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  return unattendedBoxAnswer(style);
}

void textWindowAdd(const char* text) {
  if (installed.textWindowAdd != nullptr) installed.textWindowAdd(text);
}

void debugWindowOpen() {
  if (installed.debugWindowOpen != nullptr) installed.debugWindowOpen();
}

void debugWindowClose() {
  if (installed.debugWindowClose != nullptr) installed.debugWindowClose();
}

bool debugWindowIsOpen() {
  return installed.debugWindowIsOpen != nullptr && installed.debugWindowIsOpen();
}

void debugWindowLineAdded() {
  if (installed.debugWindowLineAdded != nullptr) installed.debugWindowLineAdded();
}

void getTextSlot(int n, std::string& text, int& length) {
  if (installed.getTextSlot != nullptr) return installed.getTextSlot(n, text, length);
  text.assign(text.size(), ' ');
  length = 0;
}

void setTextSlot(int n, const std::string& text, int length) {
  if (installed.setTextSlot != nullptr) installed.setTextSlot(n, text, length);
}

void reportOpenError(int status, std::string_view name, int message) {
  if (installed.reportOpenError != nullptr) return installed.reportOpenError(status, name, message);
  std::fprintf(stderr, "Could not open %.*s (status %d)\n", static_cast<int>(name.size()),
               name.data(), status);
}

void reportWriteError(int error, std::string_view name) {
  if (installed.reportWriteError != nullptr) return installed.reportWriteError(error, name);
  const std::string reason = pl::writeFailureText(error);
  std::fprintf(stderr, "Could not write %.*s: %s\n", static_cast<int>(name.size()), name.data(),
               reason.c_str());
}

}  // namespace above
}  // namespace yv
