// The Inquire command group. Of its groups only the help contents (group 99)
// are part of the program yet; the enquiries of the others are not.
#include "attributes/inquire_command.h"

#include <string>

#include "base/fixed_text.h"
#include "base/pending.h"
#include "base/pending_calls.h"
#include "database/file_name_forms.h"
#include "graphics/device_output.h"
#include "gui/help.h"
#include "links/command_start.h"

namespace {
constexpr int kHelpGroup = 99;
constexpr int kHelpContentsMode = 2;
constexpr const char* kHelpContentsName = "YV9_HELP.exe";
}  // namespace

void Inquire_Command(int& group, int& item) {
  int code = 0;
  Begin_Command(code);
  flushg();
  if (group == kHelpGroup) {
    Start_Help_Contents(kHelpContentsMode);
    return;
  }
  YV_PENDING();
  yv::notePendingCall("Inquire_Command", {group, item});
}

// The help contents are a document of the work folder, shown by the desktop's
// viewer for its kind from an argument vector (the Windows help program of
// that name cannot run here); a missing file is told with the path looked
// for.
void Start_Help_Contents(int mode) {
  if (mode != kHelpContentsMode) return;
  const std::string folder(yv::trimmedRight(yv::names::workFolder()));
  gxOpenHelpDocument(folder + kHelpContentsName);
}

bool yv::inquireCommandBuilt(int group) { return group == kHelpGroup; }
