#pragma once
// The working parts file: a temporary file on unit 42 that holds every part
// of the drawings loaded since the last new drawing.

namespace yv::parts {
inline constexpr int kWorkingUnit = 42;
}  // namespace yv::parts

// Replaces the working parts file by a new, empty one.
void Create_Temp_Parts_File();
