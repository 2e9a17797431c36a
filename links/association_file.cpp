/*
 * Converts the association table to and from its text form. Parsing takes lines off the front of a
 * view one at a time, checks them and fills the table entry by entry, so a fault keeps what came
 * before it. Writing pads the fields to the same widths that parsing cuts them to.
 */
#include "links/association_file.h"

#include <charconv>
#include <cstdio>

#include "base/fixed_text.h"

namespace yv::link_targets {

namespace {

// Takes the next line (without its line end) off the text; false at its end.
bool nextLine(std::string_view& text, std::string_view& line) {
  // A blank line still counts as a line; only used-up text ends the reading.
  if (text.empty()) return false;
  const std::size_t end = text.find('\n');
  line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  // Lets files with CR LF line ends read the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// A list-directed integer: blanks around it, nothing else on the line.
bool readCount(std::string_view line, int& count) {
  // from_chars skips no blanks, and associationText pads the count to 12 places, so they are
  // removed first. "3x" fails because the digits must reach the end.
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::string_view digits = yv::trimmedRight(line.substr(first));
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  return error == std::errc() && end == digits.data() + digits.size();
}

// A text line of the file may not hold control characters (a binary or
// damaged file).
bool plainText(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) < ' ' && c != '\t') return false;
  return true;
}

}  // namespace

bool parseAssociations(std::string_view text, Association_Table_Record& table) {
  table = Association_Table_Record{};
  std::string_view line;
  int count = 0;
  if (!nextLine(text, line) || !readCount(line, count) || count < 0) return false;
  const bool fits = count <= kAssociations;
  // An excessive count still loads the first kAssociations entries, but the result is false.
  if (!fits) count = kAssociations;
  for (int i = 0; i < count; ++i) {
    std::string_view extension, program;
    if (!nextLine(text, extension) || !nextLine(text, program)) return false;
    if (!plainText(extension) || !plainText(program)) return false;
    Association_Entry& entry = table.entries[static_cast<std::size_t>(i)];
    entry.extension = yv::fixedField(extension.substr(0, kExtensionChars), kExtensionChars);
    entry.program = yv::fixedField(program.substr(0, kProgramChars), kProgramChars);
    // Raised only after both fields are stored: a fault in the third entry leaves a count of 2.
    table.count = i + 1;
  }
  return fits;
}

std::string associationText(const Association_Table_Record& table) {
  char count[16];
  std::snprintf(count, sizeof count, "%12d\n", table.count);
  std::string text = count;
  for (int i = 0; i < table.count; ++i) {
    const Association_Entry& entry = table.entries[static_cast<std::size_t>(i)];
    text += yv::fixedField(entry.extension, kExtensionChars) + "\n";
    text += yv::fixedField(entry.program, kProgramChars) + "\n";
  }
  return text;
}

}  // namespace yv::link_targets
