/*
 * Fixes the start date, fills the shared Start_Message_Dialog with the title, labels and size,
 * then has the workstation chosen and closes the start window. The title is built first because
 * the width follows from it.
 */
#include "shell/start_window.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "bridge/bridge.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/device_services.h"
#include "graphics/viewports.h"
#include "gui/dlg_table.h"
#include "links/link_slots.h"
#include "shell/login_window.h"
#include "shell/workstation.h"

YV_ENGINE_RECORD(Start_Message_Dialog_Record, Start_Message_Dialog);
YV_ENGINE_RECORD(std::string, Default_Symbol_Extension, ".SYM");

namespace {
constexpr int kLabelMessages[4] = {594, 595, 2500, 2501};

std::string messageUsed(int n) {
  std::string text(72, ' ');
  Message_Text(n, text);
  return std::string(yv::trimmedRight(text));
}
// The title's width in the dialog layer's base units; before the dialog
// layer is up, estimated from the display's character width.
int titleWidth(const std::string& title) {
  if (yv::startWindowPossible()) return dlgTextWidth(kDlgBoldSet, title.c_str());
  int charWidth = 0, charHeight = 0, half = 0, quarter = 0, zero = 0;
  get_char_metrics(charWidth, charHeight, half, quarter, zero);
  // A character width of 0 counts as 1, so a 20-character title still measures 20.
  return static_cast<int>(title.size()) * std::max(charWidth, 1);
}

}  // namespace

// Titles up to 156 wide share the least width of 190; a title of 200 gives 234.
int yv::startWindowWidth(int titlePixels) {
  return std::max(yv::start::kStartWindowLeastWidth, titlePixels + yv::start::kStartWindowMargin);
}

void Start_Date_Info(std::string& /*code*/, std::string& dateText, int& dateNumber) {
  Default_Symbol_Extension = ".SYM";
  yv::assignPadded(dateText, "");
  int day = 0, month = 0, year = 0;
  Today_Date(day, month, year);
  // Day 5, month 3, year 24 gives 50324. The day leads, so these numbers do not sort by date.
  dateNumber = day * 10000 + month * 100 + year;
}

void ixdat1(std::string& code, const std::string& version, std::string& dateText, int& dateNumber) {
  clear_viewport(1);
  if (dateText.size() != 10) dateText.assign(10, ' ');
  Start_Date_Info(code, dateText, dateNumber);
  Message_Window(2);
  Take_Link_Slots();
  Start_Message_Dialog_Record& d = Start_Message_Dialog;
  d.title = messageUsed(yv::start::kTitleMessage) + " " + std::string(yv::trimmedRight(version));
  d.caption = " ";
  d.height = yv::start::kStartWindowHeight;
  d.width = yv::startWindowWidth(titleWidth(d.title));
  for (int k = 0; k < 4; ++k) d.lines[k] = messageUsed(kLabelMessages[k]);
  // The window itself is made when the login first asks or tells something.
  d.created = 1;
  Message_Window(1);
  // A code of any other length is replaced by four blanks, not padded or cut.
  if (code.size() != 4) code.assign(4, ' ');
  // The created mark is 1 throughout this call and goes back to 0 only after the window is closed.
  Read_Control_Def(code);
  yv::closeStartWindow();
  d.created = 0;
}
