/*
 * Loads the terminator thicknesses from their start file and writes them back, one integer a
 * record. Both directions walk the shape array in the same order, so a record's place alone ties
 * it to its entry.
 */
#include "shell/terminator_file.h"

#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "database/unit_files.h"
#include "graphics/terminator_thickness.h"
#include "shell/start_file_units.h"

namespace {

constexpr char kRecordFormat[] = "(I2)";
// Unit 4 and file kind 4 given negative: no name prompt, no overwrite
// question.
constexpr int kWriteUnit = -4, kWriteKind = -4, kUnit = 4;
constexpr int kNameChars = 256;

}  // namespace

namespace yv::terminator_file {

void read() {
  if (!yv::start::openStartFile(kName)) return;
  int status = 0;
  for (int& kept : Terminator_Thickness.shape) {
    int thickness = 0;
    Unit_Read_Formatted(yv::start::kStartUnit, kRecordFormat, {thickness}, status);
    if (status != 0) break;
    // Stored only after a good read: a file ending after three records sets the first three
    // entries and keeps the rest.
    kept = thickness;
  }
  Close_Unit(yv::start::kStartUnit);
  if (status == 0) return;
  yv::start::reportUnreadStartFile(kName);
}

bool write() {
  std::string name = yv::fixedField(kName, kNameChars);
  int result = 0;
  Open_Unit_File(kWriteUnit, name, kWriteKind, result);
  if (result != 0) return false;
  int status = 0;
  for (const int thickness : Terminator_Thickness.shape) {
    // The negative numbers serve only the opening; records and closing use unit 4.
    Unit_Write_Formatted(kUnit, kRecordFormat, {thickness}, status);
    if (status != 0) break;
  }
  // Closed after a failed write too, and the result of closing also decides success.
  Close_Unit_File(kUnit, name, result);
  return status == 0 && result == 0;
}

}  // namespace yv::terminator_file
