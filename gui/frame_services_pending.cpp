#include "base/message_box.h"
#include "base/pending.h"
#include "base/settings.h"
#include "database/journal.h"
#include "gui/frame_services.h"

// The exit question, the drawing cursor's reset and the restart of an
// automatic demonstration are not built yet. (A restart needs a recording
// that can be rewound; until then none is wanted, so a replay ends with its
// recording.)

bool Exit_Dialog() {
  YV_PENDING();
  if (Ini_Write_Blocked != 0 || Journal.journalSwitch == 0) return true;
  return yv::showBox("The drawing has changes that are not saved.\nLeave Yorvane?", "Exit Yorvane",
                     yv::box::YesNo | yv::box::IconQuestion) == yv::answer::Yes;
}

void gxCursorToNormal() { YV_PENDING(); }

bool Replay_Restart_Wanted() {
  YV_PENDING();
  return false;
}

void Replay_Restart() { YV_PENDING(); }
