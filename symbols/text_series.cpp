/*
 * Produces the successive texts of a counter: numbers, letters, month names or weekday names.
 * Asking for a series switches the current one off, runs the dialog for the chosen entry and sets
 * the kind only once the answers are accepted. Each request for the next text then formats the
 * shared state and advances it, so the state always holds the value still to be used. Stamps keep
 * no state and merely map a menu entry to a field name.
 */
#include "symbols/text_series.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"

using namespace yv::text_series;

YV_ENGINE_RECORD(Text_Series_State, Text_Series);

namespace {

constexpr double kLargestValue = 1e15;  // the largest value the number field holds

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The names of a list as its two messages give them, 10 characters a name.
std::vector<std::string> seriesNames(int kind) {
  std::vector<std::string> names;
  const int first = kind == kMonth ? kMonthNames : kWeekdayNames;
  for (int m = first; m <= first + 1; ++m) {
    const std::string text = yv::messageUsed(m);
    for (std::size_t at = 0; at < text.size(); at += kNameChars) {
      // Names sit in fixed columns: the first takes characters 0-9, the next 10-19. Blank columns
      // are skipped, so list positions count only the names present.
      const std::string name(yv::trimmedRight(text.substr(at, kNameChars)));
      if (!name.empty()) names.push_back(name);
    }
  }
  return names;
}

bool endsInLetter(const std::string& text) {
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.back())) != 0;
}

void askNumber(int& status) {
  constexpr int kItems = 5;
  // The arrays here share one index per dialog item, so items must be added or moved in all of
  // them; ranges holds a low and a high value for each.
  int kinds[kItems] = {2, 3, 3, 5, 5};
  const int labels[kItems] = {kDecimalsLabel, kStartLabel, kStepLabel, kPrefixLabel, kSuffixLabel};
  double values[kItems] = {static_cast<double>(Text_Series.decimals), Text_Series.value,
                           Text_Series.step, 0, 0};
  std::string texts[kItems] = {"", "", "", yv::fixedField(Text_Series.prefix, kAffixChars),
                               yv::fixedField(Text_Series.suffix, kAffixChars)};
  const double ranges[2 * kItems] = {
      0, kMostDecimals, -kLargestValue, kLargestValue, -kLargestValue, kLargestValue, 0, 0, 0, 0};
  int result = 0;
  Option_Dialog(kNumberDialog, kItems, kinds, labels, values, texts, 1, ranges, result);
  // Cancelling returns before anything is copied, so the former values are offered again next
  // time.
  if (result < 0) {
    status = 1;
    return;
  }
  // The dialog returns the decimals as a real number, so they are rounded and held to 0-9.
  Text_Series.decimals = std::clamp(static_cast<int>(std::lround(values[0])), 0, kMostDecimals);
  Text_Series.value = values[1];
  Text_Series.step = values[2];
  Text_Series.prefix = texts[3].substr(0, static_cast<std::size_t>(Series_Affix_Length(texts[3])));
  Text_Series.suffix = texts[4].substr(0, static_cast<std::size_t>(Series_Affix_Length(texts[4])));
  Text_Series.kind = kNumber;
}

void askLetters(int& status) {
  for (;;) {
    std::string answer;
    Ask_Text_2(kLetterPrompt, Text_Series.letters, answer, kAffixChars, status);
    if (status != 0) return;
    const std::string text(yv::trimmedRight(answer.substr(0, kAffixChars)));
    // The series advances its last letter, so a text ending in anything else would repeat for ever
    // and is asked again.
    if (endsInLetter(text)) {
      Text_Series.letters = text;
      Text_Series.kind = kLetter;
      return;
    }
    Prompt_Message(kLetterRefused);
  }
}

void askNames(int kind, int& status) {
  // Kept in a local until a name matches, so cancelling at the second question leaves the stored
  // count as it was.
  int characters = Text_Series.characters;
  Ask_Int(kCharactersPrompt, characters, characters, 1, kNameChars, status);
  if (status != 0) return;
  for (;;) {
    std::string answer;
    Ask_Text_2(kFirstNamePrompt, "", answer, kNameChars, status);
    if (status != 0) return;
    const int at = Find_Series_Name(kind, std::string(yv::trimmedRight(answer)));
    if (at >= 0) {
      Text_Series.characters = characters;
      Text_Series.position = at;
      Text_Series.kind = kind;
      return;
    }
    Prompt_Message(kNoNameMatch);
  }
}

}  // namespace

std::string Series_Number_Text(double value, int decimals) {
  char text[64];
  // The clamp keeps the value within what a long long can hold, and the longest result, 16 digits
  // with sign, point and 9 decimals, well inside the buffer.
  const double v = std::clamp(value, -kLargestValue, kLargestValue);
  if (decimals <= 0)
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(std::llround(v)));
  else
    std::snprintf(text, sizeof text, "%.*f", std::min(decimals, kMostDecimals), v);
  return text;
}

int Series_Affix_Length(const std::string& field) {
  std::size_t n = std::min<std::size_t>(field.size(), kAffixChars);
  while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\0')) --n;
  // The "^^" guards wanted blanks: "No. ^^" padded with blanks is first cut to 6 characters, then
  // to 4, leaving "No. " with its blank.
  if (n >= 2 && field[n - 1] == '^' && field[n - 2] == '^') n -= 2;
  return static_cast<int>(n);
}

std::string Next_Letter_Text(const std::string& text) {
  std::string next = text;
  if (next.empty()) return next;
  // Only the last character changes and nothing is carried: "AZ" becomes "AA". A last character
  // that is no letter stays as it is.
  char& c = next.back();
  if (c == 'Z')
    c = 'A';
  else if (c == 'z')
    c = 'a';
  else if (std::isalpha(static_cast<unsigned char>(c)) != 0)
    ++c;
  return next;
}

std::string Series_Name(int kind, int position, int characters) {
  const std::vector<std::string> names = seriesNames(kind);
  if (names.empty()) return {};
  const int count = static_cast<int>(names.size());
  // The double remainder brings any position into the list, negative ones included: with 12 names,
  // -1 gives 11.
  const std::string& name = names[static_cast<std::size_t>(((position % count) + count) % count)];
  return name.substr(0, static_cast<std::size_t>(std::clamp(characters, 1, kNameChars)));
}

int Find_Series_Name(int kind, const std::string& start) {
  // An empty start would match the first name, so it is refused here.
  if (start.empty()) return -1;
  const std::vector<std::string> names = seriesNames(kind);
  const std::string wanted = upper(start);
  // Case is ignored and the first match wins, so a start shared by two names gives the earlier
  // one.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (upper(names[i]).compare(0, wanted.size(), wanted) == 0) return static_cast<int>(i);
  return -1;
}

std::string Next_Series_Text() {
  Text_Series_State& s = Text_Series;
  switch (s.kind) {
    case kNumber: {
      const std::string text = s.prefix + Series_Number_Text(s.value, s.decimals) + s.suffix;
      // The stored value is never rounded, only its text: from 1 in steps of 0.25 without decimals
      // the texts run 1, 1, 2, 2, 2.
      s.value += s.step;
      return text;
    }
    case kLetter: {
      const std::string text = s.letters;
      s.letters = Next_Letter_Text(s.letters);
      return text;
    }
    case kMonth:
    case kWeekday: {
      const std::string text = Series_Name(s.kind, s.position, s.characters);
      // The position wraps at the fixed 12 or 7, not at the number of names found in the messages.
      const int count = s.kind == kMonth ? kMonths : kWeekdays;
      s.position = (s.position + 1) % count;
      return text;
    }
    default: return {};
  }
}

std::string Stamp_Text(int entry) {
  switch (entry) {
    case kDateStamp: return "$$DATE";
    case kTimeStamp: return "$$TIME";
    case kFileNameStamp: return "$$FILENAME";
    default: return {};
  }
}

void Ask_Series(int entry, int& status) {
  status = 0;
  // Switched off before any question, so a cancelled dialog or an unknown entry leaves no series
  // running.
  Text_Series.kind = kNone;
  switch (entry) {
    case kNumericCounter: return askNumber(status);
    case kAlphaCounter: return askLetters(status);
    case kMonthCounter: return askNames(kMonth, status);
    case kDayCounter: return askNames(kWeekday, status);
    default: status = 1; return;
  }
}
