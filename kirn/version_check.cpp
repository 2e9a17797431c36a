/*
 * Compares the loaded program's version word with the interpreter's: 850 to 970 pass silently, 849
 * counts as old and 971 as newer.
 */
#include "kirn/version_check.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "kirn/program_loader.h"

YV_ENGINE_RECORD(Kirn_Version_Check_Record, Kirn_Version_Check_State);

using namespace yv::kirn;

void Kirn_Version_Check() {
  Kirn_Version_Check_Record& s = Kirn_Version_Check_State;
  if (s.suppress != 0 || s.done != 0) return;
  const int version = Kirn_Loader.programVersion;
  if (version > kInterpreterVersion) {
    Show_Message(kNewerMessage);
    Show_Message(kNewerAdvice);
  } else if (version < kInterpreterVersion - kOlderSpan) {
    Show_Message(kOlderMessage);
    Show_Message(kOlderAdvice);
  }
  // Marked even when no message was shown; a suppressed call returns above and leaves it unmarked.
  s.done = 1;
}
