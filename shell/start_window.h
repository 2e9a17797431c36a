#pragma once
// The start window with the program title and the login questions, and the
// start date.
#include <string>

// The start window as the start prepares it: caption, size in dialog units
// and its texts from the top down.
struct Start_Message_Dialog_Record {
  std::string caption = " ";
  int width = 0, height = 0;
  std::string title;
  std::string lines[4];  // messages 594, 595, 2500, 2501
  int created = 0;
};
extern Start_Message_Dialog_Record Start_Message_Dialog;

namespace yv::start {
inline constexpr int kTitleMessage = 1110;
inline constexpr int kStartWindowHeight = 170;
inline constexpr int kStartWindowLeastWidth = 190;
inline constexpr int kStartWindowMargin = 34;
}  // namespace yv::start

// The default symbol-file extension (".SYM") fixed at start.
extern std::string Default_Symbol_Extension;

// Fixes the start date, prepares the start window and chooses the
// workstation: code (4 characters), version (30), date text (10, blank),
// date number day x 10000 + month x 100 + two-digit year.
void ixdat1(std::string& code, const std::string& version, std::string& dateText, int& dateNumber);
void Start_Date_Info(std::string& code, std::string& dateText, int& dateNumber);

namespace yv {
// The start window's width for a title of this many pixels.
int startWindowWidth(int titlePixels);
}  // namespace yv
