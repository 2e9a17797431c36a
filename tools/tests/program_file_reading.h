#pragma once
// Reads a program file the way the loader does, column for column, so the
// tests can see that what the assembler writes reads back as it meant.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kirnasm_test {

struct Read_Program {
  bool ok = false;
  std::vector<std::string> strings;
  int entry = 0;
  std::vector<std::pair<int, int>> code;  // opcode, operand
};

// The loader's integer reader over the first `width` columns: blanks before
// the first digit are skipped, a minus sets the sign, digits accumulate, any
// other character ends the scan. `digits` tells whether a number was there.
struct Parsed_Int {
  std::int64_t value = 0;
  int count = 0;
  bool digits = false;
};

inline Parsed_Int parseColumns(std::string_view text, int width) {
  Parsed_Int p;
  int sign = 1;
  for (int column = 0; column < width; ++column) {
    const char c = column < static_cast<int>(text.size()) ? text[column] : ' ';
    if (c == ' ' && !p.digits) {
    } else if (c == '-') {
      sign = -1;
    } else if (c >= '0' && c <= '9') {
      p.value = p.value * 10 + (c - '0');
      p.digits = true;
    } else {
      p.count = column;
      p.value *= sign;
      return p;
    }
  }
  p.count = width;
  p.value *= sign;
  return p;
}

inline std::string_view columnsFrom(std::string_view line, std::size_t first) {
  return first < line.size() ? line.substr(first) : std::string_view();
}

inline Read_Program readProgram(std::string_view file) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < file.size();) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    std::string line(file.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 512) line.resize(512);
    lines.push_back(line);
    start = end + 1;
  }
  Read_Program r;
  std::size_t at = 0;
  const auto next = [&](std::string& line) {
    if (at >= lines.size()) return false;
    line = lines[at++];
    return true;
  };
  std::string line;
  if (!next(line)) return r;
  const Parsed_Int count = parseColumns(line, 127);
  if (!count.digits) return r;
  for (std::int64_t i = 0; i < count.value; ++i) {
    if (!next(line)) return r;
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) {
      line.resize(nul);
    } else {
      line.resize(512, ' ');
      line.resize(line[510] == ' ' ? 510 : 511);
    }
    r.strings.push_back(line);
  }
  if (!next(line) || !parseColumns(columnsFrom(line, 8), 119).digits) return r;
  do {
    if (!next(line)) return r;
  } while (line.find_first_not_of(' ') != std::string::npos);
  if (!next(line)) return r;
  const Parsed_Int entry = parseColumns(columnsFrom(line, 10), 117);
  if (!entry.digits) return r;
  r.entry = static_cast<int>(entry.value);
  while (next(line)) {
    const std::string_view instruction = std::string_view(line).substr(0, 20);
    const Parsed_Int opcode = parseColumns(instruction, 20);
    const Parsed_Int operand =
        parseColumns(columnsFrom(instruction, opcode.count), 20 - opcode.count);
    if (!opcode.digits || !operand.digits) return r;
    r.code.emplace_back(static_cast<int>(opcode.value), static_cast<int>(operand.value));
  }
  r.ok = true;
  return r;
}

}  // namespace kirnasm_test
