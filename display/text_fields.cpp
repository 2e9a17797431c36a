/*
 * Swaps a text that is just "$$" and a field name for its current value. Substitute_Text_Field
 * checks the text, picks the builder for the name and changes text and length together, only once
 * a non-empty value is ready. The date and time builders both read now(), which returns the fixed
 * clock when that is set and the system's otherwise. Backup_Date_Text uses the same two builders,
 * so a fixed clock governs it too.
 */
#include "display/text_fields.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "bridge/bridge.h"
#include "attributes/session_flags.h"
#include "console/messages.h"
#include "database/sub_drawing_table.h"
#include "files/drawing_names.h"

YV_ENGINE_RECORD(Text_Field_Clock_Record, Text_Field_Clock);

using namespace yv::text_fields;

namespace {

constexpr int kMonthChars = 10, kMonthsPerMessage = 6, kMonthLetters = 3;
constexpr int kEnvironmentNameFrom = 4, kEnvironmentNameChars = 30;
constexpr int kSuffixChars = 4;  // the store's extension left off the file name

struct Now {
  int day, month, year, hour, minute, second;
};

Now now() {
  const Text_Field_Clock_Record& c = Text_Field_Clock;
  if (c.fixed != 0) return {c.day, c.month, c.year, c.hour, c.minute, c.second};
  Now n{};
  Today_Date(n.day, n.month, n.year);
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  n.hour = local.tm_hour;
  n.minute = local.tm_min;
  n.second = local.tm_sec;
  return n;
}

// Month 8 is in the second message at offset (7 % 6) * 10 = 10, so characters 10 to 12 are taken.
// A month outside 1 to 12 gives three blanks, and a short message is padded, so the date keeps its
// width.
std::string monthLetters(int month) {
  if (month < 1 || month > 12) return "   ";
  std::string names;
  Message_Text(month <= kMonthsPerMessage ? kFirstMonths : kLastMonths, names);
  const std::size_t at = static_cast<std::size_t>((month - 1) % kMonthsPerMessage) * kMonthChars;
  std::string letters = at < names.size() ? names.substr(at, kMonthLetters) : "";
  letters.resize(kMonthLetters, ' ');
  return letters;
}

// The second remainder brings negative values into 0 to 99: 2024 gives "24" and -1 gives "99".
std::string two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", ((v % 100) + 100) % 100);
  return b;
}

std::string dateText() {
  const Now n = now();
  return two(n.day) + monthLetters(n.month) + two(n.year);
}

std::string timeText() {
  const Now n = now();
  return two(n.hour) + ":" + two(n.minute) + ":" + two(n.second);
}

std::string fileNameText() {
  // While a composed drawing is drawn, the placement being drawn.
  if (Session_Flags.fileNameField != 0 && !Sub_Drawing_Table.workingName.empty())
    return Sub_Drawing_Table.workingName;
  // Path "plan.abc" with name "P1" gives "plan|P1". A path of four characters or fewer, or a blank
  // name, gives the path alone.
  const std::string file(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
  const std::string name(yv::trimmedRight(Current_Drawing_Names.nameInStore.view()));
  if (file.size() <= static_cast<std::size_t>(kSuffixChars) || name.empty()) return file;
  return file.substr(0, file.size() - kSuffixChars) + "|" + name;
}

// Whether the [Miscellaneous] setting names the variable.
bool environmentAllowed(const std::string& name) {
  const char* ini = yv::mainIniFile();
  if (ini == nullptr || *ini == '\0' || name.empty()) return false;
  char buffer[1024] = {};
  iniReadString("Miscellaneous", kEnvironmentKey, "", buffer, static_cast<int>(sizeof buffer), ini);
  std::string list(buffer);
  for (char& c : list)
    if (c == ',' || c == ';' || c == '\t') c = ' ';
  // Names must match a whole word, case included; an empty list has no words and so allows
  // nothing.
  std::istringstream words(list);
  std::string w;
  while (words >> w)
    if (w == name) return true;
  return false;
}

bool isField(const std::string& used, const char* name) { return used == std::string("$$") + name; }

}  // namespace

void Substitute_Text_Field(int mode, std::string& text, int& length) {
  // Three characters are the shortest possible field, and a length beyond the text's end is
  // refused before the text is cut to it.
  if (length < 3 || static_cast<int>(text.size()) < length) return;
  const std::string used = text.substr(0, static_cast<std::size_t>(length));
  if (used.compare(0, 2, "$$") != 0) return;
  std::string value;
  bool known = true;
  if (isField(used, "DATE_S") || (mode == 0 && isField(used, "DATE"))) {
    value = dateText();
  } else if (isField(used, "TIME_S") || (mode == 0 && isField(used, "TIME"))) {
    value = timeText();
  } else if (isField(used, "FILENAME_S") || (mode == 0 && isField(used, "FILENAME"))) {
    value = fileNameText();
  } else if (mode == 0 && used.size() > static_cast<std::size_t>(kEnvironmentNameFrom) &&
             used.compare(0, kEnvironmentNameFrom, "$$E_") == 0) {
    // The name is cut to 30 characters and loses trailing blanks before it is checked, so the list
    // must hold this shortened form.
    const std::string name(yv::trimmedRight(
        used.substr(kEnvironmentNameFrom, static_cast<std::size_t>(kEnvironmentNameChars))));
    // Only variables the setting names are shown: a drawing from elsewhere
    // cannot read the environment through its texts.
    if (!environmentAllowed(name)) return;
    std::string field;
    Get_Env(name, field);
    value = std::string(yv::trimmedRight(field));
  } else {
    known = false;
  }
  // An unset or blank variable leaves the field's own name showing.
  if (!known || value.empty()) return;
  if (value.size() > static_cast<std::size_t>(kFieldChars)) value.resize(kFieldChars);
  length = static_cast<int>(value.size());
  text = value;
}

void Backup_Date_Text(std::string& date, std::string& time) {
  date = " " + dateText();
  time = timeText();
}
