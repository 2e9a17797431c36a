#pragma once
// One line of a text file opened with stdio, for readers of fixed-width
// lines (KIRN program and map files).
#include <cstdio>
#include <string>

namespace yv {
// The next line without its line end or a carriage return before it; at most
// keep characters are kept, the rest of a longer line is passed over. False
// at the end of the file.
bool readCappedLine(std::FILE* f, std::string& line, std::size_t keep);
}  // namespace yv
