// Reading lines of a KIRN program's file and taking fields from them.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/tracing.h"
#include "kirn/kirn_files.h"

namespace {

using yv::kirn_files::kLineChars;

Kirn_File_Entry& currentEntry() { return Kirn_Files.table[Kirn_Files.currentFile]; }

bool isBlank(char c) { return c == ' '; }
bool isWhite(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The columns a numeric field may take: width columns from the position,
// not beyond the line.
std::size_t fieldEnd(std::string_view line, int position, int width) {
  if (width <= 0) return static_cast<std::size_t>(position);
  const long end = static_cast<long>(position) + width;
  return static_cast<std::size_t>(std::min<long>(end, static_cast<long>(line.size())));
}

// Skips one comma at the current position (the separator before a field).
void skipComma(Kirn_File_Entry& e) {
  if (e.position < e.length && e.line[static_cast<std::size_t>(e.position)] == ',') ++e.position;
}

// The position within the line (a position set past its end reads nothing).
int startOf(std::string_view line, int position) {
  return std::clamp(position, 0, static_cast<int>(line.size()));
}

// The text field's character at i, with the escape it starts (\n, \t, \x)
// when escapes count; i moves past what was taken.
char takeChar(std::string_view line, std::size_t& i, bool escapes) {
  const char c = line[i++];
  if (!escapes || c != '\\' || i >= line.size()) return c;
  const char next = line[i++];
  return next == 'n' ? '\n' : next == 't' ? '\t' : next;
}

}  // namespace

void Kirn_Next_Line(int& status) {
  status = 0;
  Kirn_File_Entry& e = currentEntry();
  if (Kirn_Files.currentFile == 0 || e.handle == nullptr) return;
  std::string line;
  int c = EOF;
  while (line.size() < static_cast<std::size_t>(kLineChars) && (c = std::getc(e.handle)) != EOF &&
         c != '\n')
    line.push_back(static_cast<char>(c));
  if (line.empty() && c == EOF) return;
  if (c == '\n') {
    // Files written on other systems end their lines with CR LF: the CR is
    // part of the line end, not of the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
  } else if (c != EOF) {
    // A line that fills the buffer exactly still ends here: its line end is
    // taken with it, so that it does not come back as an empty line; a
    // longer line gives the rest at the next read. (Program files are
    // regular files, so the stream can go back.)
    const long mark = std::ftell(e.handle);
    const int next = std::getc(e.handle);
    const bool lineEnd = next == '\n' || (next == '\r' && std::getc(e.handle) == '\n');
    if (!lineEnd && next != EOF) std::fseek(e.handle, mark, SEEK_SET);
    if (next == '\n' && line.back() == '\r') line.pop_back();
  }
  // A NUL ends the text.
  line.resize(std::min(line.find('\0'), line.size()));
  e.line = line;
  e.position = 0;
  e.length = static_cast<int>(e.line.size());
  status = 1;
}

void Kirn_Scan_Int(std::string_view line, int& position, int width, int& value, int& status) {
  status = 0;
  std::size_t i = static_cast<std::size_t>(startOf(line, position));
  const std::size_t end = fieldEnd(line, static_cast<int>(i), width);
  while (i < end && isBlank(line[i])) ++i;
  bool negative = false;
  if (i < end && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  if (i >= end || !isDigit(line[i])) return;
  long long magnitude = 0;
  bool overflow = false;
  for (; i < end && isDigit(line[i]); ++i) {
    magnitude = magnitude * 10 + (line[i] - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1) {
      overflow = true;
      magnitude = static_cast<long long>(INT_MAX) + 1;
    }
  }
  position = static_cast<int>(i);
  const long long signedValue = negative ? -magnitude : magnitude;
  // Digits beyond the 32-bit range are taken but give no number.
  if (overflow || signedValue > INT_MAX || signedValue < INT_MIN) return;
  value = static_cast<int>(signedValue);
  status = 1;
}

void iscnrl(std::string_view line, int& position, int width, double& value, int& status) {
  const int start = startOf(line, position);
  if (ctraceIsOn()) {
    ctracePrintf("In iscnrl:width==%ld\n", static_cast<long>(width));
    ctracePrintf("In iscnrl:str==%s\n",
                 std::string(line.substr(static_cast<std::size_t>(start))).c_str());
  }
  status = 0;
  std::size_t i = static_cast<std::size_t>(start);
  const std::size_t end = fieldEnd(line, start, width);
  while (i < end && isBlank(line[i])) ++i;
  double sign = 1.0;
  if (i < end && (line[i] == '+' || line[i] == '-')) sign = line[i++] == '-' ? -1.0 : 1.0;
  // The digits go to the C library's own conversion for a correctly rounded
  // value; the digits alone, so that its other forms (hex, inf) do not count.
  std::string digits;
  for (; i < end && isDigit(line[i]); ++i) digits.push_back(line[i]);
  if (i < end && line[i] == '.') {
    digits.push_back(line[i++]);
    for (; i < end && isDigit(line[i]); ++i) digits.push_back(line[i]);
  }
  double x = digits.empty() || digits == "." ? 0.0 : std::strtod(digits.c_str(), nullptr);
  if (i < end && (line[i] == 'e' || line[i] == 'E')) {
    ++i;
    int exponentSign = 1;
    if (i < end && (line[i] == '+' || line[i] == '-')) exponentSign = line[i++] == '-' ? -1 : 1;
    if (i >= end || !isDigit(line[i])) return;
    int exponent = 0;
    for (; i < end && isDigit(line[i]); ++i)
      exponent = std::min(exponent * 10 + (line[i] - '0'), 100000);
    if (x != 0.0) x *= std::exp(exponentSign * exponent * std::log(10.0));
  }
  value = sign * x;
  position = static_cast<int>(i);
  status = 1;
}

void Kirn_Read_Int_Field(int width, int& value, int& status) {
  Kirn_File_Entry& e = currentEntry();
  skipComma(e);
  Kirn_Scan_Int(e.line, e.position, width, value, status);
}

void Kirn_Read_Real_Field(int width, double& value, int& status) {
  Kirn_File_Entry& e = currentEntry();
  skipComma(e);
  iscnrl(e.line, e.position, width, value, status);
}

void Kirn_Read_Text_Field(std::string& text, int maximum, int& length) {
  text.clear();
  length = 0;
  Kirn_File_Entry& e = currentEntry();
  const std::string_view line = e.line;
  std::size_t i = static_cast<std::size_t>(startOf(line, e.position));
  if (i >= line.size()) return;
  const bool raw = Kirn_Files.rawRead != 0;
  bool quoted = false;
  if (!raw) {
    // Past white space and the comma that separates it from the field
    // before, a double quote opens a quoted field.
    std::size_t look = i;
    while (look < line.size() && isWhite(line[look])) ++look;
    if (look < line.size() && line[look] == ',') ++look;
    while (look < line.size() && isWhite(line[look])) ++look;
    if (look >= line.size()) {
      e.position = static_cast<int>(line.size());
      return;
    }
    if (line[look] == '"') {
      quoted = true;
      i = look + 1;
    }
  }
  const std::size_t limit = static_cast<std::size_t>(std::max(maximum, 0));
  while (text.size() < limit && i < line.size()) {
    if (quoted && line[i] == '"') {
      ++i;
      break;
    }
    text.push_back(takeChar(line, i, !raw));
  }
  e.position = static_cast<int>(i);
  length = static_cast<int>(text.size());
}

void Kirn_Skip_Chars(int n) {
  Kirn_File_Entry& e = currentEntry();
  const long target = static_cast<long>(e.position) + std::max(n, 0);
  e.position = static_cast<int>(std::min<long>(target, static_cast<long>(e.line.size())));
}

void Kirn_Text_To_Int(std::string_view text, int offset, int& value, int& status) {
  value = 0;
  status = 0;
  const std::string used(text.substr(0, std::min(text.find('\0'), text.size())));
  if (offset < 0 || static_cast<std::size_t>(offset) >= used.size()) return;
  // "%d": white space, a sign and digits; a value beyond 32 bits is none.
  const char* begin = used.c_str() + offset;
  char* stop = nullptr;
  errno = 0;
  const long long v = std::strtoll(begin, &stop, 10);
  if (stop == begin || errno == ERANGE || v > INT_MAX || v < INT_MIN) return;
  value = static_cast<int>(v);
  status = 1;
}

void Kirn_Text_To_Real(std::string_view text, int offset, double& value, int& status) {
  value = 0.0;
  status = 0;
  const std::string used(text.substr(0, std::min(text.find('\0'), text.size())));
  if (offset < 0 || static_cast<std::size_t>(offset) >= used.size()) return;
  const char* begin = used.c_str() + offset;
  char* stop = nullptr;
  const double v = std::strtod(begin, &stop);
  if (stop == begin) return;
  value = v;
  status = 1;
}
