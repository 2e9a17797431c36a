#pragma once
// Trace lines of edit-box notifications.
#include <string>

// Writes "<name>> <notification>\n" to the trace: the notification's name
// (EN_SETFOCUS, EN_KILLFOCUS, EN_CHANGE, EN_UPDATE, EN_ERRSPACE, EN_MAXTEXT,
// EN_HSCROLL, EN_VSCROLL) padded to one width, or the unknown code.
void gxTraceEditNotify(const char* name, int code);

namespace yv {
// The line gxTraceEditNotify writes.
std::string editNotifyLine(const char* name, int code);
}  // namespace yv
