/*
 * Walks the lines of a mapping file for its reader and names unusable lines and values in the
 * message window. forEachMapLine hands each text to a callback with its line number, and the
 * callback can pass both on to badLine. badValue starts from a section and key only, so keyLine
 * searches the settings file again for the line. Both reports end in the same helper, and nothing
 * is kept between calls.
 */
#include "exchange/import_ini_reports.h"

#include <cctype>
#include <fstream>

#include "base/directories.h"
#include "base/host_path.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/import_ini.h"

namespace {

constexpr int kBadValueMessage = 4050, kBadLineMessage = 4051;
// A long text is shown by its start: the line only has to name it.
constexpr std::size_t kShown = 60;

// A text of 60 characters is shown whole; one of 75 becomes its first 60 and three dots.
std::string shown(const std::string& text) {
  return text.size() > kShown ? text.substr(0, kShown) + "..." : text;
}

std::string trimmed(const std::string& s) {
  // The carriage return counts as a blank because keyLine reads in binary, where getline leaves it
  // at the end of a CR LF line.
  const std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void report(int message, const std::string& path, int line, const std::string& text) {
  // shown returns a temporary string that lives until this statement ends, so the view of it must
  // not be stored for later use.
  dwg_text_line(yv::formatCatalogue(
      dwg_msg_text(message),
      {std::string_view(yv::hostFileName(path)), line, std::string_view(shown(text))}));
}

}  // namespace

namespace yv::import_ini {

// Gives the line, counted from 1, of the first match in the section, and 0 when there is none or
// the file does not open. Case is ignored in both names.
int keyLine(const std::string& path, const std::string& section, const std::string& key) {
  std::ifstream in(yv::hostFileName(path), std::ios::binary);
  bool inside = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string t = trimmed(line);
    if (!t.empty() && t[0] == '[') {
      const std::size_t close = t.find(']');
      // For "[DefaultsIn]" the bracket closes at 11, so ten characters from 1 are compared. A
      // heading without "]" also ends the section before it.
      inside = close != std::string::npos && sameName(trimmed(t.substr(1, close - 1)), section);
      continue;
    }
    const std::size_t equals = t.find('=');
    if (inside && equals != std::string::npos && sameName(trimmed(t.substr(0, equals)), key))
      return number;
  }
  return 0;
}

void badValue(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value) {
  report(kBadValueMessage, path, keyLine(path, section, key),
         "[" + section + "] " + key + "=" + value);
}

void badLine(const std::string& path, int line, const std::string& text) {
  report(kBadLineMessage, path, line, text);
}

void forEachMapLine(const std::string& path,
                    const std::function<bool(const std::string& text, int line)>& take) {
  // The file found, opened read-only through the work-file open.
  Dxf_Map_Stream s;
  s.file = openWorkFile(path.c_str(), "rb");
  if (s.file == nullptr) return;
  std::string text;
  while (dxf_map_line(text, s) != EOF) {
    if (text.empty()) continue;
    // A "*" in the first column ends the whole file, as does a callback that returns false. Both
    // leave by break, so the file is closed below.
    if (text[0] == '*' || !take(text, s.line)) break;
  }
  std::fclose(s.file);
}

// Splits at blanks and tabs, and a run of them counts as one gap, so no word is empty. A blank
// line gives an empty list.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace yv::import_ini
