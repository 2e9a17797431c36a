#pragma once
// For tests of the whole program: what the message line showed while the
// program ran, read from the window system's record of what its windows
// painted: the text window's list and the status line's message field.
#include <string>
#include <vector>

namespace yv::test {
// Starts the record of both windows (again: what was recorded is
// forgotten); false when the main window's layout has neither.
bool recordMessageLine();
// At each paint of the text window since the record began, the newest
// line it showed (the lowest line it drew), in order; a paint that showed
// the same newest line as the one before it adds nothing.
std::vector<std::string> textWindowLinesShown();
// The text the message field showed at each of its paints, in the same way.
std::vector<std::string> statusMessagesShown();
// The lines the text window's list holds, shown or not yet, and the text
// the message field holds.
std::vector<std::string> textWindowLinesHeld();
std::string statusMessageHeld();
}  // namespace yv::test
