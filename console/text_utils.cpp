/*
 * Measures, trims, re-cases and shifts blank-padded texts, mostly in place and without changing
 * the field's size. Positions count from 1, so string accesses subtract one, and length arguments
 * go through clampLength first. The Len_Trim family shares lastUsed for the backward scan, which
 * may blank characters, and caretRule for the "^^" ending. The string_view forms run the in-place
 * forms on a copy.
 */
#include "console/text_utils.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kBlank = ' ';
constexpr char kReturn = '\r';
constexpr char kNul = '\0';
constexpr unsigned char kEndMark = 243;  // the editor's line-end character

// A negative length becomes 0 and one beyond the text becomes its size: 600 on an 80-character
// field gives 80.
int clampLength(const std::string_view text, int length) {
  return std::clamp(length, 0, static_cast<int>(text.size()));
}

// The cast matters where char is signed: there the byte 243 reads as -13 and would not equal the
// constant.
bool isEndMark(char c) { return static_cast<unsigned char>(c) == kEndMark; }

// Scans text(1:length) backwards. Blanks are skipped; carriage returns and
// character 243 (and NUL when nulIsBlank) are blanked and skipped. Returns the
// 1-based position of the first other character, 0 when there is none.
int lastUsed(std::string& text, int length, bool nulIsBlank) {
  for (int pos = length; pos >= 1; --pos) {
    char& c = text[static_cast<std::size_t>(pos - 1)];
    if (c == kBlank) continue;
    if (c == kReturn || isEndMark(c) || (nulIsBlank && c == kNul)) {
      c = kBlank;
      continue;
    }
    return pos;
  }
  return 0;
}

// "^^" as the last used characters, the second caret at pos, above minPos.
int caretRule(const std::string& text, int pos, int minPos) {
  // With minPos 2, "ab^^" gives 2 and a bare "^^" stays at 2; with minPos 1 the bare "^^" gives 0.
  if (pos > minPos && pos >= 2 && text[static_cast<std::size_t>(pos - 1)] == '^' &&
      text[static_cast<std::size_t>(pos - 2)] == '^') {
    return pos - 2;
  }
  return pos;
}

}  // namespace

void Len_Trim(std::string& text, int length, int& used) {
  const int n = clampLength(text, length);
  const int pos = lastUsed(text, n, false);
  if (pos == 0) {
    used = 1;
    return;
  }
  // "ab" followed by a NUL gives 2; a lone NUL would give 0 and is raised to 1 below.
  used = text[static_cast<std::size_t>(pos - 1)] == kNul ? pos - 1 : pos;
  if (used < 1) used = 1;
}

int Len_Trim(std::string_view text, int length) {
  std::string copy(text);
  int used = 1;
  Len_Trim(copy, length, used);
  return used;
}

int Len_Trim(std::string_view text) { return Len_Trim(text, static_cast<int>(text.size())); }

void Len_Trim_Caret(std::string& text, int length, int& used) {
  const int n = clampLength(text, length);
  const int pos = lastUsed(text, n, true);
  used = pos == 0 ? 1 : caretRule(text, pos, 2);
}

int Len_Trim_Caret(std::string_view text, int length) {
  std::string copy(text);
  int used = 1;
  Len_Trim_Caret(copy, length, used);
  return used;
}

void Len_Trim_Text_Line(std::string& text, int length, int& used) {
  const int n = clampLength(text, length);
  const int pos = lastUsed(text, n, false);
  if (pos == 0) {
    used = 1;
    return;
  }
  // This returns before the caret rule, so "ab^^" followed by a NUL keeps its carets and gives 4.
  if (text[static_cast<std::size_t>(pos - 1)] == kNul) {
    used = std::max(1, pos - 1);
    return;
  }
  used = caretRule(text, pos, 1);
}

void First_Nonblank(std::string_view text, int length, int& position) {
  const int n = clampLength(text, length);
  for (int pos = 1; pos <= n; ++pos) {
    const char c = text[static_cast<std::size_t>(pos - 1)];
    if (c != kBlank) {
      position = c == kNul ? pos - 1 : pos;
      return;
    }
  }
  // The caller's length is returned as given, not the clamped n.
  position = length;
}

void First_Word_Length(std::string& text, int length, int& wordLength) {
  const int n = clampLength(text, length);
  for (int pos = 1; pos <= n; ++pos) {
    const unsigned char c = static_cast<unsigned char>(text[static_cast<std::size_t>(pos - 1)]);
    // "AB CD" gives 2 and keeps "AB"; a leading blank gives 0 and blanks the whole range.
    if (c < 33 || c == kEndMark) {
      std::fill(text.begin() + pos - 1, text.begin() + n, kBlank);
      wordLength = pos - 1;
      return;
    }
  }
  wordLength = length;
}

void Upper_Case(std::string& text, int length) {
  const int n = clampLength(text, length);
  for (int i = 0; i < n; ++i) {
    char& c = text[static_cast<std::size_t>(i)];
    // Plain range tests leave digits, signs and bytes above 127 unchanged whatever the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

void Lower_Case(std::string& text, int length) {
  const int n = clampLength(text, length);
  for (int i = 0; i < n; ++i) {
    char& c = text[static_cast<std::size_t>(i)];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

void Right_Justify(std::string& text, int length) {
  const int n = clampLength(text, length);
  int end = n;
  while (end > 0 && text[static_cast<std::size_t>(end - 1)] == kBlank) --end;
  if (end == 0 || end == n) return;
  // The used part is copied out first because the fill would wipe it: "abc  " over 5 characters
  // becomes "  abc".
  const std::string used = text.substr(0, static_cast<std::size_t>(end));
  std::fill(text.begin(), text.begin() + n, kBlank);
  std::copy(used.begin(), used.end(), text.begin() + (n - end));
}

void Encode_At_Pairs(std::string& text, int length) {
  int n = clampLength(text, length);
  for (int i = 0; i + 1 < n; ++i) {
    if (text[static_cast<std::size_t>(i)] == '@' && text[static_cast<std::size_t>(i + 1)] == '@') {
      // Erasing one character and inserting a blank at n - 1 leaves the characters beyond n where
      // they were. "a@@b" becomes a, 127, b, blank.
      text[static_cast<std::size_t>(i)] = '\x7f';
      text.erase(static_cast<std::size_t>(i + 1), 1);
      text.insert(static_cast<std::size_t>(n - 1), 1, kBlank);
    }
  }
}

void Cut_At_Quote(std::string& text, int length) {
  const int n = clampLength(text, length);
  if (n == 0) return;
  std::size_t from;
  if (text[0] == '"') {
    const std::size_t close = text.find('"', 1);
    // Without a closing quote inside the first n characters the text stays as it is.
    if (close == std::string::npos || close >= static_cast<std::size_t>(n)) return;
    from = close + 1;
  } else {
    from = text.find('"');
    if (from == std::string::npos || from >= static_cast<std::size_t>(n)) return;
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + n, kBlank);
}

void Strip_Quotes(std::string& text, int length) {
  const int n = clampLength(text, length);
  if (n == 0 || text[0] != '"') return;
  std::string inner = text.substr(1, static_cast<std::size_t>(n - 1));
  const std::size_t close = inner.find('"');
  // Without a closing quote the whole rest is kept, moved left by one.
  if (close != std::string::npos) inner.resize(close);
  std::fill(text.begin(), text.begin() + n, kBlank);
  std::copy(inner.begin(), inner.end(), text.begin());
}

void Copy_Chars(std::string& destination, std::string_view source, int n) {
  // The count is bounded by both texts, so the destination never grows; a negative n copies
  // nothing.
  const std::size_t count =
      std::min({static_cast<std::size_t>(std::max(n, 0)), destination.size(), source.size()});
  std::copy_n(source.begin(), count, destination.begin());
}

void Zero_Words(int n, std::int32_t* words) {
  if (n > 0) std::fill(words, words + n, 0);
}

void Copy_Words(int n, std::int32_t* destination, const std::int32_t* source) {
  // memmove allows the two word ranges to overlap.
  if (n > 0) std::memmove(destination, source, static_cast<std::size_t>(n) * sizeof(std::int32_t));
}

void Int_To_Chars(std::string& text, int v) {
  if (text.size() < 4) text.resize(4, kBlank);
  if (v == 0) {
    std::fill_n(text.begin(), 4, kBlank);
    return;
  }
  const std::int32_t word = v;
  std::memcpy(text.data(), &word, 4);
}

namespace yv {
std::string_view usedPart(std::string_view text) {
  // The view points into the caller's text and must not outlive it. An empty text gives an empty
  // view although Len_Trim reports 1; an all-blank text gives one blank.
  return text.substr(0, std::min(text.size(), static_cast<std::size_t>(Len_Trim(text))));
}
}  // namespace yv
