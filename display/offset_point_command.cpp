// Set > Set Parameters > Define X and Y Offsets: the drawing's offset point
// (the current point), typed in after the user confirms, kept in local
// axes and journalled so that undo puts the old point back.
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "console/conversions.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/records.h"
#include "display/view_command.h"
#include "geometry/local_axes.h"

namespace {
constexpr int kChangeQuestion = 825, kTypeMessage = 556, kDoneMessage = 3498;
constexpr int kDoneLines = 2;
constexpr int kCurrentPointCode = 802;
constexpr int kValueWidth = 18, kValueDigits = 8;

int g_typedMode = 0;  // the typed-point mode word, kept from its last use
YV_ENGINE_RESET_HOOK([] { g_typedMode = 0; });

void journalOffset(const double* before, const double* after) {
  if (Journal_Suspended() != 0) return;
  std::memcpy(&Journal.pending[1], before, 3 * sizeof(double));
  std::memcpy(&Journal.pending[7], after, 3 * sizeof(double));
  Journal.pendingCount = 12;
  Journal_Record(kCurrentPointCode, 0);
}
}  // namespace

void Define_Offset_Point(int ask) {
  const double old[3] = {Current.pointX, Current.pointY, Current.pointZ};
  double p[3] = {old[0], old[1], old[2]};
  if (ask != 0) {
    Open_Message_Window();
    std::string line = "Current Offset is";
    for (double v : old) line += yv::formatE(v, kValueWidth, kValueDigits);
    Put_Message_Line(line, static_cast<int>(line.size()));
    if (Ask_Yes_No(kChangeQuestion, 0) != 1) return;
    Open_Message_Window();
    Window_Message(kTypeMessage);
    int status = 0;
    Parse_Typed_Point(p[0], p[1], p[2], g_typedMode, status);
    if (status != 0) return;
  } else {
    p[0] = Current.further[0], p[1] = Current.further[1], p[2] = Current.further[2];
  }
  World_To_Local(p[0], p[1], p[2]);
  Current.pointX = p[0], Current.pointY = p[1], Current.pointZ = p[2];
  journalOffset(old, p);
  if (ask != 0) Show_Message_Lines(kDoneLines, kDoneMessage, 0);
}
