// The character maps of the special fonts and of Unicode code points: each
// gives a character of the shipped symbol files, 0 when it has none.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "exchange/import_text_state.h"
#include "exchange/text_codes.h"

namespace {

using CodePair = std::pair<int, int>;

// Greek code points to the Latin letters of the Greek symbol file.
constexpr std::array<CodePair, 52> kGreek{{
    {913, 65},  {914, 66},  {915, 71},   {916, 68},  {917, 69},  {918, 90},  {919, 72},
    {920, 81},  {921, 73},  {922, 75},   {923, 76},  {924, 77},  {925, 78},  {926, 88},
    {927, 79},  {928, 80},  {929, 82},   {931, 83},  {932, 84},  {933, 85},  {934, 70},
    {935, 67},  {936, 89},  {937, 87},   {945, 97},  {946, 98},  {947, 103}, {948, 100},
    {949, 101}, {950, 122}, {951, 104},  {953, 105}, {954, 107}, {955, 108}, {956, 109},
    {957, 110}, {958, 120}, {959, 111},  {960, 112}, {961, 114}, {963, 115}, {964, 116},
    {965, 117}, {967, 99},  {968, 121},  {969, 119}, {977, 113}, {981, 102}, {8706, 106},
    {8709, 96}, {8711, 86}, {8712, 118},
}};

// Hebrew letters 1488..1514 and, in the same order, the right-to-left
// font's characters 128..154 and 224..250.
constexpr std::array<int, 27> kHebrew{116, 99,  100, 115, 118, 117, 122, 106, 121,
                                      104, 108, 102, 107, 111, 110, 105, 98,  120,
                                      103, 59,  112, 46,  109, 101, 114, 97,  44};
// The code point of entry 0 of kHebrew, so code 1490 reads entry 2 and gives 100.
constexpr int kFirstHebrew = 1488;

// as_sym: the character after a tilde and the symbol it stands for.
constexpr std::array<CodePair, 29> kAsSym{{
    {'1', 222}, {'Y', 223}, {'Z', 224}, {'A', 225}, {'2', 226}, {'F', 227}, {'K', 228}, {'R', 229},
    {'H', 230}, {'D', 231}, {'N', 232}, {'T', 233}, {'I', 234}, {'J', 235}, {'E', 236}, {'G', 237},
    {'3', 238}, {'Q', 239}, {'L', 240}, {'B', 241}, {'C', 242}, {'M', 243}, {'O', 244}, {'S', 245},
    {'V', 246}, {'W', 247}, {'X', 248}, {'U', 249}, {'P', 250},
}};

// spec: the character after a backquote and the symbol it stands for.
constexpr std::array<CodePair, 29> kSpec{{
    {'%', 165}, {'0', 176}, {'1', 177}, {'2', 178}, {'3', 179}, {'4', 180}, {'5', 181}, {'6', 182},
    {'7', 183}, {'8', 184}, {'9', 185}, {'D', 196}, {'E', 197}, {'F', 198}, {'J', 202}, {'K', 203},
    {'Q', 209}, {'R', 210}, {'S', 211}, {'T', 212}, {'W', 215}, {'[', 219}, {']', 221}, {'e', 229},
    {'q', 241}, {'r', 242}, {'t', 244}, {'w', 247}, {'{', 251},
}};
struct SpecWord {
  char key;
  const char* text;
};
// Backquote pairs that stand for a whole phrase instead of one symbol. Their keys do not occur in
// kSpec, so a character has an entry in only one of the two tables.
constexpr std::array<SpecWord, 4> kSpecWords{{
    {'!', "(CTR'D.)"},
    {'(', "(N.S.)"},
    {')', "(F.S.)"},
    {'*', "(1-N.S.&1-F.S.)"},
}};

// Scans the pairs in order and returns the first match. 0 means no entry, so a pair must not map
// to 0. Keys are ints: a plain char above 127 has to be cast to unsigned char first or it may
// arrive negative.
template <std::size_t N>
int lookUp(const std::array<CodePair, N>& table, int key) {
  for (const auto& [from, to] : table)
    if (from == key) return to;
  return 0;
}

// The ranges are slightly wider than kGreek: 930 and 952 pass here but have no pair, and the
// look-up then gives 0.
bool inGreekRanges(int code) {
  return (code >= 913 && code <= 937) || (code >= 945 && code <= 961) ||
         (code >= 963 && code <= 965) || (code >= 967 && code <= 969) || code == 977 ||
         code == 981 || code == 8706 || code == 8709 || code == 8711 || code == 8712;
}

// The two right-to-left font lists; nothing in the import fills them.
std::array<std::vector<std::string>, 2>& rightToLeftLists() {
  // Built on the first call and kept for the run, so the search and the release below work on the
  // same two lists.
  static std::array<std::vector<std::string>, 2> lists;
  return lists;
}

}  // namespace

// Tries Hebrew, Greek and Cyrillic, then lets Latin-1 codes through unchanged. The ranges do not
// overlap. A non-zero raw gives the same character but leaves the text state alone.
int rdwg_unicode_char(int code, int raw) {
  if (code >= kFirstHebrew && code < kFirstHebrew + static_cast<int>(kHebrew.size()))
    return kHebrew[static_cast<std::size_t>(code - kFirstHebrew)];
  if (inGreekRanges(code)) {
    const int c = lookUp(kGreek, code);
    // The flag is set only when a pair was found, so a code without one does not mark the text as
    // Greek.
    if (c != 0 && raw == 0) Rdwg_Text_State.greek = 1;
    return c;
  }
  if (code >= 1024 && code <= 1119) {
    if (raw == 0) Rdwg_Text_State.cyrillic = 1;
    // Moves 1024..1119 to 160..255, so the result fits one byte: 1040 becomes 176.
    return code - 864;
  }
  // Zero, negative codes and whatever else lies above 255 give 0.
  return code >= 1 && code <= 255 ? code : 0;
}

// out is emptied first, so it is empty whenever 0 is returned. 8709 also has a pair in kGreek;
// which function the caller asks first decides how it is written.
int rdwg_special_code(int code, std::string& out) {
  static constexpr std::array<std::pair<int, const char*>, 3> kCodes{{
      {176, "%%d"},
      {177, "%%p"},
      {8709, "%%c"},
  }};
  out.clear();
  for (const auto& [from, text] : kCodes)
    if (from == code) out = text;
  return out.empty() ? 0 : 1;
}

int rdwg_is_position_code(int code) { return code == yv::text_codes::kPositionCode ? 1 : 0; }

// Without the tilde the character comes back as its own code, 0 to 255. With it, 'A' gives 225.
int rdwg_as_sym_char(char prefix, char character) {
  const int c = static_cast<unsigned char>(character);
  if (prefix != '~') return c;
  const int mapped = lookUp(kAsSym, c);
  return mapped != 0 ? mapped : c;  // "~~" gives "~", "~x" gives "x"
}

// Returns the length of out, 0 when the prefix is not a backquote. After a backquote, 'D' gives
// the single byte 196 and length 1, '(' gives "(N.S.)" and length 6, and an unlisted 'x' gives
// itself.
int rdwg_spec_chars(char prefix, char character, std::string& out) {
  out.clear();
  if (prefix != '`') return 0;
  for (const auto& word : kSpecWords)
    if (word.key == character) out = word.text;
  if (out.empty()) {
    const int mapped = lookUp(kSpec, static_cast<unsigned char>(character));
    out.assign(1, static_cast<char>(mapped != 0 ? mapped : static_cast<unsigned char>(character)));
  }
  return static_cast<int>(out.size());
}

// Gives the same letters as kGreek does for 956 and 946, here for the Latin-1 characters 181 and
// 223.
int rdwg_greek_latin1(unsigned char character) {
  if (character == 181) return 'm';
  if (character == 223) return 'b';
  return 0;
}

// Both character blocks hold 27 letters, so the index runs from 0 to 26: 130 and 226 both read
// entry 2. Three punctuation marks are exchanged as well; other characters give 0.
int rdwg_rtl_char(unsigned char character) {
  if (character >= 128 && character <= 154) return kHebrew[character - 128u];
  if (character >= 224 && character <= 250) return kHebrew[character - 224u];
  static constexpr std::array<CodePair, 3> kMarks{{{',', 39}, {'.', 47}, {'/', 92}}};
  return lookUp(kMarks, character);
}

// The result is the list's index plus one, 1 or 2, which leaves 0 for a font in neither list. The
// name must match exactly, case included, and the first list wins.
int rdwg_right_to_left(const std::string& font) {
  const auto& lists = rightToLeftLists();
  for (std::size_t mode = 0; mode < lists.size(); ++mode)
    if (std::find(lists[mode].begin(), lists[mode].end(), font) != lists[mode].end())
      return static_cast<int>(mode) + 1;
  return 0;
}

void rdwg_free_rtl_lists() {
  // Swapping with an empty temporary releases the storage, which clear() alone would keep.
  for (auto& list : rightToLeftLists()) std::vector<std::string>().swap(list);
}
