/*
 * Loads string-table texts into static buffers, shows plain boxes through the showBox hook, and
 * edits, merges and sorts texts and values in place. Each load function has its own buffer in
 * loadInto, so a text lasts until the next call of the same function. Both replace functions share
 * one helper that builds the result apart and copies it back only if it fits.
 */
#include "base/text_utilities.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fixed_text.h"
#include "base/system_hooks.h"
#include "base/string_table.h"
#include "base/text_functions.h"
#include "base/tracing.h"

namespace {
constexpr std::size_t kTextBuffer = 512;
constexpr std::size_t kBoxTextLimit = 1000;

// Five buffers, one per form, so texts of different forms are held at once.
const char* loadInto(int form, int number, const char* before) {
  static char buffers[5][kTextBuffer];
  const char* text = yv::stringTableText(number);
  // A longer text is cut to 511 characters; the line feed of loadTextLine counts among them and
  // leaves 510.
  std::snprintf(buffers[form], kTextBuffer, "%s%s", before, text != nullptr ? text : "");
  return buffers[form];
}

std::string boxText(const std::string& text) {
  // Blanks go before the cut, so padding does not use up the limit, though a text cut at 1000 may
  // end in a blank.
  std::string t(yv::trimmedRight(text));
  if (t.size() > kBoxTextLimit) t.resize(kBoxTextLimit);
  return t;
}

// The value kept by keepInt; 0 until a first non-zero argument arrives.
int held = 0;
}  // namespace

const char* loadText(int number) { return loadInto(0, number, ""); }
const char* loadText2(int number) { return loadInto(1, number, ""); }
const char* loadText3(int number) { return loadInto(2, number, ""); }
const char* loadText4(int number) { return loadInto(3, number, ""); }
const char* loadTextLine(int number) { return loadInto(4, number, "\n"); }

void fmbText(const std::string& text, const std::string& caption) {
  yv::above::showBox(boxText(text), boxText(caption), yv::box::Ok);
}

void fmbInt(const std::string& text, int value) {
  yv::above::showBox(boxText(text) + " " + std::to_string(value), "FMB_CI", yv::box::Ok);
}

void fmbReal(const std::string& text, double value) {
  char number[64];
  // %lf writes six decimals, so 2.5 is shown as 2.500000; very large values are cut at 63
  // characters.
  std::snprintf(number, sizeof number, " %lf", value);
  yv::above::showBox(boxText(text) + number, "FMB_CR", yv::box::Ok);
}

int trimRight(char* text) {
  if (text == nullptr) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return n;
}

void stripZeros(char* text) {
  // Without this test the zeros of "100" would go too. With a point they stop there at the latest:
  // "100.00" becomes "100." and then "100".
  if (text == nullptr || std::strchr(text, '.') == nullptr) return;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == '0') text[--n] = '\0';
  if (n > 0 && text[n - 1] == '.') text[--n] = '\0';
}

void stripLeading(char* text, const char* set) {
  if (text == nullptr || set == nullptr) return;
  const std::size_t skip = std::strspn(text, set);
  // The two ranges overlap, hence memmove; the 1 added takes the terminator along.
  std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

namespace {
// An empty oldText is refused because strstr would find it at the start and turn the replacement
// into an insertion.
int replaceFirst(char* text, int size, const char* oldText, const char* newText,
                 bool caseSensitive) {
  if (text == nullptr || oldText == nullptr || newText == nullptr || *oldText == '\0' ||
      *text == '\0') {
    return 0;
  }
  const char* found = caseSensitive ? std::strstr(text, oldText) : ::strcasestr(text, oldText);
  if (found == nullptr) return 0;
  std::string result(text, static_cast<std::size_t>(found - text));
  result += newText;
  result += found + std::strlen(oldText);
  // The terminator counts: in a buffer of 5, "a-b" can become "a--b" but not "a---b", which needs
  // 6.
  if (result.size() + 1 > static_cast<std::size_t>(size)) return 0;
  std::memcpy(text, result.c_str(), result.size() + 1);
  return 1;
}
}  // namespace

int replaceSubstring(char* text, int size, const char* oldText, const char* newText) {
  // Whether anything was replaced is dropped here; replaceText reports it.
  replaceFirst(text, size, oldText, newText, true);
  return 0;
}

int replaceText(char* text, int size, const char* oldText, const char* newText, int caseSensitive) {
  return replaceFirst(text, size, oldText, newText, caseSensitive != 0);
}

// Goes byte by byte, so a character of several bytes gives as many replacements. With '_', "My
// File-1.DAT" becomes "my_file_1.dat".
void sanitizeName(char* text, char replacement) {
  for (char* p = text; p != nullptr && *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 'A' && c <= 'Z') {
      *p = static_cast<char>(c - 'A' + 'a');
    } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_')) {
      *p = replacement;
    }
  }
}

// Keys found only in the second list are not added, and the order of the first stays: a=1, b=2
// with b=3, c=4 gives a=1, b=3.
void mergeValues(std::vector<std::pair<std::string, std::string>>& first,
                 const std::vector<std::pair<std::string, std::string>>& second) {
  for (auto& [key, value] : first) {
    const auto match = std::find_if(second.begin(), second.end(),
                                    [&key = key](const auto& entry) { return entry.first == key; });
    if (match != second.end() && match->second != value) value = match->second;
  }
}

// Selection sort: each round brings the smallest value left to place i. A count of 0 or 1 does
// nothing.
void sortDoubles(double* values, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    int smallest = i;
    for (int j = i + 1; j < count; ++j) {
      if (values[j] < values[smallest]) smallest = j;
    }
    std::swap(values[i], values[smallest]);
  }
}

// Only the pointers move; the texts stay where they are.
void sortTexts(char** texts, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    int smallest = i;
    for (int j = i + 1; j < count; ++j) {
      if (scStrCmp(texts[j], texts[smallest]) < 0) smallest = j;
    }
    std::swap(texts[i], texts[smallest]);
  }
}

// For a = 4 and b = 10 the quotient 2 gives 8, which is below b, so the result is 12; b = 8 stays
// 8. A zero a gives b, as it cannot divide.
int roundUpTo(int a, int b) {
  if (a == 0) return b;
  int q = b / a;
  if (q * a < b) ++q;
  return q * a;
}

// An argument of 0 only asks for the value, so 0 itself cannot be stored.
int keepInt(int value) {
  if (value != 0) held = value;
  return held;
}

long asInt(const void* pointer) { return reinterpret_cast<long>(pointer); }
void* asPtr(long value) { return reinterpret_cast<void*>(value); }
void swapPair8(double& a, double& b) { std::swap(a, b); }
void swapInt(int& a, int& b) { std::swap(a, b); }
void idleStub() {}

double busyDelay() {
  ctracePrintf("cDelaying...\n");
  // volatile makes the loop carry out each addition although the sum is known beforehand.
  volatile double sum = 0;
  for (int i = 0; i < 1000000; ++i) sum = sum + 1.0;
  return sum;
}
