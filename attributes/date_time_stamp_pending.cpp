#include "attributes/date_time_stamp.h"
#include "base/pending.h"
#include "base/pending_calls.h"

// The stamp command is not built yet: its call is noted only.
void Date_Time_Stamp_Command(double& /*value*/, int& mode) {
  YV_PENDING();
  yv::notePendingCall("Date_Time_Stamp_Command", {mode});
}
