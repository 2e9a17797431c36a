#pragma once
// The lines of a colour-table file (.CLF) and of the colour work file
// Y2COLR.YVA: 64 lines, line p for pen p, written "(I6,1H,I2)" (the colour
// right-aligned in six columns, a comma, the pen number p - 1 in two) and
// read "(I6)" (the first six columns; the rest of the line is not read).
#include <string>
#include <string_view>

namespace yv::clf {
inline constexpr int kLines = 64;
inline constexpr int kColourColumns = 6;

// The line of pen p (1 to 64) in colour `colour`, without its line end. A
// value that does not fit six columns is written as six asterisks, as the
// format does.
std::string colourLine(int colour, int pen);
// The colour of a line read "(I6)": blanks are ignored, an all-blank field
// is 0, a sign may lead; false when the field holds anything else.
bool readColourField(std::string_view line, int& colour);
}  // namespace yv::clf
