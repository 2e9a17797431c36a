/*
 * Reads setting values strictly and reports the refused ones. wholeInt and wholeReal trim blanks,
 * convert the text and assign their output only on success, so a refused text leaves the caller's
 * value as it was. intList splits its text with fields and hands each piece to wholeInt. writeKeys
 * and badValue put their details into catalogue messages and print them as one line.
 */
#include "exchange/export_settings_values.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/settings.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"

namespace yv::export_ini {

namespace {

constexpr int kBadValueMessage = 4991;

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool wholeInt(const std::string& text, int& value) {
  const std::string t = trimmed(text);
  if (t.empty()) return false;
  // strtol reports overflow through errno and never clears it, so an old error left there would
  // refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The end test refuses trailing text such as "12x". The range test matters where long is wider
  // than int: "3000000000" fits 64 bits but not an int.
  if (*end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

bool wholeReal(const std::string& text, double& value) {
  const std::string t = trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Infinite and NaN values would spread through every width and chord.
  if (*end != '\0' || errno != 0 || !(v == v) || v > 1e300 || v < -1e300) return false;
  value = v;
  return true;
}

std::vector<std::string> fields(const std::string& text) {
  std::vector<std::string> out;
  std::string::size_type from = 0;
  for (;;) {
    const auto comma = text.find(',', from);
    // An empty field is kept: "1,,3" gives "1", "" and "3", and a trailing comma gives a last
    // empty one.
    out.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

int intList(const std::string& text, int* values, int most, bool& clean) {
  const std::vector<std::string> items = fields(text);
  clean = static_cast<int>(items.size()) <= most;
  int n = 0;
  for (const std::string& item : items) {
    if (n == most) break;
    // Values read before a bad field stay stored: "4,x,6" returns 1 with values[0] at 4 and clean
    // false.
    if (!wholeInt(item, values[n])) {
      clean = false;
      break;
    }
    ++n;
  }
  return n;
}

bool writeKeys(const char* section, const std::string& path,
               const std::vector<std::pair<std::string, std::string>>& keys, int failed) {
  for (const auto& [key, value] : keys) {
    iniWriteString(section, key.c_str(), value.c_str(), path.c_str());
    if (iniLastWriteError() != 0) {
      dwg_text_line(formatCatalogue(dwg_msg_text(failed), {std::string_view(path)}));
      return false;
    }
  }
  return true;
}

void badValue(const char* section, const std::string& key, const std::string& value) {
  // A long value is shown by its start: the line only has to name it.
  constexpr std::size_t kShown = 60;
  const std::string shown = value.size() > kShown ? value.substr(0, kShown) + "..." : value;
  const std::string entry = "[" + std::string(section) + "] " + key.substr(0, kShown) + "=" + shown;
  dwg_text_line(yv::formatCatalogue(dwg_msg_text(kBadValueMessage), {std::string_view(entry)}));
}

}  // namespace yv::export_ini
