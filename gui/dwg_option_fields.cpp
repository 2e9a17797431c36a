/*
 * Moves numbers between the option dialogs' edit boxes and their settings. A check trims the
 * field's text, converts all of it and compares the value with inclusive bounds; only a value that
 * passes reaches the stored variable. On failure the field shows the stored value again and false
 * keeps the dialog open.
 */
#include "gui/dwg_option_fields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/conversions.h"
#include "console/messages.h"
#include "gui/dlg_values.h"
#include "gui/message_boxes.h"

namespace yv::dwg_options {

namespace {

constexpr int kRangeTitle = 2669;
constexpr int kRealLine1 = 2672, kRealRange = 2671;
constexpr int kWholeLine1 = 2668, kWholeRange = 2667;
constexpr int kFieldChars = 64;

std::string fieldText(int row, int id) {
  // One char more than is asked for, and zeroed, so the text ends even when the field fills it.
  char buffer[kFieldChars + 1] = {};
  dlgGetText(row, id, buffer, kFieldChars);
  std::string text = buffer;
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Drops blanks at both ends: " 12 " has first 1 and last 2, which gives the 2 characters "12".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The catalogue's range line with its two conversions replaced by the
// bounds. The text is never used as a printf format: whatever else it holds
// is shown as it stands.
std::string rangeLine(int message, const std::string& lowest, const std::string& highest) {
  std::string line = messageUsed(message);
  const std::string bounds[] = {lowest, highest};
  std::size_t from = 0;
  for (const std::string& bound : bounds) {
    // Finds the next %g or %d and passes over any other percent sign. With bounds 0 and 16, "%d to
    // %d" becomes "0 to 16".
    std::size_t at = line.find('%', from);
    while (at != std::string::npos && at + 1 < line.size() && line[at + 1] != 'g' &&
           line[at + 1] != 'd')
      at = line.find('%', at + 1);
    if (at == std::string::npos || at + 1 >= line.size()) break;
    line.replace(at, 2, bound);
    // Continues behind the inserted bound, so its own text is not searched.
    from = at + bound.size();
  }
  return line;
}

std::string gText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

void refuse(int line1, const std::string& line2) {
  dlgNoticeBox(messageUsed(kRangeTitle).c_str(), messageUsed(line1).c_str(), line2.c_str());
}

}  // namespace

void showReal(int row, int id, double value) { dlgSetText(row, id, realText(value).c_str()); }

void showWhole(int row, int id, int value) { dlgSetText(row, id, std::to_string(value).c_str()); }

int checked(int row, int id) { return dlgCheckState(row, id) == 1 ? 1 : 0; }

bool checkRealField(int row, int id, double& stored, double lowest, double highest) {
  const std::string text = fieldText(row, id);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, because strtod then stops at the terminator as if all had been
  // read. Text left over, as in "1.5x", is unreadable, and isfinite turns away "inf" and "nan",
  // which strtod accepts.
  if (text.empty() || end == nullptr || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
    showReal(row, id, stored);
    return false;
  }
  if (value < lowest || value > highest) {
    refuse(kRealLine1, rangeLine(kRealRange, gText(lowest), gText(highest)));
    showReal(row, id, stored);
    return false;
  }
  stored = value;
  return true;
}

bool checkWholeField(int row, int id, int& stored, int lowest, int highest) {
  const std::string text = fieldText(row, id);
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Base 10 stops at a decimal point, so "2.5" counts as unreadable and is not cut to 2.
  if (text.empty() || end == nullptr || *end != '\0' || errno == ERANGE) {
    showWhole(row, id, stored);
    return false;
  }
  if (value < lowest || value > highest) {
    refuse(kWholeLine1, rangeLine(kWholeRange, std::to_string(lowest), std::to_string(highest)));
    showWhole(row, id, stored);
    return false;
  }
  // The value lies between two int bounds by now, so the cast loses nothing.
  stored = static_cast<int>(value);
  return true;
}

}  // namespace yv::dwg_options
