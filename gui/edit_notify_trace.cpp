/*
 * Builds the trace line for an edit-box notification from a table of names and writes it to the
 * trace; a code missing from the table is shown as a number.
 */
#include "gui/edit_notify_trace.h"

#include <cstdio>

#include "base/tracing.h"
#include "platform/controls/edit.h"

namespace {

struct NotifyName {
  int code;
  const char* name;  // padded to the width of the longest
};
constexpr NotifyName kNames[] = {
    {pl::en::setFocus, "EN_SETFOCUS "}, {pl::en::killFocus, "EN_KILLFOCUS"},
    {pl::en::change, "EN_CHANGE   "},   {pl::en::update, "EN_UPDATE   "},
    {pl::en::errSpace, "EN_ERRSPACE "}, {pl::en::maxText, "EN_MAXTEXT  "},
    {pl::en::hScroll, "EN_HSCROLL  "},  {pl::en::vScroll, "EN_VSCROLL  "},
};

}  // namespace

std::string yv::editNotifyLine(const char* name, int code) {
  // A null name gives a line that starts at the ">".
  const char* who = name ? name : "";
  for (const NotifyName& n : kNames)
    if (n.code == code) return std::string(who) + "> " + n.name + "\n";
  char unknown[64];
  std::snprintf(unknown, sizeof unknown, "> unknown notification %d\n", code);
  return std::string(who) + unknown;
}

void gxTraceEditNotify(const char* name, int code) {
  // Passed as an argument and not as the format, so a percent sign in the name is printed as it
  // stands.
  trcPrintf("%s", yv::editNotifyLine(name, code).c_str());
}
