// Set > Drawing Mode Options...: the drawing-mode flags and words in one
// option dialog. Its buttons (the pens, the asked switch, the coordinate
// decimals, the text height, the toggled word) act at once and show the
// dialog again; OK stores the answers, Cancel keeps the words as they were.
#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/session_flags.h"
#include "attributes/tools_operations.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/held_drawings.h"
#include "database/pens.h"
#include "display/entity_drawing.h"
#include "files/pen_list.h"
#include "shell/workstation.h"

namespace {

constexpr int kItems = 32;
constexpr int kTitle = 2139, kStartMessage = 505;
constexpr int kFirstFlag = 2, kLastFlag = 24;
constexpr int kCheck = 1, kWhole = 2, kReal = 3, kPair = 4;
constexpr int kExitCheck = -1, kExitButton = -6;
constexpr int kChoosePens = 1, kAllPensThenChoose = 2, kAskedSwitch = 3, kDecimals = 8;
constexpr int kHeight = 11, kToggled = 12;
constexpr int kScaledStyles = 16, kReleasesHeld = 20, kDecimalsLock = 7, kHeightLock = 10;
constexpr int kPensMessage = 493, kAllPensList = 2241, kAllPensTitle = 2188;
constexpr int kSwitchQuestion = 763, kSwitchedOffMessage = 283;
constexpr int kDecimalsQuestion = 960, kHeightQuestion = 1015;
constexpr double kLeastHeight = 0.1, kGreatestHeight = 200.0;
constexpr int kFormatDecimalsAt = 6;  // "(3F12.2)": its seventh character
constexpr double kWide = 1e6;

// Items 1 to 29 are labelled by messages 1829 to 1857, then 1828, 1827, 1822.
int itemMessage(int item) {
  constexpr int kLast[] = {1828, 1827, 1822};
  return item <= 29 ? 1828 + item : kLast[item - 30];
}

int itemKind(int item) {
  switch (item) {
    case kChoosePens:
    case kAllPensThenChoose: return kExitButton;
    case kAskedSwitch:
    case kDecimals:
    case kHeight:
    case kToggled: return kExitCheck;
    case 26: return kWhole;
    case 27: return kPair;
    case 28: return kReal;
    default: return kCheck;
  }
}

// The drawing-mode flag an item shows: button 3 shows flag 2, items 4 to 24
// their own.
int flagOf(int item) { return item == kAskedSwitch ? kFirstFlag : item; }
bool showsFlag(int item) { return item >= kAskedSwitch && item <= kLastFlag; }

int rounded(double v) { return static_cast<int>(std::lround(v)); }
int roundedNotBelowZero(double v) { return std::max(rounded(v), 0); }

struct Dialog_Values {
  int kinds[kItems], prompts[kItems];
  double values[kItems] = {}, ranges[2 * kItems] = {};
  std::string texts[kItems];
};

void fill(Dialog_Values& d) {
  const Session_Flags_Record& s = Session_Flags;
  for (int item = 1; item <= kItems; ++item) {
    d.kinds[item - 1] = itemKind(item);
    d.prompts[item - 1] = itemMessage(item);
    d.texts[item - 1] = std::string(2, ' ');
    d.ranges[2 * item - 2] = -kWide;
    d.ranges[2 * item - 1] = kWide;
    if (showsFlag(item)) d.values[item - 1] = s.drawingModeFlag[flagOf(item)];
  }
  d.values[24] = s.drawingModeOption25;
  d.values[25] = s.drawingModeOption26;
  d.values[26] = s.penSettingReal;
  d.values[27] = s.drawingModeOption28;
  d.ranges[2 * 27] = 0.0;
  d.values[28] = s.drawingModeOption29;
  d.values[29] = s.drawingModeOption30;
  d.values[30] = s.drawingModeOption31;
}

void store(const Dialog_Values& d) {
  Session_Flags_Record& s = Session_Flags;
  for (int item = kAskedSwitch; item <= kLastFlag; ++item)
    s.drawingModeFlag[flagOf(item)] = roundedNotBelowZero(d.values[item - 1]);
  s.drawingModeOption25 = rounded(d.values[24]);
  s.drawingModeOption26 = static_cast<int>(d.values[25]);
  s.penSettingReal = d.values[26];
  s.drawingModeOption28 = roundedNotBelowZero(d.values[27]);
  s.drawingModeOption29 = roundedNotBelowZero(d.values[28]);
  s.drawingModeOption30 = roundedNotBelowZero(d.values[29]);
  s.drawingModeOption31 = roundedNotBelowZero(d.values[30]);
}

// Buttons 1 and 2: the pens that are drawn; button 2 first sets them all
// off (-1) or all on (each pen itself).
void choosePens(int button) {
  int* pens = Pen_Tables.penMap;
  if (button == kAllPensThenChoose) {
    int choice = 0, kind = 0;
    Choose_Option(choice, kAllPensList, 2, kind, kAllPensTitle);
    if (choice == 1) std::fill(pens, pens + yv::pens::kPens, yv::pens::kNotDrawn);
    if (choice == 2)
      for (int p = 0; p < yv::pens::kPens; ++p) pens[p] = p;
  }
  Show_Message(kPensMessage);
  int changed = 0;
  Select_Pens(yv::pen_list::kMapPens, pens, changed);
}

// Button 3: a switch that is set asks whether it is meant: yes 1, no 2.
void askSwitch(double& value) {
  if (value == 0) return;
  if (Ask_Yes_No(kSwitchQuestion, 1) != 0) {
    value = 1;
    return;
  }
  value = 2;
  Show_Message(kSwitchedOffMessage);
}

// Button 8: the decimals of the cursor-coordinate echo (0 whole numbers).
void askDecimals(const Dialog_Values& d) {
  if (rounded(d.values[kDecimalsLock - 1]) != 0) return;
  int answer = 0, status = 0;
  Ask_Int(kDecimalsQuestion, Workstation.displayWord, answer, -4, 4, status);
  if (status != 0) return;
  Workstation.displayWord = answer;
  std::string& format = Workstation.coordinateFormat;
  if (answer != 0 && format.size() > kFormatDecimalsAt)
    format[kFormatDecimalsAt] = static_cast<char>('0' + std::abs(answer));
}

void askHeight(const Dialog_Values& d) {
  if (rounded(d.values[kHeightLock - 1]) != 0) return;
  double answer = 0;
  int status = 0;
  Ask_Real(kHeightQuestion, Session_Flags.drawingModeHeight, answer, kLeastHeight, kGreatestHeight,
           status);
  if (status == 0) Session_Flags.drawingModeHeight = answer;
}

// The dialog's button or exit item; false when the result closes it.
bool pressButton(int result, Dialog_Values& d) {
  switch (result) {
    case kChoosePens:
    case kAllPensThenChoose: choosePens(result); return true;
    case kAskedSwitch: askSwitch(d.values[kAskedSwitch - 1]); return true;
    case kDecimals: askDecimals(d); return true;
    case kHeight: askHeight(d); return true;
    case kToggled: {
      // Its check box holds the word: checked 1, cleared 2.
      double& v = d.values[kToggled - 1];
      v = rounded(v) == 1 ? 1 : 2;
      return true;
    }
    default: return false;
  }
}

}  // namespace

void Drawing_Mode_Options() {
  Show_Message(kStartMessage);
  Dialog_Values d;
  fill(d);
  const int scaledBefore = Session_Flags.drawingModeFlag[kScaledStyles];
  const int releasesBefore = Session_Flags.drawingModeFlag[kReleasesHeld];
  int result = 0;
  do {
    Option_Dialog(kTitle, kItems, d.kinds, d.prompts, d.values, d.texts, 1, d.ranges, result);
  } while (pressButton(result, d));
  if (result != 0) return;  // cancelled: the words stay
  store(d);
  if (Session_Flags.drawingModeFlag[kScaledStyles] != scaledBefore) {
    Scale_Line_Styles(yv::drawingScale());
    Redraw_Picture();
  }
  if (Session_Flags.drawingModeFlag[kReleasesHeld] != releasesBefore) Release_Held_Drawing(0);
}
