#pragma once
// LINES.TXT: one record (3i9) per shown line in ascending line number, its
// number and its two point numbers as stored; the same lines in the message
// window when no file is wanted.

namespace yv::lines_listing {
inline constexpr const char* kFileName = "LINES.TXT";
inline constexpr const char* kLayout = "(3i9)";
}  // namespace yv::lines_listing

// Asks where the listing goes and writes it there; false when the file
// question was cancelled or the file could not be opened (nothing written).
bool List_All_Lines();
