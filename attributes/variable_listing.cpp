// Inquire > Variable: every drawing variable with its value in the message
// window, and on request in VARIABLE.YVA, the file the start-up reads the
// variables back from. The table is put in order first, in place, by the
// first four characters of each name taken as one word.
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "attributes/inquire_listings.h"
#include "attributes/report_lines.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/sort_rows.h"
#include "console/typed_input.h"
#include "database/unit_files.h"
#include "shell/ini_access.h"

namespace {

namespace V = yv::variables;

constexpr int kAskWriteFile = 863;
constexpr int kYvaKind = 4;
constexpr int kNo = 0, kCancelled = -1;
constexpr const char* kWindowLine = "(1x,a,1h=,g20.6)";
// The name's record of the file; the value follows as a list-directed one.
constexpr const char* kNameRecord = "(a)";

// A table entry as the sort sees it: two name words, each four characters
// with the last of them as the most significant byte, then the value's two
// words.
constexpr int kRowWords = 4;
constexpr int kNameWordChars = 4;

std::int32_t nameWord(const char* chars) {
  std::uint32_t word = 0;
  for (int i = kNameWordChars - 1; i >= 0; --i)
    word = word << 8 | static_cast<unsigned char>(chars[i]);
  return static_cast<std::int32_t>(word);
}

void putNameWord(std::int32_t word, char* chars) {
  auto bits = static_cast<std::uint32_t>(word);
  for (int i = 0; i < kNameWordChars; ++i, bits >>= 8) chars[i] = static_cast<char>(bits & 0xFF);
}

// Sorts the table's entries ascending by their first name word compared as
// a signed integer; entries with equal first words keep their order.
void sortVariableTable() {
  const int count = Variable_Table.count;
  std::vector<std::int32_t> rows(static_cast<std::size_t>(count) * kRowWords);
  for (int k = 0; k < count; ++k) {
    std::int32_t* row = rows.data() + static_cast<std::ptrdiff_t>(k) * kRowWords;
    const char* name = Variable_Table.names[static_cast<std::size_t>(k)].data();
    row[0] = nameWord(name);
    row[1] = nameWord(name + kNameWordChars);
    std::memcpy(row + 2, &Variable_Table.values[static_cast<std::size_t>(k)], sizeof(double));
  }
  Sort_Rows(std::span<std::int32_t>(rows), kRowWords, count, 0);
  for (int k = 0; k < count; ++k) {
    const std::int32_t* row = rows.data() + static_cast<std::ptrdiff_t>(k) * kRowWords;
    char* name = Variable_Table.names[static_cast<std::size_t>(k)].data();
    putNameWord(row[0], name);
    putNameWord(row[1], name + kNameWordChars);
    std::memcpy(&Variable_Table.values[static_cast<std::size_t>(k)], row + 2, sizeof(double));
  }
}

// The entry's name as 8 characters; a name word never set shows as four
// blanks.
std::string entryName(int k) {
  const auto& chars = Variable_Table.names[static_cast<std::size_t>(k)];
  std::string name(chars.begin(), chars.end());
  for (int w = 0; w < V::kNameChars; w += kNameWordChars)
    if (nameWord(chars.data() + w) == 0) name.replace(w, kNameWordChars, kNameWordChars, ' ');
  return name;
}

// The variable's line in the window and, with a file, its two records. A
// failed write is kept by the unit; its close reports it.
void listVariable(const std::string& name, double value, bool toFile) {
  yv::report::put(kWindowLine, {name, value});
  if (!toFile) return;
  const int unit = yv::unit_files::kReportUnit;
  int status = 0;
  Unit_Write_Formatted(unit, kNameRecord, {name}, status);
  Unit_Write_List(unit, {value}, status);
}

}  // namespace

void List_Variables(int) {
  bool toFile = false;
  std::string fileName = yv::fixedField("VARIABLE.YVA", 256);
  if (Get_Ini_Write_Off() == 0) {
    const int answer = Ask_Yes_No(kAskWriteFile, kNo);
    if (answer == kCancelled) return;
    if (answer != kNo) {
      int result = 0;
      Open_Unit_File(yv::unit_files::kReportUnit, fileName, kYvaKind, result);
      if (result != 0) {
        Close_Unit(yv::unit_files::kReportUnit);
        return;
      }
      toFile = true;
    }
  }
  sortVariableTable();
  Open_Message_Window();
  for (int k = 0; k < Variable_Table.count; ++k)
    listVariable(entryName(k), Variable_Table.values[static_cast<std::size_t>(k)], toFile);
  for (int k = 1; k <= V::kLimitSlots; ++k) {
    double value = 0.0;
    Variable_Slot_Value(value, -k);
    listVariable(yv::variableName(-k), value, toFile);
  }
  if (toFile) {
    int failed = 0;
    Close_Unit_File(yv::unit_files::kReportUnit, fileName, failed);
  }
  Show_Messages_And_Wait();
}
