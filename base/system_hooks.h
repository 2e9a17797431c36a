#pragma once
// The services of the upper system layers that the bottom layer calls: message
// boxes, the text window, the debug window of trace mode 2, the text slots and
// the message of a failed file open. The bottom layer includes nothing above
// it, so it reaches them through these hooks, which the bridge installs at
// start-up (yv::installBridgeHooks). Until then every call takes a headless
// default: a box writes its text to standard error and is answered as if
// dismissed (yv::unattendedBoxAnswer), a text-window line and a debug-window call do nothing, a text slot
// reads blank and keeps nothing, an open or write failure is written to standard
// error.
#include <string>
#include <string_view>

#include "base/box_styles.h"

// A text slot holds up to 256 characters.
constexpr int kTextSlotWidth = 256;

namespace yv {

struct System_Hooks {
  int (*showBox)(const std::string& text, const std::string& caption, unsigned style) = nullptr;
  void (*textWindowAdd)(const char* text) = nullptr;
  void (*debugWindowOpen)() = nullptr;
  void (*debugWindowClose)() = nullptr;
  bool (*debugWindowIsOpen)() = nullptr;
  void (*debugWindowLineAdded)() = nullptr;
  void (*getTextSlot)(int n, std::string& text, int& length) = nullptr;
  void (*setTextSlot)(int n, const std::string& text, int length) = nullptr;
  // A failed open: the runtime's status, the file name, the message number.
  void (*reportOpenError)(int status, std::string_view name, int message) = nullptr;
  // A failed write of a file (the file kept as it was): the errno, the name.
  void (*reportWriteError)(int error, std::string_view name) = nullptr;
};

// Installs the hooks; a null member keeps its headless default.
void setSystemHooks(const System_Hooks& hooks);
// Back to the headless defaults everywhere.
void clearSystemHooks();

// The bottom layer's calls up, through the installed hook or its default.
namespace above {
int showBox(const std::string& text, const std::string& caption, unsigned style);
void textWindowAdd(const char* text);
void debugWindowOpen();
void debugWindowClose();
bool debugWindowIsOpen();
void debugWindowLineAdded();
void getTextSlot(int n, std::string& text, int& length);
void setTextSlot(int n, const std::string& text, int length);
void reportOpenError(int status, std::string_view name, int message);
void reportWriteError(int error, std::string_view name);
}  // namespace above

}  // namespace yv
