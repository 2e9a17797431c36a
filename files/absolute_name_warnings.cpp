/*
 * A single file-wide flag links the two functions: one sets it when a save starts, and the other
 * shows a message only while it is true and clears it once the user escapes.
 */
#include "files/absolute_name_warnings.h"

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/store_open.h"

namespace yv::drawing {

namespace {
bool Warning = false;  // this save still reports absolute names
constexpr int kNoBeep = 0;
}  // namespace

void beginAbsoluteNameWarnings(bool full) {
  Warning = full && Session_Flags.absolutePathsAccepted == 0 &&
            store::miscSetting("MessageLevel", 1) != 0;
}

void warnIfAbsolute(int absolute, int message, const std::string& name) {
  if (absolute == 0 || !Warning) return;
  const std::string shown(trimmedRight(name));
  int escaped = 0;
  Show_Message_Block_Ask(kAbsoluteWarningLines, kAbsoluteWarningFirst, kNoBeep, shown, message,
                         escaped);
  if (escaped != 0) Warning = false;
}

}  // namespace yv::drawing
