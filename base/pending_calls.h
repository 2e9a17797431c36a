#pragma once
// What the pending bodies were asked: a body of a service that is not built
// yet notes its name and whole-number arguments here, so that a caller's
// routing can be checked before the service exists ("Zoom_Command(4,0)").
#include <initializer_list>
#include <string>
#include <vector>

namespace yv {
// name: a text that lasts as long as the program (a literal).
void notePendingCall(const char* name, std::initializer_list<int> args = {});
// A command that is not built yet: its call is noted and the text window
// says that the command is not available yet; nothing changes.
void notePendingCommand(const char* name, std::initializer_list<int> args = {});
// The calls noted since the last clear (the newest 1000), oldest first;
// valid until the next reading.
const std::vector<std::string>& pendingCallLog();
void clearPendingCallLog();
}  // namespace yv
