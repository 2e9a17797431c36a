// The workstation definitions of CONTROL.DEF and the login.
#include "shell/workstation.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/unit_files.h"
#include "database/utilities.h"
#include "files/colour_tables.h"
#include "graphics/device_startup.h"
#include "shell/environment_settings.h"
#include "shell/ini_access.h"
#include "shell/login_window.h"
#include "shell/start_window.h"
#include "shell/start_file_units.h"
#include "shell/start_records.h"

YV_ENGINE_RECORD(Workstation_Record, Workstation);

namespace {

using yv::start::kStartUnit;
namespace S = yv::station;

// Eleven fields of four characters make a line buffer of 44.
constexpr int kStationLineWidth = 4 * S::kFields;
constexpr int kNumberWords = 12;
constexpr int kPenNameWidth = 12;
constexpr int kPenWords = 3;
constexpr const char* kDefaultPenFile = "BLACK.25";

// Set by each question and by the message dialog, even when the question goes to the prompt line;
// closing or resetting clears it.
bool g_loginWindow = false;

// Cuts or pads to four characters in upper case, so "ab" becomes "AB" and two blanks. The cast to
// unsigned char matters because toupper is undefined for negative values.
std::string upper4(std::string_view text) {
  std::string s = yv::fixedField(text.substr(0, std::min<std::size_t>(text.size(), S::kNameWidth)),
                                 S::kNameWidth);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Overwrites a text that held a typed password before it is given back.
void wipe(std::string& text) {
  // The volatile pointer keeps the compiler from dropping these writes as dead stores. The clear
  // has to come last, since the loop takes its length from the text.
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

// Equal texts of four characters, compared in full whatever differs first.
bool sameCode(const std::string& a, const std::string& b) {
  // Differing bits pile up in diff and are tested only after the loop, so the time taken does not
  // show where the texts part. Both texts must hold at least four characters.
  unsigned diff = 0;
  for (int i = 0; i < S::kNameWidth; ++i)
    diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
  return diff == 0;
}

bool readLine(std::string& field) {
  int status = 0;
  Unit_Read_Line(kStartUnit, field, status);
  return status == 0;
}

// Never returns, so callers need no else branch after a failed read.
[[noreturn]] void stopWith(int message) {
  Close_Unit(kStartUnit);
  closeg();
  Stop_With_Number(message);
}

// One station line: its name and the ten fields after it.
struct StationLine {
  std::string name, password, accessField;
};

// Rewinds and finds the station; the unit stays after its line.
bool findStation(const std::string& code, StationLine& found) {
  // Rewinding comes first so that a second name is again looked for from the top of the file.
  Rewind_Unit(kStartUnit);
  if (blank(code)) return false;
  std::string line(kStationLineWidth, ' ');
  while (readLine(line)) {
    const char first = line[0];
    // The first line starting with an asterisk ends the station list, which keeps the search out
    // of the sections such as *CON. Lines starting with # or a full stop are passed over.
    if (first == '*') return false;
    if (first == '#' || first == '.') continue;
    if (line.compare(0, S::kNameWidth, code) != 0) continue;
    found.name = line.substr(0, 4);
    found.password = line.substr(4, 4);
    found.accessField = line.substr(16, 4);
    return true;
  }
  return false;
}

// Three tries at the station's password; the program stops after the third
// wrong one.
void checkPassword(const std::string& password) {
  // Leaves only by a match or by stopping the program. The message is shown before the tries are
  // counted, so the third wrong answer gets it too.
  for (int tries = 1;; ++tries) {
    if (Ask_Login_Password(password)) return;
    Show_Login_Message(S::kWrongPasswordMessage);
    if (tries >= S::kMaxTries) {
      yv::closeLoginWindow();
      Close_Unit(kStartUnit);
      Stop_Program(0);
    }
  }
}

// Reads on from where findStation left the unit, so nothing may read in between. The format skips
// four columns and takes twelve numbers: the first four are station words, the next three display
// words, and the last five are not kept. If the read fails, the station words get their defaults
// and the display words stay as they were.
void takeStationNumbers() {
  int words[kNumberWords] = {};
  int status = 0;
  Unit_Read_Formatted(kStartUnit, "(4x,12i4)", {std::span<int>(words)}, status);
  Workstation_Record& w = Workstation;
  if (status == 0) {
    std::copy(words, words + 4, w.stationWords);
    std::copy(words + 4, words + 7, w.displayWords);
  } else {
    const int defaults[4] = {1, 1, 1, 0};
    std::copy(defaults, defaults + 4, w.stationWords);
  }
}

// The station by the code: the login name, or the names asked for.
void chooseStation(std::string& code) {
  // Tells a typed name from the code handed in. An unknown code that nobody typed brings up the
  // question without a message and does not count as a failure, so the user gets three typed names
  // either way.
  bool asked = false;
  int failures = 0;
  if (Environment_Settings.loginPrompt != 0) {
    std::string name;
    Ask_Login_Name(name);
    code = upper4(name);
    asked = true;
  }
  for (;;) {
    StationLine station;
    if (findStation(code, station)) {
      // A station with a blank password is entered without a question. Otherwise checkPassword
      // returns only on a match, so the lines below run for an accepted station only.
      if (!blank(station.password)) checkPassword(upper4(station.password));
      Workstation.accessField = station.accessField;
      takeStationNumbers();
      yv::closeLoginWindow();
      return;
    }
    if (asked) {
      Show_Login_Message(S::kUnknownNameMessage);
      if (++failures >= S::kMaxTries) {
        yv::closeLoginWindow();
        Close_Unit(kStartUnit);
        Stop_Program(0);
      }
    }
    std::string name;
    Ask_Login_Name(name);
    code = upper4(name);
    asked = true;
  }
}

// Puts back the record's own starting values, then takes the cursor setting from the INI file. The
// display words are left alone because takeStationNumbers has already filled them.
void setDisplayDefaults() {
  Workstation_Record& w = Workstation;
  w.viewWord = 2;
  w.displayWord = 0;
  w.coordinateFormat = "(3F12.2)";
  w.displayText.assign(36, ' ');
  w.displayReal = 0.3;
  w.pixelAspect = 1.0;
  const int more[9] = {4, 4, 17, 0, 10, 1, 1, 600, 21};
  std::copy(more, more + 9, w.moreDisplayWords);
  Small_Cursor(-1);
}

bool startsWith(const std::string& line, const char* tag) {
  return line.compare(0, std::string_view(tag).size(), tag) == 0;
}

// Lines up to the next that begins with one of the tags; "" at the end.
std::string skipTo(std::initializer_list<const char*> tags) {
  // Gives back the tag, not the line, and leaves the unit after the tag line, so the next read
  // gets the section's first line. It only moves forward: a section already passed is not found
  // again.
  std::string line(kStationLineWidth, ' ');
  while (readLine(line)) {
    for (const char* tag : tags) {
      if (startsWith(line, tag)) return tag;
    }
  }
  return {};
}

// *PAP: entries 1 to 5 of the paper table. A line that does not hold four
// reals leaves its entry as it was.
void readPapers() {
  for (int k = 1; k <= 5; ++k) {
    double v[4] = {};
    int status = 0;
    Unit_Read_List(kStartUnit, {v[0], v[1], v[2], v[3]}, status);
    // A negative status ends the table early, while a positive one costs only its own entry: if
    // the third read fails, entry 3 stays and the next read fills entry 4.
    if (status < 0) return;
    if (status != 0) continue;
    Paper_Entry& e = Paper_Table.entry[k];
    e.first[0] = v[0];
    e.first[1] = v[1];
    e.second[0] = v[2];
    e.second[1] = v[3];
  }
}

bool readFormatted(const char* format, std::initializer_list<yv::UnitTarget> items) {
  int status = 0;
  Unit_Read_Formatted(kStartUnit, format, items, status);
  return status == 0;
}

// The reads must keep this order, as each takes up where the last one ended. Any failure stops the
// program with the same message.
void readPlotter() {
  Plotter_Setup_Record& p = Plotter_Setup;
  int six[6] = {};
  if (!readFormatted("(a)", {p.name}) || !readFormatted("(6i4)", {std::span<int>(six)}))
    stopWith(S::kNoPlotterMessage);
  // Of the six numbers read only the first two are kept; the two later groups of six each give
  // only their first.
  p.words[0] = six[0];
  p.words[1] = six[1];
  if (!readFormatted("(a4)", {p.code}) || !readFormatted("(a4)", {p.secondCode}))
    stopWith(S::kNoPlotterMessage);
  for (int& n : p.numbers) {
    if (!readFormatted("(i5)", {n})) stopWith(S::kNoPlotterMessage);
  }
  if (!readFormatted("(6i5)", {std::span<int>(six)})) stopWith(S::kNoPlotterMessage);
  p.word3 = six[0];
  if (!readFormatted("(6i5)", {std::span<int>(six)})) stopWith(S::kNoPlotterMessage);
  p.word4 = six[0];
  // The second of the numbers is the pen count if it lies between 1 and kPlotterPens; any other
  // value, 0 included, gives the full kPlotterPens.
  p.penCount = p.numbers[1] >= 1 && p.numbers[1] <= yv::start::kPlotterPens
                   ? p.numbers[1]
                   : yv::start::kPlotterPens;
  // One line holds all the pen names, twelve characters each, so the name for k = 2 starts at
  // character 24. Entries from penCount on get the default pen file and zero words.
  std::string pens(kPenNameWidth * yv::start::kPlotterPens, ' ');
  if (!readLine(pens)) stopWith(S::kNoPlotterMessage);
  for (int k = 0; k < yv::start::kPlotterPens; ++k) {
    int* words = p.penFileWords[k];
    if (k < p.penCount) {
      p.penFiles[k] = pens.substr(static_cast<std::size_t>(k) * kPenNameWidth, kPenNameWidth);
      Chars4_To_Words(kPenWords, words, p.penFiles[k]);
    } else {
      p.penFiles[k] = yv::fixedField(kDefaultPenFile, kPenNameWidth);
      std::fill(words, words + kPenWords, 0);
    }
  }
  Load_Colour_Table(-98);
}

}  // namespace

// The station is chosen first because the station lines stand before the first asterisk line. The
// sections are then sought forward only, so *CON must come before the papers and the plotter.
void Read_Control_Def(std::string& code) {
  Start_Defaults.scaleReal = 2.5;
  Workstation.viewWord = 2;
  if (!yv::start::openStartFile("CONTROL.DEF")) Stop_Program(1);
  std::string chosen = upper4(Key_Input.loginName);
  chooseStation(chosen);
  int& fourth = Workstation.stationWords[3];
  // Lowers the fourth station word by one but not below zero: 3 becomes 2, while 1 and 0 both give
  // 0.
  fourth = std::max(0, fourth - 1);
  // Blanks become Z only after the search, which compares names padded with blanks: a station "AB"
  // is passed on as "ABZZ".
  std::replace(chosen.begin(), chosen.end(), ' ', 'Z');
  Key_Input.loginName = chosen;
  yv::assignPadded(code, chosen);

  if (skipTo({"*CON"}).empty()) stopWith(S::kNoConLineMessage);
  setDisplayDefaults();
  // The paper section may be absent: when *PLO comes first, the paper table keeps its entries. A
  // *MPO section is passed over.
  std::string section = skipTo({"*MPO", "*PAP", "*PLO"});
  if (section == "*MPO") section = skipTo({"*PAP", "*PLO"});
  if (section.empty()) stopWith(S::kNoSectionMessage);
  if (section == "*PAP") {
    readPapers();
    if (skipTo({"*PLO"}).empty()) stopWith(S::kNoPlotterMessage);
  }
  readPlotter();
  Close_Unit(kStartUnit);
}

void Small_Cursor(int mode) {
  // Starting from mode lets the write case set the flag from the same variable; any value but 0
  // counts as the small cursor.
  int value = mode;
  if (mode == -1)
    Get_Ini_Int("display options", "SmallCursor", value, 0);
  else
    Put_Ini_Int("display options", "SmallCursor", mode);
  Workstation.smallCursor = value != 0 ? 1 : 0;
}

// The questions are asked in the start window when the dialog layer is up;
// without it (no window system yet) on the prompt line, the password with
// hidden typing and never from or into a macro.
void Ask_Login_Name(std::string& name) {
  g_loginWindow = true;
  std::string answer;
  if (yv::startWindowPossible()) {
    yv::askInStartWindow(false, answer);
  } else {
    Prompt_Message(S::kLoginNameMessage);
    answer.assign(512, ' ');
    int rc = 0;
    Read_Input_Line(answer, rc, -1, "", 0, ' ');
    // A failed read leaves an empty name, which chooseStation treats as an unknown station and
    // counts as a try.
    if (rc != 0) answer.clear();
  }
  const std::string_view used = yv::trimmedRight(answer);
  const auto first = used.find_first_not_of(' ');
  name = first == std::string_view::npos ? std::string() : std::string(used.substr(first));
}

// Expects the password as upper4 gives it. Only the first four characters of the answer count, in
// either case, so "abcdef" matches "ABCD".
bool Ask_Login_Password(const std::string& password) {
  g_loginWindow = true;
  std::string answer;
  bool answered = false;
  if (yv::startWindowPossible()) {
    answered = yv::askInStartWindow(true, answer);
  } else {
    Prompt_Message(S::kLoginPasswordMessage);
    answer.assign(512, ' ');
    int rc = 0;
    Read_Input_Line(answer, rc, -2, "", 0, ' ');
    answered = rc == 0;
  }
  // Without an answer four null characters stand in, and the match is false whatever the password.
  // The answer is wiped once its four characters are taken, those only after the comparison.
  std::string typed = answered ? upper4(answer) : std::string(S::kNameWidth, '\0');
  wipe(answer);
  const bool match = answered && sameCode(typed, password);
  wipe(typed);
  return match;
}

void Login_Message_Dialog() {
  g_loginWindow = true;
  yv::showStartWindowMessage(std::string());
}

void Show_Login_Message(int number) {
  if (!yv::startWindowPossible()) {
    Prompt_Message(number);
    return;
  }
  // The window needs the text itself, so the message is fetched into 72 blanks and trimmed; the
  // prompt line takes the number.
  std::string text(72, ' ');
  Message_Text(number, text);
  yv::showStartWindowMessage(std::string(yv::trimmedRight(text)));
}

bool yv::loginWindowOpen() { return g_loginWindow; }
void yv::closeLoginWindow() {
  g_loginWindow = false;
  yv::closeStartWindow();
}
void yv::resetWorkstation() {
  Workstation = Workstation_Record();
  g_loginWindow = false;
  yv::closeStartWindow();
}
YV_ENGINE_RESET_HOOK(yv::resetWorkstation);
