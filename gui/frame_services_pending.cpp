#include "base/message_box.h"
#include "base/pending.h"
#include "base/settings.h"
#include "database/journal.h"
#include "gui/frame_services.h"

// The exit dialog, the drawing cursor and the replay of recordings are not
// built yet.

bool Exit_Dialog() {
  YV_PENDING();
  if (Ini_Write_Blocked != 0 || Journal.journalSwitch == 0) return true;
  return yv::showBox("The drawing has changes that are not saved.\nLeave Yorvane?", "Exit Yorvane",
                     yv::box::YesNo | yv::box::IconQuestion) == yv::answer::Yes;
}

void gxCursorToNormal() { YV_PENDING(); }

void Replay_Pause() { YV_PENDING(); }

bool Replay_Restart_Wanted() {
  YV_PENDING();
  return false;
}

void Replay_Restart() { YV_PENDING(); }

void Close_Replay_Window() { YV_PENDING(); }
