// Reading a .Y2X program file into the current slot.
#include <climits>
#include <cstdio>
#include <string>

#include "base/capped_line.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "database/program_tables.h"
#include "kirn/cells.h"
#include "kirn/kirn_messages.h"
#include "kirn/program_loader.h"
#include "kirn/string_pool.h"

using namespace yv;

namespace {

constexpr std::size_t kLineLength = 512;
constexpr int kNoNumber = -99999;

bool readLine(std::FILE* f, std::string& line) { return yv::readCappedLine(f, line, kLineLength); }

// The integer within columns from..to (1-based) of a blank-padded line.
bool integerIn(const std::string& line, int from, int to, int& value) {
  const std::size_t start = static_cast<std::size_t>(from - 1);
  const std::string_view columns =
      start < line.size() ? std::string_view(line).substr(start) : std::string_view();
  int count = 0;
  Kirn_Parse_Int(columns, to - from + 1, count, value);
  return value != kNoNumber;
}

bool allBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// The lines up to the instructions; false when one is missing or malformed.
bool readHead(std::FILE* f, Program_Slot& slot) {
  std::string line;
  int strings = 0, header = 0, entry = 0;
  if (!readLine(f, line) || !integerIn(line, 1, 127, strings) || strings < 0) return false;
  for (int n = 0; n < strings; ++n) {
    if (!readLine(f, line)) return false;
    line.resize(kLineLength, ' ');
    if (Kirn_Put_String_Constant(line) < 0) return false;
  }
  if (!readLine(f, line) || !integerIn(line, 9, 127, header)) return false;
  do {
    if (!readLine(f, line)) return false;
  } while (!allBlank(line));
  if (!readLine(f, line) || !integerIn(line, 11, 127, entry)) return false;
  slot.entryAddress = entry;
  return true;
}

// One instruction a line: within the first 20 columns the opcode, then the
// operand. The end of the file is the normal end.
bool readCode(std::FILE* f, Program_Slot& slot) {
  std::string line;
  while (readLine(f, line)) {
    line.resize(20, ' ');
    int count = 0, opcode = 0, operand = 0;
    Kirn_Parse_Int(line, 20, count, opcode);
    if (opcode == kNoNumber) return false;
    Kirn_Parse_Int(std::string_view(line).substr(static_cast<std::size_t>(count)), 20 - count,
                   count, operand);
    if (operand == kNoNumber || slot.nextRecord > kirn::kCodeLimit) return false;
    Put_Code(slot.nextRecord++, opcode, operand);
  }
  return true;
}

}  // namespace

void Kirn_Parse_Int(std::string_view text, int width, int& count, int& value) {
  value = kNoNumber;
  count = 0;
  int sign = 1;
  bool digits = false;
  long long v = 0;
  int column = 0;
  for (; column < width; ++column) {
    const char c = static_cast<std::size_t>(column) < text.size() ? text[column] : ' ';
    if (c == ' ' && !digits) continue;
    if (c == '-') {
      sign = -1;
      continue;
    }
    if (c < '0' || c > '9') break;
    digits = true;
    if (v <= INT_MAX) v = v * 10 + (c - '0');
  }
  count = column;
  // A lone minus sign, or digits no integer holds, are no number.
  const long long signedValue = sign * v;
  if (digits && signedValue >= INT_MIN && signedValue <= INT_MAX)
    value = static_cast<int>(signedValue);
}

bool Load_Kirn_Code() {
  const int s = Program_Slot_Tables.currentSlot;
  if (s < 1 || s > program::kSlots) return false;
  Program_Slot& slot = Program_Slot_Tables.slots[s];
  const std::string path = hostFileName(Kirn_Loader.workName);
  std::FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  const bool read = f != nullptr && readHead(f, slot) && readCode(f, slot);
  if (f != nullptr) std::fclose(f);
  if (!read) Prompt_Message(kirn::kReadErrorMessage);
  return read;
}
