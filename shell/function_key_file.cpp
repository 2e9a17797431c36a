#include "shell/function_key_file.h"

#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/function_key_table.h"
#include "database/unit_files.h"
#include "shell/start_file_units.h"

namespace {

namespace F = yv::function_keys;

constexpr char kNameFormat[] = "(A8)", kTextFormat[] = "(A64)";
constexpr int kTextRecordChars = 64;
// Unit 4 and file kind 4 given negative: no name prompt, no overwrite
// question.
constexpr int kWriteUnit = -4, kWriteKind = -4, kUnit = 4;
constexpr int kNameChars = 256;
constexpr int kEndOfFile = -1;

// The pairs of the open start file handed to the keys; false when the
// file does not read to its end.
bool readPairs() {
  using yv::start::kStartUnit;
  for (;;) {
    std::string name(F::kNameChars, ' ');
    int status = 0;
    Unit_Read_Formatted(kStartUnit, kNameFormat, {name}, status);
    if (status == kEndOfFile) return true;
    if (status != 0) return false;
    // A blank key name has no text record after it.
    if (yv::trimmedRight(name).empty()) continue;
    std::string text(kTextRecordChars, ' ');
    Unit_Read_Formatted(kStartUnit, kTextFormat, {text}, status);
    if (status != 0) return false;
    Set_Function_Key_Text(name, text);
  }
}

}  // namespace

namespace yv::function_key_file {

void read() {
  if (!yv::start::openStartFile(kName)) return;
  const bool whole = readPairs();
  Close_Unit(yv::start::kStartUnit);
  if (whole) return;
  yv::start::reportUnreadStartFile(kName);
}

bool write() {
  std::string name = yv::fixedField(kName, kNameChars);
  int result = 0;
  Open_Unit_File(kWriteUnit, name, kWriteKind, result);
  if (result != 0) return false;
  int status = 0;
  for (int n = 1; n <= F::kKeys && status == 0; ++n) {
    if (n == F::kAltF4) continue;
    const std::string text =
        yv::fixedField(Function_Key_Table.texts[static_cast<std::size_t>(n - 1)], kTextRecordChars);
    Unit_Write_Formatted(kUnit, kNameFormat, {F::keyName(n)}, status);
    if (status == 0) Unit_Write_Formatted(kUnit, kTextFormat, {text}, status);
  }
  Close_Unit_File(kUnit, name, result);
  return status == 0 && result == 0;
}

}  // namespace yv::function_key_file
