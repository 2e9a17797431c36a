#pragma once
// TERMIN.YVA: the line thickness of each terminator shape, one "(I2)"
// record a shape (16 records), read at start-up from where the start files
// are found and written into the work directory.

namespace yv::terminator_file {
inline constexpr char kName[] = "TERMIN.YVA";

// Fills Terminator_Thickness from the file. A file that is not there leaves
// the thicknesses as they are; where one stops reading before its 16th
// record the shapes not read yet keep theirs, and message 4055 says so with
// the file's name.
void read();
// Writes Terminator_Thickness; false when the file could not be opened or
// written, which the opening or the closing has reported with its name.
bool write();
}  // namespace yv::terminator_file
