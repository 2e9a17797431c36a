/*
 * Checks the trace line built for edit control notifications, known codes and an unknown one.
 */
#include <gtest/gtest.h>

#include "gui/edit_notify_trace.h"

TEST(EditNotifyTrace, EveryNotificationHasItsPaddedName) {
  struct Case {
    int code;
    const char* line;
  } cases[] = {
      {0x0100, "name> EN_SETFOCUS \n"},
      {0x0200, "name> EN_KILLFOCUS\n"},
      {0x0300, "name> EN_CHANGE   \n"},
      {0x0400, "name> EN_UPDATE   \n"},
      {0x0500, "name> EN_ERRSPACE \n"},
      {0x0501, "name> EN_MAXTEXT  \n"},
      {0x0601, "name> EN_HSCROLL  \n"},
      {0x0602, "name> EN_VSCROLL  \n"},
      {0x0700, "name> unknown notification 1792\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(yv::editNotifyLine("name", c.code), c.line) << c.code;
  // A null name is accepted and leaves nothing before the angle bracket.
  EXPECT_EQ(yv::editNotifyLine(nullptr, 0x0300), "> EN_CHANGE   \n");
}
